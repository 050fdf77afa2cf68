#pragma once

#include <SDL_surface.h>

#include <filesystem>
#include <string>

namespace backend {

// Writes an RGB24 surface as an 8-bit RGB PNG (screenshots) or an RGBA32 one as an 8-bit RGBA PNG
// (the icon) through libpng, with libpng's default compression and filters, the file SDL_image's
// IMG_SavePNG wrote before (byte for byte for RGB24), without SDL_image and the image libraries it
// loads. Returns false with `error` set to libpng's reason.
bool write_png_file(SDL_Surface const& surface, std::filesystem::path const&, std::string& error);

}
