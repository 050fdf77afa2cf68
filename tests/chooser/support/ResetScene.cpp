/*
 * Adds to the running later-boards scene the objects that the reset commands reach, and wires them
 * into the fields of the game controller, the settings panel and the miniatures. The constructor
 * only stores which miniatures are wanted; start() does the building, in the order timer, panel,
 * chooser, miniatures, then runs one frame and empties the write record. Small helpers create a
 * named child with one component and return a reference that start() or add_miniature() assigns to
 * a field. show() and timer_texts() go through those fields, so they need start() first.
 */
#include "chooser/support/ResetScene.h"

#include "chooser/miniScoreBoard5.h"
#include "chooser/miniscoreboard1.h"
#include "chooser/miniscoreboard2.h"
#include "chooser/miniscoreboard3.h"
#include "chooser/miniscoreboard4.h"
#include "core/Names.h"
#include "runtime/anim/Animator.h"
#include "runtime/audio/SoundSource.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"

#include <initializer_list>
#include <memory>
#include <stdexcept>
#include <string>

namespace fixture {

namespace {

// Every label starts as "00", so timer_texts() gives "00 00 00 00 00" until something writes to a
// timer label.
rt::Text& add_text(rt::SceneObject& parent, char const* name)
{
    auto& text = parent.add_child(name).add_component<rt::Text>();
    text.set_text("00");
    return text;
}

// An animator with the given states, each a still clip, resting in the first.
rt::Animator& add_animator(rt::SceneObject& parent, char const* name, std::initializer_list<char const*> states)
{
    // One clip serves every state of every animator, made at the first call and const so that no
    // user can alter it for the others. It has no tracks, so playing a state changes the
    // animator's state but moves nothing.
    static auto const still = std::make_shared<rt::AnimationClip const>(rt::AnimationClip { .length = 0.2f, .loop = false, .tracks = {} });
    auto& animator = parent.add_child(name).add_component<rt::Animator>();
    for (char const* state : states)
        animator.add_state(state, still);
    // The list must not be empty, because its first element is read here. Callers put the closed
    // or shrunk state first, so that is where each animator starts.
    animator.set_default_state(*states.begin());
    return animator;
}

rt::InputField& add_field(rt::SceneObject& parent, char const* name)
{
    return parent.add_child(name).add_component<rt::InputField>();
}

// A miniature with its own labels, name fields and halves, standing beside a full-size blue half
// of its own in the normal arrangement. Built inactive and shown once wired, so that its first
// enable finds every field.
template<typename Miniature>
Miniature& wired_miniature(rt::SceneObject& parent, char const* name, rt::Ref<rt::SceneObject> Miniature::*full_size)
{
    auto& object = parent.add_child(name);
    object.set_active(false);
    auto& miniature = object.add_component<Miniature>();
    // The full-size half has a different field name in each miniature class, so it comes in as a
    // pointer to member; blueSide and RedSide are named alike in all five and are set directly.
    miniature.*full_size = object.add_child("full-size blue half");
    miniature.blueSide = object.add_child("blueSide");
    miniature.RedSide = object.add_child("RedSide");
    // Still inactive here: the caller fills in the remaining fields and then activates the object
    // itself.
    return miniature;
}

// Each case wires one miniature class and activates its object as the last step; activating
// earlier would run the first enable with empty fields.
void add_miniature(rt::SceneObject& parent, int board)
{
    switch (board) {
    case 1: {
        auto& m = wired_miniature<miniscoreboard1>(parent, "miniscoreboard1", &miniscoreboard1::ScoreBoard_BlueSide);
        m.B1BlueScoreText = add_text(m.object(), "B1BlueScoreText");
        m.B1RedSCoreText = add_text(m.object(), "B1RedSCoreText");
        m.B1InputBlue = add_field(m.object(), "B1InputBlue");
        m.B1InputRed = add_field(m.object(), "B1InputRed");
        m.object().set_active(true);
        return;
    }
    case 2: {
        auto& m = wired_miniature<miniscoreboard2>(parent, "miniscoreboard2", &miniscoreboard2::ScoreBoard2_BlueSide);
        m.Blue = add_text(m.object(), "Blue");
        m.Red = add_text(m.object(), "Red");
        m.B2RedBlueCenterText = add_text(m.object(), "B2RedBlueCenterText");
        m.B2InputBlue = add_field(m.object(), "B2InputBlue");
        m.B2InputRed = add_field(m.object(), "B2InputRed");
        m.object().set_active(true);
        return;
    }
    case 3: {
        auto& m = wired_miniature<miniscoreboard3>(parent, "miniscoreboard3", &miniscoreboard3::ScoreBoard3_BlueSide);
        m.B3BlueScoreText = add_text(m.object(), "B3BlueScoreText");
        m.B3RedSCoreText = add_text(m.object(), "B3RedSCoreText");
        m.B3InputBlue = add_field(m.object(), "B3InputBlue");
        m.B3InputRed = add_field(m.object(), "B3InputRed");
        m.object().set_active(true);
        return;
    }
    case 4: {
        auto& m = wired_miniature<miniscoreboard4>(parent, "miniscoreboard4", &miniscoreboard4::ScoreBoard4_BlueSide);
        m.B4BlueScoreText = add_text(m.object(), "B4BlueScoreText");
        m.B4RedSCoreText = add_text(m.object(), "B4RedSCoreText");
        m.B4InputBlue = add_field(m.object(), "B4InputBlue");
        m.B4InputRed = add_field(m.object(), "B4InputRed");
        m.object().set_active(true);
        return;
    }
    // Board 5 gets no score labels but two animators, one per side, both resting in their closed
    // state.
    case 5: {
        auto& m = wired_miniature<miniScoreBoard5>(parent, "miniScoreBoard5", &miniScoreBoard5::ScoreBoard5_BlueSide);
        m.B5InputBlue = add_field(m.object(), "B5InputBlue");
        m.B5InputRed = add_field(m.object(), "B5InputRed");
        m.LeftSideAnimator = add_animator(m.object(), "LeftSideAnimator", { states::CloseMiniSB5Left, states::MiniSB5Left });
        m.RightSideAnimator = add_animator(m.object(), "RightSideAnimator", { states::SB5MiniRightClose, states::SB5MiniRight });
        m.object().set_active(true);
        return;
    }
    default:
        // Reached for a number outside 1 to 5, such as 6. The constructor does not check its set,
        // so the exception comes out of start().
        throw std::invalid_argument("no miniature for board " + std::to_string(board));
    }
}

}

ResetScene::ResetScene(std::set<int> miniatures)
    : m_miniatures(std::move(miniatures))
{
}

void ResetScene::start()
{
    // Has to come first, because the scene and the controller fetched below are used at once.
    f.start();
    rt::Scene& scene = *f.runtime().scene();
    GameController& c = gc();

    auto& timer = scene.add_root("Timer");
    c.B4TimerMinite = add_text(timer, "B4TimerMinite");
    c.B4timerSeconds = add_text(timer, "B4timerSeconds");
    c.MiliSecondText = add_text(timer, "MiliSecondText");
    auto& running = timer.add_child("click_on_timer");
    running.set_active(false);
    c.click_on_timer = running;
    c.TimerOver = timer.add_child("TimerOver").add_component<rt::SoundSource>();

    // The settings panel's objects that the commands reach as they close the dialogs and the
    // panel: its animators (with the panel's states), the open-dialog marker, the set-time labels
    // ("00") and the timer display, and outside it the dimming, the chooser's layers and the live
    // button, which names the board that the closing shows.
    settingManager& s = settings();
    auto& panel = scene.add_root("Panel");
    s.Settingsanim = add_animator(panel, "Settingsanim",
        { states::SettingsSrink, states::SettingsExpand, states::ChangeSettingsToTimer, states::ChangeSettingsToNoTimer });
    s.resetOptWithout_Time = add_animator(panel, "resetOptWithout_Time", { states::closeResetOptions, states::resetbutton });
    s.resetOptionWith_time = add_animator(panel, "resetOptionWith_time", { states::ResetOptionsclose, states::ResetOptionsopen });
    s.TimerAnimator = add_animator(panel, "TimerAnimator", { states::TimerResetclose, states::TimerResetopen });
    s.facebookDialog_in_Timer = add_animator(panel, "facebookDialog_in_Timer", { states::CloseFacebookDialog, states::FacebookDialog });
    s.Darkout_image.push_back(add_animator(panel, "Darkout", { states::darkoutImagefalse, states::darkoutImage }));
    auto& options_open = panel.add_child("detect_Options_open");
    options_open.set_active(false);
    s.detect_Options_open = options_open;
    s.miniteText = add_text(panel, "miniteText");
    s.SecondText = add_text(panel, "SecondText");
    s.ScrollMinite = add_text(panel, "ScrollMinite");
    s.ScrollSecond = add_text(panel, "ScrollSecond");
    auto& black = scene.add_root("BlackImage");
    black.set_active(false);
    c.BlackImage = black;
    s.Scrollview_Upper = scene.add_root("Scrollview_Upper");
    s.MyScrollView = scene.add_root("MyScrollView");
    // The object's name is the board number as text; it starts as board 1 and show() renames it.
    s.LiveButton = scene.add_root("1").add_component<rt::Button>();

    auto& minis = scene.add_root("Miniatures");
    for (int board : m_miniatures)
        add_miniature(minis, board);
    // The frame runs before the record is cleared, so writes made by the first enables or by this
    // frame are dropped too.
    f.frame();
    store().clear_writes();
}

// Views count from 0 while currentIndex and the button's name count from 1: show(3) activates view
// 2 alone, sets currentIndex to 3 and names the button "3".
void ResetScene::show(int board)
{
    for (int i = 0; i < 5; ++i)
        f.view(i).set_active(i == board - 1);
    chooser().currentIndex = board;
    settings().LiveButton->object().set_name(std::to_string(board));
}

std::string ResetScene::timer_texts()
{
    return settings().miniteText->text() + " " + settings().SecondText->text() + " " + gc().B4TimerMinite->text() + " "
        + gc().B4timerSeconds->text() + " " + gc().MiliSecondText->text();
}

}
