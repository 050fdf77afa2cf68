#pragma once

namespace rt {

// Time as the app sees it. The back end hands the runtime the time once per frame; the runtime
// never reads a wall clock. The target frame rate and the display's never-sleep setting are
// requests that the back end honours. (The screen size is the runtime's: Runtime::set_screen_size.)
class Clock {
public:
    static constexpr int kDefaultFrameRate = 30;

    // Seconds since the app started, as a 32-bit float taken once per frame.
    float time() const { return m_time; }
    float delta_time() const { return m_delta; }
    unsigned long frame_count() const { return m_frames; }

    int target_frame_rate() const { return m_target_frame_rate; }
    void set_target_frame_rate(int fps) { m_target_frame_rate = fps; }
    bool never_sleep() const { return m_never_sleep; }
    void set_never_sleep(bool on) { m_never_sleep = on; }

    // Called by the runtime at the start of a frame.
    void advance_to(double seconds)
    {
        float now = static_cast<float>(seconds);
        m_delta = m_frames == 0 ? 0.0f : now - m_time;
        if (m_delta < 0)
            m_delta = 0;
        m_time = now;
        ++m_frames;
    }

private:
    float m_time { 0 };
    float m_delta { 0 };
    unsigned long m_frames { 0 };
    int m_target_frame_rate { kDefaultFrameRate };
    bool m_never_sleep { false };
};

}
