/*
 * Ties a swatch to the picker in both directions. Enabling pushes the side's miniature colour into
 * the picker, chosen by object name and board; each update then pulls the handler's current colour
 * back into the swatch's image.
 */
#include "settings/TP_ExampleScript.h"

#include "chooser/all_teams_names.h"
#include "core/Names.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Image.h"
#include "settings/ColorPickerHandler.h"
#include "settings/TeamColours.h"
#include "settings/TintPicker.h"

void TP_ExampleScript::remove()
{
    // Set before the destroy request, so removed() is already true while the component still
    // exists.
    m_removed = true;
    set_enabled(false);
    scene().destroy(*this);
}

void TP_ExampleScript::on_enable()
{
    TintPicker* picker = TintPicker::instance.try_get();
    if (!picker)
        return;
    std::string const& name = object().name();
    int board = all_teams_names::instance->currentIndex;
    if (name == objects::SB1_BLUE) {
        if (board == 1)
            picker->SB1DefaultColorBlue();
        else if (board == 2)
            picker->SB2DefaultColorBlue();
    } else if (name == objects::SB1_RED) {
        if (board == 1)
            picker->SB1DefaultColorRed();
        else if (board == 2)
            picker->SB2DefaultColorRed();
    }
}

void TP_ExampleScript::update()
{
    rt::Color picked = ColorPickerHandler::instance->fcp->color();
    // Near-black still passes: a red of 0.001 differs by 1e-6 squared, above the bound.
    if (team_colours::same_colour(picked, team_colours::kNoColour))
        return;
    auto* image = object().get_component<rt::Image>();
    if (!image)
        throw rt::MissingReference("Image on \"" + object().name() + "\"");
    image->set_color(picked);
}
