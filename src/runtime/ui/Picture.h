#pragma once

#include <cstdint>
#include <memory>
#include <vector>

namespace rt {

// A picture drawn by the content code: straight (not premultiplied) RGBA pixels, row 0 at the
// top. Pictures are immutable once shared; the back end caches one texture per picture.
struct Picture {
    int width { 0 };
    int height { 0 };
    std::vector<std::uint8_t> rgba; // width * height * 4 bytes

    Picture(int w, int h)
        : width(w)
        , height(h)
        , rgba(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4, 0)
    {
    }
    std::uint8_t* pixel(int x, int y) { return &rgba[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4]; }
};

using PictureRef = std::shared_ptr<Picture const>;

}
