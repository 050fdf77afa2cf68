// The settings panel and the chooser over it on the screens people hold: every part on the screen
// and apart from the others, every button big enough for a finger, the carousel's centred card
// large with its neighbours peeking in, the tool buttons in one row on a landscape screen and two
// rows of three upright, the dialogs centred and whole; the arrows and a swipe step the carousel
// and the live button closes onto the card in the centre; and a resize while the panel opens.

#include "support/Settled.h"

#include "chooser/all_teams_names.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/PanelSnapper.h"
#include "settings/settingManager.h"
#include "support/CanvasBox.h"

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <set>
#include <string>
#include <vector>

namespace {

using Box = support::CanvasBox;
using support::box_of;

struct ScreenShape {
    int width, height;
};

// Phones held both ways, the reference, tablets both ways, a 4K desktop and the smallest phone.
ScreenShape const kShapes[] = {
    { 2400, 1080 },
    { 1080, 2400 },
    { 1280, 720 },
    { 720, 1280 },
    { 1024, 768 },
    { 768, 1024 },
    { 390, 844 },
    { 3840, 2160 },
    { 320, 480 },
};

std::string name_of(ScreenShape s) { return std::to_string(s.width) + "x" + std::to_string(s.height); }



// The main scene on a screen of the given shape, board 1 shown, with the panel's controls at hand.
class Session {
public:
    explicit Session(ScreenShape shape)
        : t(store, shape.width, shape.height)
    {
        store.set_int("HasPlayed", 1);
        store.set_int("DefaultBoard", 1);
        content::register_scenes(t.runtime().scenes());
        t.runtime().load_scene_now("myscene");
        t.run_for(support::kMainSceneSettled);
    }

    rt::Scene& scene() { return *t.runtime().scene(); }
    rt::Canvas const& canvas() { return t.runtime().canvas(); }
    Box screen() { return { 0, 0, canvas().width(), canvas().height() }; }
    settingManager& panel() { return *settingManager::instance; }
    rt::PanelSnapper& carousel() { return *rt::PanelSnapper::instance; }

    rt::SceneObject& active(std::string const& name)
    {
        auto* o = scene().find_active_named(name);
        if (!o)
            throw std::runtime_error("no active object " + name);
        return *o;
    }
    void tap(rt::SceneObject const& o)
    {
        t.tap(canvas().canvas_to_screen(box_of(o).centre()));
        t.frame();
    }
    void tap(std::string const& name) { tap(active(name)); }
    rt::SceneObject& at(std::string const& path)
    {
        auto* o = scene().find(path);
        if (!o)
            throw std::runtime_error("no object " + path);
        return *o;
    }
    void open_panel()
    {
        tap("SettingButton");
        t.run_for(1.5);
    }
    // The card in the centre of the carousel, 1..5.
    int centred_board() { return carousel().nearest_panel() + 1; }
    // A swipe across the carousel from `from` to `to` of the screen's width, clear of the arrows.
    void swipe_carousel(float from, float to)
    {
        float y = box_of(*panel().MyScrollView).centre().y;
        float w = canvas().width();
        t.swipe(canvas().canvas_to_screen({ w * from, y }), canvas().canvas_to_screen({ w * to, y }), 0.2);
        t.run_for(1);
    }

    rt::PrefStoreMemory store;
    rt::TestRuntime t;
};

char const* const kToolNames[] = { "ResetButton", "ColorPickerBTN", "ShareButton", "TweetButton", "RateButton", "SocialButton" };

void expect_controls_apart(std::vector<std::pair<std::string, Box>> const& controls, Box const& screen, float touch)
{
    for (std::size_t i = 0; i < controls.size(); ++i) {
        auto const& [name, box] = controls[i];
        SCOPED_TRACE(name);
        EXPECT_TRUE(box.inside(screen)) << box;
        EXPECT_GE(std::min(box.width(), box.height()), touch - 0.5f) << box;
        for (std::size_t j = i + 1; j < controls.size(); ++j)
            EXPECT_FALSE(box.overlaps(controls[j].second)) << box << " overlaps " << controls[j].first << " " << controls[j].second;
    }
}

}

TEST(SettingsPanelShapes, EveryPartOnTheScreenApartAndLargeEnoughWithTheCarouselBigAndTheToolsInRows)
{
    for (auto shape : kShapes) {
        SCOPED_TRACE(name_of(shape));
        Session s(shape);
        s.open_panel();
        Box screen = s.screen();
        float touch = s.canvas().shape().touch;
        bool upright = s.canvas().shape().upright();

        std::vector<std::pair<std::string, Box>> controls;
        for (char const* name : { "PreviouseButton", "NextButton", "Toggle1", "1" })
            controls.emplace_back(name, box_of(s.active(name)));
        for (char const* name : kToolNames)
            controls.emplace_back(name, box_of(s.active(name)));
        expect_controls_apart(controls, screen, touch);

        // The sheet holds the tools and the help text, on the screen.
        Box sheet = box_of(s.at("Canvas/SettingsPanel/SettingsOBJ/Sheet"));
        EXPECT_TRUE(sheet.inside(screen)) << sheet;
        EXPECT_TRUE(box_of(s.at("Canvas/SettingsPanel/SettingsOBJ/Sheet/Slot/Without_timer/Hint")).inside(sheet));
        std::set<float> rows;
        for (char const* name : kToolNames) {
            Box b = box_of(s.active(name));
            EXPECT_TRUE(b.inside(sheet)) << name << " " << b;
            rows.insert(std::round(b.centre().y));
        }
        EXPECT_EQ(rows.size(), upright ? 2u : 1u) << "the tool buttons' rows";

        // The centred card: on the screen, over the big buttons and under the title, as wide as
        // most of an upright screen, its neighbours peeking in at both sides without covering it.
        auto& carousel = s.carousel();
        Box card = box_of(*carousel.panel(carousel.nearest_panel()));
        EXPECT_TRUE(card.inside(screen)) << card;
        Box title = box_of(s.at("Canvas/Scrollview_Upper/Header/Title"));
        EXPECT_TRUE(title.inside(screen)) << title;
        EXPECT_GT(title.y0, card.y1 - 0.5f) << "the title over the card";
        EXPECT_GT(card.y0, box_of(s.active("1")).y1) << "the card over the live button";
        EXPECT_GT(box_of(s.active("1")).y0, sheet.y1) << "the live button over the sheet";
        if (upright)
            EXPECT_GT(card.width(), 0.7f * screen.width()) << card;
        else
            EXPECT_GE(card.width(), 440 - 0.5f) << card;
        for (int step : { -1, 1 }) {
            SCOPED_TRACE(step);
            int n = carousel.panel_count();
            Box neighbour = box_of(*carousel.panel((carousel.nearest_panel() + step + n) % n));
            EXPECT_TRUE(neighbour.overlaps(screen)) << neighbour;
            EXPECT_FALSE(neighbour.overlaps(card)) << neighbour;
        }
    }
}

TEST(SettingsPanelShapes, TheArrowsAndASwipeStepTheCarouselAndTheLiveButtonShowsTheCentredBoard)
{
    for (auto shape : kShapes) {
        SCOPED_TRACE(name_of(shape));
        Session s(shape);
        s.open_panel();
        s.tap("NextButton");
        s.t.run_for(1);
        EXPECT_EQ(s.centred_board(), 2);
        // Right to left brings the next card in.
        s.swipe_carousel(0.75f, 0.25f);
        EXPECT_EQ(s.centred_board(), 3);
        s.tap("PreviouseButton");
        s.t.run_for(1);
        s.swipe_carousel(0.25f, 0.75f);
        EXPECT_EQ(s.centred_board(), 1);
        s.swipe_carousel(0.25f, 0.75f);
        EXPECT_EQ(s.centred_board(), 5);
        s.tap(s.panel().LiveButton->object());
        s.t.run_for(1.5);
        EXPECT_FALSE(s.panel().SettingsOBJ->active_self());
        EXPECT_TRUE(GameController::instance->ScoreBoards.at(4).active_self()) << "board 5 shows";
    }
}

TEST(SettingsPanelShapes, DialogsOpenCentredAndWholeWithTheirButtonsApartAndLargeEnough)
{
    struct Dialog {
        char const* opener;
        int board;
        char const* card;
        std::vector<char const*> buttons;
    };
    Dialog const dialogs[] = {
        { "ResetButton", 1, "resetOptWithout_Time", { "ResetScores", "ResetNames", "ResetAll", "Cancel" } },
        { "ResetButton", 4, "resetOptionWith_time", { "ResetScores", "ResetNames", "ResetAll", "Cancel" } },
        { "OnTimerSettings", 4, "timerSettings",
            { "miniteMinusFunction", "minitePlusFunction", "secondMinusFunction", "secondPlusFunction", "Done" } },
        { "SocialButton", 1, "facebookDialog_in_Timer", { "OpenPage", "ShareToFB", "CloseFacebookDialog" } },
    };
    for (auto shape : kShapes) {
        for (auto const& dialog : dialogs) {
            SCOPED_TRACE(name_of(shape) + " " + dialog.card);
            Session s(shape);
            s.open_panel();
            for (int board = 1; board < dialog.board; ++board) {
                s.tap("NextButton");
                s.t.run_for(0.6);
            }
            s.tap(dialog.opener);
            s.t.run_for(1);
            auto* card = s.scene().find_active_named(dialog.card);
            ASSERT_NE(card, nullptr);
            Box box = box_of(*card);
            Box screen = s.screen();
            EXPECT_TRUE(box.inside(screen)) << box;
            EXPECT_NEAR(box.centre().x, screen.centre().x, 0.5f);
            EXPECT_NEAR(box.centre().y, screen.centre().y, 0.1f * screen.height());
            std::vector<std::pair<std::string, Box>> buttons;
            for (char const* name : dialog.buttons) {
                auto* b = card->find(name);
                ASSERT_NE(b, nullptr) << name;
                buttons.emplace_back(name, box_of(*b));
                EXPECT_TRUE(buttons.back().second.inside(box)) << name;
            }
            expect_controls_apart(buttons, box, s.canvas().shape().touch);
            for (char const* text : { "Title", "Body" }) {
                if (auto* o = card->find(text)) {
                    for (auto const& [name, b] : buttons)
                        EXPECT_FALSE(box_of(*o).overlaps(b)) << text << " over " << name;
                }
            }
        }
    }
}

// The window turns while the sheet rises: it goes on rising, to its place on the new shape, and
// the carousel steps and closes onto the chosen board there.
TEST(SettingsPanelShapes, AResizeWhileThePanelOpensLaysItOutForTheNewShape)
{
    for (auto [from, to] : { std::pair { ScreenShape { 1280, 720 }, ScreenShape { 1080, 2400 } },
             std::pair { ScreenShape { 1080, 2400 }, ScreenShape { 2400, 1080 } }, std::pair { ScreenShape { 390, 844 }, ScreenShape { 1024, 768 } } }) {
        SCOPED_TRACE(name_of(from) + " to " + name_of(to));
        Session s(from);
        s.tap("SettingButton");
        s.t.run_for(0.1);
        s.t.runtime().set_screen_size(to.width, to.height);
        s.t.frame();
        Box screen = s.screen();
        Box sheet = box_of(s.at("Canvas/SettingsPanel/SettingsOBJ/Sheet"));
        EXPECT_NEAR(sheet.centre().x, screen.centre().x, 0.5f) << sheet;
        EXPECT_LE(sheet.width(), screen.width()) << sheet;
        float y_during = sheet.centre().y;
        s.t.run_for(1);
        sheet = box_of(s.at("Canvas/SettingsPanel/SettingsOBJ/Sheet"));
        EXPECT_TRUE(sheet.inside(screen)) << sheet;
        EXPECT_LT(y_during, sheet.centre().y + 0.5f) << "rising to its new place, not from above it";
        EXPECT_TRUE(box_of(s.active("NextButton")).inside(screen));
        s.tap("NextButton");
        s.t.run_for(1);
        EXPECT_EQ(s.centred_board(), 2);
        // The centred board's default toggle comes to the row's new place.
        Box toggle = box_of(s.active("Toggle2")), live = box_of(s.panel().LiveButton->object());
        EXPECT_TRUE(toggle.inside(screen)) << toggle;
        EXPECT_NEAR(toggle.centre().y, live.centre().y, 0.5f);
        EXPECT_FALSE(toggle.overlaps(live));
        s.swipe_carousel(0.75f, 0.25f);
        EXPECT_EQ(s.centred_board(), 3);
        s.tap(s.panel().LiveButton->object());
        s.t.run_for(1.5);
        EXPECT_TRUE(GameController::instance->ScoreBoards.at(2).active_self()) << "board 3 shows";
    }
}
