#include "runtime/testing/RecordingSystemServices.h"

#include <gtest/gtest.h>

using rt::AndroidIntent;
using rt::Platform;
using rt::RecordingSystemServices;

TEST(RecordingSystemServices, ChooserWrapsTheTargetAndIsWhatGetsStarted)
{
    RecordingSystemServices services;
    AndroidIntent send { .action = "android.intent.action.SEND",
        .type = "text/plain",
        .extras = { { "android.intent.extra.SUBJECT", "Scoreboard app" } } };

    auto chooser = services.android_create_chooser(send, "Share Via");
    services.android_start_activity(chooser);

    // The original intent travels whole inside the chooser as its target, extras included; the
    // chooser has its own action and title.
    AndroidIntent expected { .action = "android.intent.action.CHOOSER", .chooser_title = "Share Via", .chooser_target = { send } };
    EXPECT_EQ(chooser, expected);
    EXPECT_EQ(services.created_choosers(), (std::vector<AndroidIntent> { expected }));
    EXPECT_EQ(services.started_activities(), (std::vector<AndroidIntent> { expected }));
}

TEST(RecordingSystemServices, LookUpFindsInstalledPackagesOnlyOnAndroid)
{
    RecordingSystemServices services;
    services.install_package("com.facebook.katana");
    // Installed, but the platform has not been set to Android yet, so the lookup fails.
    EXPECT_FALSE(services.android_launch_intent_exists("com.facebook.katana"));

    services.set_platform(Platform::Android);
    EXPECT_TRUE(services.android_launch_intent_exists("com.facebook.katana"));
    // The full package name must match; a leading part of it is not enough.
    EXPECT_FALSE(services.android_launch_intent_exists("com.facebook"));

    services.uninstall_package("com.facebook.katana");
    EXPECT_FALSE(services.android_launch_intent_exists("com.facebook.katana"));
}

TEST(RecordingSystemServices, FailingBridgeCallThrowsAndLeavesNoRecord)
{
    RecordingSystemServices services;
    services.set_platform(Platform::Android);
    services.install_package("com.facebook.katana");
    // Limits the failure to starting activities, so the lookup and the chooser below still work
    // and are recorded.
    services.fail_bridge_calls({ RecordingSystemServices::BridgeCall::StartActivity });

    EXPECT_TRUE(services.android_launch_intent_exists("com.facebook.katana"));
    auto chooser = services.android_create_chooser({}, "Share Via");
    EXPECT_THROW(services.android_start_activity(chooser), rt::AndroidBridgeError);
    EXPECT_TRUE(services.started_activities().empty());

    // Without a list, the lookup and the chooser fail too.
    services.fail_bridge_calls();
    EXPECT_THROW(services.android_launch_intent_exists("com.facebook.katana"), rt::AndroidBridgeError);
    EXPECT_THROW(services.android_create_chooser({}, "Share Via"), rt::AndroidBridgeError);
    // One failed start, one failed lookup and one failed chooser; the count runs on across both
    // failure settings.
    EXPECT_EQ(services.bridge_failures(), 3);
    EXPECT_EQ(services.looked_up_packages(), (std::vector<std::string> { "com.facebook.katana" }));
    EXPECT_EQ(services.created_choosers().size(), 1u);

    services.clear_bridge_failures();
    services.android_start_activity(chooser);
    EXPECT_EQ(services.started_activities().size(), 1u);
}
