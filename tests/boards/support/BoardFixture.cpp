/*
 * Builds a scene with a controller, a team chooser, a settings object and five board views, the
 * first two filled with cards, labels and name fields, and runs it on a test runtime. build_scene
 * wires what it makes into the components' fields, except those the options name, and returns
 * plain pointers to it. BoardFixture registers the builder at construction, but the pointers are
 * set only when load(), start() or boot() loads the scene, so the accessors need one of those
 * first.
 */
#include "boards/support/BoardFixture.h"

#include "boards/scoreboard1.h"
#include "boards/scoreboard2.h"
#include "chooser/all_teams_names.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/Scene.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/InputField.h"
#include "runtime/ui/Text.h"
#include "settings/settingManager.h"

#include <memory>
#include <string>

namespace fixture {

namespace {

// One clip, made on the first call, serves the states of all the cards. It has no tracks, so
// playing a state changes the animator's state and animates nothing.
std::shared_ptr<rt::AnimationClip const> still_clip()
{
    static auto const clip = std::make_shared<rt::AnimationClip const>(rt::AnimationClip { .length = 0.25f, .loop = false, .tracks = {} });
    return clip;
}

// The vector holds the cards by number: element 3 is "Card 3". The pointers do not own the
// animators, which belong to the scene.
std::vector<rt::Animator*> add_stack(rt::SceneObject& parent, std::string const& name, int count)
{
    auto& holder = parent.add_child(name);
    std::vector<rt::Animator*> cards;
    for (int i = 0; i < count; ++i) {
        auto& animator = holder.add_child("Card " + std::to_string(i)).add_component<rt::Animator>();
        for (char const* state : { "w", "ss", "sSmall", "s" })
            animator.add_state(state, still_clip());
        cards.push_back(&animator);
    }
    return cards;
}

std::vector<rt::Animator*>& stack_of(Scene& built, Stack stack) { return built.stacks.at(static_cast<std::size_t>(stack)); }

class Wiring {
public:
    explicit Wiring(Options const& options)
        : m_options(options)
    {
    }

    // The target is built before this is called, so an unwired field still has its object in the
    // scene; only the reference stays unset.
    template<typename T>
    void ref(rt::Ref<T>& field, T& target) const
    {
        if (!m_options.unwired.contains(field.name()))
            field = target;
    }
    // Cards are appended in stack order, so an index in a wired array is also the card's number.
    // An unwired array gets none of them.
    void cards(rt::RefArray<rt::Animator>& field, std::vector<rt::Animator*> const& stack) const
    {
        if (m_options.unwired.contains(field.name()))
            return;
        for (auto* card : stack)
            field.push_back(*card);
    }

private:
    Options const& m_options;
};

}

std::array<Side, 4> const& flip_sides()
{
    using G = GameController;
    // Nothing checks that the entries of a row belong to the same side. A stored key and its
    // member can differ in spelling: "B1RedScoreText" goes with B1RedSCoreText.
    static std::array<Side, 4> const sides = { {
        { "board 1 blue", 0, Stack::B1Blue, &G::B1BlueScoreTextClick, &G::B1BlueScoreTextClickDown, "B1BlueScoreTextClick",
            "B1BlueScoreTextClickDown", &G::BlueAnimCounter, "BlueAnimCounter", "lastDown", "B1BlueScoreText", &G::B1BlueScoreText },
        { "board 1 red", 0, Stack::B1Red, &G::B1RedScoreTextClick, &G::B1RedScoreTextClickDown, "B1RedScoreTextClick",
            "B1RedScoreTextClickDown", &G::RedAnimCounter, "RedAnimCounter", "lastDownRed", "B1RedScoreText", &G::B1RedSCoreText },
        { "board 2 blue", 1, Stack::B2Blue, &G::BlueScoreTextClick, &G::BlueScoreTextClickDown, "BlueScoreTextClick",
            "BlueScoreTextClickDown", &G::SB2BlueAnimCounter, "SB2BlueAnimCounter", "SB2lastDown", "BlueScoreText", &G::BlueScoreText },
        { "board 2 red", 1, Stack::B2Red, &G::RedScoreTextClick, &G::RedScoreTextClickDown, "RedScoreTextClick",
            "RedScoreTextClickDown", &G::SB2RedAnimCounter, "SB2RedAnimCounter", "SB2lastDownRed", "RedScoreText", &G::RedSCoreText },
    } };
    return sides;
}

// The scene owns what is made here, so the result is usable only as long as the scene's objects
// are. Moving a block changes the wake order.
Scene build_scene(rt::Scene& scene, Options const& options)
{
    Scene built;
    Wiring wire(options);

    auto& controller = scene.add_root("GameController").add_component<GameController>();
    built.controller = &controller;
    built.chooser = &scene.add_root("Chooser").add_component<all_teams_names>();

    auto& settings_object = scene.add_root("Settings");
    auto& settings = settings_object.add_component<settingManager>();
    built.settings = &settings;
    built.settings_panel = &settings_object.add_child("SettingsOBJ");
    wire.ref(settings.SettingsOBJ, *built.settings_panel);

    auto& views = scene.add_root("ScoreBoards");
    for (int i = 0; i < 5; ++i) {
        auto& view = views.add_child("ScoreBoard" + std::to_string(i + 1));
        view.set_active(options.views_active);
        built.views[static_cast<std::size_t>(i)] = &view;
        // The view is recorded in built.views even with ScoreBoards unwired, because the board
        // blocks below build on it.
        if (!options.unwired.contains(controller.ScoreBoards.name()))
            controller.ScoreBoards.push_back(view);
    }

    auto& board1 = *built.views[0];
    built.board1 = &board1.add_component<scoreboard1>();
    // Stored apart from the wiring, so card() and shown() reach the cards even when BlueFlips is
    // unwired.
    stack_of(built, Stack::B1Blue) = add_stack(board1, "Blue", options.side_cards);
    stack_of(built, Stack::B1Red) = add_stack(board1, "Red", options.side_cards);
    wire.cards(controller.BlueFlips, stack_of(built, Stack::B1Blue));
    wire.cards(controller.RedFlips, stack_of(built, Stack::B1Red));
    wire.ref(controller.B1BlueScoreText, board1.add_child("BlueLabel").add_component<rt::Text>());
    wire.ref(controller.B1RedSCoreText, board1.add_child("RedLabel").add_component<rt::Text>());
    wire.ref(controller.B1InputBlue, board1.add_child("BlueName").add_component<rt::InputField>());
    wire.ref(controller.B1InputRed, board1.add_child("RedName").add_component<rt::InputField>());

    auto& board2 = *built.views[1];
    built.board2 = &board2.add_component<scoreboard2>();
    stack_of(built, Stack::B2Blue) = add_stack(board2, "Blue", options.side_cards);
    stack_of(built, Stack::B2Red) = add_stack(board2, "Red", options.side_cards);
    stack_of(built, Stack::Centre) = add_stack(board2, "Centre", options.centre_cards);
    wire.cards(controller.SB2BlueFlips, stack_of(built, Stack::B2Blue));
    wire.cards(controller.SB2RedFlips, stack_of(built, Stack::B2Red));
    wire.cards(controller.centerFlips, stack_of(built, Stack::Centre));
    wire.ref(controller.BlueScoreText, board2.add_child("BlueLabel").add_component<rt::Text>());
    wire.ref(controller.RedSCoreText, board2.add_child("RedLabel").add_component<rt::Text>());
    wire.ref(controller.B2RedBlueCenterText, board2.add_child("CentreLabel").add_component<rt::Text>());
    wire.ref(controller.B2InputBlue, board2.add_child("BlueName").add_component<rt::InputField>());
    wire.ref(controller.B2InputRed, board2.add_child("RedName").add_component<rt::InputField>());

    built.pause_image = &scene.add_root("PauseImage");
    built.start_image = &scene.add_root("startImage");
    built.pause_image->set_active(false);
    wire.ref(controller.PauseImage, *built.pause_image);
    wire.ref(controller.startImage, *built.start_image);
    return built;
}

BoardFixture::BoardFixture(Options options)
    : m_options(std::move(options))
{
    // The builder captures this, so the fixture must stay at its address. Each load overwrites
    // m_scene, so references taken before a restart() do not lead to the new scene.
    m_runtime.runtime().scenes().add(kSceneName, [this](rt::Scene& scene) { m_scene = build_scene(scene, m_options); });
}

// The settings panel here is only the object the boards close; its tracking step, on from wake,
// has no carousel to follow and stays off.
void BoardFixture::load()
{
    m_runtime.runtime().load_scene_now(kSceneName);
    m_scene.settings->StartUpdate = false;
}

void BoardFixture::start()
{
    load();
    m_runtime.frame();
}

void BoardFixture::boot()
{
    start();
    // The first-run reset ends 0.11 s in; the centre restore runs 1 s in.
    m_runtime.run_for(1.2);
}

rt::Animator& BoardFixture::card(Stack stack, long index)
{
    // at() throws std::out_of_range for a bad index, a negative one included: -1 converts to the
    // largest size_t.
    return *m_scene.stacks.at(static_cast<std::size_t>(stack)).at(static_cast<std::size_t>(index));
}

std::vector<long> BoardFixture::shown(Stack stack) const
{
    std::vector<long> indexes;
    auto const& cards = m_scene.stacks.at(static_cast<std::size_t>(stack));
    for (std::size_t i = 0; i < cards.size(); ++i) {
        // Reads the card's own flag, so cards under an inactive view count too. With only cards 0
        // and 3 on, the result is {0, 3}.
        if (cards[i]->object().active_self())
            indexes.push_back(static_cast<long>(i));
    }
    return indexes;
}

void BoardFixture::show_all(Stack stack)
{
    // Sets the cards' own flags and leaves the view as it is. With 215 side cards, shown() then
    // gives 0 to 214.
    for (auto* card : m_scene.stacks.at(static_cast<std::size_t>(stack)))
        card->object().set_active(true);
}

}
