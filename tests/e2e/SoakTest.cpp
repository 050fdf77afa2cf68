// A long random stream of pointer events through the real main scene on a virtual clock, on a
// store file: presses, moves and releases anywhere on the screen (the boards' halves, the gear,
// the settings panel and its chooser, resets, colours and dialogs once they are open), taps and
// swipes near the last press, and waits. Every few hundred events, and around each restart of
// the app on what the store holds, the state must be one that whole steps leave:
// - every flip counter within 0..214 and rebuilt by its stored counter and marker, every label
//   count within its bounds, board 2's centre not below 0;
// - boards 3 and 4 within 0..199, each label showing what the store holds;
// - board 5's totals within 0..199, the same in memory as in the store, with stored digits that
//   are the digits of the total (or missing, after a reset);
// - a restart shows the same scores;
// and no exception leaves a frame (under the asan preset, no sanitizer report either).
//
// Soak.TwentyThousandRandomPointerEvents runs in the suite. The million-event soak is disabled
// by default (it takes minutes); run it with
//   build/asan/tests/content_tests --gtest_also_run_disabled_tests --gtest_filter='Soak.*Million*'
// SCOREBOARD_SOAK_SEED=N picks another stream, SCOREBOARD_SOAK_EVENTS=N another length.

#include "content/Scenes.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "core/MatchSeam.h"
#include "core/Names.h"
#include "platform/store/PrefStoreSqlite.h"
#include "runtime/Runtime.h"
#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"
#include "runtime/ui/Text.h"

#include <gtest/gtest.h>

#include <unistd.h>

#include <array>
#include <chrono>
#include <cstdint>
#include <cstdio>
#include <cstdlib>
#include <exception>
#include <filesystem>
#include <memory>
#include <random>
#include <stdexcept>
#include <string>
#include <vector>

namespace {

namespace fs = std::filesystem;

constexpr int kWidth = 1280;
constexpr int kHeight = 720;
constexpr long kCheckEvery = 250;
constexpr long kShowBoardEvery = 1000;
constexpr long kSweepEvents = 4000;
constexpr long kRestartEvery = 50000;

struct FlipSide {
    char const* name;
    std::int32_t GameController::*counter;
    char const* stored_counter;
    char const* marker;
    char const* label_count;
    std::int32_t label_low;
};
constexpr std::array kFlipSides {
    FlipSide { "board 1 blue", &GameController::BlueAnimCounter, keys::BlueAnimCounter, keys::lastDown, keys::B1BlueScoreText, -15 },
    FlipSide { "board 1 red", &GameController::RedAnimCounter, keys::RedAnimCounter, keys::lastDownRed, keys::B1RedScoreText, -15 },
    FlipSide { "board 2 blue", &GameController::SB2BlueAnimCounter, keys::SB2BlueAnimCounter, keys::SB2lastDown, keys::BlueScoreText, 0 },
    FlipSide { "board 2 red", &GameController::SB2RedAnimCounter, keys::SB2RedAnimCounter, keys::SB2lastDownRed, keys::RedScoreText, 0 },
};

struct NumericSide {
    char const* key;
    // Shows the stored value while its board is shown.
    rt::Ref<rt::Text> GameController::*label;
};
constexpr std::array kNumericSides {
    NumericSide { keys::B3BlueScoreText, &GameController::B3BlueScoreText },
    NumericSide { keys::B3RedScoreText, &GameController::B3RedSCoreText },
    NumericSide { keys::B4BlueScoreText, &GameController::B4BlueScoreText },
    NumericSide { keys::B4RedScoreText, &GameController::B4RedSCoreText },
};

struct TileSide {
    char const* total_key;
    char const* units_key;
    char const* tens_key;
    std::int32_t GameController::*total;
};
constexpr std::array kTileSides {
    TileSide { keys::SB5TotalLeft, keys::SB5Left, keys::SB5LeftTenNumberCounter, &GameController::SB5TotalScoreLeft },
    TileSide { keys::SB5TotalRight, keys::SB5Right, keys::SB5RightTenNumberCounter, &GameController::SB5TotalScoreRight },
};

// Every score the boards show, in one line, for comparing before and after a restart: each side
// as the match seam gives it, and the centre's stored step count.
std::string scores(GameController& gc, rt::PrefStore& store)
{
    std::string line;
    for (std::int32_t board = match::kFirstBoard; board <= match::kLastBoard; ++board) {
        for (match::Side side : { match::Side::Blue, match::Side::Red, match::Side::Centre }) {
            if (!match::has_side(board, side))
                continue;
            char const* name = side == match::Side::Blue ? " blue " : side == match::Side::Red ? " red " : " centre ";
            line += "board " + std::to_string(board) + name + std::to_string(match::score(gc, store, board, side)) + ", ";
        }
    }
    return line + "stored centre " + std::to_string(store.get_int(keys::SB2CenterScore));
}

class Soak {
public:
    Soak(fs::path store_file, std::uint32_t seed)
        : m_store(rt::PrefStoreSqlite::open(store_file))
        , m_random(seed)
    {
        m_store->set_commit_observer(&m_commits);
        start();
    }

    // The invariants at rest; the first broken one fails the test, saying at which event.
    void check()
    {
        auto& gc = controller();
        auto where = [&] { return " after event " + std::to_string(m_events) + " (" + std::to_string(m_runtime->now()) + " s)"; };
        for (auto const& side : kFlipSides) {
            std::int32_t c = gc.*side.counter;
            ASSERT_TRUE(c >= 0 && c <= 214) << side.name << " counter " << c << where();
            std::int32_t stored = m_store->get_int(side.stored_counter);
            std::string marker = m_store->get_string(side.marker);
            bool rebuilt = marker == stored::MarkerUp ? stored == c - 1 : stored == c + 1 || (stored == 0 && c == 0);
            ASSERT_TRUE(rebuilt) << side.name << " counter " << c << " stored as " << stored << " \"" << marker << "\"" << where();
            std::int32_t label = m_store->get_int(side.label_count);
            ASSERT_TRUE(label >= side.label_low && label <= 99) << side.name << " label count " << label << where();
        }
        ASSERT_GE(gc.centerCounter, 0) << where();
        ASSERT_GE(m_store->get_int(keys::SB2CenterScore), 0) << where();
        for (auto const& side : kNumericSides) {
            std::int32_t v = m_store->get_int(side.key);
            ASSERT_TRUE(v >= 0 && v <= 199) << side.key << " " << v << where();
            // A hidden board's labels catch up when its view is shown again.
            if ((gc.*side.label)->object().active_in_hierarchy()) {
                ASSERT_EQ((gc.*side.label)->text(), std::to_string(v)) << side.key << where();
            }
        }
        for (auto const& side : kTileSides) {
            std::int32_t total = m_store->get_int(side.total_key);
            ASSERT_TRUE(total >= 0 && total <= 199) << side.total_key << " " << total << where();
            ASSERT_EQ(gc.*side.total, total) << side.total_key << where();
            std::int32_t units = m_store->get_int(side.units_key);
            std::int32_t tens = m_store->get_int(side.tens_key);
            bool digits = (units == total % 10 && tens == total % 100 / 10) || (total == 0 && units == 0 && tens == 0);
            ASSERT_TRUE(digits) << side.total_key << " " << total << " with digits " << tens << units << where();
        }
    }

    // Steps still due land, then the app starts again on the store and must show the same.
    void restart()
    {
        release();
        run_for(0.5);
        std::string before = scores(controller(), *m_store);
        stop();
        start();
        ASSERT_EQ(scores(controller(), *m_store), before) << "a restart after event " << m_events;
        ++m_restarts;
    }

    // One random pointer event, then a frame; now and then a wait.
    void event()
    {
        std::uniform_real_distribution<float> anywhere_x(0, kWidth - 1), anywhere_y(0, kHeight - 1);
        // Half the moves and releases stay near the press: taps and short swipes, mostly taps for
        // a while and then mostly downward swipes, so that the scores sweep their whole ranges.
        // Swipes sideways and long ones come from the rest.
        bool raising = m_events / kSweepEvents % 2 == 0;
        std::uniform_real_distribution<float> near_x(-60, 60), near_y(raising ? -40.0f : -200.0f, raising ? 60.0f : 20.0f), unit(0, 1);
        rt::Vec2 anywhere { anywhere_x(m_random), anywhere_y(m_random) };
        rt::Vec2 close { m_pressed_at.x + near_x(m_random), m_pressed_at.y + near_y(m_random) };
        rt::Vec2 p = unit(m_random) < 0.5f ? close : anywhere;
        if (!m_pressed) {
            if (unit(m_random) < 0.7f) {
                m_runtime->pointer_down(anywhere);
                m_pressed = true;
                m_pressed_at = anywhere;
            } else {
                m_runtime->pointer_move(anywhere);
            }
        } else if (unit(m_random) < 0.5f) {
            m_runtime->pointer_move(p);
        } else {
            m_runtime->pointer_up(p);
            m_pressed = false;
        }
        frame();
        float wait = unit(m_random);
        if (wait < 0.1f)
            run_for(wait * 5.0);
        ++m_events;
    }

    void run(long events)
    {
        while (m_events < events) {
            event();
            if (m_events % kCheckEvery == 0) {
                check();
                if (::testing::Test::HasFatalFailure())
                    return;
            }
            if (m_events % kShowBoardEvery == 0)
                show(std::uniform_int_distribution<long>(1, 5)(m_random));
            if (m_events % kRestartEvery == 0) {
                restart();
                if (::testing::Test::HasFatalFailure())
                    return;
            }
        }
        restart();
        if (!::testing::Test::HasFatalFailure())
            check();
        // Nothing the stream does is a fault worth a log line.
        EXPECT_EQ(m_log_lines, std::vector<std::string> {});
    }

    long restarts() const { return m_restarts; }
    long steps_saved() const { return m_commits.count; }
    double virtual_seconds() const { return m_virtual_before + (m_runtime ? m_runtime->now() : 0); }

private:
    GameController& controller()
    {
        auto* gc = GameController::instance.try_get();
        if (!gc)
            throw std::runtime_error("the main scene has no GameController");
        return *gc;
    }

    void stop()
    {
        m_virtual_before += m_runtime->now();
        for (auto const& line : m_runtime->log().lines()) {
            if (m_log_lines.size() < 20)
                m_log_lines.push_back(line);
        }
        m_runtime.reset();
    }

    void start()
    {
        m_runtime = std::make_unique<rt::TestRuntime>(*m_store, kWidth, kHeight);
        content::register_scenes(m_runtime->runtime().scenes());
        m_runtime->runtime().load_scene_now(scenes::myscene);
        m_pressed = false;
        // Past the restores, the centre restore and the loading sequence.
        run_for(2.5);
    }

    void frame()
    {
        try {
            m_runtime->frame();
        } catch (std::exception const& e) {
            FAIL() << "an exception left the frame after event " << m_events << ": " << e.what();
        }
        if (m_runtime->runtime().quit_requested())
            restart_after_quit();
    }

    void run_for(double seconds)
    {
        double end = m_runtime->now() + seconds;
        while (m_runtime->now() < end - 1e-9 && !::testing::Test::HasFatalFailure())
            frame();
    }

    // Shows one board as board navigation does; the stream seldom finds its way through the
    // chooser by itself.
    void show(long board)
    {
        auto& gc = controller();
        for (long i = 0; i < 5; ++i)
            gc.ScoreBoards.at(i).set_active(i == board - 1);
        frame();
    }

    void release()
    {
        if (m_pressed)
            m_runtime->pointer_up(m_pressed_at);
        m_pressed = false;
    }

    void restart_after_quit()
    {
        stop();
        start();
    }

    // Counts the steps that reached the file.
    class CommitCount final : public rt::PrefStore::CommitObserver {
    public:
        void step_begun(std::uint64_t) noexcept override { }
        void step_committed(std::uint64_t, rt::PrefStore::StepWrites const&) noexcept override { ++count; }
        long count { 0 };
    };

    CommitCount m_commits;
    std::unique_ptr<rt::PrefStoreSqlite> m_store;
    std::unique_ptr<rt::TestRuntime> m_runtime;
    std::mt19937 m_random;
    bool m_pressed { false };
    rt::Vec2 m_pressed_at { kWidth / 2.0f, kHeight / 2.0f };
    long m_events { 0 };
    long m_restarts { 0 };
    double m_virtual_before { 0 };
    std::vector<std::string> m_log_lines;
};

std::uint32_t soak_seed()
{
    char const* text = std::getenv("SCOREBOARD_SOAK_SEED");
    return text ? static_cast<std::uint32_t>(std::strtoul(text, nullptr, 10)) : 20240601u;
}

// A store file of its own, removed afterwards.
class StoreFolder {
public:
    StoreFolder()
        : m_path(fs::temp_directory_path() / ("scoreboard-soak-" + std::to_string(::getpid())))
    {
        fs::remove_all(m_path);
        fs::create_directories(m_path);
    }
    ~StoreFolder()
    {
        std::error_code ignored;
        fs::remove_all(m_path, ignored);
    }
    StoreFolder(StoreFolder const&) = delete;
    StoreFolder& operator=(StoreFolder const&) = delete;

    fs::path store() const { return m_path / "prefs.sqlite"; }

private:
    fs::path m_path;
};

void soak(long events)
{
    StoreFolder folder;
    auto seed = soak_seed();
    auto started = std::chrono::steady_clock::now();
    Soak soak(folder.store(), seed);
    soak.run(events);
    double seconds = std::chrono::duration<double>(std::chrono::steady_clock::now() - started).count();
    std::printf("soak: %ld pointer events (seed %u), %.0f s of app time, %ld steps saved, %ld restarts, in %.1f s\n", events,
        seed, soak.virtual_seconds(), soak.steps_saved(), soak.restarts(), seconds);
}

}

TEST(Soak, TwentyThousandRandomPointerEvents) { soak(20000); }

// SCOREBOARD_SOAK_EVENTS=N runs N events instead.
TEST(Soak, DISABLED_AMillionRandomPointerEvents)
{
    char const* events = std::getenv("SCOREBOARD_SOAK_EVENTS");
    soak(events ? std::strtol(events, nullptr, 10) : 1000000);
}
