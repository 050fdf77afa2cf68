// The yardstick for the program's own cost: a window that draws one rectangle per frame, paced
// exactly as scoreboard paces its frames (block in SDL_WaitEventTimeout until the next frame is
// due), and nothing else. With --rest it wakes at the same pace and draws nothing after its first
// frame, as scoreboard does while nothing on screen changes.
//
//   bare_loop [--fps N] [--rest] [--report-first-frame] [--report-frames]
#include "backend/sdl/shell/FrameReport.h"
#include "backend/sdl/shell/ProcessClock.h"

#include <SDL.h>

#include <algorithm>
#include <chrono>
#include <cmath>
#include <cstdio>
#include <cstdlib>
#include <cstring>

int main(int argc, char** argv)
{
    int fps = 60;
    bool report = false;
    bool rest = false;
    bool report_frames = false;
    for (int i = 1; i < argc; ++i) {
        if (std::strcmp(argv[i], "--fps") == 0 && i + 1 < argc)
            fps = std::max(1, std::atoi(argv[++i]));
        else if (std::strcmp(argv[i], "--report-first-frame") == 0)
            report = true;
        else if (std::strcmp(argv[i], "--rest") == 0)
            rest = true;
        else if (std::strcmp(argv[i], "--report-frames") == 0)
            report_frames = true;
    }
    backend::FrameReport frame_report;
    if (report_frames)
        backend::FrameReport::install();
    if (SDL_Init(SDL_INIT_VIDEO) != 0) {
        std::fprintf(stderr, "bare_loop: cannot start SDL video (%s)\n", SDL_GetError());
        return 1;
    }
    SDL_Window* window = SDL_CreateWindow("bare loop", SDL_WINDOWPOS_CENTERED, SDL_WINDOWPOS_CENTERED, 1280, 720,
        SDL_WINDOW_RESIZABLE | SDL_WINDOW_ALLOW_HIGHDPI);
    SDL_Renderer* renderer = window ? SDL_CreateRenderer(window, -1, 0) : nullptr;
    if (!renderer) {
        std::fprintf(stderr, "bare_loop: cannot open a window (%s)\n", SDL_GetError());
        return 1;
    }
    auto origin = std::chrono::steady_clock::now();
    auto now = [&] { return std::chrono::duration<double>(std::chrono::steady_clock::now() - origin).count(); };
    double deadline = 0;
    unsigned long frames = 0;
    for (bool running = true; running;) {
        for (;;) {
            SDL_Event e;
            while (SDL_PollEvent(&e))
                running = running && e.type != SDL_QUIT;
            double remaining = deadline - now();
            if (!running || remaining <= 0)
                break;
            if (SDL_WaitEventTimeout(&e, std::max(1, static_cast<int>(std::ceil(remaining * 1000.0)))))
                running = running && e.type != SDL_QUIT;
        }
        double start = now();
        bool draw = !rest || frames == 0;
        if (draw) {
            SDL_SetRenderDrawColor(renderer, 20, 20, 30, 255);
            SDL_RenderClear(renderer);
            SDL_SetRenderDrawColor(renderer, 200, 60, 60, 255);
            SDL_Rect r { static_cast<int>(frames % 1000), 300, 200, 120 };
            SDL_RenderFillRect(renderer, &r);
            SDL_RenderPresent(renderer);
        }
        if (frames++ == 0 && report) {
            std::printf("first frame: %.1f ms\n", backend::milliseconds_since_process_start());
            std::fflush(stdout);
        }
        if (report_frames)
            frame_report.count(draw, (now() - start) * 1000.0);
        deadline = start + 1.0 / fps;
    }
    SDL_DestroyRenderer(renderer);
    SDL_DestroyWindow(window);
    SDL_Quit();
    return 0;
}
