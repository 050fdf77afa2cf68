/*
 * Builds a small scene around a recording controller and drives it frame by frame on a virtual
 * clock. The constructor loads the scene through build, which keeps pointers to the objects that
 * tests look at. A gesture reports its area to the controller and runs two frames; the board steps
 * that follow are found through find_method, which swaps them for recorders. Tests then read what
 * ran, what is still pending and which state each animator shows.
 */
#include "core/support/ControllerFixture.h"

#include "chooser/all_teams_names.h"
#include "core/disabler.h"
#include "core/falseTouch.h"
#include "core/fpsController.h"
#include "core/loading.h"
#include "runtime/anim/Animator.h"
#include "runtime/audio/SoundSource.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Text.h"
#include "settings/ShareAndRate.h"
#include "settings/settingManager.h"

#include <algorithm>
#include <cstdio>
#include <map>

#include <memory>

namespace controller_fixture {

namespace {

std::shared_ptr<rt::AnimationClip const> one_second()
{
    // One immutable clip serves every state of every animator; it does not loop, so a state has an
    // end to reach after 1 s.
    static auto const clip = std::make_shared<rt::AnimationClip const>(rt::AnimationClip { .length = 1.0f, .loop = false, .tracks = {} });
    return clip;
}

rt::Animator& add_animator(rt::SceneObject& parent, std::string name, std::vector<char const*> states)
{
    auto& animator = parent.add_child(std::move(name)).add_component<rt::Animator>();
    animator.add_state("idle", one_second());
    // With "idle" as the default, an animator that nobody has asked to play reports "idle", which
    // sets it apart from one that was started.
    animator.set_default_state("idle");
    for (char const* state : states)
        animator.add_state(state, one_second());
    return animator;
}

rt::Text& add_text(rt::SceneObject& parent, std::string name, std::string text)
{
    auto& label = parent.add_child(std::move(name)).add_component<rt::Text>();
    label.set_text(std::move(text));
    return label;
}

// The order in which roots are added matters, as it is the wake order. The pointers in the result
// refer to objects of this scene and are good only while it stays loaded.
Built build(rt::Scene& scene)
{
    Built b;
    auto& gc = scene.add_root("GameController").add_component<StandInController>();
    b.controller = &gc;
    b.chooser = &scene.add_root("Chooser").add_component<all_teams_names>();

    auto& settings_object = scene.add_root("Settings");
    auto& settings = settings_object.add_component<settingManager>();
    b.settings = &settings;
    settings.SettingButton = settings_object.add_child("SettingButton");
    for (auto* field : { &settings.Scrollview_Upper, &settings.MyScrollView, &settings.SettingsOBJ }) {
        // The child takes its name from the field, read before the field is pointed at it.
        auto& o = settings_object.add_child(field->name());
        o.set_active(false);
        *field = o;
    }
    settings.miniteText = add_text(settings_object, "miniteText", "00");
    settings.SecondText = add_text(settings_object, "SecondText", "00");

    auto& governor_object = scene.add_root("fpsController");
    b.governor = &governor_object.add_component<fpsController>();
    // Has to follow the loop above, which gives SettingsOBJ its object.
    b.governor->settings = *settings.SettingsOBJ;

    auto& small = scene.add_root("Small");
    b.false_touch = &small.add_component<falseTouch>();
    b.disabler_component = &small.add_component<disabler>();
    small.add_component<rt::Animator>();
    b.share = &small.add_component<ShareAndRate>();
    b.loading_component = &scene.add_root("Loading").add_component<loading>();

    auto& views = scene.add_root("ScoreBoards");
    // Index 0 is "ScoreBoard1"; view(board) subtracts one to match, and the controller's list gets
    // the same order.
    for (int i = 0; i < 5; ++i) {
        auto& view = views.add_child("ScoreBoard" + std::to_string(i + 1));
        view.set_active(false);
        b.views[static_cast<std::size_t>(i)] = &view;
        gc.ScoreBoards.push_back(view);
    }

    auto& animators = scene.add_root("Animators");
    // In board order, since animator(board) and animator_states() go by position.
    b.animators = {
        &add_animator(animators, "Board1", { "ScoreBoard1Swipe", "ScoreBoard1Swipe2" }),
        &add_animator(animators, "Board2", { "ScoreBoard2Swipe", "ScoreBoard2Swipe2" }),
        &add_animator(animators, "Board3", { "scoreboard3anim", "scoreboard3anim2", "SB3FadeINfadeOut", "SB3FadeINfadeOutRightSide" }),
        &add_animator(animators, "Board4",
            { "ScoreBoard4swipeLeftToRight", "ScoreBoard4swipeRightToLeft", "SB4Blink", "SB4BlinkRightSide" }),
        &add_animator(animators, "Board5", { "scoreboard5swipe", "scoreboard5swipe2" }),
    };
    gc.ScoreBoard1anim = *b.animators[0];
    gc.ScoreBoard2anim = *b.animators[1];
    gc.SB3Anim = *b.animators[2];
    gc.ScoreBoard4anim = *b.animators[3];
    gc.SwipeAnim = *b.animators[4];

    auto& centre = scene.add_root("Centre");
    for (int i = 0; i < 5; ++i)
        gc.centerFlips.push_back(add_animator(centre, "Card " + std::to_string(i), { "w", "ss", "sSmall", "s" }));
    gc.B2RedBlueCenterText = add_text(centre, "B2RedBlueCenterText", "0");
    gc.centerRestored = true;

    auto& timer = scene.add_root("Timer");
    gc.B4TimerMinite = add_text(timer, "B4TimerMinite", "00");
    gc.B4timerSeconds = add_text(timer, "B4timerSeconds", "00");
    gc.MiliSecondText = add_text(timer, "MiliSecondText", "00");
    gc.startImage = timer.add_child("startImage");
    gc.PauseImage = timer.add_child("PauseImage");
    gc.PauseImage->set_active(false);
    gc.click_on_timer = timer.add_child("click_on_timer");
    gc.click_on_timer->set_active(false);
    auto& sound = timer.add_child("TimerOver").add_component<rt::SoundSource>();
    sound.clip = "buzzer";
    gc.TimerOver = sound;

    auto& areas = scene.add_root("Areas");
    b.left_area = &areas.add_child("Left");
    b.right_area = &areas.add_child("Right");
    return b;
}

std::string two_decimals(double seconds)
{
    char text[32];
    // Two decimals hide the rounding of single-precision times: a difference of 0.10000002 still
    // reads "0.10".
    std::snprintf(text, sizeof text, "%.2f", seconds);
    return text;
}

}

std::vector<std::string> const& board_step_names()
{
    // A name listed here is intercepted by find_method; one left out would run GameController's
    // own method.
    static std::vector<std::string> const names = {
        "B1BlueScoreTextClick", "B1BlueScoreTextClickDown", "B1RedScoreTextClick", "B1RedScoreTextClickDown",
        "BlueScoreTextClick", "BlueScoreTextClickDown", "RedScoreTextClick", "RedScoreTextClickDown",
        "B3BlueScoreTextClick", "B3BlueScoreTextClickDown", "B3RedScoreTextClick", "B3RedScoreTextClickDown",
        "B4BlueScoreTextClick", "B4BlueScoreTextClickDown", "B4RedScoreTextClick", "B4RedScoreTextClickDown",
        "SB5LeftSideClick", "SB5LeftSideClickDown", "SB5RightSideClick", "SB5RightSideClickDown",
    };
    return names;
}

void StandInController::awake() { instance = *this; }

rt::Component::Method const* StandInController::find_method(std::string_view name) const
{
    // Built once and shared by all controllers. Map nodes do not move, so the returned pointers
    // stay good, and std::less<> lets a string_view be looked up without making a string.
    static std::map<std::string, Method, std::less<>> const stand_ins = [] {
        std::map<std::string, Method, std::less<>> table;
        for (auto const& step : board_step_names()) {
            table.emplace(step, [step](Component& c) {
                // The cast holds because these entries are handed out only by a
                // StandInController's find_method.
                auto& self = static_cast<StandInController&>(c);
                self.ran.push_back({ step, static_cast<double>(self.clock().time()) });
            });
        }
        return table;
    }();
    if (auto it = stand_ins.find(name); it != stand_ins.end())
        return &it->second;
    // Everything but the board steps keeps its real behaviour.
    return GameController::find_method(name);
}

ControllerFixture::ControllerFixture(int fps)
{
    // Set before the load, so the components already wake at the requested rate.
    m_runtime.clock().set_target_frame_rate(fps);
    m_runtime.load("controller", [this](rt::Scene& scene) { m_built = build(scene); });
}

void ControllerFixture::show_only(int board)
{
    // A number outside 1 to 5, such as 0, hides all five.
    for (int i = 1; i <= 5; ++i)
        view(i).set_active(i == board);
}

void ControllerFixture::frame()
{
    m_runtime.runtime().tick(m_time);
    // m_time is the time of the next frame. The rate is read after the tick, so a change made
    // during this frame already sets the next gap; the lower bound of 1 keeps a zero or negative
    // rate from dividing by zero or turning time back.
    m_time += 1.0 / std::max(1, m_runtime.clock().target_frame_rate());
    if (after_frame)
        after_frame();
}

void ControllerFixture::late_frame(double gap)
{
    // Takes back the step frame() has already added. At 60 fps, after a frame at 0, m_time is
    // 1/60; a gap of 0.5 makes it 0.5. This needs an earlier frame and a rate unchanged since
    // then.
    m_time += gap - 1.0 / std::max(1, m_runtime.clock().target_frame_rate());
    frame();
}

void ControllerFixture::run_for(double seconds)
{
    double end = m_time + seconds;
    // The slack absorbs the error of summing steps such as 1/60, which could otherwise let one
    // frame too many run. One second at 60 fps is 60 frames, the last of them 1/60 s before the
    // end.
    while (m_time < end - 1e-9)
        frame();
}

void ControllerFixture::gesture(Area area, rt::Vec2 from, rt::Vec2 to)
{
    // The area is reported before the pointer goes down, so the next tick sees both together. With
    // None the touch comes without a report.
    switch (area) {
    case Area::Left:
        gc().leftsidearea(*m_built.left_area);
        break;
    case Area::Right:
        gc().rightsidearea(*m_built.right_area);
        break;
    case Area::Centre:
        gc().CenterToucharea();
        break;
    case Area::None:
        break;
    }
    m_runtime.pointer_down(from);
    frame();
    m_runtime.pointer_up(to);
    frame();
}

std::vector<std::string> ControllerFixture::requested()
{
    std::vector<std::string> calls;
    float now = app_time();
    auto& scene = *m_runtime.runtime().scene();
    // Calls that other components have pending are left out. The delay counts from the clock's
    // time, not from m_time, which is already one step ahead.
    for (auto const& call : scene.pending_invokes(*m_built.controller))
        calls.push_back(call.method + "+" + two_decimals(static_cast<double>(call.due - now)));
    return calls;
}

std::vector<std::string> ControllerFixture::animator_states() const
{
    std::vector<std::string> states;
    for (auto* animator : m_built.animators)
        states.push_back(animator->current_state());
    return states;
}

}
