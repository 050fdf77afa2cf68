#include "runtime/ui/Picture.h"

#include "runtime/work/BackgroundWork.h"

#include <algorithm>
#include <utility>

namespace rt {

namespace {

BackgroundWork& inline_work()
{
    static InlineWork work;
    return work;
}

// Set at start-up, before any picture is made or painted, so reading them needs no lock.
BackgroundWork* g_work = &inline_work();
PaintedPixelStore const* g_pixel_store = nullptr;

using Buffer = std::shared_ptr<std::vector<std::uint8_t>>;

// Widens each side before multiplying and counts a negative one as zero, so 4 by 2 gives 32 bytes
// and -1 by 5 gives none.
std::size_t bytes_of(int w, int h) { return static_cast<std::size_t>(std::max(w, 0)) * static_cast<std::size_t>(std::max(h, 0)) * 4; }

// A painted picture's pixels: from the pixel store when it has them, else painted (and stored).
Buffer paint(int w, int h, PictureName const& name, PaintPixels const& paint_pixels, PaintedPixelStore const* store)
{
    auto pixels = std::make_shared<std::vector<std::uint8_t>>(bytes_of(w, h), std::uint8_t { 0 });
    if (name.name.empty())
        store = nullptr;
    if (store && store->load(name, w, h, *pixels))
        return pixels;
    if (w > 0 && h > 0)
        paint_pixels(*pixels, w, h);
    if (store)
        store->store(name, w, h, *pixels);
    return pixels;
}

}

struct Picture::State {
    std::unique_ptr<BackgroundWork::Lock> lock { g_work->make_lock() };
    Buffer pixels;
    // Set for a painted picture.
    PaintPixels paint;
    PictureName name;
    // A paint_ahead() under way and where it leaves its pixels. The job's end waits for the work,
    // so a picture dropped while it is painted is never painted into after it is gone.
    std::shared_ptr<Buffer> ahead_pixels;
    std::unique_ptr<BackgroundWork::Job> ahead;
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
    LockGuard guard(*m_state->lock);
    if (!m_state->pixels)
        m_state->pixels = paint(width, height, m_state->name, m_state->paint, g_pixel_store);
    return *m_state->pixels;
}

std::uint8_t* Picture::pixel(int x, int y)
{
    return &rgba()[(static_cast<std::size_t>(y) * static_cast<std::size_t>(width) + static_cast<std::size_t>(x)) * 4];
}

PicturePixels Picture::pixels() const
{
    LockGuard guard(*m_state->lock);
    if (m_state->pixels)
        return m_state->pixels;
    if (m_state->ahead) {
        m_state->ahead->wait();
        m_state->pixels = std::move(*m_state->ahead_pixels);
        m_state->ahead.reset();
        m_state->ahead_pixels.reset();
    } else {
        m_state->pixels = paint(width, height, m_state->name, m_state->paint, g_pixel_store);
    }
    return m_state->pixels;
}

void Picture::paint_ahead() const
{
    LockGuard guard(*m_state->lock);
    if (!m_state->paint || m_state->pixels || m_state->ahead)
        return;
    auto into = std::make_shared<Buffer>();
    m_state->ahead_pixels = into;
    m_state->ahead = g_work->start([into, w = width, h = height, name = m_state->name, paint_pixels = m_state->paint, store = g_pixel_store] {
        *into = paint(w, h, name, paint_pixels, store);
    });
}

void Picture::release_pixels() const
{
    LockGuard guard(*m_state->lock);
    if (m_state->paint)
        m_state->pixels.reset();
}

bool Picture::holds_pixels() const
{
    LockGuard guard(*m_state->lock);
    return m_state->pixels != nullptr;
}

bool Picture::painted() const { return static_cast<bool>(m_state->paint); }

PictureName const& Picture::name() const { return m_state->name; }

void Picture::use_background_work(BackgroundWork& work) { g_work = &work; }

void Picture::use_pixel_store(PaintedPixelStore const* store) { g_pixel_store = store; }

PaintedPixelStore const* Picture::pixel_store() { return g_pixel_store; }

PictureRef make_painted_picture(int w, int h, PictureName name, PaintPixels paint)
{
    return std::make_shared<Picture const>(w, h, std::move(name), std::move(paint));
}

}
