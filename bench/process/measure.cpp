// Whole-process measurements of scoreboard beside the bare SDL2 loop (bare_loop), like with like,
// on one display (measure.sh starts a virtual one). Every figure is read from the kernel while the
// process runs: the time the main thread and the other threads (the software renderer's workers,
// mostly) ran over a window that opens after start-up, the frames ticked and drawn in that
// window (both programs print their counts on SIGUSR1, see backend/sdl/shell/FrameReport.h), peak resident
// memory (VmHWM), resident memory at rest (VmRSS) and the time from process start to the first
// presented frame.
//
// The rounds are interleaved (each round runs every case once, the bare loop and the app in turn),
// so a machine that slows down during the run slows both sides; the table shows each round and
// the medians. The software renderer's thread count is pinned (LP_NUM_THREADS, 4 unless --threads
// says otherwise), or the figures would move with the machine's core count.
//
// The app keeps painted pictures in the user's cache folder between runs, so a run is usually
// warm (the pictures are read, not painted). --cold gives every app start an empty cache folder
// of its own (XDG_CACHE_HOME), to measure a first run.
//
//   measure BUILD_DIR [--rounds N] [--window SECONDS] [--threads N] [--cold]
#include "core/Keys.h"
#include "platform/store/PrefStoreSqlite.h"

#include <algorithm>
#include <cerrno>
#include <chrono>
#include <cmath>
#include <csignal>
#include <cstdio>
#include <cstdlib>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <functional>
#include <iterator>
#include <map>
#include <optional>
#include <sstream>
#include <string>
#include <thread>
#include <vector>

#include <fcntl.h>
#include <poll.h>
#include <spawn.h>
#include <sys/resource.h>
#include <sys/wait.h>
#include <unistd.h>

extern char** environ;

namespace {

namespace fs = std::filesystem;
using Clock = std::chrono::steady_clock;

double seconds_since(Clock::time_point t) { return std::chrono::duration<double>(Clock::now() - t).count(); }
void sleep_for(double seconds) { std::this_thread::sleep_for(std::chrono::duration<double>(seconds)); }

[[noreturn]] void fail(std::string const& why)
{
    std::fprintf(stderr, "measure: %s\n", why.c_str());
    std::exit(1);
}

// The time a thread has run, in seconds, from /proc/PID/task/TID/schedstat (nanoseconds; the
// clock-tick counts of /proc/PID/stat are too coarse for a few seconds at rest).
double run_seconds(fs::path const& schedstat)
{
    std::ifstream in(schedstat);
    double ns = 0;
    in >> ns;
    return ns / 1e9;
}

long status_kb(pid_t pid, char const* field)
{
    std::ifstream in("/proc/" + std::to_string(pid) + "/status");
    std::string line;
    std::string prefix = std::string(field) + ":";
    while (std::getline(in, line)) {
        if (line.rfind(prefix, 0) == 0)
            return std::stol(line.substr(prefix.size()));
    }
    return 0;
}

// The CPU time of the main thread and of all the process's threads. A thread that ends inside
// a window takes its time with it; the software renderer's workers live as long as the renderer.
struct Cpu {
    double total { 0 };
    double main { 0 };
};
Cpu cpu_of(pid_t pid)
{
    fs::path tasks = "/proc/" + std::to_string(pid) + "/task";
    Cpu cpu;
    std::error_code ec;
    for (auto const& task : fs::directory_iterator(tasks, ec)) {
        double t = run_seconds(task.path() / "schedstat");
        cpu.total += t;
        if (task.path().filename() == std::to_string(pid))
            cpu.main = t;
    }
    return cpu;
}

struct Frames {
    double ticks { 0 };
    double drawn { 0 };
    double longest_ms { 0 };
};

// A program started with its stdout on a pipe; stderr goes to a file that is shown if it fails.
class Child {
public:
    Child(std::vector<std::string> const& argv, fs::path const& err_file)
        : m_name(fs::path(argv.front()).filename())
        , m_err_file(err_file)
    {
        int fds[2];
        if (pipe(fds) != 0)
            fail("cannot make a pipe");
        posix_spawn_file_actions_t actions;
        posix_spawn_file_actions_init(&actions);
        posix_spawn_file_actions_adddup2(&actions, fds[1], 1);
        posix_spawn_file_actions_addclose(&actions, fds[0]);
        posix_spawn_file_actions_addopen(&actions, 2, err_file.c_str(), O_WRONLY | O_CREAT | O_TRUNC, 0644);
        std::vector<char*> args;
        for (auto const& a : argv)
            args.push_back(const_cast<char*>(a.c_str()));
        args.push_back(nullptr);
        m_started = Clock::now();
        if (posix_spawn(&m_pid, args[0], &actions, nullptr, args.data(), environ) != 0)
            fail("cannot start " + argv.front());
        posix_spawn_file_actions_destroy(&actions);
        close(fds[1]);
        m_out = fds[0];
    }
    ~Child()
    {
        stop();
        close(m_out);
    }
    Child(Child const&) = delete;
    Child& operator=(Child const&) = delete;

    pid_t pid() const { return m_pid; }
    Clock::time_point started() const { return m_started; }

    // The next line of output that starts with `prefix`, waiting at most `timeout` seconds.
    std::string line_starting(std::string const& prefix, double timeout)
    {
        auto begin = Clock::now();
        for (;;) {
            for (auto nl = m_buffer.find('\n'); nl != std::string::npos; nl = m_buffer.find('\n')) {
                std::string line = m_buffer.substr(0, nl);
                m_buffer.erase(0, nl + 1);
                if (line.rfind(prefix, 0) == 0)
                    return line;
            }
            double left = timeout - seconds_since(begin);
            if (left <= 0)
                died("printed no \"" + prefix + "\" line in time");
            pollfd p { m_out, POLLIN, 0 };
            if (poll(&p, 1, static_cast<int>(std::ceil(left * 1000))) > 0) {
                char chunk[4096];
                ssize_t n = read(m_out, chunk, sizeof chunk);
                if (n <= 0)
                    died("stopped early");
                m_buffer.append(chunk, static_cast<std::size_t>(n));
            }
        }
    }

    Frames frames()
    {
        kill(m_pid, SIGUSR1);
        std::string line = line_starting("frames: ", 5);
        Frames f;
        if (std::sscanf(line.c_str(), "frames: %lf ticks, %lf drawn, %lf ms longest", &f.ticks, &f.drawn, &f.longest_ms) != 3)
            died("printed a frame count that does not read: " + line);
        return f;
    }

    void alive_or_die()
    {
        int status = 0;
        if (waitpid(m_pid, &status, WNOHANG) == m_pid) {
            m_pid = -1;
            died("stopped early");
        }
    }

    // Waits for the program to end by itself; returns its wall time from the start and CPU time.
    std::pair<double, double> wait_for_exit(double timeout)
    {
        auto begin = Clock::now();
        for (;;) {
            int status = 0;
            rusage usage {};
            if (wait4(m_pid, &status, WNOHANG, &usage) == m_pid) {
                double wall = seconds_since(m_started);
                m_pid = -1;
                if (!WIFEXITED(status) || WEXITSTATUS(status) != 0)
                    died("ended with a failure");
                auto secs = [](timeval t) { return static_cast<double>(t.tv_sec) + static_cast<double>(t.tv_usec) / 1e6; };
                return { wall, secs(usage.ru_utime) + secs(usage.ru_stime) };
            }
            if (seconds_since(begin) > timeout)
                died("did not end in time");
            sleep_for(0.002);
        }
    }

    void stop()
    {
        if (m_pid <= 0)
            return;
        kill(m_pid, SIGTERM);
        for (int i = 0; i < 500; ++i) {
            if (waitpid(m_pid, nullptr, WNOHANG) == m_pid) {
                m_pid = -1;
                return;
            }
            sleep_for(0.01);
        }
        kill(m_pid, SIGKILL);
        waitpid(m_pid, nullptr, 0);
        m_pid = -1;
    }

private:
    [[noreturn]] void died(std::string const& what)
    {
        std::ifstream err(m_err_file);
        std::string text((std::istreambuf_iterator<char>(err)), std::istreambuf_iterator<char>());
        fail(m_name + " " + what + (text.empty() ? "" : ":\n" + text));
    }

    std::string m_name;
    fs::path m_err_file;
    pid_t m_pid { -1 };
    int m_out { -1 };
    std::string m_buffer;
    Clock::time_point m_started;
};

// What one window of a running program shows.
struct Window {
    double main_cpu_per_s { 0 };
    double other_cpu_per_s { 0 };
    double ticks_per_s { 0 };
    double drawn_per_s { 0 };
    double hwm_mb { 0 };
    double rss_mb { 0 };
    double cpu_per_s() const { return main_cpu_per_s + other_cpu_per_s; }
    // CPU milliseconds per drawn frame.
    double ms_per_drawn() const { return drawn_per_s > 0 ? 1000 * cpu_per_s() / drawn_per_s : NAN; }
    double main_ms_per_drawn() const { return drawn_per_s > 0 ? 1000 * main_cpu_per_s / drawn_per_s : NAN; }
    double other_ms_per_drawn() const { return drawn_per_s > 0 ? 1000 * other_cpu_per_s / drawn_per_s : NAN; }
};

Window measure_window(Child& child, double settle, double length)
{
    sleep_for(std::max(0.0, settle - seconds_since(child.started())));
    child.alive_or_die();
    Frames f0 = child.frames();
    Cpu c0 = cpu_of(child.pid());
    auto t0 = Clock::now();
    sleep_for(length);
    child.alive_or_die();
    Frames f1 = child.frames();
    Cpu c1 = cpu_of(child.pid());
    double span = seconds_since(t0);
    Window w;
    w.main_cpu_per_s = (c1.main - c0.main) / span;
    w.other_cpu_per_s = ((c1.total - c0.total) - (c1.main - c0.main)) / span;
    w.ticks_per_s = (f1.ticks - f0.ticks) / span;
    w.drawn_per_s = (f1.drawn - f0.drawn) / span;
    w.hwm_mb = static_cast<double>(status_kb(child.pid(), "VmHWM")) / 1024;
    w.rss_mb = static_cast<double>(status_kb(child.pid(), "VmRSS")) / 1024;
    return w;
}

// Waits, from `settle` seconds after the start, until the program has drawn no frame for a
// second (or `longest` seconds after the start at most); returns when, from the start, it drew its
// last frame. The app's start-up plays animations of its own (the loading sequence, the cover
// page's peel) whose length does not depend on the machine; the rest case measures what comes after.
double wait_until_quiet(Child& child, double settle, double longest)
{
    sleep_for(std::max(0.0, settle - seconds_since(child.started())));
    double drawn = child.frames().drawn;
    double last_change = seconds_since(child.started());
    while (seconds_since(child.started()) - last_change < 1.0 && seconds_since(child.started()) < longest) {
        sleep_for(0.1);
        double now = child.frames().drawn;
        if (now != drawn) {
            drawn = now;
            last_change = seconds_since(child.started());
        }
    }
    return last_change;
}

double median(std::vector<double> v)
{
    std::erase_if(v, [](double x) { return std::isnan(x); });
    if (v.empty())
        return NAN;
    std::sort(v.begin(), v.end());
    return v.size() % 2 ? v[v.size() / 2] : (v[v.size() / 2 - 1] + v[v.size() / 2]) / 2;
}

void write_file(fs::path const& path, std::string const& text)
{
    std::ofstream out(path);
    out << text;
    if (!out)
        fail("cannot write " + path.string());
}

// A played store on disk whose four flip counters stand at `counter`: the start-up restore
// replays counter + 1 up steps per side of boards 1 and 2.
void seed_store(fs::path const& path, int counter)
{
    for (auto const* suffix : { "", "-wal", "-shm" })
        fs::remove(path.string() + suffix);
    auto store = rt::PrefStoreSqlite::open(path);
    if (!store->is_persistent())
        fail("cannot make the store " + path.string());
    store->set_int(keys::HasPlayed, 1);
    store->set_int(keys::DefaultBoard, 1);
    for (char const* key : { keys::BlueAnimCounter, keys::RedAnimCounter, keys::SB2BlueAnimCounter, keys::SB2RedAnimCounter })
        store->set_int(key, counter);
    for (char const* marker : { keys::lastDown, keys::lastDownRed, keys::SB2lastDown, keys::SB2lastDownRed })
        store->set_string(marker, "s");
}

// One round's figures, by name.
using Figures = std::map<std::string, double>;

struct Setup {
    fs::path scoreboard;
    fs::path bare;
    fs::path work;
    double window { 5 };
    double settle { 3 };
    bool cold { false };
};

// Taps in window pixels of the 1280x720 window: the middle of the left and the right half of board 1.
constexpr char const* kLeftTap = "tap 320 400";
constexpr char const* kRightTap = "tap 960 400";
// Board 1 counts up to 199: from 0, 199 taps a side turn 398 cards.
constexpr int kFlipsPerSide = 199;
// Starts of each store for the restore row, in every round.
constexpr int kRestoreRuns = 7;
// Starts of each case for the first-frame rows, in every round.
constexpr int kStartRuns = 3;
// When the main scene's start-up (the loading page, then its peel) is over: about 3.2 s here (the
// rest row prints it), with room. The flipping rows measure the board only from then on; taps
// before it land in the peel, or on the resting page, which takes none.
constexpr double kStartUpOver = 4.0;

Figures run_round(Setup const& s)
{
    Figures f;
    auto err = s.work / "stderr.txt";
    auto fresh_store = [&] {
        for (auto const* suffix : { "", "-wal", "-shm" })
            fs::remove(s.work / (std::string("prefs.sqlite") + suffix));
        return (s.work / "prefs.sqlite").string();
    };
    auto app = [&](std::vector<std::string> extra) {
        if (s.cold) {
            // Read by the child as it starts; each start gets a cache folder with nothing in it.
            auto cache = s.work / "cache";
            fs::remove_all(cache);
            fs::create_directories(cache);
            setenv("XDG_CACHE_HOME", cache.c_str(), 1);
        }
        std::vector<std::string> argv { s.scoreboard.string(), "--store", fresh_store() };
        argv.insert(argv.end(), extra.begin(), extra.end());
        return argv;
    };

    // At rest: nothing on screen changes; both wake 60 times a second and draw nothing. The app's
    // window opens once its start-up has stopped drawing.
    {
        Child bare({ s.bare.string(), "--fps", "60", "--rest", "--report-frames" }, err);
        Window w = measure_window(bare, s.settle, s.window);
        f["bare rest cpu"] = w.cpu_per_s();
        f["bare rest main"] = w.main_cpu_per_s;
        f["bare rest hwm"] = w.hwm_mb;
        f["bare rest rss"] = w.rss_mb;
    }
    {
        Child sb(app({ "--scene", "myscene", "--fps", "60", "--report-frames" }), err);
        f["app rest quiet"] = wait_until_quiet(sb, s.settle, s.settle + 10);
        Window w = measure_window(sb, 0, s.window);
        f["app rest cpu"] = w.cpu_per_s();
        f["app rest main"] = w.main_cpu_per_s;
        f["app rest drawn"] = w.drawn_per_s;
        f["app rest hwm"] = w.hwm_mb;
        f["app rest rss"] = w.rss_mb;
    }

    // Animating: the bare loop presents every frame; the app flips a card on each side every 0.3 s,
    // so both sides are always turning.
    {
        Child bare({ s.bare.string(), "--fps", "60", "--report-frames" }, err);
        Window w = measure_window(bare, s.settle, s.window);
        f["bare flip ms"] = w.ms_per_drawn();
        f["bare flip main ms"] = w.main_ms_per_drawn();
        f["bare flip other ms"] = w.other_ms_per_drawn();
        f["bare flip fps"] = w.drawn_per_s;
    }
    {
        std::string script = "wait 1.5\n";
        for (int i = 0; i < static_cast<int>((s.settle + s.window + 5) / 0.3); ++i)
            script += std::string(kLeftTap) + "\nwait 0.15\n" + kRightTap + "\nwait 0.15\n";
        write_file(s.work / "flip.txt", script);
        Child sb(app({ "--scene", "myscene", "--fps", "60", "--report-frames", "--script", (s.work / "flip.txt").string() }), err);
        Window w = measure_window(sb, std::max(s.settle, kStartUpOver), s.window);
        f["app flip ms"] = w.ms_per_drawn();
        f["app flip main ms"] = w.main_ms_per_drawn();
        f["app flip other ms"] = w.other_ms_per_drawn();
        f["app flip fps"] = w.drawn_per_s;
    }

    // Memory after many flips: once the start-up is over, a tap on each side every 0.1 s until
    // board 1 stands at 199 - 199, then two quiet seconds; against the same run at rest above.
    {
        std::string script = "wait " + std::to_string(kStartUpOver) + "\n";
        for (int i = 0; i < kFlipsPerSide; ++i)
            script += std::string(kLeftTap) + "\nwait 0.05\n" + kRightTap + "\nwait 0.05\n";
        script += "wait 2\nquit\n";
        write_file(s.work / "flips.txt", script);
        Child sb(app({ "--scene", "myscene", "--fps", "60", "--report-frames", "--script", (s.work / "flips.txt").string() }), err);
        sleep_for(kStartUpOver + kFlipsPerSide * 0.1 + 1.5);
        sb.alive_or_die();
        f["app flips hwm"] = static_cast<double>(status_kb(sb.pid(), "VmHWM")) / 1024;
    }

    // First frames: the bare loop, the main scene straight away, and through the splash, which
    // loads the main scene after 1.5 s (the longest frame after the first is that load). A single
    // start moves by a sixth from one to the next, so each case starts several times in turn and
    // counts its median.
    {
        std::map<std::string, std::vector<double>> runs;
        for (int i = 0; i < kStartRuns; ++i) {
            {
                Child bare({ s.bare.string(), "--report-first-frame" }, err);
                runs["bare first"].push_back(std::stod(bare.line_starting("first frame: ", 20).substr(13)));
            }
            {
                Child sb(app({ "--scene", "myscene", "--report-first-frame" }), err);
                runs["app first main"].push_back(std::stod(sb.line_starting("first frame: ", 20).substr(13)));
            }
            {
                Child sb(app({ "--report-first-frame", "--report-frames" }), err);
                runs["app first splash"].push_back(std::stod(sb.line_starting("first frame: ", 20).substr(13)));
                sleep_for(std::max(0.0, 3.5 - seconds_since(sb.started())));
                runs["app load longest"].push_back(sb.frames().longest_ms);
                runs["app splash hwm"].push_back(static_cast<double>(status_kb(sb.pid(), "VmHWM")) / 1024);
            }
        }
        for (auto const& [name, values] : runs)
            f[name] = median(values);
    }

    // The start-up restore, headless (software drawing, virtual clock): a start that runs the main
    // scene's first 1.5 s and quits, on a store at counter 213 against one at counter 14.
    // The two counters take turns, so that a machine busier for a moment weighs on both alike, and
    // each counts its fastest start: the restore itself is a few milliseconds of a process that
    // lasts most of a second, and whatever else the machine does only ever adds to that.
    write_file(s.work / "quit.txt", "wait 1.5\nquit\n");
    std::map<int, std::vector<double>> walls;
    for (int i = 0; i < kRestoreRuns; ++i) {
        for (int counter : { 14, 213 }) {
            auto store = s.work / ("restore-" + std::to_string(counter) + ".sqlite");
            seed_store(store, counter);
            Child sb({ s.scoreboard.string(), "--headless", "--scene", "myscene", "--store", store.string(), "--script",
                         (s.work / "quit.txt").string() },
                err);
            walls[counter].push_back(sb.wait_for_exit(60).first * 1000);
        }
    }
    for (auto const& [counter, times] : walls)
        f["restore " + std::to_string(counter)] = *std::min_element(times.begin(), times.end());
    return f;
}

struct Row {
    char const* what;
    char const* unit;
    std::function<double(Figures const&)> app;
    std::function<double(Figures const&)> bare; // the yardstick the ratio divides by
    char const* bare_label;
    char const* target;
};

std::vector<Row> rows()
{
    auto get = [](char const* key) { return [key](Figures const& f) { return f.at(key); }; };
    auto none = [](Figures const&) { return NAN; };
    return {
        { "CPU per drawn frame, both sides flipping", "ms", get("app flip ms"), get("bare flip ms"), "bare presenting", "<= 3x" },
        { "  of it the main thread", "ms", get("app flip main ms"), get("bare flip main ms"), "", "" },
        { "  of it the other threads (renderer)", "ms", get("app flip other ms"), get("bare flip other ms"), "", "" },
        { "  frames drawn per second", "/s", get("app flip fps"), get("bare flip fps"), "", "" },
        { "CPU at rest (60 wake-ups a second)", "ms/s", [](Figures const& f) { return 1000 * f.at("app rest cpu"); },
            [](Figures const& f) { return 1000 * f.at("bare rest cpu"); }, "bare, draws nothing", "<= 1.3x" },
        { "  of it the main thread", "ms/s", [](Figures const& f) { return 1000 * f.at("app rest main"); },
            [](Figures const& f) { return 1000 * f.at("bare rest main"); }, "", "" },
        { "  frames drawn per second at rest", "/s", get("app rest drawn"), none, "", "" },
        { "  start-up drawing over, from the start", "s", get("app rest quiet"), none, "", "" },
        { "peak RSS at rest", "MB", get("app rest hwm"), get("bare rest hwm"), "bare", "<= 1.1x" },
        { "RSS at rest (resident now, not the peak)", "MB", get("app rest rss"), get("bare rest rss"), "bare", "" },
        { "peak RSS through the splash", "MB", get("app splash hwm"), get("bare rest hwm"), "bare", "" },
        { "peak RSS after 398 flips", "MB", get("app flips hwm"), get("app rest hwm"), "app at rest", "+ <= 3 MB" },
        { "first frame, main scene", "ms", get("app first main"), get("bare first"), "bare", "<= 1.2x" },
        { "first frame, through the splash", "ms", get("app first splash"), get("bare first"), "bare", "<= 1.4x" },
        { "longest frame after the first (splash, scene load)", "ms", get("app load longest"), none, "", "<= 16 ms" },
        { "start-up restore at counter 213, headless", "ms", get("restore 213"), get("restore 14"), "at counter 14", "<= 1.03x" },
    };
}

void print_table(char const* title, Figures const& f)
{
    std::printf("\n%s\n", title);
    std::printf("%-52s %11s %11s %-20s %8s  %s\n", "what", "scoreboard", "yardstick", "(which)", "ratio", "target");
    for (auto const& row : rows()) {
        double a = row.app(f), b = row.bare(f);
        char ratio[32] = "";
        if (!std::isnan(b) && b > 0) {
            if (std::string(row.target).rfind("+", 0) == 0)
                std::snprintf(ratio, sizeof ratio, "%+.1f %s", a - b, row.unit);
            else
                std::snprintf(ratio, sizeof ratio, "%.2fx", a / b);
        }
        char av[32], bv[32] = "";
        std::snprintf(av, sizeof av, "%.1f %s", a, row.unit);
        if (!std::isnan(b))
            std::snprintf(bv, sizeof bv, "%.1f %s", b, row.unit);
        std::printf("%-52s %11s %11s %-20s %8s  %s\n", row.what, av, bv, row.bare_label, ratio, row.target);
    }
    std::fflush(stdout);
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: measure BUILD_DIR [--rounds N] [--window SECONDS] [--threads N] [--cold]\n");
        return 2;
    }
    Setup setup;
    fs::path build = fs::absolute(argv[1]);
    setup.scoreboard = build / "scoreboard";
    setup.bare = build / "bench" / "bare_loop";
    int rounds = 3;
    std::string threads = "4";
    for (int i = 2; i < argc; i += 2) {
        std::string a = argv[i];
        if (a == "--cold") {
            setup.cold = true;
            --i;
            continue;
        }
        if (i + 1 >= argc)
            fail("option " + a + " needs a value");
        if (a == "--rounds")
            rounds = std::max(1, std::atoi(argv[i + 1]));
        else if (a == "--window")
            setup.window = std::max(1.0, std::atof(argv[i + 1]));
        else if (a == "--threads")
            threads = argv[i + 1];
        else
            fail("unknown option " + a);
    }
    for (auto const& p : { setup.scoreboard, setup.bare }) {
        if (access(p.c_str(), X_OK) != 0)
            fail(p.string() + " is missing; build the preset first");
    }
    if (!std::getenv("DISPLAY"))
        fail("needs a display; bench/process/measure.sh starts a virtual one");
    setenv("LP_NUM_THREADS", threads.c_str(), 1);
    if (setup.cold && !std::getenv("MESA_SHADER_CACHE_DIR")) {
        // The renderer's own shader cache lives under the same base folder; it stays where it was,
        // so that only the app's pictures start cold and the bare loop runs as it always does.
        char const* xdg = std::getenv("XDG_CACHE_HOME");
        char const* home = std::getenv("HOME");
        fs::path base = xdg && fs::path(xdg).is_absolute() ? fs::path(xdg) : fs::path(home ? home : "/") / ".cache";
        setenv("MESA_SHADER_CACHE_DIR", base.c_str(), 1);
    }
    setup.work = fs::temp_directory_path() / ("scoreboard-measure-" + std::to_string(getpid()));
    fs::create_directories(setup.work);

    std::printf("scoreboard beside bare_loop: %d interleaved rounds, %.0f s windows after %.0f s, LP_NUM_THREADS=%s, %s picture cache\n",
        rounds, setup.window, setup.settle, threads.c_str(), setup.cold ? "an empty (cold)" : "the user's (warm)");
    std::vector<Figures> all;
    for (int r = 0; r < rounds; ++r) {
        all.push_back(run_round(setup));
        print_table(("round " + std::to_string(r + 1) + " of " + std::to_string(rounds)).c_str(), all.back());
    }
    Figures medians;
    for (auto const& [key, _] : all.front()) {
        std::vector<double> values;
        for (auto const& f : all)
            values.push_back(f.at(key));
        medians[key] = median(values);
    }
    print_table("medians", medians);
    fs::remove_all(setup.work);
    return 0;
}
