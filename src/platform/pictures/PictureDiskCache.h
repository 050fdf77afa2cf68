#pragma once

#include "runtime/ui/Picture.h"

#include <cstdint>
#include <filesystem>
#include <utility>
#include <span>

namespace rt {

// Painted pixels kept on disk between runs, one raw file per picture name, size and version in
// one folder (the user's cache folder), so that a start-up reads a full-screen picture in one go
// instead of painting it. A file is trusted only if its header names the same picture, size and
// versions, it is exactly as long as that needs, and its checksum matches: anything else (an older
// build's file, a truncated or damaged one) reads as missing, and the picture is painted and
// stored again. Files are written to a temporary name and renamed, so a reader never sees half of
// one; a folder that cannot be written only means painting again next time.
class PictureDiskCache final : public PaintedPixelStore {
public:
    // The format of the files themselves; raised when the header or the layout changes.
    static constexpr std::uint32_t kFormat = 1;

    explicit PictureDiskCache(std::filesystem::path folder)
        : m_folder(std::move(folder))
    {
    }

    // The file for a picture of this name and size.
    std::filesystem::path file_of(PictureName const&, int width, int height) const;
    // Fills `rgba` (width * height * 4 bytes) from the file; false when there is no valid one.
    bool load(PictureName const&, int width, int height, std::span<std::uint8_t> rgba) const override;
    // Writes the file; false (and nothing left behind) when it cannot.
    bool store(PictureName const&, int width, int height, std::span<std::uint8_t const> rgba) const override;

private:
    std::filesystem::path m_folder;
};

}
