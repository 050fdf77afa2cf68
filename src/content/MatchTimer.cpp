/*
 * Builds board 4's timer as layers in one holder, then hands the parts that change to the
 * controller, which reaches them through its fields. Control runs through two callbacks: a tap
 * calls StartB4Timer, and switching the running mark on calls startMiliSeconds. At first the start
 * face covers the digits, while the pause face and the mark are inactive.
 */
#include "content/MatchTimer.h"

#include "content/ActivityHook.h"
#include "content/Builders.h"
#include "content/Palette.h"
#include "content/TouchAreas.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "runtime/audio/SoundSource.h"

namespace content {

namespace {

constexpr rt::Vec2 kPlateAt { 0, 292 };
constexpr rt::Vec2 kPlateSize { 200, 92 };
constexpr rt::Color kPlate = rt::Color::rgba8(0, 0, 0, 150);
constexpr rt::Color kFace = rt::Color::rgba8(20, 24, 40, 235);
constexpr rt::Color kRunning = rt::Color::rgba8(90, 220, 120);

}

void build_match_timer(rt::SceneObject& board4, GameController& controller, falseTouch& guard)
{
    auto& timer = make_object(board4, "B4Timer", kPlateAt, kPlateSize);
    make_rounded(timer, "Plate", {}, kPlateSize, kPlate, 22).set_raycast_target(false);

    TextStyle digits { 44, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };
    auto& minutes = make_text(timer, "B4TimerMinite", { -44, 10 }, { 80, 56 }, "00", digits);
    make_text(timer, "Colon", { 0, 12 }, { 20, 56 }, ":", digits);
    auto& seconds = make_text(timer, "B4timerSeconds", { 44, 10 }, { 80, 56 }, "00", digits);
    auto& ticks = make_text(timer, "MiliSecondText", { 0, -30 }, { 80, 26 }, "00", { 20, palette::kSoftWhite });

    TextStyle face { 30, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };
    auto& start = make_rounded(timer, "startImage", {}, kPlateSize, kFace, 22);
    start.set_raycast_target(false);
    make_text(start.object(), "Label", {}, kPlateSize, "Start", face);
    // More see-through than the start face, so the digits under it stay faintly visible.
    auto& pause = make_rounded(timer, "PauseImage", {}, kPlateSize, kFace.with_alpha(0.8f), 22);
    pause.set_raycast_target(false);
    make_text(pause.object(), "Label", {}, kPlateSize, "Paused", face);
    pause.object().set_active(false);

    auto& running = make_rounded(timer, "click_on_timer", { 84, 32 }, { 14, 14 }, kRunning, 7);
    running.set_raycast_target(false);
    // The mark is switched off before the hook joins it, so building the timer does not start the
    // ticks.
    running.object().set_active(false);
    rt::Ref<GameController> gc = controller;
    running.object().add_component<ActivityHook>().on_active = [gc] { gc->startMiliSeconds(); };

    // Added after the visible layers so that it lies over them and takes a press anywhere on the
    // plate.
    auto& tap = make_touch_area(timer, "StartB4Timer", {}, kPlateSize, {});
    tap.on_click = [gc] { gc->StartB4Timer(); };
    guard_against_scoring(tap.object(), guard);

    auto& buzzer = timer.add_child("TimerOver").add_component<rt::SoundSource>();
    buzzer.clip = sounds::buzzer;

    // Board 4's miniature reads the minutes and seconds labels from these fields, so they must be
    // set before it is built.
    controller.B4TimerMinite = minutes;
    controller.B4timerSeconds = seconds;
    controller.MiliSecondText = ticks;
    controller.startImage = start.object();
    controller.PauseImage = pause.object();
    controller.click_on_timer = running.object();
    controller.TimerOver = buzzer;
}

}
