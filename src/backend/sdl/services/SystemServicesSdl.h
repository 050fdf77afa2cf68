#pragma once

#include "runtime/services/SystemServices.h"

#include <map>
#include <string>
#include <string_view>
#include <vector>

namespace backend {

// The operating system as SDL reaches it: addresses open in the system's handler (only the web,
// store and social-app schemes the app builds itself, since on Linux the address ends up in the
// xdg-open shell script), the clipboard, and the platform's identity.
//
// On Linux an address goes to the opener (xdg-open) started directly, the address as its one
// argument, and the opener's exit status is its outcome: 0 is Opened, anything else Failed (and
// logged). The opener is reaped without waiting, by open_result() and reap_openers(), which the
// frame loop calls once a frame so that no finished opener stays a zombie. Elsewhere SDL_OpenURL
// opens it and its result is the outcome at once. The Android bridge is not
// wired on any platform yet: the look-up finds nothing, the chooser is returned as built, and
// starting an activity only logs.
class SystemServicesSdl final : public rt::SystemServices {
public:
    SystemServicesSdl();

    rt::OpenRequest open_url(std::string_view address) override;
    rt::OpenResult open_result(rt::OpenRequest request) override;
    // Collects the openers that have ended; never waits.
    void reap_openers();
    // The program that opens addresses, looked up in PATH ("xdg-open" unless a test says otherwise).
    void set_opener(std::string program) { m_opener = std::move(program); }
    void set_clipboard(std::string_view text) override;
    std::string clipboard_text() override;
    rt::Platform platform() const override { return m_platform; }
    // Web schemes always. On a phone every scheme counts (an address nothing handles is the
    // system's to refuse). On a Linux desktop, asks xdg-mime for the default handler of
    // x-scheme-handler/<scheme>, with the scheme checked to be a plain scheme name first; elsewhere
    // no other scheme counts.
    bool has_handler_for(std::string_view scheme) override;

    bool android_launch_intent_exists(std::string_view package) override;
    rt::AndroidIntent android_create_chooser(rt::AndroidIntent const& target, std::string_view title) override;
    void android_start_activity(rt::AndroidIntent const& intent) override;

    // Whether open_url hands `address` to the system: its scheme is https, market or fb
    // (any letter case) and it has something after the colon.
    static bool accepts(std::string_view address);
    static rt::Platform platform_named(std::string_view sdl_platform);
    // A scheme name as RFC 3986 spells one: a letter, then letters, digits, "+", "-" or ".".
    static bool is_scheme_name(std::string_view scheme);

private:
    struct Running {
        unsigned long long request;
        int pid;
        std::string address;
    };
    rt::OpenRequest finish(rt::OpenResult);

    rt::Platform m_platform;
    std::string m_opener { "xdg-open" };
    unsigned long long m_next_request { 1 };
    std::vector<Running> m_running;
    std::map<unsigned long long, rt::OpenResult> m_finished;
};

}
