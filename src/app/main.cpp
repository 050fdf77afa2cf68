#include "backend/sdl/Options.h"
#include "backend/sdl/SdlApp.h"

#include <csignal>
#include <cstdio>
#include <span>

int main(int argc, char** argv)
{
    // A write past a file-size limit (ulimit -f) then fails with EFBIG like any other failed write,
    // which the store logs and survives, instead of killing the program.
    std::signal(SIGXFSZ, SIG_IGN);
    auto parsed = backend::parse_options(std::span<char const* const>(argv + 1, static_cast<std::size_t>(argc > 0 ? argc - 1 : 0)));
    if (!parsed.options) {
        std::fprintf(stderr, "scoreboard: %s\n", parsed.error.c_str());
        return 2;
    }
    backend::SdlApp app(std::move(*parsed.options));
    return app.run();
}
