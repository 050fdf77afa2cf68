#include "content/startup/PageCurl.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/RectClip.h"
#include "settings/CurlEf2.h"

#include <gtest/gtest.h>

#include <cmath>

namespace {

rt::PictureRef plain_page(int w, int h)
{
    rt::Picture p(w, h);
    auto& rgba = p.rgba();
    for (std::size_t i = 0; i < rgba.size(); i += 4) {
        rgba[i] = 200;
        rgba[i + 3] = 255;
    }
    return std::make_shared<rt::Picture const>(std::move(p));
}

}

TEST(PageCurl, PageAndBackAreCutToTheMaskAndFollowTheFront)
{
    rt::TestRuntime t;
    auto& canvas = t.scene().add_root("Canvas");
    auto back = content::page_back(plain_page(64, 36), { 0.9f, 0.9f, 0.9f, 1 }, content::kBackMargin);
    auto parts = content::build_page_curl(canvas, "Curl", { 100, 50 }, { 640, 360 }, back);
    ASSERT_NE(parts.curl, nullptr);
    ASSERT_NE(parts.handle, nullptr);
    EXPECT_EQ(parts.page->get_component<rt::RectClip>()->region.try_get(), parts.mask);
    EXPECT_EQ(parts.front->get_component<rt::RectClip>()->region.try_get(), parts.mask);
    EXPECT_EQ(parts.front->get_component<rt::Image>()->picture(), back);

    parts.handle->transform().set_local_position({ 100, 100, 0 });
    t.frame();
    // The front follows the handle in the same frame.
    EXPECT_NEAR(parts.front->transform().local_position().x, 100, 1e-3);
    EXPECT_NEAR(parts.front->transform().local_position().y, 100, 1e-3);
    // The fold's midpoint in the world, the mask's edge on it at -45 degrees.
    EXPECT_NEAR(parts.mask->transform().position().x, 150, 1e-3);
    EXPECT_NEAR(parts.mask->transform().position().y, 100, 1e-3);
    EXPECT_NEAR(std::remainder(parts.mask->transform().euler_angles().z + 45, 360.0f), 0, 1e-3);
    EXPECT_NEAR(parts.shadow->transform().position().y, 75, 1e-3);
}

TEST(PageCurl, TheBackIsThePageMirroredWithAShadowMargin)
{
    rt::Picture front(4, 3);
    // The page's top row red, the rest black.
    for (int x = 0; x < 4; ++x) {
        front.pixel(x, 0)[0] = 255;
        for (int y = 0; y < 3; ++y)
            front.pixel(x, y)[3] = 255;
    }
    auto page = std::make_shared<rt::Picture const>(std::move(front));
    // At half the page's resolution: 2 x 2 texels of page (the odd row shared) and 1 of margin.
    auto back = content::page_back(page, { 0, 0, 0, 1 }, 2);
    ASSERT_EQ(back->width, 3);
    ASSERT_EQ(back->height, 3);
    auto pixels = back->pixels();
    auto at = [&](int x, int y) { return &(*pixels)[(static_cast<std::size_t>(y) * 3 + static_cast<std::size_t>(x)) * 4]; };
    // The margin is a translucent shadow; the paper is opaque, and the red shows through on the
    // back's last row (the page's top rows, turned over), at half its strength as the texel covers
    // a red row and a black one (and darkened by nearly 8% this close to the page's edge).
    EXPECT_EQ(at(0, 0)[0], 0);
    EXPECT_LT(at(0, 0)[3], 255);
    EXPECT_EQ(at(2, 1)[3], 255);
    EXPECT_EQ(at(2, 1)[0], 0);
    EXPECT_EQ(at(2, 2)[3], 255);
    EXPECT_NEAR(at(2, 2)[0], 0.2 * 255 / 2 * 0.92, 1.5);
}
