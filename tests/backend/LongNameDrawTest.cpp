// The main scene drawn by the real renderer, in software, with team names of any length in the
// store: every name shows, shrunk or cut, and drawing never asks SDL for more than it can give.

#include "backend/sdl/Renderer.h"
#include "backend/sdl/TextCache.h"
#include "content/Scenes.h"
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

#include <memory>
#include <string>

TEST(LongNameDraw, TheMainSceneDrawsTeamNamesOfAnyLength)
{
    ASSERT_EQ(TTF_Init(), 0) << TTF_GetError();
    int const width = 1280, height = 720;
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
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
        store.set_string(keys::B1BlueTeamName, std::string(700000, 'W'));
        std::string emoji;
        for (int i = 0; i < 700000; ++i)
            emoji += "\U0001F3D0";
        store.set_string(keys::B1RedTeamName, emoji);
        rt::RecordingSystemServices system;
        rt::RecordingAudioSource audio;
        rt::TextCaseIcu text_case { "en_US" };
        rt::TextBoundariesIcu text_boundaries;
        rt::Runtime runtime({ store, system, audio, text_case, text_boundaries });
        runtime.set_screen_size(width, height);
        content::register_scenes(runtime.scenes());
        int frames = 0;
        runtime.set_draw_callback([&](rt::Scene& scene) {
            draw.draw(scene, runtime.canvas(), height);
            ++frames;
        });
        runtime.load_scene_now(scenes::myscene);
        // The first frames, then through the loading sequence (the settings panel with its
        // miniatures opens and closes) to the board; software drawing is slow, so few frames.
        for (double time : { 0.0, 1 / 60.0, 2 / 60.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0 })
            runtime.tick(time);
        EXPECT_EQ(frames, 9);
        EXPECT_EQ(store.get_string(keys::B1BlueTeamName).size(), 700000u) << "the stored name stays whole";
        EXPECT_EQ(log.lines(), std::vector<std::string> {});
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
    TTF_Quit();
}
