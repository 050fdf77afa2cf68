#include "chooser/MiniBoard.h"

#include "runtime/scene/SceneObject.h"
#include "runtime/store/PrefStore.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"

#include <string>

namespace mini_board {

void arrange(rt::SceneObject const& full_size_blue, rt::SceneObject& blue, rt::SceneObject& red, Places const& places)
{
    bool swapped = !(full_size_blue.transform().local_position().x < kSwappedFrom);
    // The depth kept is each half's own local one, which the carousel's depth of the panel does
    // not touch: taking it from the world position would add the panel's depth at every showing.
    float blue_z = blue.transform().local_position().z;
    float red_z = red.transform().local_position().z;
    blue.transform().set_local_position({ swapped ? places.blue_swapped : places.blue_normal, kHalfY, blue_z });
    red.transform().set_local_position({ swapped ? places.red_swapped : places.red_normal, kHalfY, red_z });
}

void show_score(rt::Text& label, std::int32_t score) { label.set_text(std::to_string(score)); }

void show_names(rt::PrefStore& prefs, rt::InputField& blue, rt::InputField& red, char const* blue_key, char const* red_key)
{
    blue.set_text(prefs.get_string(blue_key));
    red.set_text(prefs.get_string(red_key));
}

void show_digit(rt::RefArray<rt::Image> const& images, std::int32_t digit)
{
    for (long k = 1; k < images.length(); ++k)
        images.at(k).object().set_active(k == digit);
}

}
