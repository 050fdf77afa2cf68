#include "content/boards/FlipCards.h"

#include "content/artwork/Artwork.h"
#include "content/Builders.h"
#include "content/boards/FlipStackCover.h"
#include "content/artwork/Palette.h"
#include "core/Names.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/SceneObject.h"
#include "runtime/ui/Image.h"
#include "runtime/ui/Text.h"

#include <algorithm>
#include <cmath>
#include <memory>
#include <string>
#include <utility>

namespace content {

namespace {

constexpr float kFlipSeconds = 0.3f;

rt::Track scale_keys(std::vector<rt::Keyframe> keys)
{
    auto scale = clips::track("", rt::TrackProperty::Scale, rt::Ease::Step);
    scale.keys = std::move(keys);
    return scale;
}

rt::AnimationClip rest_pose()
{
    auto rotation = clips::track("", rt::TrackProperty::Rotation);
    rotation.keys = { clips::vec_key(0, { 0, 0, 0 }) };
    return clips::pose({ rotation, scale_keys({ clips::vec_key(0, { 1, 1, 1 }) }) });
}

// The states every card of a kind carries. Each clip is built once and shared by every card's
// animator.
using Clip = std::shared_ptr<rt::AnimationClip const>;
using CardStates = std::vector<std::pair<char const*, Clip>>;

CardStates build_states(FlipStackKind kind)
{
    // Turning away eases in, as a leaf that starts slowly and falls; turning back eases out, as a
    // leaf that settles. Edge-on in perspective a card still shows as a sliver wherever it is not
    // at eye height, so a card that has turned away also folds flat (vertical scale 0) and turning
    // back unfolds it first.
    rt::AnimationClip away = clips::flip_x("", 0, 90, kFlipSeconds, rt::Ease::In);
    away.tracks.push_back(scale_keys({ clips::vec_key(0, { 1, 1, 1 }), clips::vec_key(kFlipSeconds, { 1, 0, 1 }) }));
    rt::AnimationClip back = clips::flip_x("", 90, 0, kFlipSeconds, rt::Ease::Out);
    back.tracks.push_back(scale_keys({ clips::vec_key(0, { 1, 1, 1 }) }));
    auto share = [](rt::AnimationClip clip) { return std::make_shared<rt::AnimationClip const>(std::move(clip)); };
    if (kind == FlipStackKind::Side)
        return { { kRestState, share(rest_pose()) }, { states::w, share(away) }, { states::ss, share(back) } };
    return { { kRestState, share(rest_pose()) }, { states::sSmall, share(away) }, { states::ss, share(back) },
        { states::s, share(rest_pose()) } };
}

CardStates const& states_for(FlipStackKind kind)
{
    static CardStates const side = build_states(FlipStackKind::Side);
    static CardStates const centre = build_states(FlipStackKind::Centre);
    return kind == FlipStackKind::Side ? side : centre;
}

// Widths in the bold face, as parts of the font size: a digit and the minus sign.
constexpr float kDigitEm = 0.7f;
constexpr float kMinusEm = 0.84f;
// The minus sign's bar, as parts of the font size: its centre lies this far below the middle of
// the text's box, and it is this thick.
constexpr float kMinusBarBelowMiddle = 0.028f;
constexpr float kMinusBarThickness = 0.12f;
// The gap left between the bar and the hinge, as a part of the font size.
constexpr float kMinusClearOfHinge = 0.05f;

int digit_count(int value) { return static_cast<int>(std::to_string(value < 0 ? -value : value).size()); }

// Large bold digits that fill the card: as tall as the card allows, narrower where the face has
// more characters ("\u221215", "199").
float digit_size(rt::Vec2 card, int value)
{
    float by_height = card.y * 0.66f;
    return std::min(std::floor(by_height), face_size_by_width(card.x, digit_count(value), value < 0));
}

}

NegativeFaceLayout negative_face_layout(float em, int digit_count, float hinge_height)
{
    float sign_w = kMinusEm * em;
    float digits_w = kDigitEm * em * static_cast<float>(digit_count);
    float left = -(sign_w + digits_w) / 2;
    float lowered = hinge_height / 2 + kMinusClearOfHinge * em - (kMinusBarBelowMiddle - kMinusBarThickness / 2) * em;
    return { { left + sign_w / 2, -lowered }, sign_w, { left + sign_w + digits_w / 2, 0 }, digits_w };
}

float face_size_by_width(float card_width, int digit_count, bool negative)
{
    float em_width = kDigitEm * static_cast<float>(digit_count) + (negative ? kMinusEm : 0.0f);
    return std::floor(card_width * 0.84f / em_width);
}

std::string card_face_text(int value)
{
    // A true minus sign (U+2212): at this size a hyphen reads as a dash.
    return value < 0 ? "\u2212" + std::to_string(-value) : std::to_string(value);
}

std::vector<rt::Animator*> build_flip_stack(rt::SceneObject& holder, FlipStackParams const& params)
{
    CardStates const& states = states_for(params.kind);
    bool coloured = !params.colour_tag.empty();

    std::vector<rt::Animator*> animators(static_cast<std::size_t>(std::max(params.count, 0)), nullptr);
    auto& cover = holder.add_component<FlipStackCover>();
    cover.cards.resize(animators.size());
    for (int k = params.count - 1; k >= 0; --k) {
        auto& card = make_picture(holder, "Card " + std::to_string(k), {}, {}, nullptr);
        card.set_raycast_target(false);
        auto& object = card.object();
        if (coloured) {
            card.set_color(params.tint);
            object.set_tag(params.colour_tag);
        }
        auto& covered = cover.cards[static_cast<std::size_t>(k)];
        covered.object = object;
        covered.drawn.push_back(card);

        int value = params.first_value + k;
        TextStyle digits { 0, palette::kCardDigits, rt::TextAlign::Center, rt::FontWeight::Bold };
        auto& number = make_text(object, "Number", {}, {}, card_face_text(value), digits);
        if (value < 0) {
            // Drawn in two parts, so that the minus sign can stand clear of the hinge
            // (negative_face_layout). "Number" keeps the whole face as its text, which is what the
            // card reads, and is not drawn itself.
            number.set_enabled(false);
            auto& sign = make_text(object, "Sign", {}, {}, "\u2212", digits);
            auto& rest = make_text(object, "Digits", {}, {}, std::to_string(-value), digits);
            covered.drawn.push_back(sign);
            covered.drawn.push_back(rest);
        } else {
            covered.drawn.push_back(number);
        }
        auto& split = make_image(object, "Split", {}, {}, palette::kCardSplit);
        split.set_raycast_target(false);
        covered.drawn.push_back(split);

        auto& animator = object.add_component<rt::Animator>();
        for (auto const& [name, clip] : states)
            animator.add_state(name, clip);
        animator.set_default_state(kRestState);

        object.set_active(k == 0);
        animators[static_cast<std::size_t>(k)] = &animator;
    }
    size_flip_stack(holder, params);
    return animators;
}

void size_flip_stack(rt::SceneObject& holder, FlipStackParams const& params)
{
    auto size = params.card_size;
    holder.set_rect({ size.x, size.y, { 0.5f, 0.5f } });
    int face_w = static_cast<int>(std::lround(size.x)), face_h = static_cast<int>(std::lround(size.y));
    auto face = params.colour_tag.empty() ? artwork::flip_card_face(face_w, face_h, params.pixels_per_unit)
                                          : artwork::tinted_card_face(face_w, face_h, params.pixels_per_unit);
    float split_height = std::max(3.0f, std::round(size.y * 0.009f));
    auto* cover = holder.get_component<FlipStackCover>();
    if (!cover)
        return;
    for (std::size_t k = 0; k < cover->cards.size(); ++k) {
        rt::SceneObject* card = cover->cards[k].object.try_get();
        if (!card)
            continue;
        card->set_rect({ size.x, size.y, { 0.5f, 0.5f } });
        if (auto* image = card->get_component<rt::Image>())
            image->set_picture(face);
        int value = params.first_value + static_cast<int>(k);
        float em = digit_size(size, value);
        auto fit = [&](char const* part, rt::Vec2 at, float width) {
            if (auto* child = card->find(part)) {
                child->transform().set_local_position({ at.x, at.y, 0 });
                child->set_rect({ width, size.y, { 0.5f, 0.5f } });
                if (auto* text = child->get_component<rt::Text>())
                    text->set_font_size(em);
            }
        };
        fit("Number", {}, size.x);
        if (value < 0) {
            auto at = negative_face_layout(em, digit_count(value), split_height);
            fit("Sign", at.sign_at, at.sign_width);
            fit("Digits", at.digits_at, at.digits_width);
        }
        if (auto* split = card->find("Split"))
            split->set_rect({ size.x, split_height, { 0.5f, 0.5f } });
    }
}

}
