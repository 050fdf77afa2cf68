// Writes the app's icon as PNG files for the desktop's icon theme, one per size:
//
//   scoreboard_icon OUT_DIR NAME SIZE...
//
// writes OUT_DIR/<SIZE>x<SIZE>/apps/NAME.png for each SIZE. It runs at build time, so the icon is
// painted by the very code that paints the splash's emblem, digits in the same bold face the
// program draws them with.
#include "backend/sdl/drawing/PngWriter.h"
#include "backend/sdl/drawing/SdlHandles.h"
#include "backend/sdl/output/WindowIcon.h"
#include "content/artwork/Artwork.h"

#include <SDL_ttf.h>

#include <charconv>
#include <cstdint>
#include <cstdio>
#include <filesystem>
#include <stdexcept>
#include <string>
#include <string_view>
#include <vector>

namespace {

void write_png(rt::Picture const& picture, std::filesystem::path const& path)
{
    // The surface borrows these pixels instead of copying them, so they are held here and declared
    // before it, to outlive it.
    rt::PicturePixels pixels = picture.pixels();
    backend::SurfacePtr surface(SDL_CreateRGBSurfaceWithFormatFrom(const_cast<std::uint8_t*>(pixels->data()), picture.width,
        picture.height, 32, picture.width * 4, SDL_PIXELFORMAT_RGBA32));
    std::filesystem::create_directories(path.parent_path());
    std::string why = surface ? "" : SDL_GetError();
    if (!surface || !backend::write_png_file(*surface, path, why))
        throw std::runtime_error("cannot write " + path.string() + " (" + why + ")");
}

}

int main(int argc, char** argv)
{
    if (argc < 4) {
        std::fprintf(stderr, "usage: scoreboard_icon OUT_DIR NAME SIZE...\n");
        return 2;
    }
    std::filesystem::path out = argv[1];
    std::string name = argv[2];
    std::vector<int> sizes;
    for (int i = 3; i < argc; ++i) {
        std::string_view arg = argv[i];
        int size = 0;
        auto [end, ec] = std::from_chars(arg.data(), arg.data() + arg.size(), size);
        if (ec != std::errc {} || end != arg.data() + arg.size() || size < 8 || size > 4096) {
            std::fprintf(stderr, "scoreboard_icon: \"%s\" is not an icon size from 8 to 4096\n", argv[i]);
            return 2;
        }
        sizes.push_back(size);
    }
    if (TTF_Init() != 0) {
        std::fprintf(stderr, "scoreboard_icon: cannot start SDL_ttf (%s)\n", TTF_GetError());
        return 1;
    }
    int status = 0;
    try {
        for (int size : sizes) {
            auto dir = std::to_string(size) + "x" + std::to_string(size);
            write_png(*content::artwork::app_icon(size, backend::rasterise_bold), out / dir / "apps" / (name + ".png"));
        }
    } catch (std::exception const& e) {
        std::fprintf(stderr, "scoreboard_icon: %s\n", e.what());
        status = 1;
    }
    TTF_Quit();
    return status;
}
