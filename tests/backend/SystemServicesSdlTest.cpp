/*
 * Checks the desktop system services: which addresses may be opened, which scheme names may be
 * looked up, how a platform name maps to a platform, and what the Android calls do off a device.
 * The decisions are static functions tested with tables, so no browser opens and one machine can
 * check the rules for all platforms. The log is captured to see that a refused address is
 * reported.
 */
#include "backend/sdl/SystemServicesSdl.h"

#include "runtime/log/Log.h"

#include <gtest/gtest.h>

using backend::SystemServicesSdl;

TEST(SystemServicesSdl, OpensOnlyTheWebStoreAndSocialSchemes)
{
    struct Case {
        char const* address;
        bool opened;
    };
    // The scheme is compared whole, in any case and from the first character: "httpsx" is another
    // scheme, and a leading space or "-e " makes the address fail. A bare "https:" is not enough
    // either.
    Case const cases[] = {
        { "https://example.org/intent/tweet?text=1+2", true },
        { "http://example.org", true },
        { "HTTPS://example.org", true },
        { "market://details?id=com.example.app", true },
        { "fb://page/123", true },
        { "file:///etc/passwd", false },
        { "javascript:alert(1)", false },
        { "mailto:someone@example.org", false },
        { "ftp://example.org", false },
        { "https:", false },
        { "example.org", false },
        { "", false },
        { "httpsx://example.org", false },
        { " https://example.org", false },
        { "-e https://example.org", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.address);
        EXPECT_EQ(SystemServicesSdl::accepts(c.address), c.opened);
    }
}

TEST(SystemServicesSdl, IsAndroidOnlyOnAndroid)
{
    // These are the names SDL_GetPlatform gives. Android and iOS have their own values, and the
    // desktop systems share one.
    EXPECT_EQ(SystemServicesSdl::platform_named("Android"), rt::Platform::Android);
    EXPECT_EQ(SystemServicesSdl::platform_named("iOS"), rt::Platform::IPhone);
    EXPECT_EQ(SystemServicesSdl::platform_named("Linux"), rt::Platform::Desktop);
    EXPECT_EQ(SystemServicesSdl::platform_named("Windows"), rt::Platform::Desktop);
    EXPECT_EQ(SystemServicesSdl::platform_named("Mac OS X"), rt::Platform::Desktop);
}

TEST(SystemServicesSdl, TheBridgeOffADeviceFindsNothingAndWrapsTheChooser)
{
    SystemServicesSdl services;
    EXPECT_FALSE(services.android_launch_intent_exists("com.example.app"));
    // The whole intent, extras included, must come back unchanged as the chooser's single target.
    rt::AndroidIntent send { .action = "android.intent.action.SEND", .type = "text/plain", .extras = { { "android.intent.extra.TEXT", "2 : 1" } } };
    auto chooser = services.android_create_chooser(send, "Share Via");
    EXPECT_EQ(chooser.action, "android.intent.action.CHOOSER");
    EXPECT_EQ(chooser.chooser_title, "Share Via");
    // Guards the index on the next line.
    ASSERT_EQ(chooser.chooser_target.size(), 1u);
    EXPECT_EQ(chooser.chooser_target[0], send);
    services.android_start_activity(chooser); // does nothing on a desktop
}

TEST(SystemServicesSdl, SaysWhenItRefusesAnAddress)
{
    // Must exist before open_url is called, or the refusal is logged before anything captures it.
    rt::LogCapture log;
    SystemServicesSdl services;
    services.open_url("file:///etc/passwd");
    ASSERT_EQ(log.lines().size(), 1u);
    EXPECT_TRUE(log.contains("refused to open \"file:///etc/passwd\""));
}

TEST(SystemServicesSdl, AsksForAHandlerOnlyOfAPlainSchemeName)
{
    struct Case {
        char const* scheme;
        bool plain;
    };
    // A plain name starts with a letter and goes on with letters, digits, "+", "." or "-". A digit
    // or a dash may therefore stand inside the name but not first, and a space, semicolon or slash
    // rules it out anywhere.
    Case const cases[] = {
        { "fb", true },
        { "market", true },
        { "web+app", true },
        { "a1.b-c", true },
        { "", false },
        { "1fb", false },
        { "fb;reboot", false },
        { "fb x", false },
        { "-fb", false },
        { "fb/../x", false },
    };
    for (auto const& c : cases) {
        SCOPED_TRACE(c.scheme);
        EXPECT_EQ(SystemServicesSdl::is_scheme_name(c.scheme), c.plain);
    }
    SystemServicesSdl services;
    // The web schemes must have a handler on whatever machine runs the test, in either case of
    // letters, while a name that is not plain never has one.
    EXPECT_TRUE(services.has_handler_for("https"));
    EXPECT_TRUE(services.has_handler_for("HTTP"));
    EXPECT_FALSE(services.has_handler_for("fb;reboot"));
    EXPECT_FALSE(services.has_handler_for(""));
    // Whether "fb" has a handler depends on the machine; asking must simply answer.
    (void)services.has_handler_for("fb");
}
