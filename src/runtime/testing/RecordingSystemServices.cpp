/*
 * Answers the app's system calls from member state and logs them in vectors. Tests set the
 * platform, packages and outcomes beforehand and read the logs afterwards. open_url() and
 * open_result() share m_open_results, whose positions give the request ids, while the three bridge
 * calls pass through throw_if_failing() before they touch a log.
 */
#include "runtime/testing/RecordingSystemServices.h"

namespace rt {

static constexpr std::string_view s_chooser_action = "android.intent.action.CHOOSER";

static char const* name_of(RecordingSystemServices::BridgeCall call)
{
    switch (call) {
    case RecordingSystemServices::BridgeCall::LaunchIntentExists:
        return "android_launch_intent_exists";
    case RecordingSystemServices::BridgeCall::CreateChooser:
        return "android_create_chooser";
    case RecordingSystemServices::BridgeCall::StartActivity:
        return "android_start_activity";
    }
    return "android bridge call";
}

OpenRequest RecordingSystemServices::open_url(std::string_view address)
{
    m_opened_urls.emplace_back(address);
    m_open_results.push_back(m_open_outcome);
    // The id is the list's new size: the first request gets 1 and its outcome sits at index 0,
    // which leaves id 0 free for no request.
    return { m_open_results.size() };
}

OpenResult RecordingSystemServices::open_result(OpenRequest request)
{
    // Must come before the indexing below: id 0 would wrap round, and after two opens id 3 would
    // read past the end.
    if (request.id == 0 || request.id > m_open_results.size())
        return OpenResult::Failed;
    return m_open_results[request.id - 1];
}

void RecordingSystemServices::finish_pending_opens(OpenResult outcome)
{
    for (auto& r : m_open_results) {
        if (r == OpenResult::Pending)
            r = outcome;
    }
}

void RecordingSystemServices::set_clipboard(std::string_view text)
{
    m_clipboard_writes.emplace_back(text);
    m_clipboard = text;
}

void RecordingSystemServices::install_package(std::string_view package)
{
    m_installed_packages.emplace(package);
}

void RecordingSystemServices::uninstall_package(std::string_view package)
{
    if (auto it = m_installed_packages.find(package); it != m_installed_packages.end())
        m_installed_packages.erase(it);
}

void RecordingSystemServices::fail_bridge_calls(std::initializer_list<BridgeCall> calls)
{
    // Adds to the calls already failing; earlier ones keep throwing until clear_bridge_failures().
    m_failing_calls.insert(calls);
}

void RecordingSystemServices::throw_if_failing(BridgeCall call)
{
    if (!m_failing_calls.contains(call))
        return;
    ++m_bridge_failures;
    throw AndroidBridgeError(std::string(name_of(call)) + ": host activity unreachable (test double)");
}

bool RecordingSystemServices::android_launch_intent_exists(std::string_view package)
{
    throw_if_failing(BridgeCall::LaunchIntentExists);
    m_looked_up_packages.emplace_back(package);
    // The look-up is on record by now, so a query made on another platform still shows up although
    // it answers false.
    return m_platform == Platform::Android && m_installed_packages.contains(package);
}

AndroidIntent RecordingSystemServices::android_create_chooser(AndroidIntent const& target, std::string_view title)
{
    throw_if_failing(BridgeCall::CreateChooser);
    AndroidIntent chooser;
    chooser.action = s_chooser_action;
    chooser.chooser_title = std::string(title);
    chooser.chooser_target = { target };
    m_created_choosers.push_back(chooser);
    return chooser;
}

void RecordingSystemServices::android_start_activity(AndroidIntent const& intent)
{
    throw_if_failing(BridgeCall::StartActivity);
    m_started_activities.push_back(intent);
}

}
