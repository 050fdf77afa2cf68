/*
 * Links a digit label with the picker: enabling seeds the picker by object name and board, and
 * each update paints the label from the handler's colour.
 */
#include "settings/TP_Text.h"

#include "chooser/all_teams_names.h"
#include "core/Names.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Text.h"
#include "settings/ColorPickerHandler.h"
#include "settings/TintPicker.h"

void TP_Text::on_enable()
{
    TintPicker* picker = TintPicker::instance.try_get();
    if (!picker)
        return;
    std::string const& name = object().name();
    int board = all_teams_names::instance->currentIndex;
    if (name == objects::blue_image_counteSB3_SB4) {
        // Either call replaces the picker's starting colour and its current one, so a colour
        // picked earlier is lost; other boards leave both alone.
        if (board == 3)
            picker->SB3DefaultColorBlue();
        else if (board == 4)
            picker->SB4DefaultColorBlue();
    } else if (name == objects::red_image_counteSB3_SB4) {
        if (board == 3)
            picker->SB3DefaultColorRed();
        else if (board == 4)
            picker->SB4DefaultColorRed();
    }
}

void TP_Text::update()
{
    auto* label = object().get_component<rt::Text>();
    if (!label)
        throw rt::MissingReference("Text on \"" + object().name() + "\"");
    label->set_color(ColorPickerHandler::instance->fcp->color());
}
