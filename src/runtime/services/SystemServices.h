#pragma once

#include <optional>
#include <stdexcept>
#include <string>
#include <string_view>
#include <utility>
#include <vector>

namespace rt {

enum class Platform { Desktop, Android, IPhone };

// An Android intent as the app builds it: an action, a MIME type and string extras, all named by
// the platform's constant names ("android.intent.action.SEND", "android.intent.extra.TEXT").
struct AndroidIntent {
    // Every member has a default initializer so that designated initializers may leave fields out
    // without -Wmissing-field-initializers.
    std::string action {};
    std::string type {};
    std::vector<std::pair<std::string, std::string>> extras {};
    // Set on a chooser: the intent it offers and its title.
    std::optional<std::string> chooser_title {};
    std::vector<AndroidIntent> chooser_target {};

    bool operator==(AndroidIntent const&) const = default;
};

// Thrown by the Android bridge calls when the host activity or its package manager cannot be
// reached. Callers that treat the bridge as best effort catch it; nothing else throws it.
struct AndroidBridgeError : std::runtime_error {
    using std::runtime_error::runtime_error;
};

// An address handed to the system by open_url(), to ask later how opening it went. 0 is none.
struct OpenRequest {
    unsigned long long id { 0 };
    explicit operator bool() const { return id != 0; }
    bool operator==(OpenRequest const&) const = default;
};

// How opening an address went: still under way (the system's opener is running), handed to an
// app, or not opened at all (refused, no opener, or the opener reported a failure).
enum class OpenResult { Pending, Opened, Failed };

// What the app asks of the operating system. Every call returns at once; failures are the
// implementation's to log. Opening an address reports its outcome later through open_result(), so
// that the app can tell the user when a page could not be opened.
class SystemServices {
public:
    virtual ~SystemServices() = default;

    // Opens a web page, a store page or a social app's page. Implementations open only addresses
    // whose scheme they accept and log a refusal for anything else (the request then reads Failed).
    virtual OpenRequest open_url(std::string_view address) = 0;
    // The outcome of `request` so far. Asking never waits; a finished request keeps its outcome,
    // and a request this object never made reads Failed.
    virtual OpenResult open_result(OpenRequest request) = 0;
    virtual void set_clipboard(std::string_view text) = 0;
    // The text on the system's clipboard, "" when it holds none (or no text).
    virtual std::string clipboard_text() = 0;
    virtual Platform platform() const = 0;
    // Whether some app here opens addresses of `scheme` (lowercase, without the colon): web pages
    // always, a social app's own scheme only where that app (or another handler) is installed. A
    // caller asks before it opens an app scheme that would otherwise do nothing.
    virtual bool has_handler_for(std::string_view scheme) = 0;

    // The Android bridge. On other platforms the look-up finds nothing and starting does nothing.
    // Throws AndroidBridgeError when the host activity cannot be reached.
    virtual bool android_launch_intent_exists(std::string_view package) = 0;
    virtual AndroidIntent android_create_chooser(AndroidIntent const& target, std::string_view title) = 0;
    virtual void android_start_activity(AndroidIntent const& intent) = 0;
};

// Form-style escaping of a text for a query value: UTF-8 bytes, space as "+", reserved and
// non-printable bytes as lowercase "%xx", everything else as itself.
std::string url_escape(std::string_view text);

}
