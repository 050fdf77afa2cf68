#pragma once

#include "backend/sdl/services/AudioSourceSdl.h"
#include "backend/sdl/services/CommitTrace.h"
#include "backend/sdl/services/SystemServicesSdl.h"
#include "runtime/Runtime.h"

#include <filesystem>
#include <memory>

namespace rt {
class PrefStore;
class TextCaseIcu;
}

namespace backend {

struct Options;

// What the runtime's services stand for in this program: the store (the file --store names, or the
// user's own; in memory when there is no per-user folder), the operating system through SDL, sound
// through SDL's audio (silent headless) and case mapping in the user's language. Opened once the
// output is, so that a start that cannot show anything leaves no store behind.
class SdlServices {
public:
    explicit SdlServices(Options const&);
    ~SdlServices();
    SdlServices(SdlServices const&) = delete;
    SdlServices& operator=(SdlServices const&) = delete;

    rt::Runtime::Services services();
    SystemServicesSdl& system() { return *m_system; }
    AudioSourceSdl& audio() { return *m_audio; }
    // Ends the store's saving: false when changes it could not save are lost (the log says so).
    bool close_store();

    // The store's file: --store, or the user's store under the app's id (an older version's store
    // moves there); empty when there is no per-user folder.
    static std::filesystem::path store_path(Options const&);

private:
    // Declared before the store: a store that goes may still commit a last step and tell it.
    std::unique_ptr<CommitTrace> m_commit_trace;
    std::unique_ptr<rt::PrefStore> m_store;
    std::unique_ptr<SystemServicesSdl> m_system;
    std::unique_ptr<AudioSourceSdl> m_audio;
    std::unique_ptr<rt::TextCaseIcu> m_text_case;
};

}
