// Board 1's flip cards drawn by the real renderer, in software: a negative score's minus sign
// stands clear of the card's hinge line.

#include "content/Scenes.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "core/Names.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/TestRuntime.h"
#include "support/SoftwareFrame.h"

#include <SDL.h>
#include <gtest/gtest.h>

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

}

// Blue at -1 and red at -15, both as an up step leaves them. Between the card's left edge and the
// first digit, where the sign stands, the rows just above and below the hinge show no ink, while
// the sign itself is drawn further down.
TEST(FlipCardDraw, TheMinusSignStandsClearOfTheHinge)
{
    rt::PrefStoreMemory store;
    store.set_int(keys::HasPlayed, 1);
    store.set_int(keys::DefaultBoard, 1);
    store.set_int(keys::BlueAnimCounter, 13); // score -1
    store.set_string(keys::lastDown, "s");
    store.set_int(keys::RedAnimCounter, 0); // score -15
    store.set_string(keys::lastDownRed, "lastDown");
    rt::TestRuntime t(store, kWidth, kHeight);
    content::register_scenes(t.runtime().scenes());
    t.runtime().load_scene_now(scenes::myscene);
    t.run_until(4);
    support::SoftwareFrame frame(kWidth, kHeight);
    ASSERT_TRUE(frame.ok()) << frame.error();
    frame.draw(t.runtime());
    SDL_Surface const* target = frame.surface();
    ASSERT_EQ(GameController::instance->BlueAnimCounter, 14);
    ASSERT_EQ(GameController::instance->RedAnimCounter, 0);

    struct Card {
        char const* what;
        float centre_x; // screen pixels from the left
        float first_digit; // of the card's width from its left edge, where the digits begin
    };
    // The cards are 380 x 460 at the middle of each half, their middle 32 px below the
    // screen's; the hinge is 4 px high across it.
    Card const cards[] = { { "blue -1", 320, 0.55f }, { "red -15", 960, 0.4f } };
    int const hinge_top = kHeight / 2 + 32 - 2, hinge_bottom = hinge_top + 3;
    for (auto const& card : cards) {
        SCOPED_TRACE(card.what);
        int left = static_cast<int>(card.centre_x - 190 + 380 * 0.05f);
        int right = static_cast<int>(card.centre_x - 190 + 380 * card.first_digit);
        int near_hinge = 0, sign = 0;
        for (int x = left; x < right; ++x) {
            for (int y = hinge_top - 4; y <= hinge_bottom + 4; ++y)
                near_hinge += digit_ink(pixel(target, x, y)) ? 1 : 0;
            for (int y = hinge_bottom + 5; y < hinge_bottom + 60; ++y)
                sign += digit_ink(pixel(target, x, y)) ? 1 : 0;
        }
        EXPECT_EQ(near_hinge, 0) << "ink within four rows of the hinge";
        EXPECT_GT(sign, 400) << "the sign is drawn below the hinge";
    }
    EXPECT_EQ(t.log().lines(), std::vector<std::string> {});
}
