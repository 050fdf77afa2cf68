#pragma once

#include "backend/sdl/drawing/SdlHandles.h"
#include "runtime/ui/Picture.h"

#include <array>
#include <map>
#include <memory>
#include <optional>

namespace backend {

// One texture per content picture. Pictures are immutable and shared, so the texture lives as
// long as the picture does; entries whose picture is gone are swept at every fetch, so the
// textures alive are those of the pictures alive plus those that died since the last frame drawn. Once a painted picture's texture is made, the picture
// gives its pixels up: the texture is the one copy (see rt::Picture).
class PictureCache {
public:
    explicit PictureCache(SDL_Renderer* renderer)
        : m_renderer(renderer)
    {
    }

    struct Texture {
        SDL_Texture* texture { nullptr };
        // Every pixel has full alpha.
        bool opaque { false };
        // Where every pixel has full alpha, in texels, when not all do: the longest band of whole
        // rows and the longest band of whole columns (the cross of a card with rounded corners).
        // Empty rectangles when there are none.
        std::array<SDL_Rect, 2> opaque_parts {};
    };
    Texture get(rt::PictureRef const&);
    // The texture made for the picture already, if there is one; makes none.
    std::optional<Texture> made(rt::PictureRef const&) const;
    // Frees the textures of pictures that no longer exist.
    void sweep();
    void clear() { m_entries.clear(); }
    // Textures held, for tests.
    std::size_t size() const { return m_entries.size(); }

private:
    struct Entry {
        std::weak_ptr<rt::Picture const> picture;
        TexturePtr texture;
        bool opaque { false };
        std::array<SDL_Rect, 2> opaque_parts {};
    };
    // The entry of this very picture, if it has one.
    Entry const* live(rt::PictureRef const&) const;
    static Texture texture_of(Entry const&);

    SDL_Renderer* m_renderer;
    std::map<rt::Picture const*, Entry> m_entries;
};

}
