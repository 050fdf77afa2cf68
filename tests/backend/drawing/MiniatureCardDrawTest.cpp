// Board 1's miniature in the chooser drawn by the real renderer, in software: a negative score's
// minus sign stands clear of the miniature card's hinge line, as on the full-size cards.

#include "chooser/miniscoreboard1.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/testing/TestRuntime.h"
#include "support/Settled.h"
#include "support/SoftwareFrame.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <string>

namespace {

constexpr int kWidth = 1280;
constexpr int kHeight = 720;

Uint32 pixel(SDL_Surface const* s, int x, int y)
{
    return reinterpret_cast<Uint32 const*>(static_cast<Uint8 const*>(s->pixels) + y * s->pitch)[x];
}

// The digits are near white; the card faces and the hinge are dark.
bool digit_ink(Uint32 argb)
{
    Uint8 r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
    return r > 180 && g > 180 && b > 180;
}

// A point of `o`'s own units on the screen, in pixels from the top left (the canvas lies one to
// one on a 1280x720 screen, and the centred miniature is not pushed back).
rt::Vec2 on_screen(rt::SceneObject const& o, rt::Vec2 local)
{
    rt::Vec3 world = o.transform().world_matrix().apply({ local.x, local.y, 0 });
    return { world.x, static_cast<float>(kHeight) - world.y };
}

}

// Blue at -1 and red at -15, as an up step leaves them, shown in the chooser's miniature of board
// 1. Where the sign stands, between the card's left side and its digits, the rows next to the
// hinge show no ink, while the sign itself is drawn below them; the score labels still read what
// the miniature wrote.
TEST(MiniatureCardDraw, TheMinusSignStandsClearOfTheHinge)
{
    rt::TestRuntime tr(kWidth, kHeight);
    tr.prefs().set_int(keys::HasPlayed, 1);
    tr.prefs().set_int(keys::DefaultBoard, 1);
    tr.prefs().set_int(keys::BlueAnimCounter, 13); // score -1
    tr.prefs().set_string(keys::lastDown, "s");
    tr.prefs().set_int(keys::RedAnimCounter, 0); // score -15
    tr.prefs().set_string(keys::lastDownRed, "lastDown");
    content::register_scenes(tr.runtime().scenes());
    tr.runtime().load_scene_now("myscene");
    tr.run_for(support::kMainSceneSettled);
    rt::Vec3 gear = GameController::instance->SettingButton->transform().position();
    tr.tap({ gear.x, gear.y });
    tr.run_for(1.5);
    tr.frame();
    support::SoftwareFrame frame(kWidth, kHeight);
    ASSERT_TRUE(frame.ok()) << frame.error();
    frame.draw(tr.runtime());
    SDL_Surface const* target = frame.surface();

    auto& mini = *miniscoreboard1::instance;
    EXPECT_EQ(mini.B1BlueScoreText->text(), "-1");
    EXPECT_EQ(mini.B1RedSCoreText->text(), "-15");

    struct Card {
        char const* what;
        rt::Text const* label;
    };
    Card const cards[] = { { "blue -1", &*mini.B1BlueScoreText }, { "red -15", &*mini.B1RedSCoreText } };
    for (auto const& card : cards) {
        SCOPED_TRACE(card.what);
        // The card is 380 x 460 with its 7 units high hinge across its middle; the sign stands
        // in the left part of it, the digits from about the middle on.
        rt::SceneObject const& face = *card.label->object().parent();
        rt::Vec2 hinge_top = on_screen(face, { 0, 3.5f }), hinge_bottom = on_screen(face, { 0, -3.5f });
        rt::Vec2 sign_left = on_screen(face, { -0.45f * 380, 0 }), sign_right = on_screen(face, { -0.17f * 380, 0 });
        rt::Vec2 below = on_screen(face, { 0, -60 });
        int top = static_cast<int>(std::floor(hinge_top.y)) - 1, bottom = static_cast<int>(std::ceil(hinge_bottom.y)) + 1;
        int left = static_cast<int>(sign_left.x), right = static_cast<int>(sign_right.x);
        ASSERT_GT(right - left, 20) << "the miniature is in view";
        ASSERT_GT(left, 0);
        ASSERT_LT(right, kWidth);
        int near_hinge = 0, sign = 0;
        for (int x = left; x < right; ++x) {
            for (int y = top; y <= bottom; ++y)
                near_hinge += digit_ink(pixel(target, x, y)) ? 1 : 0;
            for (int y = bottom + 1; y < static_cast<int>(below.y); ++y)
                sign += digit_ink(pixel(target, x, y)) ? 1 : 0;
        }
        EXPECT_EQ(near_hinge, 0) << "ink next to the hinge, rows " << top << " to " << bottom;
        EXPECT_GT(sign, 40) << "the sign is drawn below the hinge";
    }
    EXPECT_EQ(tr.log().lines(), std::vector<std::string> {});
}
