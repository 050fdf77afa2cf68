#pragma once

#include "runtime/services/SystemServices.h"

#include <functional>
#include <initializer_list>
#include <set>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Opens, copies and starts nothing; records what the app asked for, in order.
//
// Every record holds only calls that returned: a bridge call made to fail throws
// AndroidBridgeError, leaves no record and counts in bridge_failures(). Addresses are recorded
// whatever their scheme. As on a real device, the package look-up finds an installed package only
// while the platform is Android; chooser creation and activity starts are recorded on any platform,
// so a test can see that the app tried one where it should not.
class RecordingSystemServices final : public SystemServices {
public:
    enum class BridgeCall { LaunchIntentExists, CreateChooser, StartActivity };

    // Recorded whatever the scheme; the request finishes as set_open_outcome() says (Opened until
    // told otherwise), or stays Pending until finish_pending_opens().
    OpenRequest open_url(std::string_view address) override;
    OpenResult open_result(OpenRequest request) override;
    void set_clipboard(std::string_view text) override;
    // What the last set_clipboard() wrote, as a system clipboard would give it back.
    std::string clipboard_text() override { return m_clipboard; }
    Platform platform() const override { return m_platform; }
    // "http" and "https" until set_handled_schemes() says otherwise.
    bool has_handler_for(std::string_view scheme) override { return m_handled_schemes.contains(scheme); }

    bool android_launch_intent_exists(std::string_view package) override;
    AndroidIntent android_create_chooser(AndroidIntent const& target, std::string_view title) override;
    void android_start_activity(AndroidIntent const& intent) override;

    void set_platform(Platform platform) { m_platform = platform; }
    void set_handled_schemes(std::initializer_list<std::string_view> schemes) { m_handled_schemes = { schemes.begin(), schemes.end() }; }
    // How the opens from now on turn out; Pending keeps them under way.
    void set_open_outcome(OpenResult outcome) { m_open_outcome = outcome; }
    // Every request still under way ends with `outcome`.
    void finish_pending_opens(OpenResult outcome);
    void install_package(std::string_view package);
    void uninstall_package(std::string_view package);
    // The named calls throw from now on; without an argument, all of them (the host activity is gone).
    void fail_bridge_calls(std::initializer_list<BridgeCall> calls
        = { BridgeCall::LaunchIntentExists, BridgeCall::CreateChooser, BridgeCall::StartActivity });
    void clear_bridge_failures() { m_failing_calls.clear(); }

    std::vector<std::string> const& opened_urls() const { return m_opened_urls; }
    std::vector<std::string> const& clipboard_writes() const { return m_clipboard_writes; }
    // The text last written, "" before the first write.
    std::string const& clipboard() const { return m_clipboard; }
    std::vector<std::string> const& looked_up_packages() const { return m_looked_up_packages; }
    // The choosers as returned to the app, so each holds its title and target.
    std::vector<AndroidIntent> const& created_choosers() const { return m_created_choosers; }
    std::vector<AndroidIntent> const& started_activities() const { return m_started_activities; }
    int bridge_failures() const { return m_bridge_failures; }

private:
    void throw_if_failing(BridgeCall);

    Platform m_platform { Platform::Desktop };
    std::set<std::string, std::less<>> m_installed_packages;
    std::set<BridgeCall> m_failing_calls;
    std::set<std::string, std::less<>> m_handled_schemes { "http", "https" };
    int m_bridge_failures { 0 };
    OpenResult m_open_outcome { OpenResult::Opened };
    // The outcome of each request, indexed by its id - 1.
    std::vector<OpenResult> m_open_results;

    std::vector<std::string> m_opened_urls;
    std::vector<std::string> m_clipboard_writes;
    std::string m_clipboard;
    std::vector<std::string> m_looked_up_packages;
    std::vector<AndroidIntent> m_created_choosers;
    std::vector<AndroidIntent> m_started_activities;
};

}
