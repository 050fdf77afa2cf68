/*
 * Exercises how web and app addresses are handed to an outside opener program, and how that
 * program's end becomes Opened or Failed. open_url returns a request at once, and open_result is
 * asked with that request until it no longer says Pending. The tests that run an opener use a
 * shell script held back by a file, so the Pending stage can be observed without a race. The
 * remaining tests cover the platform names, the scheme lookup and the Android intent calls as they
 * behave on a desktop.
 */
#include "backend/sdl/services/SystemServicesSdl.h"

#include "runtime/log/Log.h"

#include <gtest/gtest.h>

#include <chrono>
#include <filesystem>
#include <fstream>
#include <string>
#include <thread>
#include <unistd.h>

using backend::SystemServicesSdl;

TEST(SystemServicesSdl, OpensOnlyTheWebStoreAndSocialSchemes)
{
    struct Case {
        char const* address;
        bool opened;
    };
    // The scheme is matched without regard to case, but whole and from the first character:
    // "httpsx" is not "https", and a leading space or "-e " is enough to refuse. "https:" with
    // nothing behind it is refused too.
    Case const cases[] = {
        { "https://example.org/intent/tweet?text=1+2", true },
        // The app builds no plain-web address: none is handed on.
        { "http://example.org", false },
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
    // These are the strings SDL_GetPlatform returns.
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
    rt::AndroidIntent send { .action = "android.intent.action.SEND", .type = "text/plain", .extras = { { "android.intent.extra.TEXT", "2 : 1" } } };
    auto chooser = services.android_create_chooser(send, "Share Via");
    EXPECT_EQ(chooser.action, "android.intent.action.CHOOSER");
    EXPECT_EQ(chooser.chooser_title, "Share Via");
    // Stops the test here if the list is empty, since the next line indexes its first element.
    ASSERT_EQ(chooser.chooser_target.size(), 1u);
    EXPECT_EQ(chooser.chooser_target[0], send);
    services.android_start_activity(chooser); // does nothing on a desktop
}

TEST(SystemServicesSdl, SaysWhenItRefusesAnAddress)
{
    // The capture has to exist before the call whose line it should hold.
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
    // A scheme name starts with a letter and goes on with letters, digits, "+", "." or "-". So
    // "a1.b-c" passes, while "1fb" and "-fb" fail on their first character.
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
    EXPECT_TRUE(services.has_handler_for("https"));
    // Having a handler and being accepted are separate questions: "HTTP" has a handler here, yet
    // accepts() refuses a plain http address.
    EXPECT_TRUE(services.has_handler_for("HTTP"));
    EXPECT_FALSE(services.has_handler_for("fb;reboot"));
    EXPECT_FALSE(services.has_handler_for(""));
    // Whether "fb" has a handler depends on the machine; asking must simply answer.
    (void)services.has_handler_for("fb");
}

namespace {

// An opener that writes its arguments, one a line, into `record`, waits until the file `go`
// appears, then ends as `body` says.
std::filesystem::path fake_opener(std::filesystem::path const& dir, std::string const& body)
{
    std::filesystem::create_directories(dir);
    auto path = dir / "opener";
    // The record's first line is the argument count and the arguments follow, so an address split
    // in two would give "2" there. The stream closes with the statement, which matters because
    // Linux refuses to run a file still open for writing.
    std::ofstream(path) << "#!/bin/sh\nprintf '%s\\n' \"$#\" \"$@\" > '" << (dir / "record").string() << "'\n"
                        << "while [ ! -e '" << (dir / "go").string() << "' ]; do sleep 0.01; done\n"
                        << body << "\n";
    std::filesystem::permissions(path, std::filesystem::perms::owner_all);
    return path;
}

// Asks until the opener has ended (or 10 s have passed); each ask returns at once.
rt::OpenResult settle(backend::SystemServicesSdl& services, rt::OpenRequest request)
{
    for (int i = 0; i < 1000; ++i) {
        auto result = services.open_result(request);
        if (result != rt::OpenResult::Pending)
            return result;
        std::this_thread::sleep_for(std::chrono::milliseconds(10));
    }
    // Giving up with Pending makes the caller's comparison fail instead of hanging the test run.
    return rt::OpenResult::Pending;
}

}

// The opener's exit status is the outcome, the address arrives as its one argument whatever it
// holds, and a running opener is never waited for.
TEST(SystemServicesSdl, TheOpenersExitStatusIsTheOutcome)
{
    struct Case {
        char const* name;
        char const* body;
        rt::OpenResult outcome;
        char const* logged; // "" for no line
    };
    // In "killed" the script's $$ is its own process id, so it ends by a signal and has no exit
    // status. The slow case still sleeps 0.3 s after "go", so settle has to ask repeatedly before
    // it sees status 4.
    Case const cases[] = {
        { "opened", "exit 0", rt::OpenResult::Opened, "" },
        { "no browser", "exit 3", rt::OpenResult::Failed, "failed (it exited with status 3)" },
        { "killed", "kill -9 $$", rt::OpenResult::Failed, "failed (it was ended by signal 9)" },
        { "slow, then failing", "sleep 0.3; exit 4", rt::OpenResult::Failed, "failed (it exited with status 4)" },
    };
    // The quotes, backticks, semicolon and $(...) would be changed or run if a shell read the
    // address; it arrives unaltered only as a plain argument.
    std::string const address = "https://example.org/intent/tweet?text=a+%26+b;$(reboot)`x` 'q'";
    for (auto const& c : cases) {
        SCOPED_TRACE(c.name);
        // Some case names contain spaces, so the opener's own path does too and must be taken as
        // one piece.
        auto dir = std::filesystem::temp_directory_path() / ("opener-" + std::to_string(getpid())) / c.name;
        std::filesystem::remove_all(dir);
        rt::LogCapture log;
        SystemServicesSdl services;
        services.set_opener(fake_opener(dir, c.body).string());
        // Neither the open nor the asking waits for the opener, which is held until "go".
        rt::OpenRequest request = services.open_url(address);
        EXPECT_EQ(services.open_result(request), rt::OpenResult::Pending);
        // Collecting ended openers while this one still runs must neither block nor settle its
        // request.
        services.reap_openers();
        EXPECT_EQ(services.open_result(request), rt::OpenResult::Pending);
        // The script tests only that the file exists, so empty content will do.
        std::ofstream(dir / "go") << "";
        EXPECT_EQ(settle(services, request), c.outcome);
        // Asked again, the outcome stays.
        EXPECT_EQ(services.open_result(request), c.outcome);
        // Read only after settle has seen the end, when the opener has finished writing the
        // record.
        std::ifstream record(dir / "record");
        std::string count, argument;
        std::getline(record, count);
        std::getline(record, argument);
        EXPECT_EQ(count, "1");
        EXPECT_EQ(argument, address);
        if (*c.logged) {
            // Exactly one line, although the result was asked for several times: a failure is
            // logged once, not at each ask.
            ASSERT_EQ(log.lines().size(), 1u);
            EXPECT_TRUE(log.contains(c.logged)) << log.lines()[0];
            EXPECT_TRUE(log.contains("could not open \"" + address + "\""));
        } else {
            EXPECT_EQ(log.lines(), std::vector<std::string> {});
        }
        std::filesystem::remove_all(dir);
    }
}

TEST(SystemServicesSdl, AnAddressThatCannotBeHandedOnFailsAtOnce)
{
    rt::LogCapture log;
    SystemServicesSdl services;
    // A refused address still yields a request, so the caller learns of the failure in the same
    // way as for an opener that ran.
    auto refused = services.open_url("file:///etc/passwd");
    EXPECT_EQ(services.open_result(refused), rt::OpenResult::Failed);
    services.set_opener("/nonexistent/xdg-open");
    auto no_opener = services.open_url("https://example.org");
    // Failed on the first ask, without a Pending stage, because no process was started that could
    // still end.
    EXPECT_EQ(services.open_result(no_opener), rt::OpenResult::Failed);
    EXPECT_TRUE(log.contains("could not be started"));
    // A request it never made.
    EXPECT_EQ(services.open_result({ 999 }), rt::OpenResult::Failed);
}
