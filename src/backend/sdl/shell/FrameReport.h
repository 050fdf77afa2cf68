#pragma once

#include <algorithm>
#include <csignal>
#include <cstdio>

namespace backend {

// Counts a run's frames for the whole-process benchmark (bench/process/measure): once install()
// has run, SIGUSR1 asks for one line on stdout,
//   "frames: TICKS ticks, DRAWN drawn, LONGEST ms longest"
// printed by the frame loop at its next frame, so a measurement can read the frame counts at the
// same moment as the process's CPU time. LONGEST is the longest frame after the first (the first
// is start-up, which the benchmark measures on its own): from the frame's start to its present.
// Header-only so that the bare loop reports the same way.
class FrameReport {
public:
    static void install() { std::signal(SIGUSR1, [](int) { s_requested = 1; }); }

    void count(bool drawn, double frame_ms)
    {
        if (m_ticks++ > 0)
            m_longest_ms = std::max(m_longest_ms, frame_ms);
        if (drawn)
            ++m_drawn;
        if (s_requested) {
            s_requested = 0;
            std::printf("frames: %lu ticks, %lu drawn, %.1f ms longest\n", m_ticks, m_drawn, m_longest_ms);
            std::fflush(stdout);
        }
    }

private:
    inline static volatile std::sig_atomic_t s_requested = 0;
    unsigned long m_ticks { 0 };
    unsigned long m_drawn { 0 };
    double m_longest_ms { 0 };
};

}
