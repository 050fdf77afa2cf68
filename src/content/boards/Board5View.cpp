#include "content/boards/Board5View.h"

#include "boards/SB5OnOff3Score.h"
#include "boards/ScoreBoard5.h"
#include "content/artwork/Artwork.h"
#include "content/artwork/BoardArtwork.h"
#include "content/ActivityHook.h"
#include "content/Builders.h"
#include "content/boards/DigitTile.h"
#include "content/artwork/Palette.h"
#include "content/boards/PlainHalf.h"
#include "content/boards/ScaledParts.h"
#include "content/SharedClip.h"
#include "content/boards/TouchAreas.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "runtime/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <vector>

namespace content {

namespace {

// Built at their reference sizes; a layout scales them for the shape, and the clips that move
// them with them.
constexpr rt::Vec2 kTileSize { 210, 296 };
constexpr float kTileGap = 24;
constexpr float kDigitSize = 214;
constexpr int kShadowBlur = 18;
constexpr rt::Vec2 kHolderAt { 0, -24 };
// The tiles' band: what they leave under the name field and over the half's bottom edge on the
// reference canvas.
constexpr float kBelowName = 133;
constexpr float kAboveBottom = 188;

// Two tiles sit either side of the half's middle; with the third in, the three stand a tile and
// a gap apart and the holder shrinks so that they fit the half.
constexpr float kTwoX = (kTileSize.x + kTileGap) / 2;
constexpr float kThreeX = kTileSize.x + kTileGap;
constexpr float kThreeScale = 0.82f;
constexpr float kHolderSeconds = 0.4f;

// A roll: the face leaving moves two fifths of the tile out and tilts away while it darkens and folds
// flat; the face coming in does the opposite.
constexpr float kRollSeconds = 0.34f;
constexpr float kRollTravel = kTileSize.y * 0.42f;
constexpr float kRollTilt = 70;
constexpr float kFolded = 0.25f;

constexpr char kTileRest[] = "rest";
constexpr char kHolderClosed[] = "closed";

struct Tile {
    rt::SceneObject* object;
    rt::Animator* animator;
    // The pictures painted for the tile's size.
    rt::Image* shadow;
    rt::Image* face;
    rt::Image* shading;
};

rt::Track face_track(char const* face, rt::TrackProperty property, std::vector<rt::Keyframe> keys)
{
    auto t = clips::track(face, property, rt::Ease::InOut);
    t.keys = std::move(keys);
    return t;
}

// Upward rolls bring the new face in from below; downward ones from above. The faces travel in
// proportion to the tiles' size.
rt::AnimationClip roll_clip(float direction, float scale)
{
    float travel = kRollTravel * scale * direction, tilt = -kRollTilt * direction;
    rt::Color on = palette::kCardDigits, off = palette::kCardDigits.with_alpha(0);
    rt::AnimationClip clip;
    clip.length = kRollSeconds;
    clip.tracks = {
        face_track("Out", rt::TrackProperty::Position, { clips::vec_key(0, {}), clips::vec_key(kRollSeconds, { 0, travel, 0 }) }),
        face_track("Out", rt::TrackProperty::Rotation, { clips::vec_key(0, {}), clips::vec_key(kRollSeconds, { tilt, 0, 0 }) }),
        face_track("Out", rt::TrackProperty::Scale,
            { clips::vec_key(0, { 1, 1, 1 }), clips::vec_key(kRollSeconds, { 1, kFolded, 1 }) }),
        face_track("Out", rt::TrackProperty::TextColor, { clips::color_key(0, on), clips::color_key(kRollSeconds, off) }),
        face_track("In", rt::TrackProperty::Position,
            { clips::vec_key(0, { 0, -travel, 0 }), clips::vec_key(kRollSeconds, {}) }),
        face_track("In", rt::TrackProperty::Rotation, { clips::vec_key(0, { -tilt, 0, 0 }), clips::vec_key(kRollSeconds, {}) }),
        face_track("In", rt::TrackProperty::Scale,
            { clips::vec_key(0, { 1, kFolded, 1 }), clips::vec_key(kRollSeconds, { 1, 1, 1 }) }),
        face_track("In", rt::TrackProperty::TextColor, { clips::color_key(0, off), clips::color_key(kRollSeconds, on) }),
    };
    return clip;
}

rt::AnimationClip tile_rest()
{
    return clips::pose({
        face_track("Out", rt::TrackProperty::TextColor, { clips::color_key(0, palette::kCardDigits.with_alpha(0)) }),
        face_track("In", rt::TrackProperty::Position, { clips::vec_key(0, {}) }),
        face_track("In", rt::TrackProperty::Rotation, { clips::vec_key(0, {}) }),
        face_track("In", rt::TrackProperty::Scale, { clips::vec_key(0, { 1, 1, 1 }) }),
        face_track("In", rt::TrackProperty::TextColor, { clips::color_key(0, palette::kCardDigits) }),
    });
}

// Every tile of the board plays the same twenty-one clips, made for the tiles' scale.
struct TileClips {
    explicit TileClips(float scale)
        : scale(scale)
        , up(share(roll_clip(+1, scale)))
        , down(share(roll_clip(-1, scale)))
    {
    }

    float scale;
    SharedClip rest = share(tile_rest());
    SharedClip up;
    SharedClip down;
};

// The clips for the scale the board is laid out at, made once for both sides' tiles.
class TileClipsByScale {
public:
    TileClips const& at(float scale)
    {
        if (m_clips.scale != scale)
            m_clips = TileClips(scale);
        return m_clips;
    }

private:
    TileClips m_clips { 1 };
};

void use_clips(rt::Animator& tile, TileClips const& clips)
{
    tile.replace_clip(kTileRest, clips.rest);
    for (int d = 0; d <= 9; ++d) {
        tile.replace_clip(states::TileDigit[d], clips.up);
        tile.replace_clip(states::TileDigitDown[d], clips.down);
    }
}

rt::PictureRef tile_shadow(int width, int height, float pixels_per_unit)
{
    // The picture is the tile with its blur around it; the blur grows with the tile.
    float scale = static_cast<float>(width) / (kTileSize.x + 2 * kShadowBlur);
    int blur = std::max(1, static_cast<int>(std::lround(kShadowBlur * scale)));
    return artwork::card_shadow(std::max(1, width - 2 * blur), std::max(1, height - 2 * blur), blur, pixels_per_unit);
}

Tile build_tile(rt::SceneObject& holder, std::string name, float x, TileClips const& shared)
{
    auto& tile = make_object(holder, std::move(name), { x, 0 }, kTileSize);
    rt::Vec2 shadow_size { kTileSize.x + 2 * kShadowBlur, kTileSize.y + 2 * kShadowBlur };
    auto& shadow = make_picture(tile, "Shadow", { 0, -10 }, shadow_size,
        artwork::card_shadow(static_cast<int>(kTileSize.x), static_cast<int>(kTileSize.y), kShadowBlur));
    shadow.set_color({ 1, 1, 1, 0.5f });
    shadow.set_raycast_target(false);
    auto& face = make_picture(tile, "Face", {}, kTileSize, artwork::tile_face(static_cast<int>(kTileSize.x), static_cast<int>(kTileSize.y)));
    face.set_raycast_target(false);
    TextStyle digits { kDigitSize, palette::kCardDigits, rt::TextAlign::Center, rt::FontWeight::Bold };
    auto& out = make_text(tile, "Out", {}, kTileSize, "", digits);
    auto& in = make_text(tile, "In", {}, kTileSize, "0", digits);
    auto& shading = make_picture(tile, "Shading", {}, kTileSize,
        artwork::tile_shading(static_cast<int>(kTileSize.x), static_cast<int>(kTileSize.y)));
    shading.set_raycast_target(false);

    auto& animator = tile.add_component<rt::Animator>();
    add_shared(animator, kTileRest, shared.rest);
    for (int d = 0; d <= 9; ++d) {
        add_shared(animator, states::TileDigit[d], shared.up);
        add_shared(animator, states::TileDigitDown[d], shared.down);
    }
    animator.set_default_state(kTileRest);
    auto& digit = tile.add_component<DigitTile>();
    digit.animator = animator;
    digit.outgoing = out;
    digit.incoming = in;
    return { &tile, &animator, &shadow, &face, &shading };
}

struct HolderClips {
    rt::AnimationClip closed;
    rt::AnimationClip open;
    rt::AnimationClip close;
};

// The holder's states move its own tiles, so they are built per holder from the tiles' names, for
// the tiles' scale.
HolderClips holder_clips(std::string const& first, std::string const& second, std::string const& third, float tiles)
{
    auto scale = [](float from, float to, float seconds) {
        return face_track("", rt::TrackProperty::Scale, { clips::vec_key(0, { from, from, 1 }), clips::vec_key(seconds, { to, to, 1 }) });
    };
    auto move = [](std::string const& path, float from, float to, float seconds) {
        auto t = clips::track(path, rt::TrackProperty::Position, rt::Ease::InOut);
        t.keys = { clips::vec_key(0, { from, 0, 0 }), clips::vec_key(seconds, { to, 0, 0 }) };
        return t;
    };
    auto unfold = [&third](float from, float to, float seconds) {
        auto t = clips::track(third, rt::TrackProperty::Scale, rt::Ease::InOut);
        t.keys = { clips::vec_key(0, { from, 1, 1 }), clips::vec_key(seconds, { to, 1, 1 }) };
        return t;
    };
    auto shown = [&third](std::vector<rt::Keyframe> keys) {
        auto t = clips::track(third, rt::TrackProperty::Active);
        t.keys = std::move(keys);
        return t;
    };
    float s = kHolderSeconds;
    float two = kTwoX * tiles, three = kThreeX * tiles;
    HolderClips out;
    out.closed = clips::pose({ scale(1, 1, 0), move(first, -two, -two, 0), move(second, two, two, 0), unfold(0, 0, 0),
        shown({ clips::flag_key(0, false) }) });
    out.open.length = s;
    out.open.tracks = { scale(1, kThreeScale, s), move(first, -two, -three, s), move(second, two, 0, s), unfold(0, 1, s),
        shown({ clips::flag_key(0, true) }) };
    out.close.length = s;
    out.close.tracks = { scale(kThreeScale, 1, s), move(first, -three, -two, s), move(second, 0, two, s), unfold(1, 0, s),
        shown({ clips::flag_key(0, true), clips::flag_key(s, false) }) };
    return out;
}

struct SideNames {
    Side side;
    char const* name_field;
    char const* holder;
    char const* first;
    char const* second;
    char const* third;
    char const* open;
    char const* close;
};

struct SideParts {
    rt::InputField* name;
    rt::Animator* holder;
    Tile first, second, third;
    SB5OnOff3Score* operations;
};

SideParts build_side(rt::SceneObject& view, SideNames const& n, std::shared_ptr<TileClipsByScale> const& tile_clips)
{
    TileClips const& shared = tile_clips->at(1);
    auto half = build_plain_half(view, n.side, n.name_field);
    auto& holder = make_object(*half.half, n.holder, kHolderAt, { 3 * kTileSize.x + 2 * kTileGap, kTileSize.y });
    SideParts parts { half.name, nullptr, build_tile(holder, n.first, -kTwoX, shared), build_tile(holder, n.second, kTwoX, shared),
        build_tile(holder, n.third, kThreeX, shared), nullptr };
    parts.third.object->set_active(false);

    auto clips = holder_clips(n.first, n.second, n.third, 1);
    auto& animator = holder.add_component<rt::Animator>();
    add_shared(animator, kHolderClosed, share(std::move(clips.closed)));
    add_shared(animator, n.open, share(std::move(clips.open)));
    add_shared(animator, n.close, share(std::move(clips.close)));
    animator.set_default_state(kHolderClosed);
    parts.holder = &animator;
    parts.operations = &holder.add_component<SB5OnOff3Score>();
    parts.operations->Left3LeftSide = *parts.third.object;

    // The tiles as large as the half allows, their pictures painted for that size, and the clips
    // that roll their faces and move them in the holder made for it; a roll or an opening under
    // way goes on to the new places.
    auto scaled = std::make_shared<ScaledParts>(std::initializer_list<rt::SceneObject*> { &holder }, kHolderAt);
    std::vector<rt::Animator*> tiles;
    for (auto const* tile : { &parts.first, &parts.second, &parts.third }) {
        scaled->repaint(*tile->shadow, tile_shadow);
        scaled->repaint(*tile->face, artwork::tile_face);
        scaled->repaint(*tile->shading, artwork::tile_shading);
        tiles.push_back(tile->animator);
    }
    add_layout(holder, [scaled, tiles, tile_clips, &animator, n](rt::Shape const& shape) {
        auto band = display_band(shape, kBelowName, kAboveBottom);
        float scale = display_scale(shape, band.height(), kTileSize.y);
        scaled->place({ 0, band.middle() }, scale, shape.pixels);
        auto moves = holder_clips(n.first, n.second, n.third, scale);
        animator.replace_clip(kHolderClosed, share(std::move(moves.closed)));
        animator.replace_clip(n.open, share(std::move(moves.open)));
        animator.replace_clip(n.close, share(std::move(moves.close)));
        auto const& rolls = tile_clips->at(scale);
        for (auto* tile : tiles)
            use_clips(*tile, rolls);
    });
    return parts;
}

}

rt::SceneObject& build_board5_view(rt::SceneObject& boards, GameController& controller)
{
    auto& view = make_object(boards, "ScoreBoard5", {}, { rt::Canvas::kReferenceLong, rt::Canvas::kReferenceShort });
    add_touch_areas(view, controller, TouchAreas::Sides);
    auto shared = std::make_shared<TileClipsByScale>();

    auto left = build_side(view, { Side::Blue, "B5InputBlue", "LeftSideThreeActivate", "LeftSideLeftanim", "LeftSideRightanim",
                                     "LeftSideThreeDigit", states::SB5LeftSubHolder, states::SB5LeftSubHolderClose },
        shared);
    auto right = build_side(view, { Side::Red, "B5InputRed", "RightSideTheeActivate", "RightSideLeftanim", "RightSideRightanim",
                                      "RightSideThreeDigit", states::SB5RightSubHolder, states::SB5RightSubHolderClose },
        shared);

    // The scene brings each third tile in with its "0" and lets it go through the side's
    // SB5OnOff3Score, as the holder's clips show and hide the tile.
    auto& left_cue = left.third.object->add_component<ActivityHook>();
    left_cue.on_active = [ops = left.operations] { ops->OnObjectNow(); };
    left_cue.on_inactive = [ops = left.operations] { ops->OffObjectNow(); };
    auto& right_cue = right.third.object->add_component<ActivityHook>();
    right_cue.on_active = [ops = right.operations] { ops->OnObjectRightSide(); };
    right_cue.on_inactive = [ops = right.operations] { ops->OffObjectRightSide(); };

    auto& swap = view.add_component<rt::Animator>();
    add_side_swap(swap, states::scoreboard5swipe, states::scoreboard5swipe2);

    // Last, so that its rebuild finds every tile's animator already running.
    view.add_child("ScoreBoard5").add_component<ScoreBoard5>();

    controller.LeftSideLeftanim = *left.first.animator;
    controller.LeftSideRightanim = *left.second.animator;
    controller.LeftSideThreeDigit = *left.third.animator;
    controller.LeftSideThreeActivate = *left.holder;
    controller.RightSideLeftanim = *right.first.animator;
    controller.RightSideRightanim = *right.second.animator;
    controller.RightSideThreeDigit = *right.third.animator;
    controller.RightSideTheeActivate = *right.holder;
    controller.B5InputBlue = *left.name;
    controller.B5InputRed = *right.name;
    controller.SwipeAnim = swap;

    view.set_active(false);
    return view;
}

}
