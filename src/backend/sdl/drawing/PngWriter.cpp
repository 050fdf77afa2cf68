/*
 * Encodes a surface's pixels to a PNG on disk. The pixel format is checked first, then the file is
 * opened, then libpng is set up and run. A libpng error jumps from on_error back to the setjmp in
 * write_png_file, which cleans up and returns false.
 */
#include "backend/sdl/drawing/PngWriter.h"

#include <png.h>

#include <cstdio>
#include <memory>
#include <vector>

namespace backend {

namespace {

struct FileCloser {
    void operator()(std::FILE* f) const { std::fclose(f); }
};

// libpng reports errors by longjmp; the message is kept for the caller.
void on_error(png_structp png, png_const_charp message)
{
    *static_cast<std::string*>(png_get_error_ptr(png)) = message;
    png_longjmp(png, 1);
}

// Empty on purpose: given no handler, libpng would print its warnings itself.
void on_warning(png_structp, png_const_charp) { }

}

bool write_png_file(SDL_Surface const& surface, std::filesystem::path const& path, std::string& error)
{
    // Settled before the file is opened, since "wb" would truncate an existing file even for a
    // surface that is then refused.
    int colour_type = 0;
    if (surface.format->format == SDL_PIXELFORMAT_RGB24) {
        colour_type = PNG_COLOR_TYPE_RGB;
    } else if (surface.format->format == SDL_PIXELFORMAT_RGBA32) {
        colour_type = PNG_COLOR_TYPE_RGB_ALPHA;
    } else {
        error = "the picture is neither RGB24 nor RGBA32";
        return false;
    }
    std::unique_ptr<std::FILE, FileCloser> file(std::fopen(path.c_str(), "wb"));
    if (!file) {
        error = "cannot open the file";
        return false;
    }
    std::string reason;
    png_structp png = png_create_write_struct(PNG_LIBPNG_VER_STRING, &reason, on_error, on_warning);
    png_infop info = png ? png_create_info_struct(png) : nullptr;
    if (!png || !info) {
        png_destroy_write_struct(&png, nullptr);
        error = "libpng cannot start";
        return false;
    }
    // Rows step by pitch, which may exceed the pixel bytes: with a pitch of 12, row 2 starts at
    // byte 24. Built before setjmp, because a longjmp must not skip a destructor.
    std::vector<png_bytep> rows(static_cast<std::size_t>(surface.h));
    for (int y = 0; y < surface.h; ++y)
        rows[static_cast<std::size_t>(y)] = static_cast<png_bytep>(surface.pixels) + y * surface.pitch;
    if (setjmp(png_jmpbuf(png))) {
        png_destroy_write_struct(&png, &info);
        error = reason.empty() ? "libpng failed" : reason;
        return false;
    }
    png_init_io(png, file.get());
    png_set_IHDR(png, info, static_cast<png_uint_32>(surface.w), static_cast<png_uint_32>(surface.h), 8, colour_type,
        PNG_INTERLACE_NONE, PNG_COMPRESSION_TYPE_DEFAULT, PNG_FILTER_TYPE_DEFAULT);
    png_write_info(png, info);
    png_write_image(png, rows.data());
    png_write_end(png, nullptr);
    png_destroy_write_struct(&png, &info);
    // Buffered bytes may reach the disk only here, so a full disk can first show now.
    if (std::fflush(file.get()) != 0) {
        error = "cannot write the file";
        return false;
    }
    return true;
}

}
