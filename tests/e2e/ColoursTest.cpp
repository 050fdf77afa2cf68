// Team colours through the real main scene: the colour panel opened over a board, the picker driven
// by the pointer, the close that puts the colours on the board, and restarts on the same store.

#include "support/FirstRunStore.h"
#include "chooser/miniscoreboard1.h"
#include "chooser/miniscoreboard2.h"
#include "support/Settled.h"
#include "e2e/WhatShows.h"

#include "content/panel/ColourPanel.h"
#include "content/panel/PickerView.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/StoreListing.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Hsv.h"
#include "runtime/ui/Button.h"
#include "runtime/ui/InputField.h"
#include "settings/ColorPickerHandler.h"
#include "settings/TP_ExampleScript.h"
#include "settings/TintPicker.h"
#include "settings/settingManager.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <limits>
#include <memory>
#include <string>
#include <vector>

namespace {

// The scene's side colours (the palette's blue and red) and two colours a person might pick.
constexpr rt::Color kSceneBlue = rt::Color::rgba8(34, 98, 222);
constexpr rt::Color kSceneRed = rt::Color::rgba8(222, 52, 58);
constexpr rt::Color kGreen { 0.1f, 0.7f, 0.3f, 1 };
constexpr rt::Color kOrange { 1, 0.55f, 0.1f, 1 };
constexpr rt::Color kBlack { 0, 0, 0, 1 };

std::vector<std::string> missing_references(rt::LogCapture const& log)
{
    std::vector<std::string> found;
    for (auto const& line : log.lines()) {
        if (line.find("missing reference") != std::string::npos)
            found.push_back(line);
    }
    return found;
}

// The colour keys only, as a listing.
std::vector<std::string> colour_keys(rt::PrefStoreMemory const& store)
{
    rt::PrefStoreMemory::Entries colours;
    for (auto const& [key, value] : store.entries()) {
        for (char const* prefix : { "SB1R", "SB1G", "SB1B", "SB1A", "SB11", "SB2R", "SB2G", "SB2B", "SB2A", "SB22" }) {
            if (key.rfind(prefix, 0) == 0 && key.size() <= 5)
                colours.emplace(key, value);
        }
    }
    return rt::listing(colours);
}

void expect_colour(rt::Color actual, rt::Color expected, float tolerance = 1e-6f)
{
    EXPECT_NEAR(actual.r, expected.r, tolerance);
    EXPECT_NEAR(actual.g, expected.g, tolerance);
    EXPECT_NEAR(actual.b, expected.b, tolerance);
    EXPECT_NEAR(actual.a, expected.a, tolerance);
}

class Colours : public ::testing::Test {
protected:
    // Starts the app on the store (again, as after a restart), straight into the main scene, past
    // the first-run reset and the centre restore.
    void start()
    {
        tr.reset();
        tr = std::make_unique<rt::TestRuntime>(store);
        content::register_scenes(tr->runtime().scenes());
        tr->runtime().load_scene_now("myscene");
        tr->run_for(support::kMainSceneSettled);
    }

    rt::Scene& scene() { return *tr->runtime().scene(); }
    GameController& gc() { return *GameController::instance; }
    settingManager& settings() { return *settingManager::instance; }
    ColorPickerHandler& handler() { return *ColorPickerHandler::instance; }
    TintPicker& picker() { return *handler().fcp; }
    content::PickerView& view() { return *picker().object().get_component<content::PickerView>(); }

    void open(int board)
    {
        ASSERT_TRUE(content::show_colour_panel(scene(), board));
        tr->run_for(0.4);
    }
    // Presses the panel's close button.
    void close()
    {
        tr->tap(screen_of(named("CloseColorPickerPanel")));
        tr->run_for(0.5);
    }

    rt::SceneObject& named(std::string_view name)
    {
        auto* found = scene().find_active_named(name);
        if (!found)
            throw std::runtime_error("no active object named " + std::string(name));
        return *found;
    }
    // A point of an object's rectangle on the screen, (0, 0) its bottom-left corner; the canvas
    // lies one to one on a 1280x720 screen.
    rt::Vec2 screen_of(rt::SceneObject const& o, rt::Vec2 at = { 0.5f, 0.5f })
    {
        auto const& r = o.rect();
        rt::Vec3 p = o.transform().world_matrix().apply({ (at.x - r.pivot.x) * r.width, (at.y - r.pivot.y) * r.height, 0 });
        return { p.x, p.y };
    }
    rt::Image& image(rt::SceneObject& o) { return *o.get_component<rt::Image>(); }

    // The colours of every card of a holder, shown or not.
    std::vector<rt::Color> card_colours(rt::SceneObject& holder)
    {
        std::vector<rt::Color> colours;
        for (auto const& card : holder.children())
            colours.push_back(card->get_component<rt::Image>()->color());
        return colours;
    }
    void expect_cards(rt::SceneObject& holder, rt::Color colour)
    {
        auto colours = card_colours(holder);
        ASSERT_EQ(colours.size(), 215u);
        for (std::size_t k = 0; k < colours.size(); ++k) {
            SCOPED_TRACE("card " + std::to_string(k));
            expect_colour(colours[k], colour);
            if (::testing::Test::HasFailure())
                return;
        }
    }

    rt::PrefStoreMemory store;
    std::unique_ptr<rt::TestRuntime> tr;
};

// Boards 1 and 2 at the flip counters of a full range: the bottom card, the zero card, the card
// below the top and the top card (score 199), where the close used to lose a point.
TEST_F(Colours, CloseKeepsTheScoresAndColoursEveryCard)
{
    struct Case {
        int board;
        std::int32_t counter;
    };
    Case const cases[] = { { 1, 0 }, { 1, 15 }, { 1, 213 }, { 1, 214 }, { 2, 0 }, { 2, 15 }, { 2, 213 }, { 2, 214 } };
    for (auto const& c : cases) {
        SCOPED_TRACE("board " + std::to_string(c.board) + ", flip counter " + std::to_string(c.counter));
        // The store after an up step to the counter on both sides.
        auto entries = support::first_run_store();
        bool first = c.board == 1;
        entries[first ? "BlueAnimCounter" : "SB2BlueAnimCounter"] = c.counter - 1;
        entries[first ? "RedAnimCounter" : "SB2RedAnimCounter"] = c.counter - 1;
        store = rt::PrefStoreMemory(entries);
        start();
        auto counters = [&] {
            return first ? std::pair { gc().BlueAnimCounter, gc().RedAnimCounter } : std::pair { gc().SB2BlueAnimCounter, gc().SB2RedAnimCounter };
        };
        ASSERT_EQ(counters(), std::pair(c.counter, c.counter));

        open(c.board);
        picker().set_color(kGreen);
        tr->run_for(0.1);
        close();
        EXPECT_EQ(counters(), std::pair(c.counter, c.counter));
        auto& s = settings();
        expect_cards(first ? *s.SB1_Blue_PAGE_Holder : *s.SB2_Blue_PAGE_Holder, kGreen);
        expect_cards(first ? *s.SB1_Red_PAGE_Holder : *s.SB2_Red_PAGE_Holder, kSceneRed);
        // The half behind the cards carries the tag too.
        expect_colour(image(*gc().ScoreBoards.at(c.board - 1).find("Blue")).color(), kGreen);
        EXPECT_EQ(missing_references(tr->log()), std::vector<std::string> {});

        start();
        EXPECT_EQ(counters(), std::pair(c.counter, c.counter));
    }
}

TEST_F(Colours, OpeningAndClosingWithoutEditingChangesNoColourAfterAFreshInstall)
{
    start();
    for (int board : { 1, 2, 1 }) {
        SCOPED_TRACE(board);
        open(board);
        close();
    }
    EXPECT_EQ(colour_keys(store), std::vector<std::string> {});
    auto& s = settings();
    expect_cards(*s.SB1_Blue_PAGE_Holder, kSceneBlue);
    expect_cards(*s.SB1_Red_PAGE_Holder, kSceneRed);
    expect_cards(*s.SB2_Blue_PAGE_Holder, kSceneBlue);
    expect_cards(*s.SB2_Red_PAGE_Holder, kSceneRed);
    EXPECT_EQ(missing_references(tr->log()), std::vector<std::string> {});
}

// Boards 1 and 2 come back after a restart in the colours stored for them, a colour below full
// opacity included: every card, shown or not, the half behind the cards and the miniature's side.
// Start-up writes no colour, a side never stored keeps the scene's colour, and boards 3 and 4
// keep theirs.
TEST_F(Colours, StoredColoursOfBoardsOneAndTwoShowFromStartUp)
{
    auto entries = support::first_run_store();
    rt::Color const stored[] = { { 0.2f, 0.4f, 0.6f, 1 }, { 0.9f, 0.1f, 0.5f, 0.5f }, { 0.3f, 0.8f, 0.2f, 1 } };
    char const* prefixes[] = { "SB1", "SB11", "SB2" };
    for (int i = 0; i < 3; ++i) {
        entries[std::string(prefixes[i]) + "R"] = stored[i].r;
        entries[std::string(prefixes[i]) + "G"] = stored[i].g;
        entries[std::string(prefixes[i]) + "B"] = stored[i].b;
        entries[std::string(prefixes[i]) + "A"] = stored[i].a;
    }
    store = rt::PrefStoreMemory(entries);
    auto const before = colour_keys(store);
    start();

    auto& s = settings();
    struct Side {
        char const* what;
        rt::SceneObject& holder;
        rt::SceneObject& half;
        rt::SceneObject& miniature;
        rt::Color colour;
    };
    auto& mini1 = *miniscoreboard1::instance;
    auto& mini2 = *miniscoreboard2::instance;
    Side const sides[] = {
        { "board 1 blue", *s.SB1_Blue_PAGE_Holder, *gc().ScoreBoards.at(0).find("Blue"), *mini1.blueSide, stored[0] },
        { "board 1 red", *s.SB1_Red_PAGE_Holder, *gc().ScoreBoards.at(0).find("Red"), *mini1.RedSide, stored[1] },
        { "board 2 blue", *s.SB2_Blue_PAGE_Holder, *gc().ScoreBoards.at(1).find("Blue"), *mini2.blueSide, stored[2] },
        { "board 2 red, never stored", *s.SB2_Red_PAGE_Holder, *gc().ScoreBoards.at(1).find("Red"), *mini2.RedSide, kSceneRed },
    };
    for (auto const& side : sides) {
        SCOPED_TRACE(side.what);
        expect_cards(side.holder, side.colour);
        expect_colour(image(side.half).color(), side.colour);
        expect_colour(image(side.miniature).color(), side.colour);
    }
    rt::Color const white { 1, 1, 1, 1 };
    expect_colour(gc().B3BlueScoreText->color(), white);
    expect_colour(gc().B3RedSCoreText->color(), white);
    EXPECT_EQ(colour_keys(store), before);
    EXPECT_EQ(missing_references(tr->log()), std::vector<std::string> {});

    // The panel starts from the colour the side shows, and a close unedited changes nothing.
    open(1);
    expect_colour(picker().color(), stored[0]);
    close();
    expect_cards(*s.SB1_Red_PAGE_Holder, stored[1]);
    EXPECT_EQ(colour_keys(store), before);
}

TEST_F(Colours, OpeningAndClosingWithoutEditingKeepsStoredColoursAndPutsThemOnTheBoard)
{
    auto entries = support::first_run_store();
    rt::Color const stored[] = { { 0.2f, 0.4f, 0.6f, 1 }, { 0.9f, 0.1f, 0.5f, 0.75f }, { 0.3f, 0.8f, 0.2f, 1 }, { 1, 0.6f, 0, 1 } };
    char const* prefixes[] = { "SB1", "SB11", "SB2", "SB22" };
    for (int i = 0; i < 4; ++i) {
        entries[std::string(prefixes[i]) + "R"] = stored[i].r;
        entries[std::string(prefixes[i]) + "G"] = stored[i].g;
        entries[std::string(prefixes[i]) + "B"] = stored[i].b;
        entries[std::string(prefixes[i]) + "A"] = stored[i].a;
    }
    store = rt::PrefStoreMemory(entries);
    auto const before = colour_keys(store);
    ASSERT_EQ(before.size(), 16u);
    start();
    // The boards come back in their stored colours.
    expect_cards(*settings().SB1_Blue_PAGE_Holder, stored[0]);

    for (int board : { 1, 2 }) {
        SCOPED_TRACE(board);
        open(board);
        // The side being edited starts from its stored colour.
        expect_colour(picker().color(), stored[(board - 1) * 2]);
        close();
    }
    EXPECT_EQ(colour_keys(store), before);
    auto& s = settings();
    expect_cards(*s.SB1_Blue_PAGE_Holder, stored[0]);
    expect_cards(*s.SB1_Red_PAGE_Holder, stored[1]);
    expect_cards(*s.SB2_Blue_PAGE_Holder, stored[2]);
    expect_cards(*s.SB2_Red_PAGE_Holder, stored[3]);
}

// A colour never written reads (0, 0, 0, 0): it is absent, so neither the swatch, the miniature
// nor a card turns invisible.
TEST_F(Colours, AColourNeverWrittenLeavesTheSideItsColour)
{
    auto entries = support::first_run_store();
    entries["SB11R"] = 0.5f; // a half-written red colour is still a colour: (0.5, 0, 0, 0)
    store = rt::PrefStoreMemory(entries);
    start();
    open(1);
    expect_colour(picker().color(), kSceneBlue);
    expect_colour(image(*handler().BlueImage).color(), kSceneBlue);
    handler().SetRedSideON();
    tr->run_for(0.1);
    expect_colour(image(*handler().RedImage).color(), { 0.5f, 0, 0, 0 });
    close();
    expect_cards(*settings().SB1_Blue_PAGE_Holder, kSceneBlue);
    // Neither side was edited: the keys stay as they were.
    EXPECT_EQ(colour_keys(store), (std::vector<std::string> { "SB11R = 0.5f" }));
}

// A stored channel that is not a finite number (SQLite keeps a NaN as NULL) makes the colour
// absent: the panel opens on the side's own colour, draws no NaN, and the close writes nothing back.
TEST_F(Colours, AStoredColourThatIsNotAFiniteNumberLeavesTheSideItsColourAndIsNotWrittenBack)
{
    // The store of the fixture, with every float write counted.
    class CountingStore final : public rt::PrefStore {
    public:
        explicit CountingStore(rt::PrefStore& to)
            : m_to(to)
        {
        }
        std::int32_t get_int(std::string_view key) override { return m_to.get_int(key); }
        void set_int(std::string_view key, std::int32_t value) override { m_to.set_int(key, value); }
        float get_float(std::string_view key) override { return m_to.get_float(key); }
        void set_float(std::string_view key, float value) override
        {
            float_writes.emplace_back(key);
            m_to.set_float(key, value);
        }
        std::string get_string(std::string_view key) override { return m_to.get_string(key); }
        void set_string(std::string_view key, std::string_view value) override { m_to.set_string(key, value); }
        void delete_key(std::string_view key) override { m_to.delete_key(key); }
        std::vector<std::string> float_writes;

    private:
        rt::PrefStore& m_to;
    };

    auto entries = support::first_run_store();
    entries["SB1R"] = std::numeric_limits<float>::quiet_NaN();
    entries["SB1G"] = 0.5f;
    entries["SB1B"] = 0.2f;
    entries["SB1A"] = 1.0f;
    entries["SB11R"] = std::numeric_limits<float>::infinity();
    entries["SB11A"] = 1.0f;
    store = rt::PrefStoreMemory(entries);
    CountingStore counting(store);
    tr = std::make_unique<rt::TestRuntime>(counting);
    content::register_scenes(tr->runtime().scenes());
    tr->runtime().load_scene_now("myscene");
    tr->run_for(support::kMainSceneSettled);

    open(1);
    expect_colour(picker().color(), kSceneBlue);
    expect_colour(image(*handler().BlueImage).color(), kSceneBlue);
    handler().SetRedSideON();
    tr->run_for(0.1);
    expect_colour(picker().color(), kSceneRed);
    close();
    expect_cards(*settings().SB1_Blue_PAGE_Holder, kSceneBlue);
    expect_cards(*settings().SB1_Red_PAGE_Holder, kSceneRed);
    EXPECT_EQ(counting.float_writes, std::vector<std::string> {}) << "nothing was edited, so no colour is written";
    tr.reset();
}

TEST_F(Colours, Board3ThenBoard1InOneRunEachSideKeepsItsOwnColour)
{
    start();
    open(3);
    EXPECT_EQ(picker().mode, rt::MainPickingMode::SH);
    // The preview shows coloured digits on black swatches, with no swatch bridge.
    EXPECT_FALSE(handler().BlueScoreText->object().active_self());
    EXPECT_TRUE(handler().DigitalFont_Blue->active_self());
    EXPECT_EQ(ColorPickerHandler::bridge_on(*handler().BlueImage), nullptr);
    EXPECT_EQ(ColorPickerHandler::bridge_on(*handler().RedImage), nullptr);
    expect_colour(image(*handler().BlueImage).color(), kBlack);
    expect_colour(image(*handler().RedImage).color(), kBlack);
    rt::Color const white { 1, 1, 1, 1 };
    expect_colour(picker().color(), white);
    picker().set_color(kGreen);
    tr->run_for(0.1);
    close();
    expect_colour(gc().B3BlueScoreText->color(), kGreen);
    expect_colour(gc().B3RedSCoreText->color(), white);

    open(1);
    EXPECT_EQ(picker().mode, rt::MainPickingMode::VH);
    EXPECT_NE(ColorPickerHandler::bridge_on(*handler().BlueImage), nullptr);
    expect_colour(picker().color(), kSceneBlue);
    expect_colour(image(*handler().BlueImage).color(), kSceneBlue);
    handler().SetRedSideON();
    tr->run_for(0.1);
    expect_colour(picker().color(), kSceneRed);
    picker().set_color(kOrange);
    tr->run_for(0.1);
    close();
    expect_cards(*settings().SB1_Blue_PAGE_Holder, kSceneBlue);
    expect_cards(*settings().SB1_Red_PAGE_Holder, kOrange);
    // Board 3 keeps its colour; a fade of its digits changes only their alpha.
    gc().SB3Anim->play_from_start("SB3FadeINfadeOut");
    expect_colour(gc().B3BlueScoreText->color(), kGreen);
    EXPECT_EQ(missing_references(tr->log()), std::vector<std::string> {});
}

// A digit colour below full opacity holds on boards 3 and 4 at rest and through their effects:
// the fade or blink dims the drawn digits from the chosen colour and back to it, never above its
// alpha, and never writes the colour of the label that the logic and the colour panel use.
TEST_F(Colours, Board3And4DigitsShowTheirChosenAlphaAtRestAndThroughTheirEffects)
{
    start();
    rt::Color const glass = kOrange.with_alpha(0.5f);
    struct Case {
        int board;
        rt::Ref<rt::Text> GameController::*label;
        char const* effect;
        rt::Vec2 half; // a screen point on the blue half
    };
    Case const cases[] = { { 3, &GameController::B3BlueScoreText, "SB3FadeINfadeOut", { 320, 300 } },
        { 4, &GameController::B4BlueScoreText, "SB4Blink", { 320, 420 } } };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.board);
        for (long i = 0; i < 5; ++i)
            gc().ScoreBoards.at(i).set_active(i == c.board - 1);
        open(c.board);
        picker().set_color(glass);
        tr->run_for(0.1);
        close();
        rt::Text& label = *(gc().*c.label);
        auto& view = gc().ScoreBoards.at(c.board - 1);
        // What is drawn of the blue number: board 3's digits, board 4's lit segment "b" of the
        // last cell (every digit lights it but 5 and 6).
        auto drawn = [&] {
            if (c.board == 3)
                return view.find("Blue/Score/Digits")->get_component<rt::Text>()->color();
            return view.find("Blue/Display/Digits/Cell 2/b")->get_component<rt::Image>()->color();
        };
        expect_colour(label.color(), glass);
        expect_colour(drawn(), glass);
        auto& mini = c.board == 3 ? *handler().SB3miniBlue : *handler().SB4miniBlue;
        expect_colour(mini.color(), glass);

        auto& animator = c.board == 3 ? *gc().SB3Anim : *gc().ScoreBoard4anim;
        animator.play_from_start(c.effect);
        float lowest = 1;
        for (int frame = 0; frame < 60; ++frame) {
            tr->frame();
            rt::Color now = drawn();
            EXPECT_EQ(now.with_alpha(1), kOrange);
            EXPECT_LE(now.a, glass.a + 1e-6f) << "frame " << frame;
            lowest = std::min(lowest, now.a);
            expect_colour(label.color(), glass);
        }
        EXPECT_LT(lowest, 0.5f * glass.a) << "the effect dims the digits";
        expect_colour(drawn(), glass);

        // A tap plays the effect and scores; the digits come back to the chosen colour.
        tr->tap(c.half);
        tr->run_for(1.0);
        EXPECT_EQ(label.text(), "1");
        expect_colour(drawn(), glass);
    }
}

// The cards a person sees of a stack: active, not edge-on, with their face drawn.
std::vector<long> drawn_cards(rt::RefArray<rt::Animator> const& cards)
{
    std::vector<long> drawn;
    for (long k = 0; k < cards.length(); ++k) {
        auto const& card = cards.at(k).object();
        if (card.active_in_hierarchy() && !e2e::edge_on(card) && card.get_component<rt::Image>()->enabled())
            drawn.push_back(k);
    }
    return drawn;
}

// A side colour that lets light through shows the face card and, while a card turns, the card it
// uncovers or covers, never the cards the logic keeps shown beneath the face: right after Done,
// after a down step and mid-turn, on boards 1 and 2.
TEST_F(Colours, AHalfTransparentSideShowsNoCardBehindItsFaceCard)
{
    rt::Color const glass = kGreen.with_alpha(0.5f);
    struct Board {
        int board;
        rt::RefArray<rt::Animator> GameController::*cards;
        std::int32_t GameController::*counter;
    };
    Board const boards[] = { { 1, &GameController::BlueFlips, &GameController::BlueAnimCounter },
        { 2, &GameController::SB2BlueFlips, &GameController::SB2BlueAnimCounter } };
    for (auto const& b : boards) {
        SCOPED_TRACE("board " + std::to_string(b.board));
        store = rt::PrefStoreMemory(support::first_run_store());
        start();
        for (long i = 0; i < 5; ++i)
            gc().ScoreBoards.at(i).set_active(i == b.board - 1);
        open(b.board);
        picker().set_color(glass);
        tr->run_for(0.1);
        close();
        auto const& cards = gc().*b.cards;
        ASSERT_EQ(gc().*b.counter, 15);
        expect_colour(cards.at(15).object().get_component<rt::Image>()->color(), glass);
        // The close's own up and down steps leave cards 15, 16 and 17 active.
        EXPECT_EQ(e2e::active_cards(cards), (std::vector<long> { 15, 16, 17 }));
        EXPECT_EQ(drawn_cards(cards), std::vector<long> { 15 }) << "right after Done";

        tr->swipe({ 320, 400 }, { 320, 250 });
        tr->run_for(0.15);
        ASSERT_EQ(gc().*b.counter, 14);
        EXPECT_EQ(drawn_cards(cards), (std::vector<long> { 14, 15 })) << "while card 14 turns back over card 15";
        tr->run_for(0.8);
        EXPECT_EQ(drawn_cards(cards), std::vector<long> { 14 }) << "after the down step";

        tr->tap({ 320, 300 });
        tr->run_for(0.15);
        ASSERT_EQ(gc().*b.counter, 15);
        EXPECT_EQ(drawn_cards(cards), (std::vector<long> { 14, 15 })) << "while card 14 turns away from card 15";
        tr->run_for(0.8);
        EXPECT_EQ(drawn_cards(cards), std::vector<long> { 15 }) << "after the up step";
        EXPECT_EQ(e2e::face_up_text(cards), "0");
    }
}

TEST_F(Colours, OpaqueBlackIsNotCopiedIntoASwatchButIntoADigitLabel)
{
    start();
    open(1);
    picker().set_color(kGreen);
    tr->run_for(0.1);
    picker().set_color(kBlack);
    tr->run_for(0.1);
    expect_colour(image(*handler().BlueImage).color(), kGreen);
    expect_colour(handler().SB1miniBLUE->color(), kGreen);
    close();

    open(3);
    picker().set_color(kBlack);
    tr->run_for(0.1);
    expect_colour(handler().DigitalFont_Blue->get_component<rt::Text>()->color(), kBlack);
    expect_colour(handler().SB3miniBlue->color(), kBlack);
}

TEST_F(Colours, SideEntriesFollowTheBoardsArrangement)
{
    start();
    struct Case {
        int board;
        bool swapped;
        rt::Vec3 position1;
        rt::Vec3 position2;
    };
    Case const cases[] = {
        { 1, false, { 168, -122, 0 }, { 168, -332, 0 } },
        { 1, true, { 168, -332, 0 }, { 168, -113.4f, 0 } },
        { 2, true, { 168, -332, 0 }, { 168, -122, 0 } },
        { 3, false, { 168, -122, 0 }, { 168, -332, 0 } },
        { 4, true, { 168, -332, 0 }, { 168, -122, 0 } },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(std::to_string(c.board) + (c.swapped ? " swapped" : " home"));
        for (long i = 0; i < 5; ++i)
            gc().ScoreBoards.at(i).set_active(i == c.board - 1);
        tr->run_for(0.1);
        auto& half = *gc().ScoreBoards.at(c.board - 1).find("Blue");
        if (c.swapped) {
            tr->swipe({ 1000, 300 }, { 300, 300 });
            tr->run_for(0.7);
            ASSERT_GE(half.transform().local_position().x, 300);
        }
        open(c.board);
        EXPECT_EQ(handler().Position1->transform().local_position(), c.position1);
        EXPECT_EQ(handler().position2->transform().local_position(), c.position2);
        close();
        // The close shows the board again, its halves where they stood.
        ASSERT_EQ(half.transform().local_position().x >= 300, c.swapped);
    }
}

// The picker's controls through the pointer: the square and the main slider drive the components
// the mode says, each slider its own.
TEST_F(Colours, EachModeMapsTheSquareAndSlidersToItsComponents)
{
    start();
    open(1);
    auto component = [&](rt::PickerComponent c) { return picker().core().component(c); };
    for (int m = 0; m < 6; ++m) {
        auto mode = static_cast<rt::MainPickingMode>(m);
        SCOPED_TRACE(content::PickerView::mode_name(mode));
        picker().ChangeMode(mode);
        picker().set_color(rt::from_hsv({ 0.5f, 0.5f, 0.5f }));
        tr->frame();
        auto const& axes = rt::axes_of(mode);
        tr->tap(screen_of(named("PickingSquare"), { 0.25f, 0.75f }));
        EXPECT_NEAR(component(axes.horizontal), 0.25f, 0.004f);
        EXPECT_NEAR(component(axes.vertical), 0.75f, 0.004f);
        EXPECT_NEAR(component(axes.slider), 0.5f, 0.004f);
        tr->tap(screen_of(named("MainSlider"), { 0.5f, 0.4f }));
        EXPECT_NEAR(component(axes.slider), 0.4f, 0.004f);
        EXPECT_NEAR(component(axes.horizontal), 0.25f, 0.004f);
        // The drop-down names the mode.
        EXPECT_EQ(view().mode_label->text(), content::PickerView::mode_name(mode));
    }
    char const* sliders[] = { "RSlider", "GSlider", "BSlider", "HSlider", "SSlider", "VSlider", "ASlider" };
    for (std::size_t i = 0; i < 7; ++i) {
        SCOPED_TRACE(sliders[i]);
        picker().set_color(rt::from_hsv({ 0.5f, 0.5f, 0.5f }));
        tr->frame();
        tr->tap(screen_of(named(sliders[i]), { 0.7f, 0.5f }));
        EXPECT_NEAR(component(content::PickerView::kSliders[i]), 0.7f, 0.004f);
    }
}

TEST_F(Colours, TheModeDropDownOpensWithAClickAndChoosesAMode)
{
    start();
    open(1);
    tr->tap(screen_of(named("ModeDropDown")));
    tr->tap(screen_of(named(content::PickerView::mode_name(rt::MainPickingMode::HS))));
    EXPECT_EQ(picker().mode, rt::MainPickingMode::HS);
    EXPECT_EQ(scene().find_active_named("ModeOptions"), nullptr);
}

TEST_F(Colours, HueAndSaturationSurviveValueZero)
{
    start();
    open(1);
    picker().set_color(rt::from_hsv({ 0.6f, 0.7f, 0.8f }));
    tr->frame();
    auto& value = named("VSlider");
    tr->swipe(screen_of(value, { 0.5f, 0.5f }), screen_of(value, { -0.2f, 0.5f }));
    EXPECT_EQ(picker().color(), kBlack);
    // A sideways drag on the panel is no side swap.
    tr->run_for(0.6);
    EXPECT_EQ(gc().ScoreBoards.at(0).find("Blue")->transform().local_position().x, -320);
    tr->tap(screen_of(value, { 0.5f, 0.5f }));
    EXPECT_NEAR(picker().bufferedColor.hue(), 0.6f, 1e-6f);
    EXPECT_NEAR(picker().bufferedColor.saturation(), 0.7f, 1e-6f);
    EXPECT_NEAR(picker().bufferedColor.value(), 0.5f, 0.004f);
}

TEST_F(Colours, TheHexFieldTakesHashAndHexDigitsOnly)
{
    start();
    open(1);
    rt::InputField& hex = *view().hex;
    auto type = [&](std::string const& text) {
        tr->tap(screen_of(hex.object()));
        while (!hex.text().empty())
            hex.backspace();
        for (char c : text)
            hex.insert(std::string(1, c));
        tr->frame();
    };
    auto enter = [&] {
        hex.end_edit();
        tr->frame();
    };

    struct Good {
        char const* typed;
        rt::Color colour;
    };
    picker().set_color({ 0.2f, 0.2f, 0.2f, 0.5f });
    tr->frame();
    Good const good[] = {
        { "#FF8000", { 1, 128 / 255.0f, 0, 0.5f } }, // six digits keep the alpha
        { "#00ff0040", rt::Color::rgba8(0, 255, 0, 64) },
        { "#1a2B3c", rt::Color::rgba8(26, 43, 60, 64) },
    };
    for (auto const& g : good) {
        SCOPED_TRACE(g.typed);
        type(g.typed);
        expect_colour(picker().color(), g.colour);
        enter();
        EXPECT_EQ(hex.text(), rt::TintPickerCore::format_hex(g.colour));
    }

    // Each refused character leaves the text as it was; what is kept may still be a colour.
    struct Bad {
        char const* typed;
        char const* kept; // what the field holds after typing
    };
    Bad const bad[] = {
        { "FF8000", "" },         // no "#": every character is refused
        { "#GG0000", "#0000" },   // not hex digits
        { "#12 345", "#12345" },  // a space
        { "##123456", "#123456" }, // a second "#"
        { "#12345", "#12345" },   // too short to be a colour
        { "#1234567890", "#12345678" }, // too long: the ninth digit on is refused
    };
    for (auto const& b : bad) {
        SCOPED_TRACE(b.typed);
        picker().set_color(kOrange);
        tr->frame();
        type(b.typed);
        EXPECT_EQ(hex.text(), b.kept);
        auto colour = rt::TintPickerCore::parse_hex(b.kept);
        expect_colour(picker().color(), colour ? *colour : kOrange);
        enter();
        EXPECT_EQ(hex.text(), picker().core().hex());
    }
}

TEST_F(Colours, PicturesAreMadeWhenOpenedFollowADragAndGoWhenClosed)
{
    start();
    open(1);
    auto& square = *view().square;
    ASSERT_NE(square.picture(), nullptr);
    int builds = view().square_builds();
    // Dragging the main slider changes the square's third component every frame.
    auto& slider = named("MainSlider");
    tr->pointer_down(screen_of(slider, { 0.5f, 0.9f }));
    tr->frame();
    for (int i = 1; i <= 10; ++i) {
        tr->pointer_move(screen_of(slider, { 0.5f, 0.9f - 0.08f * static_cast<float>(i) }));
        tr->frame();
    }
    tr->pointer_up(screen_of(slider, { 0.5f, 0.1f }));
    tr->frame();
    EXPECT_GE(view().square_builds() - builds, 10);
    // Dragging in the square leaves the square's picture alone.
    builds = view().square_builds();
    tr->swipe(screen_of(square.object(), { 0.2f, 0.2f }), screen_of(square.object(), { 0.8f, 0.6f }));
    EXPECT_EQ(view().square_builds(), builds);
    close();
    EXPECT_EQ(square.picture(), nullptr);
    EXPECT_EQ(view().main_slider->picture(), nullptr);
}

// End to end: a colour picked for board 1's blue side by dragging in the square reaches every blue
// card when the panel is closed, is stored, and is where the picker starts after a restart.
TEST_F(Colours, PickedByDraggingInTheSquareWornByEveryCardAndBackAfterARestart)
{
    start();
    // A point for the blue side first: the press that closes the panel must not score another.
    tr->tap({ 320, 300 });
    tr->run_for(0.5);
    ASSERT_EQ(gc().BlueAnimCounter, 16);
    open(1);
    auto& square = named("PickingSquare");
    // Value across, hue up: from the middle to bright green.
    tr->swipe(screen_of(square, { 0.5f, 0.5f }), screen_of(square, { 0.9f, 0.33f }), 0.3);
    rt::Color picked = picker().color();
    expect_colour(image(*handler().BlueImage).color(), picked);
    // The controller copies the swatch into the miniature in its own step of the next frame.
    tr->frame();
    rt::Hsv hsv = rt::to_hsv(picked);
    EXPECT_NEAR(hsv.v, 0.9f, 0.004f);
    EXPECT_NEAR(hsv.h, 0.33f, 0.004f);
    expect_colour(handler().SB1miniBLUE->color(), picked);
    close();
    expect_cards(*settings().SB1_Blue_PAGE_Holder, picked);
    expect_cards(*settings().SB1_Red_PAGE_Holder, kSceneRed);
    EXPECT_EQ(colour_keys(store).size(), 4u);
    EXPECT_EQ(gc().BlueAnimCounter, 16);

    start();
    expect_cards(*settings().SB1_Blue_PAGE_Holder, picked);
    open(1);
    expect_colour(picker().color(), picked);
    expect_colour(picker().startingColor, picked);
    close();
    expect_cards(*settings().SB1_Blue_PAGE_Holder, picked);
    EXPECT_EQ(missing_references(tr->log()), std::vector<std::string> {});
}

TEST_F(Colours, TheColourPanelButtonOpensThePanel)
{
    start();
    auto& s = settings();
    auto& button = content::build_colour_panel_button(*s.SettingsOBJ, s, { 0, 0 });
    s.SettingsOBJ->set_active(true);
    tr->frame();
    button.click();
    tr->run_for(0.3);
    EXPECT_TRUE(s.ColorPickerPanel->find("Content")->active_self());
    EXPECT_NE(TintPicker::instance.try_get(), nullptr);
}

}
