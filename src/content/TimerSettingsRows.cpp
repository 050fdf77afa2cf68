/*
 * Builds the minutes and seconds rows of the timer settings, and the separate button that opens
 * those settings. Both rows come from one helper driven by a small description, so they share
 * their layout and differ in names, handlers and height. The value labels are stored in the
 * settings manager as they are built.
 */
#include "content/TimerSettingsRows.h"

#include "boards/TimerText.h"
#include "content/Builders.h"
#include "content/Palette.h"
#include "settings/settingManager.h"

#include <string>

namespace content {

namespace {

constexpr rt::Vec2 kRowsSize { 560, 220 };
// The rows sit at 56 and -56. With buttons 84 high, each reaches to within 14 of the middle, which
// leaves 28 between the rows.
constexpr float kRowY = 56;
constexpr rt::Vec2 kStepSize { 84, 84 };
constexpr float kMinusX = 20;
// The value box is 130 wide, so it spans 65 to 195 and fits between the minus button, which ends
// at 62, and the plus button, which starts at 198.
constexpr float kValueX = 130;
constexpr float kPlusX = 240;
constexpr TextStyle kCaption { 30, palette::kSoftWhite, rt::TextAlign::Left, rt::FontWeight::Regular };
constexpr TextStyle kValue { 56, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };
constexpr TextStyle kStep { 48, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };

using Handler = void (settingManager::*)();

// One row's texts and actions. The value, minus and plus strings become object names, while only
// the caption is shown.
struct Row {
    char const* caption;
    char const* value;
    char const* minus;
    Handler minus_handler;
    char const* plus;
    Handler plus_handler;
    float y;
};

rt::Text& build_row(rt::SceneObject& rows, settingManager& settings, Row const& row)
{
    // The closures copy this reference and the member pointer, so they don't depend on the row
    // description, a temporary that is gone after the call.
    rt::Ref<settingManager> target = settings;
    make_text(rows, std::string(row.caption) + " Caption", { -170, row.y }, { 200, 60 }, row.caption, kCaption);
    make_button(rows, row.minus, { kMinusX, row.y }, kStepSize, palette::kBlue, "\u2212", kStep,
        [target, handler = row.minus_handler] { (target.get().*handler)(); });
    auto& value = make_text(rows, row.value, { kValueX, row.y }, { 130, 70 }, timer_text::kZero, kValue);
    make_button(rows, row.plus, { kPlusX, row.y }, kStepSize, palette::kBlue, "+", kStep,
        [target, handler = row.plus_handler] { (target.get().*handler)(); });
    return value;
}

}

rt::SceneObject& build_timer_settings(rt::SceneObject& parent, settingManager& settings)
{
    using S = settingManager;
    auto& rows = make_object(parent, "TimerSettingsRows", {}, kRowsSize);
    settings.miniteText = build_row(rows, settings,
        { "Minutes", "miniteText", "miniteMinusFunction", &S::miniteMinusFunction, "minitePlusFunction", &S::minitePlusFunction, kRowY });
    settings.SecondText = build_row(rows, settings,
        { "Seconds", "SecondText", "secondMinusFunction", &S::secondMinusFunction, "secondPlusFunction", &S::secondPlusFunction, -kRowY });
    return rows;
}

rt::SceneObject& build_timer_settings_button(rt::SceneObject& parent, settingManager& settings, float x, float y)
{
    rt::Ref<settingManager> target = settings;
    return make_button(parent, "OnTimerSettings", { x, y }, { 300, 76 }, palette::kBlue, "Match time", kStep,
        [target] { target->OnTimerSettings(); })
        .object();
}

}
