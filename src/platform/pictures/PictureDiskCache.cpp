/*
 * Keeps raw pixels in files laid out as a 40-byte header, the picture's name and then the pixels,
 * all in the machine's own byte order. Storing and loading build the expected header with the same
 * function, so a load can compare headers byte for byte. A load goes from the cheap tests to the
 * costly one: arguments, file length, header, name, and last the checksum over the pixels. A store
 * writes a temporary file in full and closes it before renaming it into place.
 */
#include "platform/pictures/PictureDiskCache.h"

#include <cerrno>
#include <cstring>
#include <string>
#include <system_error>
#include <thread>

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

namespace rt {

namespace {

constexpr char kMagic[8] = { 'S', 'B', 'P', 'I', 'X', 'E', 'L', 0 };

// The file's fixed start; the name's bytes follow it, then the pixels.
struct Header {
    char magic[8];
    std::uint32_t format;
    std::uint32_t version;
    std::uint32_t width;
    std::uint32_t height;
    std::uint32_t name_bytes;
    // Fills bytes 28 to 31, so the 64-bit checksum starts at 32 with no hidden padding whose
    // contents could upset the memcmp in load.
    std::uint32_t reserved;
    std::uint64_t checksum;
};
static_assert(sizeof(Header) == 40, "the header is read and written as it lies in memory");

// A fast checksum of the pixels, word by word, so that reading one back costs little beside the
// read itself.
std::uint64_t checksum_of(std::span<std::uint8_t const> bytes)
{
    // The length goes into the starting value, so the result depends on it as well as on the
    // bytes.
    std::uint64_t h = 0x9E3779B97F4A7C15ull ^ bytes.size();
    std::size_t words = bytes.size() / 8;
    for (std::size_t i = 0; i < words; ++i) {
        std::uint64_t w;
        // Copied rather than read through a cast pointer, as the span need not be aligned for
        // 64-bit access.
        std::memcpy(&w, bytes.data() + i * 8, 8);
        h = (h ^ w) * 0x100000001B3ull;
        // Multiplication carries changes only towards the high bits; the shift brings them back
        // down.
        h ^= h >> 29;
    }
    // Takes the bytes after the last full word: a 3 x 1 picture has 12 bytes, one word and 4 left
    // over.
    for (std::size_t i = words * 8; i < bytes.size(); ++i)
        h = (h ^ bytes[i]) * 0x100000001B3ull;
    return h;
}

Header header_for(PictureName const& name, int width, int height)
{
    // Zeroed first, so reserved and checksum are 0 unless a caller sets them; load relies on this
    // when it compares.
    Header h {};
    std::memcpy(h.magic, kMagic, sizeof kMagic);
    h.format = PictureDiskCache::kFormat;
    h.version = name.version;
    h.width = static_cast<std::uint32_t>(width);
    h.height = static_cast<std::uint32_t>(height);
    h.name_bytes = static_cast<std::uint32_t>(name.name.size());
    return h;
}

// Loops because one read may deliver less than asked. An end of file before the count is reached
// is a failure, and an interrupted call is retried.
bool read_all(int fd, void* into, std::size_t bytes)
{
    auto* at = static_cast<char*>(into);
    while (bytes > 0) {
        ssize_t got = ::read(fd, at, bytes);
        if (got < 0 && errno == EINTR)
            continue;
        if (got <= 0)
            return false;
        at += got;
        bytes -= static_cast<std::size_t>(got);
    }
    return true;
}

// Continues after a partial write from where it stopped; a write that takes nothing counts as
// failure, so the loop cannot spin.
bool write_all(int fd, void const* from, std::size_t bytes)
{
    auto const* at = static_cast<char const*>(from);
    while (bytes > 0) {
        ssize_t put = ::write(fd, at, bytes);
        if (put < 0 && errno == EINTR)
            continue;
        if (put <= 0)
            return false;
        at += put;
        bytes -= static_cast<std::size_t>(put);
    }
    return true;
}

// Owns one descriptor and closes it on every way out of a scope. It cannot be copied, since two
// owners would close the same number twice. A negative value means the open failed and nothing is
// closed.
class Fd {
public:
    explicit Fd(int fd)
        : m_fd(fd)
    {
    }
    Fd(Fd const&) = delete;
    Fd& operator=(Fd const&) = delete;
    ~Fd()
    {
        if (m_fd >= 0)
            ::close(m_fd);
    }
    int get() const { return m_fd; }
    // Closes now, reporting whether the close (which may be where a write fails) went well.
    bool close()
    {
        int fd = m_fd;
        // Forgotten before closing, so the destructor does not close a number that may by then
        // belong to another file.
        m_fd = -1;
        return fd < 0 || ::close(fd) == 0;
    }

private:
    int m_fd;
};

}

std::filesystem::path PictureDiskCache::file_of(PictureName const& name, int width, int height) const
{
    // The name as a file name: letters, digits, '-' and '_' as they are, anything else as '_'.
    // Two names that differ only there share a file, and the header tells them apart.
    std::string file;
    for (char c : name.name) {
        bool plain = (c >= 'a' && c <= 'z') || (c >= 'A' && c <= 'Z') || (c >= '0' && c <= '9') || c == '-' || c == '_';
        file += plain ? c : '_';
    }
    // For example "a b" at 2 x 3 gives "a_b-2x3.pixels". The version is not part of the name, so
    // storing a new version replaces the old file.
    file += "-" + std::to_string(width) + "x" + std::to_string(height) + ".pixels";
    return m_folder / file;
}

bool PictureDiskCache::load(PictureName const& name, int width, int height, std::span<std::uint8_t> rgba) const
{
    if (name.name.empty() || width <= 0 || height <= 0)
        return false;
    // Widened before multiplying, so the product is not computed in int.
    std::size_t pixel_bytes = static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4;
    if (rgba.size() != pixel_bytes)
        return false;
    Fd fd(::open(file_of(name, width, height).c_str(), O_RDONLY | O_CLOEXEC));
    if (fd.get() < 0)
        return false;
    struct stat st {};
    if (::fstat(fd.get(), &st) != 0 || static_cast<std::uint64_t>(st.st_size) != sizeof(Header) + name.name.size() + pixel_bytes)
        return false;
    Header want = header_for(name, width, height);
    Header got {};
    if (!read_all(fd.get(), &got, sizeof got))
        return false;
    std::uint64_t checksum = got.checksum;
    // The expected header carries checksum 0, so the stored one is set aside before the
    // comparison.
    got.checksum = 0;
    if (std::memcmp(&got, &want, sizeof got) != 0)
        return false;
    // The header has matched, name_bytes included, so the stored name has exactly this length.
    std::string stored(name.name.size(), '\0');
    if (!read_all(fd.get(), stored.data(), stored.size()) || stored != name.name)
        return false;
    if (!read_all(fd.get(), rgba.data(), rgba.size()) || checksum_of(rgba) != checksum) {
        // The pixels are read straight into the caller's buffer, so a failure here clears it; the
        // earlier failures have not touched it.
        std::fill(rgba.begin(), rgba.end(), std::uint8_t { 0 });
        return false;
    }
    return true;
}

bool PictureDiskCache::store(PictureName const& name, int width, int height, std::span<std::uint8_t const> rgba) const
{
    if (name.name.empty() || width <= 0 || height <= 0 || rgba.size() != static_cast<std::size_t>(width) * static_cast<std::size_t>(height) * 4)
        return false;
    std::error_code ec;
    // The error is not examined: without a usable folder the open below fails and store returns
    // false.
    std::filesystem::create_directories(m_folder, ec);
    auto path = file_of(name, width, height);
    // One temporary name per process and thread, so two runs storing the same picture do not
    // write into each other's file.
    auto temporary = path;
    temporary += ".tmp" + std::to_string(::getpid()) + "-" + std::to_string(std::hash<std::thread::id> {}(std::this_thread::get_id()));
    Header h = header_for(name, width, height);
    h.checksum = checksum_of(rgba);
    {
        Fd fd(::open(temporary.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0644));
        if (fd.get() < 0)
            return false;
        bool written = write_all(fd.get(), &h, sizeof h) && write_all(fd.get(), name.name.data(), name.name.size())
            && write_all(fd.get(), rgba.data(), rgba.size());
        // close() stands first so that it runs even after a failed write, before the file is
        // removed.
        if (!fd.close() || !written) {
            std::filesystem::remove(temporary, ec);
            return false;
        }
    }
    // The temporary lies in the same folder, so the rename stays within it and replaces an
    // existing file in one step.
    std::filesystem::rename(temporary, path, ec);
    if (ec) {
        std::filesystem::remove(temporary, ec);
        return false;
    }
    return true;
}

}
