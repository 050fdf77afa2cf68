/*
 * Checks that named pictures are painted once and then read back from disk, that a file which does
 * not match its picture is painted over, and that an unusable folder costs only the painting. Each
 * test puts a disk cache in place through a guard object, paints `Counted` pictures, and compares
 * their pixels and number of paints. The pixel store is one static setting of `rt::Picture`, so
 * the guards must not overlap: the end of one leaves no store at all.
 */
#include "platform/pictures/PictureDiskCache.h"
#include "runtime/ui/CountedPicture.h"
#include "runtime/ui/Picture.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <functional>
#include <optional>
#include <string>
#include <unistd.h>

namespace {

namespace fs = std::filesystem;
using namespace picture_test;

// The disk cache in `folder` as the pictures' pixel store while it lives.
class UsedDiskCache {
public:
    explicit UsedDiskCache(fs::path const& folder)
        : m_cache(folder)
    {
        // Passes the address of the member, so this object must stay where it is; that is why it
        // cannot be copied.
        rt::Picture::use_pixel_store(&m_cache);
    }
    UsedDiskCache(UsedDiskCache const&) = delete;
    UsedDiskCache& operator=(UsedDiskCache const&) = delete;
    // Runs before `m_cache` is destroyed, so the pictures do not keep a pointer to a dead cache.
    ~UsedDiskCache() { rt::Picture::use_pixel_store(nullptr); }

private:
    rt::PictureDiskCache m_cache;
};

// A folder of its own for each test, used as the disk cache while the test runs.
class DiskCacheFolder {
public:
    // Process id and counter keep parallel runs and successive tests apart: the first two folders
    // of process 1234 end in "1234-0" and "1234-1".
    DiskCacheFolder()
        : m_folder(fs::temp_directory_path() / ("picture-cache-" + std::to_string(::getpid()) + "-" + std::to_string(s_next++)))
    {
        // An earlier process with the same id may have left files here.
        fs::remove_all(m_folder);
        m_used.emplace(m_folder);
    }
    DiskCacheFolder(DiskCacheFolder const&) = delete;
    DiskCacheFolder& operator=(DiskCacheFolder const&) = delete;
    ~DiskCacheFolder()
    {
        // The cache goes out of use before its folder is deleted.
        m_used.reset();
        fs::remove_all(m_folder);
    }
    fs::path const& folder() const { return m_folder; }

private:
    static inline int s_next = 0;
    fs::path m_folder;
    // Optional because the cache may only be built once the constructor's body has cleared the
    // folder.
    std::optional<UsedDiskCache> m_used;
};

std::string read_file(fs::path const& path)
{
    std::ifstream in(path, std::ios::binary);
    return std::string(std::istreambuf_iterator<char>(in), {});
}

void write_file(fs::path const& path, std::string const& bytes)
{
    std::ofstream out(path, std::ios::binary | std::ios::trunc);
    out << bytes;
}

}

TEST(PictureDiskCache, APaintedPictureIsReadBackInsteadOfPaintedAgain)
{
    DiskCacheFolder folder;
    rt::PictureName name { "test-picture", 4 };
    {
        // The scope ends the first picture before another of the same name and size is made.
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
    other_size.picture->pixels();
    EXPECT_EQ(*other_size.paints, 1);
    Counted newer(6, 5, { "test-picture", 5 });
    newer.picture->pixels();
    EXPECT_EQ(*newer.paints, 1);
    // An unnamed picture is never cached.
    Counted unnamed(6, 5);
    unnamed.picture->pixels();
    // Three named pictures were painted but two files remain, one for each size: version 5 has
    // taken the place of version 4.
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
    auto at = [](std::size_t offset, char value) {
        return [=](std::string bytes) {
            bytes[offset] = value;
            return bytes;
        };
    };
    // Offsets below 40 fall in the header, and 40 is the first letter of the name. Flipping one
    // bit of a pixel keeps the size and header right, so only a check of the content can notice
    // it.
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
             b[b.size() - 2] = static_cast<char>(b[b.size() - 2] ^ 1);
             return b;
         } },
    };
    for (auto const& k : cases) {
        SCOPED_TRACE(k.what);
        DiskCacheFolder folder;
        fs::path file = rt::PictureDiskCache(folder.folder()).file_of(name, 7, 3);
        Counted(7, 3, name).picture->pixels();
        std::string good = read_file(file);
        // 40 + 7 + 84 = 131 bytes, which also keeps every offset used above inside the file.
        ASSERT_EQ(good.size(), 40 + name.name.size() + 7 * 3 * 4);
        write_file(file, k.damage(good));

        Counted reader(7, 3, name);
        EXPECT_EQ(*reader.picture->pixels(), expected_pixels(7, 3)) << "never the damaged bytes";
        EXPECT_EQ(*reader.paints, 1) << "painted again";
        EXPECT_EQ(read_file(file), good) << "and stored again";
    }
}

TEST(PictureDiskCache, AFolderThatCannotBeWrittenOnlyCostsPainting)
{
    auto blocked = fs::temp_directory_path() / ("picture-cache-blocked-" + std::to_string(::getpid()));
    write_file(blocked, "a file where the folder should be");
    {
        // A parent that is a regular file stops even root, which permission bits would not.
        UsedDiskCache cache(blocked / "cache");
        for (int run = 1; run <= 2; ++run) {
            Counted c(4, 4, { "blocked", 1 });
            EXPECT_EQ(*c.picture->pixels(), expected_pixels(4, 4));
            // The second run paints again because the first could store nothing.
            EXPECT_EQ(*c.paints, 1) << "run " << run;
        }
    }
    fs::remove(blocked);
}
