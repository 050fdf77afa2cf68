// Board 1's flip cards drawn by the real renderer, in software: a negative score's minus sign
// stands clear of the card's hinge line.

#include "backend/sdl/drawing/Renderer.h"
#include "backend/sdl/text/TextCache.h"
#include "content/Scenes.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "core/Names.h"
#include "platform/text/TextBoundariesIcu.h"
#include "platform/text/TextCaseIcu.h"
#include "runtime/Runtime.h"
#include "runtime/log/Log.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/RecordingAudioSource.h"
#include "runtime/testing/RecordingSystemServices.h"

#include <SDL.h>
#include <SDL_ttf.h>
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
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, kWidth, kHeight, 32, SDL_PIXELFORMAT_ARGB8888);
    ASSERT_NE(target, nullptr) << SDL_GetError();
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        std::string error;
        auto text = backend::TextCache::open(renderer, std::nullopt, error);
        ASSERT_NE(text, nullptr) << error;
        backend::Renderer draw(renderer, *text, backend::Projection::Triangles::SoftwareSafe);

        rt::LogCapture log;
        rt::PrefStoreMemory store;
        store.set_int(keys::HasPlayed, 1);
        store.set_int(keys::DefaultBoard, 1);
        store.set_int(keys::BlueAnimCounter, 13); // score -1
        store.set_string(keys::lastDown, "s");
        store.set_int(keys::RedAnimCounter, 0); // score -15
        store.set_string(keys::lastDownRed, "lastDown");
        rt::RecordingSystemServices system;
        rt::RecordingAudioSource audio;
        rt::TextCaseIcu text_case { "en_US" };
        rt::TextBoundariesIcu text_boundaries;
        rt::Runtime runtime({ store, system, audio, text_case, text_boundaries });
        runtime.set_screen_size(kWidth, kHeight);
        content::register_scenes(runtime.scenes());
        bool drawn = false;
        runtime.set_draw_callback([&](rt::Scene& scene) {
            if (drawn)
                draw.draw(scene, runtime.canvas(), kHeight);
        });
        runtime.load_scene_now(scenes::myscene);
        for (double time = 0; time < 4; time += 0.25)
            runtime.tick(time);
        drawn = true;
        runtime.tick(4);
        SDL_RenderFlush(renderer);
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
        EXPECT_EQ(log.lines(), std::vector<std::string> {});
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    TTF_Quit();
}
