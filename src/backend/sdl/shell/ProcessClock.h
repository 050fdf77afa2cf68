#pragma once

#include <chrono>
#include <fstream>
#include <iterator>
#include <sstream>
#include <string>
#if defined(__linux__)
#    include <time.h>
#    include <unistd.h>
#endif

namespace backend {

// Milliseconds since the process started: from the kernel's record of the start on Linux (so
// the dynamic loading before main() counts), from the first call elsewhere. Header-only so the
// bare-loop benchmark measures start-up the same way.
inline double milliseconds_since_process_start()
{
#if defined(__linux__)
    // Field 22 of /proc/self/stat is the start time in clock ticks since boot; the name in field 2
    // is in parentheses and may hold spaces, so count fields after the last ')'.
    std::ifstream stat("/proc/self/stat");
    std::string all((std::istreambuf_iterator<char>(stat)), std::istreambuf_iterator<char>());
    auto close = all.rfind(')');
    timespec now {};
    if (close != std::string::npos && clock_gettime(CLOCK_BOOTTIME, &now) == 0) {
        std::istringstream fields(all.substr(close + 2));
        std::string field;
        unsigned long long start_ticks = 0;
        for (int i = 3; i <= 22 && fields >> field; ++i) {
            if (i == 22)
                start_ticks = std::stoull(field);
        }
        double start_ms = 1000.0 * static_cast<double>(start_ticks) / static_cast<double>(sysconf(_SC_CLK_TCK));
        double now_ms = static_cast<double>(now.tv_sec) * 1000.0 + static_cast<double>(now.tv_nsec) / 1e6;
        if (start_ticks > 0)
            return now_ms - start_ms;
    }
#endif
    static auto const s_first = std::chrono::steady_clock::now();
    return std::chrono::duration<double, std::milli>(std::chrono::steady_clock::now() - s_first).count();
}

}
