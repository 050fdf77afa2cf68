// Checks a PNG written by the program: its size and the colours of chosen pixels.
//
//   png_probe FILE [--size WxH] [X,Y=RRGGBB]...
//
// X and Y count pixels from the top left. A pixel matches when every channel is within 12 of the
// expected value (scaling and blending round differently between renderers). Prints one line per
// mismatch and exits 1 when anything does not match.
#include <SDL.h>
#include <SDL_image.h>

#include <cstdio>
#include <cstdlib>
#include <string>

namespace {

constexpr int kTolerance = 12;

bool parse_probe(std::string const& arg, int& x, int& y, unsigned& rgb)
{
    return std::sscanf(arg.c_str(), "%d,%d=%6x", &x, &y, &rgb) == 3;
}

}

int main(int argc, char** argv)
{
    if (argc < 2) {
        std::fprintf(stderr, "usage: png_probe FILE [--size WxH] [X,Y=RRGGBB]...\n");
        return 2;
    }
    SDL_Surface* loaded = IMG_Load(argv[1]);
    if (!loaded) {
        std::fprintf(stderr, "png_probe: cannot read %s (%s)\n", argv[1], IMG_GetError());
        return 1;
    }
    SDL_Surface* image = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    SDL_FreeSurface(loaded);
    if (!image) {
        std::fprintf(stderr, "png_probe: cannot convert %s (%s)\n", argv[1], SDL_GetError());
        return 1;
    }
    int failures = 0;
    for (int i = 2; i < argc; ++i) {
        std::string arg = argv[i];
        if (arg == "--size" && i + 1 < argc) {
            int w = 0, h = 0;
            if (std::sscanf(argv[++i], "%dx%d", &w, &h) != 2) {
                std::fprintf(stderr, "png_probe: bad --size %s\n", argv[i]);
                return 2;
            }
            if (w != image->w || h != image->h) {
                std::printf("%s: size is %dx%d, expected %dx%d\n", argv[1], image->w, image->h, w, h);
                ++failures;
            }
            continue;
        }
        int x = 0, y = 0;
        unsigned rgb = 0;
        if (!parse_probe(arg, x, y, rgb)) {
            std::fprintf(stderr, "png_probe: bad probe \"%s\" (want X,Y=RRGGBB)\n", arg.c_str());
            return 2;
        }
        if (x < 0 || y < 0 || x >= image->w || y >= image->h) {
            std::printf("%s: pixel (%d,%d) is outside the %dx%d picture\n", argv[1], x, y, image->w, image->h);
            ++failures;
            continue;
        }
        auto const* p = static_cast<Uint8 const*>(image->pixels) + y * image->pitch + x * 4;
        int want[3] = { static_cast<int>(rgb >> 16 & 0xFF), static_cast<int>(rgb >> 8 & 0xFF), static_cast<int>(rgb & 0xFF) };
        bool ok = true;
        for (int c = 0; c < 3; ++c)
            ok = ok && std::abs(p[c] - want[c]) <= kTolerance;
        if (!ok) {
            std::printf("%s: pixel (%d,%d) is %02X%02X%02X, expected %06X\n", argv[1], x, y, p[0], p[1], p[2], rgb);
            ++failures;
        }
    }
    SDL_FreeSurface(image);
    IMG_Quit();
    return failures == 0 ? 0 : 1;
}
