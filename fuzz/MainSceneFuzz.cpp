// Any bytes as a stream of pointer events, key presses, waits, step requests and restarts through
// the real main scene on a virtual clock. After every frame the flip-card sides of boards 1 and 2
// must be at rest in a state that a whole number of steps produces:
// - each flip counter is in 0..214 (score -15..199) and each label count in -15..99;
// - the stored counter and marker rebuild the live counter: after an up step the store holds
//   "s" and counter - 1, after a down step the down marker and counter + 1, except a refused down
//   step at the bottom, which leaves 0 and the down marker with the counter at 0;
// - a restart on the same store brings every counter back where it was;
// and no exception may leave a frame.
//
// Three bytes make one event: what (low 3 bits) with a parameter (high 5 bits), then x and y
// spread over the screen. An input covers at most k_virtual_seconds of app time, which keeps a run
// short enough for the fuzzer to try many.

#include "FuzzCheck.h"

#include "content/Scenes.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "core/Names.h"
#include "platform/text/TextBoundariesIcu.h"
#include "platform/text/TextCaseIcu.h"
#include "runtime/Runtime.h"
#include "runtime/log/Log.h"
#include "runtime/store/PrefStoreMemory.h"
#include "runtime/testing/RecordingAudioSource.h"
#include "runtime/testing/RecordingSystemServices.h"

#include <algorithm>
#include <array>
#include <cstddef>
#include <cstdint>
#include <exception>
#include <memory>
#include <string>

namespace {

constexpr int k_width = 1280;
constexpr int k_height = 720;
constexpr std::int32_t k_top_counter = 214;
constexpr std::int32_t k_label_top = 99;
constexpr std::int32_t k_label_bottom = -15;
// Long enough to reach the frame-rate governor's idle time (9 to 11 s after the last finger-down).
constexpr double k_virtual_seconds = 12;

// The steps that the gesture dispatcher requests by name, with its delays: side steps 0.1 s after
// the gesture (board 1's blue down step 0.01 s), centre steps at once. The input requests them
// too, so that every step is reached whichever board shows and whatever the pointer stream does.
struct Request {
    char const* method;
    float delay;
};
constexpr std::array k_requests {
    Request { calls::B1BlueScoreTextClick, 0.1f },
    Request { calls::B1BlueScoreTextClickDown, 0.01f },
    Request { calls::B1RedScoreTextClick, 0.1f },
    Request { calls::B1RedScoreTextClickDown, 0.1f },
    Request { calls::BlueScoreTextClick, 0.1f },
    Request { calls::BlueScoreTextClickDown, 0.1f },
    Request { calls::RedScoreTextClick, 0.1f },
    Request { calls::RedScoreTextClickDown, 0.1f },
    Request { calls::ScoreBoard2CenterClick, 0.0f },
    Request { calls::ScoreBoard2CenterClickDown, 0.0f },
};

// One side of a flip-card board: the live counter, its stored counter and marker, its label count.
struct Side {
    char const* name;
    std::int32_t GameController::*counter;
    char const* stored_counter;
    char const* marker;
    char const* label_count;
};
constexpr std::array k_sides {
    Side { "board 1 blue", &GameController::BlueAnimCounter, keys::BlueAnimCounter, keys::lastDown, keys::B1BlueScoreText },
    Side { "board 1 red", &GameController::RedAnimCounter, keys::RedAnimCounter, keys::lastDownRed, keys::B1RedScoreText },
    Side { "board 2 blue", &GameController::SB2BlueAnimCounter, keys::SB2BlueAnimCounter, keys::SB2lastDown, keys::BlueScoreText },
    Side { "board 2 red", &GameController::SB2RedAnimCounter, keys::SB2RedAnimCounter, keys::SB2lastDownRed, keys::RedScoreText },
};
using Counters = std::array<std::int32_t, k_sides.size()>;

// One run of the app on a store that outlives it, started straight on the main scene.
class Session {
public:
    explicit Session(rt::PrefStore& store)
        : m_runtime(std::make_unique<rt::Runtime>(rt::Runtime::Services { store, m_system, m_audio, m_text_case, m_text_boundaries }))
    {
        m_runtime->set_screen_size(k_width, k_height);
        content::register_scenes(m_runtime->scenes());
        m_runtime->load_scene_now(scenes::myscene);
    }

    rt::Runtime& runtime() { return *m_runtime; }

    void frame()
    {
        try {
            m_runtime->tick(m_time);
        } catch (std::exception const& e) {
            FUZZ_CHECK(false, "an exception left the frame at %.3f s: %s", m_time, e.what());
        } catch (...) {
            FUZZ_CHECK(false, "an exception left the frame at %.3f s", m_time);
        }
        m_time += 1.0 / std::max(1, m_runtime->clock().target_frame_rate());
    }
    double now() const { return m_time; }

private:
    rt::RecordingSystemServices m_system;
    rt::RecordingAudioSource m_audio;
    rt::TextCaseIcu m_text_case { "en_US" };
    rt::TextBoundariesIcu m_text_boundaries;
    std::unique_ptr<rt::Runtime> m_runtime;
    double m_time { 0 };
};

GameController& controller()
{
    auto* gc = GameController::instance.try_get();
    FUZZ_CHECK(gc != nullptr, "the main scene has no GameController");
    return *gc;
}

Counters counters()
{
    Counters out {};
    for (std::size_t i = 0; i < k_sides.size(); ++i)
        out[i] = controller().*k_sides[i].counter;
    return out;
}

void check_sides(rt::PrefStore& store, double now)
{
    auto& gc = controller();
    for (auto const& side : k_sides) {
        std::int32_t c = gc.*side.counter;
        FUZZ_CHECK(c >= 0 && c <= k_top_counter, "%s at %.3f s: counter %d", side.name, now, c);
        std::int32_t stored = store.get_int(side.stored_counter);
        std::string marker = store.get_string(side.marker);
        bool consistent = marker == stored::MarkerUp ? stored == c - 1 : stored == c + 1 || (stored == 0 && c == 0);
        FUZZ_CHECK(consistent, "%s at %.3f s: counter %d, stored %d with marker \"%s\"", side.name, now, c, stored, marker.c_str());
        std::int32_t label = store.get_int(side.label_count);
        FUZZ_CHECK(label >= k_label_bottom && label <= k_label_top, "%s at %.3f s: label count %d", side.name, now, label);
    }
}

class Driver {
public:
    Driver()
        : m_session(std::make_unique<Session>(m_store))
    {
        frame();
    }

    void frame()
    {
        m_session->frame();
        check_sides(m_store, m_session->now());
    }
    void frames(int n)
    {
        for (int i = 0; i < n; ++i)
            frame();
    }
    void run_for(double seconds)
    {
        double end = m_session->now() + seconds;
        while (m_session->now() < end - 1e-9)
            frame();
    }

    rt::Input& input() { return m_session->runtime().input(); }
    bool quit() { return m_session->runtime().quit_requested(); }
    // App time over all sessions of this input.
    double elapsed() const { return m_earlier_sessions + m_session->now(); }

    void request(Request const& r) { controller().invoke(r.method, r.delay); }

    // Steps requested but not yet run are lost with the session, as they are when the app is killed.
    void restart()
    {
        Counters before = counters();
        m_earlier_sessions += m_session->now();
        m_session.reset();
        m_session = std::make_unique<Session>(m_store);
        frame();
        Counters after = counters();
        for (std::size_t i = 0; i < k_sides.size(); ++i)
            FUZZ_CHECK(after[i] == before[i], "%s: counter %d before a restart, %d after", k_sides[i].name, before[i], after[i]);
    }

private:
    rt::PrefStoreMemory m_store;
    std::unique_ptr<Session> m_session;
    double m_earlier_sessions { 0 };
};

rt::Vec2 position(std::uint8_t x, std::uint8_t y)
{
    return { static_cast<float>(x) * (k_width - 1) / 255.0f, static_cast<float>(y) * (k_height - 1) / 255.0f };
}

void swipe(Driver& d, rt::Vec2 from, int direction, float distance)
{
    static constexpr std::array<rt::Vec2, 4> directions { { { 0, -1 }, { 0, 1 }, { -1, 0 }, { 1, 0 } } };
    rt::Vec2 to = from + directions[static_cast<std::size_t>(direction)] * distance;
    constexpr int moves = 8;
    d.input().queue_pointer_down(from);
    d.frame();
    for (int i = 1; i < moves; ++i) {
        d.input().queue_pointer_move(from + (to - from) * (static_cast<float>(i) / moves));
        d.frame();
    }
    d.input().queue_pointer_up(to);
    d.frame();
}

}

extern "C" int LLVMFuzzerTestOneInput(std::uint8_t const* data, std::size_t size)
{
    rt::LogCapture log;
    Driver d;
    for (std::size_t at = 0; at + 3 <= size && !d.quit() && d.elapsed() < k_virtual_seconds; at += 3) {
        int what = data[at] & 7;
        int parameter = data[at] >> 3;
        rt::Vec2 p = position(data[at + 1], data[at + 2]);
        switch (what) {
        case 0:
            d.input().queue_pointer_down(p);
            d.frame();
            d.input().queue_pointer_up(p);
            d.frame();
            break;
        case 1:
            d.input().queue_pointer_down(p);
            d.frame();
            break;
        case 2:
            d.input().queue_pointer_move(p);
            d.frame();
            break;
        case 3:
            d.input().queue_pointer_up(p);
            d.frame();
            break;
        case 4:
            swipe(d, p, parameter & 3, 20.0f + static_cast<float>(parameter >> 2) * 30.0f);
            break;
        case 5:
            d.run_for((parameter + 1) * 0.1);
            break;
        case 6:
            d.request(k_requests[static_cast<std::size_t>(parameter) % k_requests.size()]);
            d.frame();
            break;
        default:
            if (parameter % 4 == 0) {
                d.input().set_escape_held(true);
                d.frame();
                d.input().set_escape_held(false);
                d.frame();
            } else if (parameter % 4 == 1) {
                d.restart();
            } else {
                d.frames(parameter);
            }
            break;
        }
    }
    if (!d.quit()) {
        // Steps still waiting land, then the state they leave must survive a restart.
        d.run_for(0.5);
        d.restart();
    }
    return 0;
}
