#include "content/boards/BoardSide.h"

#include "content/artwork/Artwork.h"
#include "content/Builders.h"
#include "content/boards/FlipCards.h"
#include "content/artwork/Palette.h"
#include "content/SharedClip.h"
#include "content/boards/SideSwapper.h"
#include "content/boards/TouchAreas.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Canvas.h"
#include "runtime/ui/Image.h"

#include <cmath>
#include <tuple>

namespace content {

namespace {

constexpr float kHalfWidth = rt::Canvas::kReferenceLong / 2;
constexpr float kHalfHeight = rt::Canvas::kReferenceShort;
// The reference shape, for what is built before the first layout rule runs.
rt::Shape const kReference {};
constexpr int kShadowBlur = 22;
constexpr float kSwapSeconds = 0.45f;
// The side swap's own states; the dispatcher never names them.
constexpr char const* kHome = "home";
constexpr char const* kSwapped = "swapped";
constexpr char const* kToSwapped = "slide to swapped";
constexpr char const* kToHome = "slide home";

}

rt::Color side_colour(Side side) { return side == Side::Blue ? palette::kBlue : palette::kRed; }

float normal_half_x(Side side, rt::Shape const& shape) { return (side == Side::Blue ? -0.25f : 0.25f) * shape.width(); }

rt::Vec2 half_size(rt::Shape const& shape) { return { shape.width() / 2, shape.height() }; }

BoardSideParts build_board_side(rt::SceneObject& view, BoardSideParams const& params)
{
    BoardSideParts parts;
    bool blue = params.side == Side::Blue;

    auto& backdrop = make_picture(view, blue ? "Blue" : "Red", { normal_half_x(params.side, kReference), 0 }, { kHalfWidth, kHalfHeight },
        artwork::side_backdrop());
    backdrop.set_color(side_colour(params.side));
    backdrop.set_raycast_target(false);
    auto& half = backdrop.object();
    half.set_tag(params.colour_tag);
    parts.half = &half;

    TextStyle name_style { 38, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };
    auto& name = make_input_field(half, params.name_field, { 0, 292 }, { 460, 70 }, "Team name", name_style, palette::kFieldGlass);
    name.set_character_limit(18);
    parts.name = &name;

    rt::Vec2 shadow_size { params.card_size.x + 2 * kShadowBlur, params.card_size.y + 2 * kShadowBlur };
    auto& shadow = make_picture(half, "CardShadow", params.cards_at + rt::Vec2 { 0, -12 }, shadow_size,
        artwork::card_shadow(static_cast<int>(params.card_size.x), static_cast<int>(params.card_size.y), kShadowBlur));
    shadow.set_color({ 1, 1, 1, 0.55f });
    shadow.set_raycast_target(false);

    auto& holder = make_object(half, params.card_holder, params.cards_at, params.card_size);
    parts.cards = build_flip_stack(holder, { FlipStackKind::Side, kSideCardCount, kSideFirstScore, params.card_size,
                                               params.colour_tag, side_colour(params.side) });

    // The label count has no place on the finished board: the cards show the score.
    auto& label = make_text(half, params.score_label, { 0, -320 }, { 200, 40 }, "0", { 28, palette::kSoftWhite });
    label.object().set_active(false);
    parts.score_label = &label;
    return parts;
}

namespace {

struct SwapClips {
    rt::AnimationClip to_swapped;
    rt::AnimationClip to_home;
    rt::AnimationClip home;
    rt::AnimationClip swapped;
};

SwapClips swap_clips(rt::Shape const& shape)
{
    rt::Vec3 blue_home { normal_half_x(Side::Blue, shape), 0, 0 };
    rt::Vec3 red_home { normal_half_x(Side::Red, shape), 0, 0 };

    // The side touch areas travel with their halves, so a team's half scores for that team
    // wherever it stands.
    rt::AnimationClip to_swapped;
    rt::AnimationClip to_home;
    std::vector<rt::Track> home;
    std::vector<rt::Track> swapped;
    for (auto [path, from, to] : { std::tuple { "Blue", blue_home, red_home }, std::tuple { "Red", red_home, blue_home },
             std::tuple { kLeftSideArea, blue_home, red_home }, std::tuple { kRightSideArea, red_home, blue_home } }) {
        clips::combine(to_swapped, clips::slide(path, from, to, kSwapSeconds));
        clips::combine(to_home, clips::slide(path, to, from, kSwapSeconds));
        auto hold = clips::track(path, rt::TrackProperty::Position);
        hold.keys = { clips::vec_key(0, from) };
        home.push_back(hold);
        hold.keys = { clips::vec_key(0, to) };
        swapped.push_back(std::move(hold));
    }
    return { std::move(to_swapped), std::move(to_home), clips::pose(std::move(home)), clips::pose(std::move(swapped)) };
}

// The view over the canvas, and each half and touch area over its side.
void fit_view(rt::SceneObject& view, rt::Shape const& shape)
{
    view.set_rect({ shape.width(), shape.height(), { 0.5f, 0.5f } });
    rt::Vec2 half = half_size(shape);
    for (char const* name : { "Blue", "Red", kLeftSideArea, kRightSideArea }) {
        auto* part = view.find(name);
        if (!part)
            continue;
        part->set_rect({ half.x, half.y, { 0.5f, 0.5f } });
        if (auto* image = part->get_component<rt::Image>(); image && image->picture())
            image->set_picture(artwork::side_backdrop(static_cast<int>(std::lround(half.x)), static_cast<int>(std::lround(half.y))));
    }
}

}

void add_side_swap(rt::Animator& animator, char const* swap, char const* back)
{
    auto made = swap_clips(kReference);

    // A layer of its own, so that score effects on the same animator never cut a swap short.
    int layer = animator.add_layer("Side swap");
    animator.add_state(kHome, share(std::move(made.home)), layer);
    animator.add_state(kSwapped, share(std::move(made.swapped)), layer);
    animator.add_state(kToSwapped, share(std::move(made.to_swapped)), layer);
    animator.add_state(kToHome, share(std::move(made.to_home)), layer);
    animator.add_state(swap, share({}), layer);
    animator.add_state(back, share({}), layer);
    animator.set_default_state(kHome, layer);
    animator.object().add_component<SideSwapper>().configure(animator, layer, { swap, back, kToSwapped, kToHome, kHome, kSwapped });

    add_layout(animator.object(), [&animator](rt::Shape const& shape) {
        fit_view(animator.object(), shape);
        auto clips = swap_clips(shape);
        animator.replace_clip(kHome, share(std::move(clips.home)));
        animator.replace_clip(kSwapped, share(std::move(clips.swapped)));
        animator.replace_clip(kToSwapped, share(std::move(clips.to_swapped)));
        animator.replace_clip(kToHome, share(std::move(clips.to_home)));
    });
}

void wire_cards(rt::RefArray<rt::Animator>& field, std::vector<rt::Animator*> const& cards)
{
    field.clear();
    for (auto* card : cards)
        field.push_back(*card);
}

}
