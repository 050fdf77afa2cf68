#include "settings/TintPicker.h"

#include "chooser/all_teams_names.h"
#include "chooser/miniscoreboard3.h"
#include "chooser/miniscoreboard4.h"
#include "core/Keys.h"
#include "runtime/scene/SoleInstance.h"
#include "settings/ColorPickerHandler.h"
#include "settings/TeamColours.h"

rt::Ref<TintPicker> TintPicker::instance { "TintPicker.instance" };

namespace {

constexpr team_colours::ColourKeys kBoard1Blue { keys::SB1R, keys::SB1G, keys::SB1B, keys::SB1A };
constexpr team_colours::ColourKeys kBoard1Red { keys::SB11R, keys::SB11G, keys::SB11B, keys::SB11A };
constexpr team_colours::ColourKeys kBoard2Blue { keys::SB2R, keys::SB2G, keys::SB2B, keys::SB2A };
constexpr team_colours::ColourKeys kBoard2Red { keys::SB22R, keys::SB22G, keys::SB22B, keys::SB22A };

int current_board() { return all_teams_names::instance->currentIndex; }

}

void TintPicker::ChangeMode(rt::MainPickingMode m) { mode = m; }

void TintPicker::start_from(rt::Color c)
{
    startingColor = c;
    bufferedColor = rt::BufferedColor(c);
}

void TintPicker::SB1DefaultColorBlue() { start_from(miniSb1Blue->color()); }
void TintPicker::SB1DefaultColorRed() { start_from(minisb1Red->color()); }
void TintPicker::SB2DefaultColorBlue() { start_from(miniSb2Blue->color()); }
void TintPicker::SB2DefaultColorRed() { start_from(minisb2Red->color()); }
void TintPicker::SB3DefaultColorBlue() { start_from(miniscoreboard3::instance->B3BlueScoreText->color()); }
void TintPicker::SB3DefaultColorRed() { start_from(miniscoreboard3::instance->B3RedSCoreText->color()); }
void TintPicker::SB4DefaultColorBlue() { start_from(miniscoreboard4::instance->B4BlueScoreText->color()); }
void TintPicker::SB4DefaultColorRed() { start_from(miniscoreboard4::instance->B4RedSCoreText->color()); }

// The edited side's starting colour, blue side first, then red (with both side objects active the
// red row runs last and stays):
//   board 1: the stored colour of the side;
//   board 2: the stored colour, and the other side's swatch takes that side's miniature colour;
//   boards 3 and 4: the miniature's score label of the side, and the other side's preview label
//   takes the other miniature label's colour.
// A stored colour that was never written leaves the side on its miniature's colour, which it shows
// on the board and in the chooser. On board 5, or with neither side edited, the colour stays.
void TintPicker::GetColor()
{
    auto stored_or = [this](team_colours::ColourKeys const& keys, rt::Image& miniature) {
        return team_colours::stored_colour(prefs(), keys).value_or(miniature.color());
    };
    // The swatch copy of board 2 goes without a word while the panel controller or its swatch
    // does not exist.
    auto copy_to_swatch = [](rt::Ref<rt::SceneObject> ColorPickerHandler::*swatch, rt::Image& from) {
        auto* handler = ColorPickerHandler::instance.try_get();
        auto* object = handler ? (handler->*swatch).try_get() : nullptr;
        auto* image = object ? object->get_component<rt::Image>() : nullptr;
        if (image)
            image->set_color(from.color());
    };

    int board = current_board();
    if (Blue->active_self()) {
        if (board == 1) {
            start_from(stored_or(kBoard1Blue, *miniSb1Blue));
        } else if (board == 2) {
            start_from(stored_or(kBoard2Blue, *miniSb2Blue));
            copy_to_swatch(&ColorPickerHandler::RedImage, *minisb2Red);
        } else if (board == 3) {
            start_from(SB3Blue->color());
            SB3_4_Red->set_color(SB3Red->color());
        } else if (board == 4) {
            start_from(miniscoreboard4::instance->B4BlueScoreText->color());
            SB3_4_Red->set_color(SB4Red->color());
        }
    }
    if (Red->active_self()) {
        if (board == 1) {
            start_from(stored_or(kBoard1Red, *minisb1Red));
        } else if (board == 2) {
            start_from(stored_or(kBoard2Red, *minisb2Red));
            copy_to_swatch(&ColorPickerHandler::BlueImage, *miniSb2Blue);
        } else if (board == 3) {
            start_from(miniscoreboard3::instance->B3RedSCoreText->color());
            SB3_4_Blue->set_color(SB3Blue->color());
        } else if (board == 4) {
            start_from(miniscoreboard4::instance->B4RedSCoreText->color());
            SB3_4_Blue->set_color(SB4Blue->color());
        }
    }
}

rt::TintPickerCore TintPicker::core() const
{
    rt::TintPickerCore core(startingColor, mode);
    core.set_buffered(bufferedColor);
    return core;
}

void TintPicker::take(rt::TintPickerCore const& core)
{
    bufferedColor = core.buffered();
    mode = core.mode();
}

void TintPicker::on_enable()
{
    m_opened_board = current_board();
    m_opened_blue.reset();
    m_opened_red.reset();
    ChangeMode(m_opened_board == 3 || m_opened_board == 4 ? rt::MainPickingMode::SH : rt::MainPickingMode::VH);
    GetColor();
    // The colours the sides show now, after the opening has put their stored colours on them.
    if (auto* handler = ColorPickerHandler::instance.try_get()) {
        if (m_opened_board == 1) {
            m_opened_blue = handler->SB1miniBLUE->color();
            m_opened_red = handler->SB1miniRED->color();
        } else if (m_opened_board == 2) {
            m_opened_blue = handler->SB2miniBLUE->color();
            m_opened_red = handler->SB2miniRED->color();
        }
    }
}

void TintPicker::start() { rt::claim_instance(instance, *this); }

void TintPicker::on_disable() { store_board(current_board()); }

// Stores a side's colour unless that would change nothing a person could see: a side that still
// shows the colour it was stored with keeps its keys as they are, and so does a side that was never
// stored and still shows the colour it had when the picker was switched on. Opening and closing the
// panel without touching anything therefore writes no key.
void TintPicker::store_board(int board)
{
    if (board != 1 && board != 2)
        return;
    ColorPickerHandler& handler = *ColorPickerHandler::instance;
    bool first = board == 1;
    struct SideStore {
        team_colours::ColourKeys keys;
        rt::Image& image;
        std::optional<rt::Color> opened;
    };
    SideStore sides[] = {
        { first ? kBoard1Blue : kBoard2Blue, first ? *handler.SB1miniBLUE : *handler.SB2miniBLUE, m_opened_blue },
        { first ? kBoard1Red : kBoard2Red, first ? *handler.SB1miniRED : *handler.SB2miniRED, m_opened_red },
    };
    bool opened_here = m_opened_board == board;
    for (auto& side : sides) {
        rt::Color shown = side.image.color();
        auto stored = team_colours::stored_colour(prefs(), side.keys);
        bool unchanged = stored ? team_colours::same_colour(shown, *stored)
                                : opened_here && side.opened && team_colours::same_colour(shown, *side.opened);
        if (!unchanged)
            team_colours::store_colour(prefs(), side.keys, shown);
    }
}

void TintPicker::on_destroy() { rt::release_instance(instance, *this); }
