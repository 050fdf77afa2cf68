/*
 * Builds one half of a flip-card board and the swap that slides two halves past each other, and
 * keeps both fitted to the canvas. Sizes flow one way: half_size gives the half, name_field_place
 * and setting_button_place take its top and bottom, and score_band is what remains between them.
 * Building uses the reference shape; the rules registered with add_layout then work out places,
 * pictures and clips again for the shape they are given. The swap finds its parts by name, so it
 * depends on the halves being called "Blue" and "Red", as build_board_side calls them.
 */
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
#include "runtime/ui/InputField.h"

#include <algorithm>
#include <cmath>
#include <tuple>

namespace content {

namespace {

// The reference shape, for what is built before the first layout rule runs.
rt::Shape const kReference {};
// The name field on the reference screen: its size, and how far its top edge lies below the half's.
constexpr rt::Vec2 kNameFieldSize { 460, 70 };
constexpr float kNameBelowTop = 33;
constexpr TextStyle kNameStyle { 38, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };
// What a half keeps clear at its sides, below the name field, and at the bottom on the reference
// screen, where the settings button is kReferenceButton high.
constexpr float kSideMargin = 20;
constexpr float kBelowName = 59;
constexpr float kBottomClear = 98;
constexpr float kReferenceButton = 64;
// 46 units up for the 64-unit button of the reference screen.
constexpr float kButtonCentrePerSide = 46.0f / 64;
// make_input_field rounds a field's corners by this share of its shorter side.
constexpr float kNameCorner = 0.2f;
// Both are for a scale of 1; the half's layout rule multiplies them by the scale of the cards'
// place.
constexpr float kShadowBlur = 22;
constexpr float kShadowDrop = 12;
constexpr float kSwapSeconds = 0.45f;
// The side swap's own states; the dispatcher never names them.
constexpr char const* kHome = "home";
constexpr char const* kSwapped = "swapped";
constexpr char const* kToSwapped = "slide to swapped";
constexpr char const* kToHome = "slide home";

}

rt::Color side_colour(Side side) { return side == Side::Blue ? palette::kBlue : palette::kRed; }

// For a canvas 1280 wide the centres lie at -320 and 320, so the two halves, each 640 wide, meet
// at x 0.
float normal_half_x(Side side, rt::Shape const& shape) { return (side == Side::Blue ? -0.25f : 0.25f) * shape.width(); }

rt::Vec2 half_size(rt::Shape const& shape) { return { shape.width() / 2, shape.height() }; }

SettingButtonPlace setting_button_place(rt::Shape const& shape)
{
    // With a touch size of 96 the side is 96 and the centre lies 69 above the bottom edge, where
    // the reference button has 64 and 46.
    float side = std::max(kReferenceButton, shape.touch);
    return { side, side * kButtonCentrePerSide };
}

NameFieldPlace name_field_place(rt::Shape const& shape)
{
    rt::Vec2 half = half_size(shape);
    // A half 400 wide gives a field of 360, one 640 wide the full 460. The touch size is applied
    // last, so in a very narrow half it wins over the margins.
    float width = std::max(std::min(kNameFieldSize.x, half.x - 2 * kSideMargin), shape.touch);
    rt::Vec2 size { width, std::max(kNameFieldSize.y, shape.touch) };
    // The top edge stays 33 below the half's top and extra height grows downwards: a field 70 high
    // is centred 68 below the top, one 90 high 78 below.
    return { { 0, half.y / 2 - kNameBelowTop - size.y / 2 }, size };
}

void place_name_field(rt::InputField& field, rt::Shape const& shape)
{
    auto place = name_field_place(shape);
    auto& object = field.object();
    // The layout decides x and y alone; the field keeps whatever depth it had.
    object.transform().set_local_position({ place.at.x, place.at.y, object.transform().local_position().z });
    rt::RectData rect { place.size.x, place.size.y, { 0.5f, 0.5f } };
    object.set_rect(rect);
    for (char const* part : { "Text", "Placeholder" })
        if (auto* child = object.find(part))
            child->set_rect(rect);
    // The radius has to follow the new size: a field 70 high gets 14.
    if (auto* background = object.get_component<rt::Image>())
        background->set_corner_radius(std::min(place.size.x, place.size.y) * kNameCorner);
}

ScoreBand score_band(rt::Shape const& shape)
{
    rt::Vec2 half = half_size(shape);
    auto name = name_field_place(shape);
    float top = name.at.y - name.size.y / 2 - kBelowName;
    // The clearance of 98 holds for the reference button, whose top is at 78, and grows by as much
    // as the button's top rises. A button of side 96 has its top at 117, so the band starts 137
    // above the bottom edge and the gap of 20 is kept.
    float bottom = -half.y / 2 + kBottomClear + setting_button_place(shape).top() - setting_button_place({}).top();
    return { { 0, (top + bottom) / 2 }, { half.x - 2 * kSideMargin, top - bottom } };
}

BoardSideParts build_board_side(rt::SceneObject& view, BoardSideParams const& params)
{
    BoardSideParts parts;
    bool blue = params.side == Side::Blue;

    auto& backdrop = make_picture(view, blue ? "Blue" : "Red", { normal_half_x(params.side, kReference), 0 }, half_size(kReference),
        artwork::side_backdrop());
    backdrop.set_color(side_colour(params.side));
    backdrop.set_raycast_target(false);
    auto& half = backdrop.object();
    half.set_tag(params.colour_tag);
    parts.half = &half;

    auto& name = make_input_field(half, params.name_field, {}, kNameFieldSize, "Team name", kNameStyle, palette::kFieldGlass);
    name.set_character_limit(18);
    parts.name = &name;

    // Made without size or picture; the layout rule below gives it both, once the cards' size is
    // known.
    auto& shadow = make_picture(half, "CardShadow", {}, {}, nullptr);
    shadow.set_color({ 1, 1, 1, 0.55f });
    shadow.set_raycast_target(false);

    auto& holder = make_object(half, params.card_holder);
    FlipStackParams stack { FlipStackKind::Side, kSideCardCount, kSideFirstScore, params.cards(kReference).size, params.colour_tag,
        side_colour(params.side) };
    parts.cards = build_flip_stack(holder, stack);

    // The label count has no place on the finished board: the cards show the score.
    auto& label = make_text(half, params.score_label, { 0, -320 }, { 200, 40 }, "0", { 28, palette::kSoftWhite });
    label.object().set_active(false);
    parts.score_label = &label;

    // The rule runs after this function has returned, so it holds its own copies of the stack's
    // parameters and of the `cards` function, and refers only to scene objects. It is mutable
    // because it writes the new card size and pixel density into its copy of the stack before
    // sizing the cards with it.
    add_layout(half, [&name, &shadow, &holder, stack, place_cards = params.cards](rt::Shape const& shape) mutable {
        place_name_field(name, shape);
        CardsPlace cards = place_cards(shape);
        holder.transform().set_local_position({ cards.at.x, cards.at.y, 0 });
        stack.card_size = cards.size;
        stack.pixels_per_unit = shape.pixels;
        size_flip_stack(holder, stack);
        // Rounded to whole units, as card_shadow takes them. At scale 0.5 the blur is 11 and the
        // drop 6, and the rect below is 22 larger than the card each way, leaving room for the
        // blur at both edges.
        int blur = static_cast<int>(std::lround(kShadowBlur * cards.scale));
        auto& object = shadow.object();
        object.transform().set_local_position({ cards.at.x, cards.at.y - kShadowDrop * cards.scale, 0 });
        object.set_rect({ cards.size.x + 2.0f * static_cast<float>(blur), cards.size.y + 2.0f * static_cast<float>(blur), { 0.5f, 0.5f } });
        shadow.set_picture(artwork::card_shadow(
            static_cast<int>(std::lround(cards.size.x)), static_cast<int>(std::lround(cards.size.y)), blur, shape.pixels));
    });
    return parts;
}

namespace {

// The positions are written into the keys, so a set fits one shape only and another shape needs a
// new set.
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
    // Each touch area shares the start and end of the half it covers: the left one goes with
    // "Blue", the right one with "Red". Sliding home is the same row with its ends exchanged.
    for (auto [path, from, to] : { std::tuple { "Blue", blue_home, red_home }, std::tuple { "Red", red_home, blue_home },
             std::tuple { kLeftSideArea, blue_home, red_home }, std::tuple { kRightSideArea, red_home, blue_home } }) {
        clips::combine(to_swapped, clips::slide(path, from, to, kSwapSeconds));
        clips::combine(to_home, clips::slide(path, to, from, kSwapSeconds));
        // A single key at time 0 holds the part still. The track is copied for the home pose, then
        // given the other end and moved into the swapped pose.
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
        // A view may lack some of these parts; the others are still fitted.
        if (!part)
            continue;
        part->set_rect({ half.x, half.y, { 0.5f, 0.5f } });
        // Only a part that already has a picture is repainted, at its new size in whole units.
        if (auto* image = part->get_component<rt::Image>(); image && image->picture()) {
            image->set_picture(artwork::side_backdrop(
                static_cast<int>(std::lround(half.x)), static_cast<int>(std::lround(half.y)), shape.pixels));
        }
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
    // These two have empty clips and move nothing themselves; SideSwapper is given their names
    // together with those of the four states that do the moving.
    animator.add_state(swap, share({}), layer);
    animator.add_state(back, share({}), layer);
    animator.set_default_state(kHome, layer);
    animator.object().add_component<SideSwapper>().configure(animator, layer, { swap, back, kToSwapped, kToHome, kHome, kSwapped });

    // Clips are replaced under their existing state names, so the names handed to SideSwapper stay
    // valid. The view is fitted first, and the new slides then use half centres of the same shape.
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
    // Emptied first, so wiring again does not append a second set and shift the card numbers. The
    // pointers must not be null.
    field.clear();
    for (auto* card : cards)
        field.push_back(*card);
}

}
