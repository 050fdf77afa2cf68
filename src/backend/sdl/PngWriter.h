#pragma once

#include <SDL_surface.h>

#include <filesystem>
#include <string>

namespace backend {

// Writes an RGB24 surface as an 8-bit RGB PNG through libpng, with libpng's default compression
// and filters, the file SDL_image's IMG_SavePNG wrote before (byte for byte), without SDL_image
// and the image libraries it loads. Returns false with `error` set to libpng's reason.
bool write_png_file(SDL_Surface const& rgb24, std::filesystem::path const&, std::string& error);

}
