#include "content/startup/LoadingOverlay.h"
#include "content/startup/PageCurl.h"
#include "content/Scenes.h"
#include "content/startup/SplashScene.h"
#include "core/startup.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

#include <gtest/gtest.h>

#include <string>
#include <utility>

// Both splash pictures cover the whole canvas with an opaque picture, so nothing shows through
// whichever the screen gets, and both carry the app's name.
TEST(SplashScene, BothPicturesFillTheCanvasOpaquelyAndCarryTheName)
{
    rt::TestRuntime tr;
    content::register_scenes(tr.runtime().scenes());
    tr.runtime().load_scene_now("splash");
    auto& loader = *startup::instance;

    for (auto const* field : { &loader.Image1, &loader.image2 }) {
        SCOPED_TRACE(field->name());
        ASSERT_TRUE(field->alive());
        auto& object = field->get();
        EXPECT_EQ(object.name(), field->name());
        EXPECT_EQ(object.rect().width, 1280);
        EXPECT_EQ(object.rect().height, 720);
        EXPECT_EQ(object.transform().position(), (rt::Vec3 { 640, 360, 0 }));

        auto const& picture = object.get_component<rt::Image>()->picture();
        ASSERT_TRUE(picture);
        ASSERT_EQ(picture->width, 1280);
        ASSERT_EQ(picture->height, 720);
        bool opaque = true;
        auto pixels = picture->pixels();
        for (std::size_t i = 3; i < pixels->size() && opaque; i += 4)
            opaque = (*pixels)[i] == 255;
        EXPECT_TRUE(opaque);

        auto* title = object.find("Title");
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->get_component<rt::Text>()->text(), "Scoreboard");
    }
}

// The splash holds the back of the main scene's loading page for the screen's shape, started
// painting, so that the scene replacing it fetches that very picture, ready, instead of painting
// it in the frame of the change; on either shape of screen.
TEST(SplashScene, HoldsTheBackOfTheLoadingPageTheMainSceneShows)
{
    for (auto [width, height] : { std::pair { 1280, 720 }, std::pair { 1024, 768 } }) {
        SCOPED_TRACE(std::to_string(width) + "x" + std::to_string(height));
        rt::TestRuntime tr(width, height);
        content::register_scenes(tr.runtime().scenes());
        tr.runtime().load_scene_now("splash");
        auto const& held = startup::instance->next_scene_pictures;
        ASSERT_EQ(held.size(), 1u);
        auto front = content::splash_picture(content::splash_shape_for(width, height), tr.runtime().canvas().shape());
        EXPECT_EQ(held.front(), content::loading_page_back(front));
        EXPECT_EQ(held.front()->width, content::back_texels(front->width) + content::back_texels(content::kBackMargin));
    }
}
