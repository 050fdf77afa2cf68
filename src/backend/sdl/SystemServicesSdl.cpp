/*
 * Passes platform requests on to SDL: naming the platform, opening an address and filling the
 * clipboard. The platform is worked out in the constructor, and an address must get through
 * accepts() before SDL sees it. SDL failures end as a log warning, so callers have no result to
 * check.
 */
#include "backend/sdl/SystemServicesSdl.h"

#include "runtime/log/Log.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <string>

namespace backend {

namespace {

std::string lower(std::string_view s)
{
    std::string out(s);
    // tolower needs a value that fits an unsigned char; a byte of a UTF-8 character is negative
    // where char is signed, hence the cast.
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

}

SystemServicesSdl::SystemServicesSdl()
    : m_platform(platform_named(SDL_GetPlatform()))
{
}

// Names are matched exactly; any other, such as "Linux", counts as Desktop.
rt::Platform SystemServicesSdl::platform_named(std::string_view sdl_platform)
{
    if (sdl_platform == "Android")
        return rt::Platform::Android;
    if (sdl_platform == "iOS")
        return rt::Platform::IPhone;
    return rt::Platform::Desktop;
}

bool SystemServicesSdl::accepts(std::string_view address)
{
    auto colon = address.find(':');
    // Something must follow the colon: "http:" has its colon at 4 and size 5, so it is refused.
    if (colon == std::string_view::npos || colon + 1 >= address.size())
        return false;
    static constexpr std::array<std::string_view, 4> kSchemes { "http", "https", "market", "fb" };
    std::string scheme = lower(address.substr(0, colon));
    for (auto s : kSchemes) {
        if (scheme == s)
            return true;
    }
    return false;
}

void SystemServicesSdl::open_url(std::string_view address)
{
    std::string text(address);
    if (!accepts(address)) {
        rt::Log::warning("refused to open \"" + text + "\": only http, https, market and fb addresses are opened");
        return;
    }
    if (SDL_OpenURL(text.c_str()) != 0)
        rt::Log::warning("could not open \"" + text + "\" (" + SDL_GetError() + "); nothing was opened");
}

void SystemServicesSdl::set_clipboard(std::string_view text)
{
    // The copy adds the terminator SDL relies on, which a string_view does not promise.
    std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0)
        rt::Log::warning(std::string("could not put the text on the clipboard (") + SDL_GetError() + "); the clipboard is unchanged");
}

bool SystemServicesSdl::android_launch_intent_exists(std::string_view package)
{
    // FIXME: on Android, ask the package manager through JNI; until then no app is ever found.
    rt::Log::info("no Android package manager here; \"" + std::string(package) + "\" counts as not installed");
    return false;
}

rt::AndroidIntent SystemServicesSdl::android_create_chooser(rt::AndroidIntent const& target, std::string_view title)
{
    rt::AndroidIntent chooser;
    chooser.action = "android.intent.action.CHOOSER";
    chooser.chooser_title = std::string(title);
    chooser.chooser_target = { target };
    return chooser;
}

void SystemServicesSdl::android_start_activity(rt::AndroidIntent const& intent)
{
    // FIXME: on Android, start the activity through JNI.
    rt::Log::info("no Android activity to start \"" + intent.action + "\" with; nothing was started");
}

}
