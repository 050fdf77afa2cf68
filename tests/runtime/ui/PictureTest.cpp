/*
 * Exercises pictures that paint their pixels on demand, and the disk cache that can supply those
 * pixels instead. Counted makes a picture whose painter writes a known pattern and raises a
 * counter, so a test reads both what came back and whether it was painted or loaded.
 * expected_pixels rebuilds the pattern independently of the picture. The cache folder is set
 * through a static call on Picture, so it is shared state: a test that sets it must reset it
 * before it ends.
 */
#include "runtime/ui/Picture.h"
#include "runtime/ui/PictureDiskCache.h"

#include <gtest/gtest.h>

#include <atomic>
#include <cstdint>
#include <filesystem>
#include <fstream>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <unistd.h>
#include <vector>

namespace {

namespace fs = std::filesystem;

// A painted picture that counts its paints: pixel i holds (i, i * 3, i * 7, 255) in its bytes.
struct Counted {
    // Shared with the painter's lambda, so the count stays readable after the picture is dropped,
    // and atomic because paint_ahead can paint on another thread.
    std::shared_ptr<std::atomic<int>> paints = std::make_shared<std::atomic<int>>(0);
    rt::PictureRef picture;

    Counted(int w, int h, rt::PictureName name = {})
    {
        picture = rt::make_painted_picture(w, h, std::move(name), [paints = paints](std::span<std::uint8_t> rgba, int, int) {
            ++*paints;
            // Four bytes to a pixel, and the casts wrap modulo 256: pixel 300 of a 64x64 picture
            // holds (44, 132, 52, 255).
            for (std::size_t i = 0; i < rgba.size(); i += 4) {
                std::size_t n = i / 4;
                rgba[i] = static_cast<std::uint8_t>(n);
                rgba[i + 1] = static_cast<std::uint8_t>(n * 3);
                rgba[i + 2] = static_cast<std::uint8_t>(n * 7);
                rgba[i + 3] = 255;
            }
        });
    }
};

std::vector<std::uint8_t> expected_pixels(int w, int h)
{
    std::vector<std::uint8_t> v(static_cast<std::size_t>(w) * static_cast<std::size_t>(h) * 4);
    for (std::size_t i = 0; i < v.size(); i += 4) {
        std::size_t n = i / 4;
        v[i] = static_cast<std::uint8_t>(n);
        v[i + 1] = static_cast<std::uint8_t>(n * 3);
        v[i + 2] = static_cast<std::uint8_t>(n * 7);
        v[i + 3] = 255;
    }
    return v;
}

// A folder of its own for each test, used as the disk cache while the test runs.
class DiskCacheFolder {
public:
    // The process id keeps parallel runs apart and s_next keeps the folders of one run apart. The
    // folder is cleared of leftovers but not created here; storing the first picture has to create
    // it.
    DiskCacheFolder()
        : m_folder(fs::temp_directory_path() / ("picture-cache-" + std::to_string(::getpid()) + "-" + std::to_string(s_next++)))
    {
        fs::remove_all(m_folder);
        rt::Picture::use_disk_cache(m_folder.string());
    }
    // A copy's destructor would delete the folder and reset the cache while the first object still
    // uses them.
    DiskCacheFolder(DiskCacheFolder const&) = delete;
    DiskCacheFolder& operator=(DiskCacheFolder const&) = delete;
    ~DiskCacheFolder()
    {
        // Reset before the folder goes, so no later picture is pointed at a deleted folder.
        rt::Picture::use_disk_cache({});
        fs::remove_all(m_folder);
    }
    fs::path const& folder() const { return m_folder; }

private:
    static inline int s_next = 0;
    fs::path m_folder;
};

std::string read_file(fs::path const& path)
{
    // Binary, so the bytes compare exactly. A file that cannot be opened reads as an empty string.
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_file(fs::path const& path, std::string const& bytes)
{
    // Truncation matters for the shortened cases: without it the old tail would remain behind the
    // new bytes.
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}

TEST(Picture, APaintedPictureIsPaintedWhenFirstAskedAndAgainOnlyAfterItGaveItsPixelsUp)
{
    Counted c(5, 3);
    EXPECT_TRUE(c.picture->painted());
    EXPECT_FALSE(c.picture->holds_pixels()) << "nothing is painted before it is needed";
    EXPECT_EQ(*c.paints, 0);

    auto first = c.picture->pixels();
    EXPECT_EQ(*first, expected_pixels(5, 3));
    EXPECT_TRUE(c.picture->holds_pixels());
    c.picture->pixels();
    EXPECT_EQ(*c.paints, 1) << "held pixels are not painted again";

    c.picture->release_pixels();
    EXPECT_FALSE(c.picture->holds_pixels());
    EXPECT_EQ(*first, expected_pixels(5, 3)) << "pixels held by a reader outlive the picture's own";
    EXPECT_EQ(*c.picture->pixels(), *first) << "painted again, to the same bytes";
    EXPECT_EQ(*c.paints, 2);
}

TEST(Picture, APlainPictureKeepsThePixelsItsMakerGaveIt)
{
    rt::Picture made(2, 2);
    // Pixel (1, 1) of a picture 2 wide starts at byte (1 * 2 + 1) * 4 = 12, the index read back
    // below.
    made.pixel(1, 1)[0] = 9;
    auto picture = std::make_shared<rt::Picture const>(std::move(made));
    EXPECT_FALSE(picture->painted());
    // With no painter nothing could restore these pixels, so releasing must leave them in place.
    picture->release_pixels();
    picture->paint_ahead();
    ASSERT_TRUE(picture->holds_pixels());
    EXPECT_EQ((*picture->pixels())[12], 9);
}

TEST(Picture, PaintingAheadPaintsOnceForEveryThreadThatWaitsForIt)
{
    Counted c(64, 64);
    c.picture->paint_ahead();
    c.picture->paint_ahead();
    std::vector<std::thread> readers;
    std::vector<rt::PicturePixels> seen(4);
    // Each thread writes its own slot of a vector that is already full size, so no lock is needed;
    // i is captured by value because the loop goes on changing it.
    for (std::size_t i = 0; i < seen.size(); ++i)
        readers.emplace_back([&, i] { seen[i] = c.picture->pixels(); });
    for (auto& r : readers)
        r.join();
    EXPECT_EQ(*c.paints, 1);
    for (auto const& pixels : seen)
        EXPECT_EQ(pixels, seen[0]) << "every reader gets the one painting";
    // A picture dropped while it is painted ahead waits for the worker instead of leaving it to
    // paint into a freed picture.
    Counted dropped(256, 256);
    dropped.picture->paint_ahead();
    dropped.picture.reset();
    EXPECT_EQ(*dropped.paints, 1);
}

TEST(PictureDiskCache, APaintedPictureIsReadBackInsteadOfPaintedAgain)
{
    DiskCacheFolder folder;
    rt::PictureName name { "test-picture", 4 };
    {
        Counted c(6, 5, name);
        EXPECT_EQ(*c.picture->pixels(), expected_pixels(6, 5));
        EXPECT_EQ(*c.paints, 1);
    }
    ASSERT_TRUE(fs::exists(rt::PictureDiskCache(folder.folder()).file_of(name, 6, 5)));
    Counted again(6, 5, name);
    EXPECT_EQ(*again.picture->pixels(), expected_pixels(6, 5));
    EXPECT_EQ(*again.paints, 0) << "read back, not painted";
    // The same name at another size or version is another picture, painted for itself.
    Counted other_size(5, 6, name);
    // 5x6 takes as many bytes as 6x5 (120), so the length of the data alone could not tell the two
    // apart.
    other_size.picture->pixels();
    EXPECT_EQ(*other_size.paints, 1);
    Counted newer(6, 5, { "test-picture", 5 });
    newer.picture->pixels();
    EXPECT_EQ(*newer.paints, 1);
    // An unnamed picture is never cached.
    Counted unnamed(6, 5);
    unnamed.picture->pixels();
    // Two files for three named pictures: there is room for one file per size but not for one per
    // version, and for none from the unnamed picture.
    EXPECT_EQ(std::distance(fs::directory_iterator(folder.folder()), fs::directory_iterator {}), 2);
}

TEST(PictureDiskCache, AFileThatIsNotExactlyThePicturesIsPaintedAgainAndReplaced)
{
    rt::PictureName name { "damaged", 2 };
    // Each case damages a good file of a 7x3 picture named "damaged", version 2.
    struct Case {
        char const* what;
        std::function<std::string(std::string)> damage;
    };
    // Makes a damage function that overwrites one byte. It captures by value because offset and
    // value are gone by the time it is called.
    auto at = [](std::size_t offset, char value) {
        return [=](std::string bytes) {
            bytes[offset] = value;
            return bytes;
        };
    };
    // The offsets follow the file layout: a 40-byte header with the magic at 0, format at 8,
    // version at 12 and width at 16, then the name, then the pixels. A change to that layout has
    // to be carried over here.
    Case const cases[] = {
        { "truncated in its pixels", [](std::string b) { return b.substr(0, b.size() - 5); } },
        { "cut to its header", [](std::string b) { return b.substr(0, 40); } },
        { "empty", [](std::string) { return std::string(); } },
        { "longer than the picture", [](std::string b) { return b + "xx"; } },
        { "another magic", at(0, 'X') },
        { "another file format", at(8, static_cast<char>(rt::PictureDiskCache::kFormat + 1)) },
        { "another version", at(12, 3) },
        { "another width", at(16, 3) },
        { "another name", at(40, 'D') },
        { "a pixel changed", [](std::string b) {
             // Flips one bit in the blue byte of the last pixel (140 becomes 141). Length, header
             // and name stay right, so it takes a check of the pixel bytes to notice.
             b[b.size() - 2] = static_cast<char>(b[b.size() - 2] ^ 1);
             return b;
         } },
    };
    for (auto const& k : cases) {
        SCOPED_TRACE(k.what);
        DiskCacheFolder folder;
        fs::path file = rt::PictureDiskCache(folder.folder()).file_of(name, 7, 3);
        // Paints and stores the good file; it must be on disk by the end of this statement, as the
        // next one reads it.
        Counted(7, 3, name).picture->pixels();
        std::string good = read_file(file);
        // 40 + 7 + 84 = 131 bytes. This guards the offsets used by the cases.
        ASSERT_EQ(good.size(), 40 + name.name.size() + 7 * 3 * 4);
        write_file(file, k.damage(good));

        Counted reader(7, 3, name);
        EXPECT_EQ(*reader.picture->pixels(), expected_pixels(7, 3)) << "never the damaged bytes";
        EXPECT_EQ(*reader.paints, 1) << "painted again";
        // Byte equality also requires that storing the same picture twice gives the same file.
        EXPECT_EQ(read_file(file), good) << "and stored again";
    }
}

TEST(PictureDiskCache, AFolderThatCannotBeWrittenOnlyCostsPainting)
{
    // A regular file in place of the parent folder makes creating "cache" fail whatever the user's
    // permissions are.
    auto blocked = fs::temp_directory_path() / ("picture-cache-blocked-" + std::to_string(::getpid()));
    write_file(blocked, "a file where the folder should be");
    rt::Picture::use_disk_cache((blocked / "cache").string());
    // The second run paints again because the first could store nothing.
    for (int run = 1; run <= 2; ++run) {
        Counted c(4, 4, { "blocked", 1 });
        EXPECT_EQ(*c.picture->pixels(), expected_pixels(4, 4));
        EXPECT_EQ(*c.paints, 1) << "run " << run;
    }
    rt::Picture::use_disk_cache({});
    fs::remove(blocked);
}
