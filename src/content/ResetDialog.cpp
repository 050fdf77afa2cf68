/*
 * Stacks three reset buttons in one holder, each forwarding its press to the chooser; the variant
 * changes the last label and nothing else, since ResetAll runs in both cases.
 */
#include "content/ResetDialog.h"

#include "chooser/all_teams_names.h"
#include "content/Builders.h"
#include "content/Palette.h"
#include "core/Names.h"

namespace content {

namespace {

constexpr rt::Vec2 kButtonSize { 420, 76 };
constexpr float kGap = 22;
constexpr TextStyle kLabel { 30, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };

}

rt::SceneObject& build_reset_commands(rt::SceneObject& parent, all_teams_names& chooser, ResetVariant variant)
{
    // Centre-to-centre distance, 76 + 22 = 98. The outer centres at 98 and -98 plus half a button
    // reach 136, half the holder's height of 272.
    constexpr float kStep = kButtonSize.y + kGap;
    auto& holder = make_object(parent, "ResetCommands", {}, { kButtonSize.x, 3 * kButtonSize.y + 2 * kGap });
    rt::Ref<all_teams_names> target = chooser;
    make_button(holder, calls::ResetScores, { 0, kStep }, kButtonSize, palette::kBlue, "Reset scores", kLabel,
        [target] { target->ResetScores(); });
    make_button(holder, calls::ResetNames, { 0, 0 }, kButtonSize, palette::kBlue, "Reset team names", kLabel,
        [target] { target->ResetNames(); });
    make_button(holder, calls::ResetAll, { 0, -kStep }, kButtonSize, palette::kRed,
        variant == ResetVariant::WithTimer ? "Reset all and the timer" : "Reset all", kLabel, [target] { target->ResetAll(); });
    return holder;
}

}
