/*
 * Keeps a picture's pixels in a shared buffer that is either zeroed up front for the maker to
 * fill, or produced by paint(), which tries the disk cache before the callback. pixels() prefers
 * the buffer it holds, then the result of a worker, then painting on the spot, and
 * release_pixels() lets that cycle start again. One lock per picture guards its buffer and worker.
 * The cache folder is shared by the whole process under a separate lock and is looked up at each
 * paint of a named picture.
 */
#include "runtime/ui/Picture.h"

#include "runtime/ui/PictureDiskCache.h"

#include <algorithm>
#include <future>
#include <mutex>
#include <optional>
#include <utility>

namespace rt {

namespace {

std::mutex g_disk_cache_lock;
std::string g_disk_cache_folder;

std::string disk_cache_folder_now()
{
    std::lock_guard guard(g_disk_cache_lock);
    return g_disk_cache_folder;
}

using Buffer = std::shared_ptr<std::vector<std::uint8_t>>;

// Widens each side before multiplying and counts a negative one as zero, so 4 by 2 gives 32 bytes
// and -1 by 5 gives none.
std::size_t bytes_of(int w, int h) { return static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)) * 4; }

// A painted picture's pixels: from the disk cache when it has them, else painted (and stored).
Buffer paint(int w, int h, PictureName const& name, PaintPixels const& paint_pixels)
{
    auto pixels = std::make_shared<std::vector<std::uint8_t>>(bytes_of(w, h), std::uint8_t { 0 });
    std::string folder = name.name.empty() ? std::string() : disk_cache_folder_now();
    std::optional<PictureDiskCache> cache;
    if (!folder.empty())
        cache.emplace(folder);
    if (cache && cache->load(name, w, h, *pixels))
        return pixels;
    // An empty picture never reaches the callback, which lets a moved-from picture, with size 0
    // and no callback, still yield an empty buffer.
    if (w > 0 && h > 0)
        paint_pixels(*pixels, w, h);
    if (cache)
        cache->store(name, w, h, *pixels);
    return pixels;
}

}

struct Picture::State {
    std::mutex lock;
    Buffer pixels;
    // Set for a painted picture.
    PaintPixels paint;
    PictureName name;
    // A paint_ahead() under way. Its destructor waits for the worker, so a picture dropped while it
    // is painted is never painted into after it is gone.
    std::future<Buffer> ahead;
};

Picture::Picture(int w, int h)
    : width(w)
    , height(h)
    , m_state(std::make_unique<State>())
{
    m_state->pixels = std::make_shared<std::vector<std::uint8_t>>(bytes_of(w, h), std::uint8_t { 0 });
}

Picture::Picture(int w, int h, PictureName name, PaintPixels paint)
    : width(w)
    , height(h)
    , m_state(std::make_unique<State>())
{
    m_state->paint = std::move(paint);
    m_state->name = std::move(name);
}

// The source is left with a fresh State, not a null one, because the methods dereference m_state
// without a check.
Picture::Picture(Picture&& other) noexcept
    : width(std::exchange(other.width, 0))
    , height(std::exchange(other.height, 0))
    , m_state(std::exchange(other.m_state, std::make_unique<State>()))
{
}

Picture::~Picture() = default;

std::vector<std::uint8_t>& Picture::rgba()
{
    // A painted picture's maker has nothing to fill; it gets the pixels to look at.
    std::lock_guard guard(m_state->lock);
    if (!m_state->pixels)
        m_state->pixels = paint(width, height, m_state->name, m_state->paint);
    return *m_state->pixels;
}

std::uint8_t* Picture::pixel(int x, int y)
{
    return &rgba()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
}

PicturePixels Picture::pixels() const
{
    std::lock_guard guard(m_state->lock);
    if (m_state->pixels)
        return m_state->pixels;
    // get() empties the future, so after a release the next call paints afresh, or a new
    // paint_ahead() can start. The lock stays held meanwhile: other callers wait and then share
    // this buffer, and a paint callback must not ask its own picture for pixels.
    if (m_state->ahead.valid())
        m_state->pixels = m_state->ahead.get();
    else
        m_state->pixels = paint(width, height, m_state->name, m_state->paint);
    return m_state->pixels;
}

void Picture::paint_ahead() const
{
    std::lock_guard guard(m_state->lock);
    if (!m_state->paint || m_state->pixels || m_state->ahead.valid())
        return;
    // The worker gets copies and takes no picture lock, so pixels() can wait for it while holding
    // that lock.
    m_state->ahead = std::async(std::launch::async, [w = width, h = height, name = m_state->name, paint_pixels = m_state->paint] {
        return paint(w, h, name, paint_pixels);
    });
}

void Picture::release_pixels() const
{
    std::lock_guard guard(m_state->lock);
    // A plain picture has no callback to make its pixels again, so its buffer stays.
    if (m_state->paint)
        m_state->pixels.reset();
}

bool Picture::holds_pixels() const
{
    std::lock_guard guard(m_state->lock);
    return m_state->pixels != nullptr;
}

bool Picture::painted() const { return static_cast<bool>(m_state->paint); }

PictureName const& Picture::name() const { return m_state->name; }

void Picture::use_disk_cache(std::string folder)
{
    std::lock_guard guard(g_disk_cache_lock);
    g_disk_cache_folder = std::move(folder);
}

std::string Picture::disk_cache_folder() { return disk_cache_folder_now(); }

PictureRef make_painted_picture(int w, int h, PictureName name, PaintPixels paint)
{
    return std::make_shared<Picture const>(w, h, std::move(name), std::move(paint));
}

}
