#pragma once

#include "runtime/testing/TestRuntime.h"

namespace e2e {

// One run of the app as the program starts it, on a test runtime: the app's scenes registered, the
// splash scene loaded, and scenes built a step a frame as the program builds them. The store is the test's and outlives the session, so a test can read it
// whole or start the app again on what the last run left.
class AppSession {
public:
    explicit AppSession(rt::PrefStore&, int screen_width = 1280, int screen_height = 720);

    rt::TestRuntime& t() { return m_runtime; }
    rt::Scene& scene() { return *m_runtime.runtime().scene(); }
    rt::LogCapture const& log() { return m_runtime.log(); }

    void frame() { m_runtime.frame(); }
    // Runs frames until `seconds` of virtual time have passed since the start.
    void run_until(double seconds) { m_runtime.run_until(seconds); }

private:
    rt::TestRuntime m_runtime;
};

}
