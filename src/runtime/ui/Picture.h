#pragma once

#include <cstdint>
#include <functional>
#include <memory>
#include <span>
#include <string>
#include <vector>

namespace rt {

class BackgroundWork;
class Picture;
using PictureRef = std::shared_ptr<Picture const>;
// A picture's pixels, kept alive while held even if the picture gives its own up.
using PicturePixels = std::shared_ptr<std::vector<std::uint8_t> const>;

// Paints a painted picture's pixels into `rgba` (width * height * 4 bytes, all zero on entry,
// straight alpha, row 0 at the top). It may run more than once (the picture gives its pixels up
// once the back end holds them, and paints them again if they are asked for after that), on any
// thread, so it must give the same bytes every time and share nothing it writes.
using PaintPixels = std::function<void(std::span<std::uint8_t> rgba, int width, int height)>;

// What a painted picture is, for the store of painted pixels kept between runs: a name unique among the
// pictures the program paints, and the version of its painting, raised whenever what it paints
// changes so that pixels cached by an older build are painted again. An empty name is never
// cached.
struct PictureName {
    std::string name;
    std::uint32_t version { 0 };
};

// Painted pixels kept between runs (PictureDiskCache, in the platform): asked for a named
// picture's pixels before it is painted, and given them once painted. Called from whatever thread
// paints, so an implementation must be safe on any thread.
class PaintedPixelStore {
public:
    virtual ~PaintedPixelStore() = default;
    // Fills `rgba` (width * height * 4 bytes) with the picture's pixels; false when it has none
    // that are surely this picture's.
    virtual bool load(PictureName const&, int width, int height, std::span<std::uint8_t> rgba) const = 0;
    // Keeps the pixels; false (and nothing kept) when it cannot.
    virtual bool store(PictureName const&, int width, int height, std::span<std::uint8_t const> rgba) const = 0;
};

// A picture drawn by the content code: straight (not premultiplied) RGBA pixels, row 0 at the
// top. Pictures are immutable once shared; the back end keeps one texture per picture.
//
// A plain picture is given its pixels by its maker (through rgba() and pixel(), before it is
// shared) and keeps them for life. A painted picture has none until they are first asked for:
// pixels() paints them then (or reads them from the pixel store), and the back end gives them up
// again with release_pixels() once its texture holds them, so a picture on screen is held once,
// in the texture. Both kinds are safe to read from any thread.
class Picture {
public:
    // A plain picture, all pixels zero (clear).
    Picture(int w, int h);
    // A painted picture; nothing is painted yet.
    Picture(int w, int h, PictureName, PaintPixels);
    Picture(Picture&&) noexcept;
    Picture& operator=(Picture&&) = delete;
    ~Picture();

    int width { 0 };
    int height { 0 };

    // A plain picture's pixels, for its maker to fill before the picture is shared.
    std::vector<std::uint8_t>& rgba();
    std::uint8_t* pixel(int x, int y);

    // The pixels: held ones, or painted now (waiting for a paint_ahead() under way). Holding the
    // result keeps them alive however the picture's own come and go.
    PicturePixels pixels() const;
    // Painted pictures only, otherwise nothing: starts painting on the background work (a worker
    // thread where there are threads), so that a later pixels() finds them ready (the pixels are
    // held from then on, until released).
    void paint_ahead() const;
    // Painted pictures only, otherwise nothing: drops the picture's own pixels, painted again if
    // asked for. The back end calls it once its texture holds them.
    void release_pixels() const;
    // The picture holds its pixels now (a plain picture always does).
    bool holds_pixels() const;
    // A painted picture paints its pixels on demand and may give them up; a plain one cannot.
    bool painted() const;
    // A painted picture's name (empty for a plain one).
    PictureName const& name() const;

    // Where painted pictures are painted ahead: InlineWork (painted when first asked for) until
    // the program sets its own. Set it before any picture is made, and keep it while pictures are
    // made: each picture takes its lock from it as it is made.
    static void use_background_work(BackgroundWork&);
    // Where painted pixels are kept between runs (named pictures only; see PictureDiskCache), or
    // none (nullptr, the default). Set before any painting starts, and keep it while pictures are
    // painted: screenshot and script runs leave it unset so their pictures never depend on what an
    // earlier run left there.
    static void use_pixel_store(PaintedPixelStore const*);
    static PaintedPixelStore const* pixel_store();

private:
    struct State;
    std::unique_ptr<State> m_state;
};

// A painted picture, shared (see Picture).
PictureRef make_painted_picture(int w, int h, PictureName, PaintPixels);

}
