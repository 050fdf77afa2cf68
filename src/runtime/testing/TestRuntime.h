#pragma once

#include "platform/text/TextBoundariesIcu.h"
#include "platform/text/TextCaseIcu.h"
#include "runtime/Runtime.h"
#include "runtime/log/Log.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/RecordingAudioSource.h"
#include "runtime/testing/RecordingSystemServices.h"

#include <memory>
#include <string>

namespace rt {

// A runtime for tests: recording services, the platform's text rules (ICU's, as the program has
// them), a virtual clock that advances exactly one frame at the
// target frame rate per frame, and pointer input injected at screen positions (pixels, origin at
// the bottom left, y up). Log lines are captured.
//
// The store is the test's when it passes one, so the test can read it whole afterwards, wrap it to
// watch the writes, or start another runtime on what this one left, as after a restart of the app;
// it must outlive the runtime. Without one, the runtime has an empty in-memory store of its own.
class TestRuntime {
public:
    // The language of upper case in tests.
    static constexpr char kLanguage[] = "en_US";

    explicit TestRuntime(int screen_width = 1280, int screen_height = 720);
    explicit TestRuntime(PrefStore&, int screen_width = 1280, int screen_height = 720);
    ~TestRuntime();

    Runtime& runtime() { return *m_runtime; }
    PrefStore& prefs() { return m_prefs; }
    RecordingSystemServices& system() { return m_system; }
    RecordingAudioSource& audio() { return m_audio; }
    TextCaseIcu const& text_case() const { return m_text_case; }
    LogCapture& log() { return m_log; }
    Clock& clock() { return m_runtime->clock(); }

    // The current scene; an empty live scene named "test" is created when none is loaded.
    Scene& scene();
    // Registers a builder under `name` and loads it now.
    Scene& load(std::string const& name, SceneRegistry::Builder);

    // Runs one frame at the current virtual time, then moves the time on by one frame.
    void frame();
    void run_frames(int n);
    // Runs frames until `seconds` of virtual time have passed.
    void run_for(double seconds);
    // Runs frames until the virtual time has reached `time`, counted from the first frame.
    void run_until(double time);
    double now() const { return m_time; }

    void pointer_down(Vec2 screen);
    void pointer_move(Vec2 screen);
    void pointer_up(Vec2 screen);
    // Down, one frame, up, one frame.
    void tap(Vec2 screen);
    // Down, a move every frame along the line, up at the end; then one more frame.
    void swipe(Vec2 from, Vec2 to, double seconds = 0.15);
    void set_escape_held(bool held);

private:
    // `given` is the test's store, or null for a store of the runtime's own.
    TestRuntime(PrefStore* given, int screen_width, int screen_height);

    std::unique_ptr<PrefStoreMemory> m_own_prefs;
    PrefStore& m_prefs;
    RecordingSystemServices m_system;
    RecordingAudioSource m_audio;
    // A fixed language, so that tests do not follow the locale of the machine they run on.
    TextCaseIcu m_text_case { kLanguage };
    TextBoundariesIcu m_text_boundaries;
    LogCapture m_log;
    std::unique_ptr<Runtime> m_runtime;
    double m_time { 0 };
};

}
