#include "backend/sdl/shell/SdlServices.h"

#include "backend/sdl/services/AppIdentity.h"
#include "backend/sdl/shell/Options.h"
#include "backend/sdl/services/XdgDirs.h"
#if !defined(__EMSCRIPTEN__)
#include "platform/store/PrefStoreSqlite.h"
#endif
#include "platform/text/TextBoundariesIcu.h"
#include "platform/text/TextCaseIcu.h"
#include "runtime/log/Log.h"
#include "runtime/store/PrefStoreMemory.h"

#include <SDL.h>

#include <cstdio>
#include <string>

namespace backend {

namespace {

#ifndef __linux__
// SDL_GetPrefPath's folder names off Linux. Changing them would strand every user's store.
constexpr char const* kPrefOrg = "Scoreboard";
constexpr char const* kPrefApp = "Scoreboard";
#endif

// Where the characters of a text begin: ICU's rules, which keep no state of their own.
rt::TextBoundariesIcu const kTextBoundaries;

// The user's first preferred language as the platform reports it ("tr_TR"), or "" for ICU's
// default locale, which follows the process locale.
std::string user_language()
{
    std::string id;
    if (SDL_Locale* locales = SDL_GetPreferredLocales()) {
        if (locales[0].language) {
            id = locales[0].language;
            if (locales[0].country)
                id += std::string("_") + locales[0].country;
        }
        SDL_free(locales);
    }
    return id;
}

}

std::filesystem::path SdlServices::store_path(Options const& options)
{
    if (options.store_path)
        return *options.store_path;
#ifdef __linux__
    // Under the app id, as the config and cache folders are (an older version's store moves).
    return user_store_path(identity::kAppId);
#else
    char* folder = SDL_GetPrefPath(kPrefOrg, kPrefApp);
    if (!folder)
        return {};
    std::filesystem::path path = std::filesystem::path(folder) / "prefs.sqlite";
    SDL_free(folder);
    return path;
#endif
}

SdlServices::SdlServices(Options const& options)
{
#if defined(__EMSCRIPTEN__)
    // The browser build keeps the store in memory: its files live no longer than the page.
    m_store = std::make_unique<rt::PrefStoreMemory>();
#else
    std::filesystem::path path = store_path(options);
    if (path.empty()) {
        rt::Log::warning(std::string("no per-user folder for the store (") + SDL_GetError() + "); keeping settings in memory for this run");
        m_store = std::make_unique<rt::PrefStoreMemory>();
    } else {
        m_store = rt::PrefStoreSqlite::open(path);
    }
#endif
    if (options.trace_commits) {
        m_commit_trace = std::make_unique<CommitTrace>(stdout);
        m_store->set_commit_observer(m_commit_trace.get());
    }
    m_system = std::make_unique<SystemServicesSdl>();
    m_audio = std::make_unique<AudioSourceSdl>(options.headless ? AudioSourceSdl::Output::Silent : AudioSourceSdl::Output::Device);
    m_text_case = std::make_unique<rt::TextCaseIcu>(user_language());
}

SdlServices::~SdlServices()
{
    m_audio.reset();
    m_text_case.reset();
    m_system.reset();
    m_store.reset();
}

rt::Runtime::Services SdlServices::services() { return { *m_store, *m_system, *m_audio, *m_text_case, kTextBoundaries }; }

bool SdlServices::close_store() { return !m_store || m_store->close(); }

}
