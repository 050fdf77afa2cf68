/*
 * Carries out requests to the operating system: opening addresses, looking up scheme handlers and
 * using the clipboard. Each open request gets an id from one counter. An outcome known at once
 * goes straight into m_finished; a started Linux opener waits in m_running until reap_openers()
 * collects its exit status and moves the request over. open_result() reads both, so callers can
 * poll without blocking, whereas has_handler_for() may wait for a child process to end.
 */
#include "backend/sdl/services/SystemServicesSdl.h"

#include "runtime/log/Log.h"

#include <SDL.h>

#include <array>
#include <cctype>
#include <string>

#ifdef __linux__
#    include <fcntl.h>
#    include <signal.h>
#    include <spawn.h>
#    include <sys/wait.h>
#    include <unistd.h>

extern char** environ;
#endif

namespace backend {

namespace {

std::string lower(std::string_view s)
{
    std::string out(s);
    // The cast to unsigned char is required: tolower is undefined for the negative values a plain
    // char can hold.
    for (auto& c : out)
        c = static_cast<char>(std::tolower(static_cast<unsigned char>(c)));
    return out;
}

#ifdef __linux__
// The first line xdg-mime prints for `xdg-mime query default x-scheme-handler/<scheme>`: the
// desktop file of the default handler, or "" when there is none or xdg-mime cannot run. The
// arguments go to the program directly (no shell), and the scheme has been checked by the caller.
std::string query_default_handler(std::string const& scheme)
{
    int pipe_fds[2];
    // Close-on-exec keeps the child from holding the pipe's original ends; the copy that dup2
    // makes on its stdout lacks the flag and survives the exec.
    if (pipe2(pipe_fds, O_CLOEXEC) != 0)
        return {};
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_adddup2(&actions, pipe_fds[1], STDOUT_FILENO);
    posix_spawn_file_actions_addopen(&actions, STDERR_FILENO, "/dev/null", O_WRONLY, 0);
    std::string mime = "x-scheme-handler/" + scheme;
    char program[] = "xdg-mime";
    char query[] = "query";
    char which[] = "default";
    char* argv[] = { program, query, which, mime.data(), nullptr };
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, program, &actions, nullptr, argv, environ);
    posix_spawn_file_actions_destroy(&actions);
    // Our write end must be closed before reading, or read() would never report the end of the
    // output.
    close(pipe_fds[1]);
    std::string out;
    if (spawned == 0) {
        char buffer[256];
        ssize_t n = 0;
        // Asks for no more once 4096 bytes have arrived, which bounds the memory a talkative child
        // can take.
        while (out.size() < 4096 && (n = read(pipe_fds[0], buffer, sizeof buffer)) > 0)
            out.append(buffer, static_cast<std::size_t>(n));
    }
    // Closed before the wait below: a child still writing then gets an error instead of blocking
    // on a full pipe while we wait for it.
    close(pipe_fds[0]);
    if (spawned != 0)
        return {};
    int status = 0;
    // Blocks until the child has exited, and also reaps it.
    waitpid(pid, &status, 0);
    if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
        return {};
    // With no newline, find() gives npos and substr keeps the whole text; empty output stays
    // empty, which the caller reads as no handler.
    out = out.substr(0, out.find('\n'));
    return out;
}

// Starts the opener with the address as its one argument (no shell), stdin and stdout on
// /dev/null; its messages go to our stderr. The child starts with default signal handling, so
// what this process ignores (SIGXFSZ) does not carry over. Returns 0 when it could not start.
pid_t spawn_opener(char const* program, std::string const& address)
{
    posix_spawn_file_actions_t actions;
    posix_spawn_file_actions_init(&actions);
    posix_spawn_file_actions_addopen(&actions, STDIN_FILENO, "/dev/null", O_RDONLY, 0);
    posix_spawn_file_actions_addopen(&actions, STDOUT_FILENO, "/dev/null", O_WRONLY, 0);
    posix_spawnattr_t attributes;
    posix_spawnattr_init(&attributes);
    sigset_t defaults;
    sigemptyset(&defaults);
    // An ignored signal stays ignored across exec, unlike a handled one, so these have to be reset
    // by name.
    sigaddset(&defaults, SIGXFSZ);
    sigaddset(&defaults, SIGPIPE);
    sigset_t none;
    sigemptyset(&none);
    posix_spawnattr_setsigdefault(&attributes, &defaults);
    // The empty mask unblocks whatever the calling thread has blocked, which the child would
    // otherwise inherit.
    posix_spawnattr_setsigmask(&attributes, &none);
    // The default set and the mask take effect only when their flags are set here.
    posix_spawnattr_setflags(&attributes, POSIX_SPAWN_SETSIGDEF | POSIX_SPAWN_SETSIGMASK);
    // argv wants writable strings, so both are copied; the copies have to live until posix_spawnp
    // returns.
    std::string name = program;
    std::string argument = address;
    char* argv[] = { name.data(), argument.data(), nullptr };
    pid_t pid = 0;
    int spawned = posix_spawnp(&pid, program, &actions, &attributes, argv, environ);
    posix_spawnattr_destroy(&attributes);
    posix_spawn_file_actions_destroy(&actions);
    return spawned == 0 ? pid : 0;
}
#endif

}

SystemServicesSdl::SystemServicesSdl()
    : m_platform(platform_named(SDL_GetPlatform()))
{
}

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
    // The second test refuses an address that stops at its colon: in "https:" the colon is at 5
    // and the size is 6.
    if (colon == std::string_view::npos || colon + 1 >= address.size())
        return false;
    // Only what the app builds itself: web pages over https, the store's and the social app's own
    // schemes.
    static constexpr std::array<std::string_view, 3> kSchemes { "https", "market", "fb" };
    std::string scheme = lower(address.substr(0, colon));
    for (auto s : kSchemes) {
        if (scheme == s)
            return true;
    }
    return false;
}

bool SystemServicesSdl::is_scheme_name(std::string_view scheme)
{
    // Rejects the empty name before looking at its first character; "x-app" passes, "1app" does
    // not.
    if (scheme.empty() || scheme.size() > 64 || !std::isalpha(static_cast<unsigned char>(scheme[0])))
        return false;
    for (char c : scheme) {
        if (!std::isalnum(static_cast<unsigned char>(c)) && c != '+' && c != '-' && c != '.')
            return false;
    }
    return true;
}

bool SystemServicesSdl::has_handler_for(std::string_view scheme)
{
    std::string name = lower(scheme);
    if (name == "http" || name == "https")
        return true;
    // Comes before the name check, so on a phone even a malformed scheme gets true.
    if (m_platform != rt::Platform::Desktop)
        return true;
    // The name becomes part of an argument to xdg-mime, so anything but a plain scheme name stops
    // here.
    if (!is_scheme_name(name))
        return false;
#ifdef __linux__
    return !query_default_handler(name).empty();
#else
    return false;
#endif
}

// Gives an outcome that is already known its own id, so callers handle it just like a pending one.
// Entries stay in m_finished, so open_result() can be asked repeatedly.
rt::OpenRequest SystemServicesSdl::finish(rt::OpenResult result)
{
    rt::OpenRequest request { m_next_request++ };
    m_finished[request.id] = result;
    return request;
}

rt::OpenRequest SystemServicesSdl::open_url(std::string_view address)
{
    std::string text(address);
    if (!accepts(address)) {
        rt::Log::warning("refused to open \"" + text + "\": only https, market and fb addresses are opened");
        return finish(rt::OpenResult::Failed);
    }
#ifdef __linux__
    pid_t pid = spawn_opener(m_opener.c_str(), text);
    if (pid == 0) {
        rt::Log::warning("could not open \"" + text + "\": " + m_opener + " could not be started");
        return finish(rt::OpenResult::Failed);
    }
    // The id is taken only after the opener has started; the failure paths above draw theirs in
    // finish().
    rt::OpenRequest request { m_next_request++ };
    m_running.push_back({ request.id, pid, std::move(text) });
    return request;
#else
    if (SDL_OpenURL(text.c_str()) != 0) {
        rt::Log::warning("could not open \"" + text + "\" (" + SDL_GetError() + "); nothing was opened");
        return finish(rt::OpenResult::Failed);
    }
    return finish(rt::OpenResult::Opened);
#endif
}

void SystemServicesSdl::reap_openers()
{
#ifdef __linux__
    // The predicate does the work as well as choosing: it polls each opener once, records its
    // result and returns true to drop the entry.
    std::erase_if(m_running, [this](Running const& r) {
        int status = 0;
        pid_t done = waitpid(r.pid, &status, WNOHANG);
        // With WNOHANG, 0 means the child is still running, so it stays for the next call.
        if (done == 0)
            return false;
        // The pid is compared first because status means something only when waitpid returned this
        // child; an error (-1) counts as Failed.
        bool opened = done == r.pid && WIFEXITED(status) && WEXITSTATUS(status) == 0;
        if (!opened) {
            std::string how = done != r.pid   ? std::string("its exit could not be read")
                : WIFEXITED(status)           ? "it exited with status " + std::to_string(WEXITSTATUS(status))
                : WIFSIGNALED(status)         ? "it was ended by signal " + std::to_string(WTERMSIG(status))
                                              : std::string("it ended abnormally");
            rt::Log::warning("could not open \"" + r.address + "\": " + m_opener + " failed (" + how + ")");
        }
        m_finished[r.request] = opened ? rt::OpenResult::Opened : rt::OpenResult::Failed;
        return true;
    });
#endif
}

rt::OpenResult SystemServicesSdl::open_result(rt::OpenRequest request)
{
    // Reaping first means an opener that has just ended is reported with its outcome rather than
    // as Pending.
    reap_openers();
    if (auto it = m_finished.find(request.id); it != m_finished.end())
        return it->second;
    for (auto const& r : m_running) {
        if (r.request == request.id)
            return rt::OpenResult::Pending;
    }
    // An id found in neither place was not given out here; Failed keeps a caller from polling it
    // forever.
    return rt::OpenResult::Failed;
}

void SystemServicesSdl::set_clipboard(std::string_view text)
{
    // SDL needs a terminating null, which a string_view does not promise.
    std::string copy(text);
    if (SDL_SetClipboardText(copy.c_str()) != 0)
        rt::Log::warning(std::string("could not put the text on the clipboard (") + SDL_GetError() + "); the clipboard is unchanged");
}

// ---- Clipboard read (text fields' paste) ----
std::string SystemServicesSdl::clipboard_text()
{
    // SDL returns "" (never null) when the clipboard holds no text; the copy is the caller's to free.
    char* text = SDL_GetClipboardText();
    if (!text)
        return {};
    std::string copy(text);
    SDL_free(text);
    return copy;
}
// ---- end of clipboard read ----

bool SystemServicesSdl::android_launch_intent_exists(std::string_view package)
{
    // FIXME: on Android, ask the package manager through JNI; until then no app is ever found.
    rt::Log::info("no Android package manager here; \"" + std::string(package) + "\" counts as not installed");
    return false;
}

// Does by hand what Android's Intent.createChooser does: the real intent is nested inside a
// CHOOSER intent that carries the title.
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
