// The main scene drawn by the real renderer, in software, with team names of any length in the
// store: every name shows, shrunk or cut, and drawing never asks SDL for more than it can give;
// emoji in a name show in their own colours beside its white letters.

#include "content/Scenes.h"
#include "core/Keys.h"
#include "core/Names.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/TestRuntime.h"
#include "support/SoftwareFrame.h"

#include <SDL.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <memory>
#include <string>

TEST(LongNameDraw, TheMainSceneDrawsTeamNamesOfAnyLength)
{
    int const width = 1280, height = 720;
    rt::PrefStoreMemory store;
    store.set_int(keys::HasPlayed, 1);
    store.set_int(keys::DefaultBoard, 1);
    store.set_string(keys::B1BlueTeamName, std::string(700000, 'W'));
    std::string emoji;
    for (int i = 0; i < 700000; ++i)
        emoji += "\U0001F3D0";
    store.set_string(keys::B1RedTeamName, emoji);
    rt::TestRuntime t(store, width, height);
    support::SoftwareFrame frame(width, height);
    ASSERT_TRUE(frame.ok()) << frame.error();
    content::register_scenes(t.runtime().scenes());
    int frames = 0;
    t.runtime().set_draw_callback([&](rt::Scene&) {
        frame.draw(t.runtime());
        ++frames;
    });
    t.runtime().load_scene_now(scenes::myscene);
    // The first frames, then through the loading sequence (the settings panel with its
    // miniatures opens and closes) to the board; software drawing is slow, so few frames.
    for (double time : { 0.0, 1 / 60.0, 2 / 60.0, 0.5, 1.0, 1.5, 2.0, 2.5, 3.0 })
        t.runtime().tick(time);
    EXPECT_EQ(frames, 9);
    EXPECT_EQ(store.get_string(keys::B1BlueTeamName).size(), 700000u) << "the stored name stays whole";
    EXPECT_EQ(t.log().lines(), std::vector<std::string> {});
}

namespace {

struct NameTexels {
    long skin { 0 };   // a light-brown skin tone
    long red { 0 };    // a red heart
    long bluish { 0 }; // a blue-grey keycap
    long white { 0 };  // the letters
};

// The pixels of [x0, x1) x [y0, y1) of the drawn screen, by kind.
NameTexels name_texels(SDL_Surface const* s, int x0, int x1, int y0, int y1)
{
    NameTexels t;
    for (int y = y0; y < y1; ++y) {
        for (int x = x0; x < x1; ++x) {
            Uint32 argb = reinterpret_cast<Uint32 const*>(static_cast<Uint8 const*>(s->pixels) + y * s->pitch)[x];
            int r = (argb >> 16) & 0xFF, g = (argb >> 8) & 0xFF, b = argb & 0xFF;
            if (r > 250 && g > 250 && b > 250)
                ++t.white;
            else if (r > b + 60 && g > b + 20 && r > 120)
                ++t.skin;
            else if (r > 200 && g < 100 && b < 100)
                ++t.red;
            else if (b > r + 30 && g > r + 10 && r > 60)
                ++t.bluish;
        }
    }
    return t;
}

}

// Board 1 with a thumb with a skin tone and a heart with the emoji selector in the blue name and
// a keycap in the red one: each is one colour picture, drawn through the label's white tint
// untouched, while the letters stay white.
TEST(LongNameDraw, EmojiInTeamNamesShowInTheirColours)
{
    int const width = 1280, height = 720;
    rt::PrefStoreMemory store;
    store.set_int(keys::HasPlayed, 1);
    store.set_int(keys::DefaultBoard, 1);
    store.set_string(keys::B1BlueTeamName, "\xC3\x9Clk\xC3\xBC \xF0\x9F\x91\x8D\xF0\x9F\x8F\xBD \xE2\x9D\xA4\xEF\xB8\x8F");
    store.set_string(keys::B1RedTeamName, "Team 1\xEF\xB8\x8F\xE2\x83\xA3");
    rt::TestRuntime t(store, width, height);
    content::register_scenes(t.runtime().scenes());
    t.runtime().load_scene_now(scenes::myscene);
    for (double time = 0; time < 4; time += 0.25)
        t.runtime().tick(time);
    t.runtime().tick(4);
    support::SoftwareFrame frame(width, height);
    ASSERT_TRUE(frame.ok()) << frame.error();
    frame.draw(t.runtime());

    // The name fields stand across the top of each half, 70 px high at y 33.
    NameTexels blue = name_texels(frame.surface(), 90, 550, 30, 106);
    NameTexels red = name_texels(frame.surface(), 730, 1190, 30, 106);
    EXPECT_GT(blue.white, 300) << "the letters";
    EXPECT_GT(blue.skin, 200) << "the thumb's skin tone";
    EXPECT_GT(blue.red, 200) << "the heart";
    EXPECT_GT(red.white, 300) << "the letters";
    EXPECT_GT(red.bluish, 200) << "the keycap";
    EXPECT_EQ(t.log().lines(), std::vector<std::string> {});
}
