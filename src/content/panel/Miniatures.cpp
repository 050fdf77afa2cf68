#include "content/panel/Miniatures.h"

#include "chooser/miniScoreBoard5.h"
#include "chooser/miniscoreboard1.h"
#include "chooser/miniscoreboard2.h"
#include "chooser/miniscoreboard3.h"
#include "chooser/miniscoreboard4.h"
#include "content/boards/ActiveEcho.h"
#include "content/artwork/Artwork.h"
#include "content/artwork/BoardArtwork.h"
#include "content/boards/BoardSide.h"
#include "content/boards/FlipCards.h"
#include "content/Builders.h"
#include "content/artwork/Palette.h"
#include "content/boards/SegmentDisplay.h"
#include "content/SharedClip.h"
#include "content/boards/TextEcho.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "runtime/scene/SoleInstance.h"
#include "runtime/ui/Canvas.h"

#include <algorithm>
#include <cmath>
#include <string>

namespace content {

namespace {

constexpr rt::Vec2 kSize { rt::Canvas::kReferenceLong, rt::Canvas::kReferenceShort };
constexpr float kHalfHeight = rt::Canvas::kReferenceShort;

// How far a half moves between its normal and swapped places, on average over both halves; the
// halves stand that far apart, each as wide as that or as the canvas leaves room for.
constexpr float travel(mini_board::Places p) { return ((p.blue_swapped - p.blue_normal) + (p.red_normal - p.red_swapped)) / 2; }
constexpr float half_width(mini_board::Places p) { return travel(p) < kSize.x / 2 ? kSize.x / 2 : kSize.x - travel(p); }
static_assert(travel(miniscoreboard2::kPlaces) + half_width(miniscoreboard2::kPlaces) <= kSize.x);
static_assert(travel(miniScoreBoard5::kPlaces) + half_width(miniScoreBoard5::kPlaces) <= kSize.x);

// The hinge line across a miniature's flip card.
constexpr float kHingeHeight = 7;

// "-" and one or more digits: what the miniatures' logic writes for a negative score.
bool negative_score(std::string const& text)
{
    return text.size() > 1 && text[0] == '-' && std::all_of(text.begin() + 1, text.end(), [](char c) { return c >= '0' && c <= '9'; });
}

struct Halves {
    rt::SceneObject* blue;
    rt::SceneObject* red;
    rt::InputField* blue_name;
    rt::InputField* red_name;
};

rt::InputField& name_field(rt::SceneObject& half, char const* name, float width)
{
    TextStyle style { 40, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };
    auto& field = make_input_field(half, name, { 0, 292 }, { std::min(460.0f, width - 60), 74 }, "Team name", style, palette::kFieldGlass);
    field.set_interactable(false);
    return field;
}

// The two halves in their anchors. Board n's anchors put the halves' normal places at half the
// travel either side of the middle.
Halves build_halves(rt::SceneObject& mini, mini_board::Places places, char const* blue_name, char const* red_name)
{
    float d = travel(places), w = half_width(places);
    auto& blue_anchor = make_object(mini, "BlueAnchor", { -d / 2 - places.blue_normal, 0 }, {});
    auto& red_anchor = make_object(mini, "RedAnchor", { d / 2 - places.red_normal, 0 }, {});
    auto half = [&](rt::SceneObject& anchor, char const* name, float x, rt::Color colour) -> rt::SceneObject& {
        auto& backdrop = make_picture(anchor, name, { x, mini_board::kHalfY }, { w, kHalfHeight }, artwork::side_backdrop());
        backdrop.set_color(colour);
        backdrop.set_raycast_target(false);
        return backdrop.object();
    };
    // The colour panel keeps a side's chosen colour in its half's image and puts it on the board's
    // cards when it closes: the halves start in the cards' colours, so that closing it unedited
    // changes nothing.
    auto& blue = half(blue_anchor, "blueSide", places.blue_normal, side_colour(Side::Blue));
    auto& red = half(red_anchor, "RedSide", places.red_normal, side_colour(Side::Red));
    return { &blue, &red, &name_field(blue, blue_name, w), &name_field(red, red_name, w) };
}

rt::SceneObject& full_size_blue(GameController& controller, int board)
{
    auto* half = controller.ScoreBoards.at(board - 1).find("Blue");
    if (!half)
        throw rt::MissingReference("the blue half of board " + std::to_string(board) + "'s view");
    return *half;
}

// A flip card with the score on it, as boards 1 and 2 show: the score label, the two parts of a
// negative face (see MiniCardFace) and the hinge over them.
rt::Text& flip_card(rt::SceneObject& half, char const* label, rt::Vec2 at, rt::Vec2 size, float digits)
{
    auto& shadow = make_picture(half, "CardShadow", at + rt::Vec2 { 0, -12 }, { size.x + 44, size.y + 44 },
        artwork::card_shadow(static_cast<int>(size.x), static_cast<int>(size.y), 22));
    shadow.set_color({ 1, 1, 1, 0.55f });
    shadow.set_raycast_target(false);
    auto& face = make_picture(half, "Card", at, size, artwork::flip_card_face(static_cast<int>(size.x), static_cast<int>(size.y)));
    face.set_raycast_target(false);
    TextStyle style { digits, palette::kCardDigits, rt::TextAlign::Center, rt::FontWeight::Bold };
    auto& score = make_text(face.object(), label, {}, size, "0", style);
    auto& drawn = face.object().add_component<MiniCardFace>();
    drawn.source = score;
    drawn.sign = make_text(face.object(), "Sign", {}, size, "", style);
    drawn.digits = make_text(face.object(), "Digits", {}, size, "", style);
    drawn.card_size = size;
    drawn.hinge_height = kHingeHeight;
    make_image(face.object(), "Split", {}, { size.x, kHingeHeight }, palette::kCardSplit).set_raycast_target(false);
    return score;
}

rt::SceneObject& build_mini1(rt::SceneObject& mini, GameController& controller)
{
    auto h = build_halves(mini, miniscoreboard1::kPlaces, "B1InputBlue", "B1InputRed");
    auto& c = mini.add_component<miniscoreboard1>();
    c.ScoreBoard_BlueSide = full_size_blue(controller, 1);
    c.blueSide = *h.blue;
    c.RedSide = *h.red;
    c.B1BlueScoreText = flip_card(*h.blue, "B1BlueScoreText", { 0, -32 }, { 380, 460 }, 250);
    c.B1RedSCoreText = flip_card(*h.red, "B1RedSCoreText", { 0, -32 }, { 380, 460 }, 250);
    c.B1InputBlue = *h.blue_name;
    c.B1InputRed = *h.red_name;
    rt::claim_instance(miniscoreboard1::instance, c);
    return mini;
}

rt::SceneObject& build_mini2(rt::SceneObject& mini, GameController& controller)
{
    auto h = build_halves(mini, miniscoreboard2::kPlaces, "B2InputBlue", "B2InputRed");
    auto& c = mini.add_component<miniscoreboard2>();
    c.ScoreBoard2_BlueSide = full_size_blue(controller, 2);
    c.blueSide = *h.blue;
    c.RedSide = *h.red;
    c.Blue = flip_card(*h.blue, "Blue", { -20, -32 }, { 340, 420 }, 230);
    c.Red = flip_card(*h.red, "Red", { 20, -32 }, { 340, 420 }, 230);
    c.B2InputBlue = *h.blue_name;
    c.B2InputRed = *h.red_name;
    rt::claim_instance(miniscoreboard2::instance, c);
    // The centre counter stands on the seam, over both halves.
    auto& centre = make_rounded(mini, "Center", { 0, -32 }, { 210, 250 }, { 0, 0, 0, 0.38f }, 30);
    centre.set_raycast_target(false);
    c.B2RedBlueCenterText = flip_card(centre.object(), "B2RedBlueCenterText", {}, { 170, 210 }, 120);
    return mini;
}

// The score labels hold the colour panel's digit colours of boards 3 and 4: they start in the colour
// of the full-size board's digits.
rt::Text& plate_score(rt::SceneObject& half, char const* label)
{
    make_picture(half, "Plate", { 0, -24 }, { 530, 400 }, artwork::score_plate(530, 400)).set_raycast_target(false);
    return make_text(half, label, { 0, -24 }, { 600, 360 }, "0", { 212, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });
}

rt::SceneObject& build_mini3(rt::SceneObject& mini, GameController& controller)
{
    auto h = build_halves(mini, miniscoreboard3::kPlaces, "B3InputBlue", "B3InputRed");
    auto& c = mini.add_component<miniscoreboard3>();
    c.ScoreBoard3_BlueSide = full_size_blue(controller, 3);
    c.blueSide = *h.blue;
    c.RedSide = *h.red;
    c.B3BlueScoreText = plate_score(*h.blue, "B3BlueScoreText");
    c.B3RedSCoreText = plate_score(*h.red, "B3RedSCoreText");
    c.B3InputBlue = *h.blue_name;
    c.B3InputRed = *h.red_name;
    rt::claim_instance(miniscoreboard3::instance, c);
    return mini;
}

rt::Text& display_score(rt::SceneObject& half, char const* label)
{
    auto& panel = make_picture(half, "Display", { 0, 46 }, { 520, 310 }, artwork::display_panel(520, 310));
    panel.set_raycast_target(false);
    auto& digits = make_object(panel.object(), "Digits", {}, { 460, 250 });
    auto& text = make_text(digits, label, {}, { 400, 220 }, "0", { 200, palette::kCardDigits, rt::TextAlign::Center, rt::FontWeight::Bold });
    build_segment_display(digits, text, 3, { { 116, 206 }, 21, 30 });
    return text;
}

// Board 4's timer as the board shows it, between the halves below the scores.
void mini_timer(rt::SceneObject& mini, GameController& controller)
{
    auto& panel = make_picture(mini, "Timer", { 0, -204 }, { 440, 124 }, artwork::display_panel(440, 124));
    panel.set_raycast_target(false);
    SegmentStyle style { { 42, 76 }, 9, 12 };
    auto digits = [&](char const* name, float x, rt::Text& source) {
        auto& holder = make_object(panel.object(), std::string(name) + " Digits", { x, 0 }, { 2 * style.cell.x + style.gap, style.cell.y });
        auto& label = make_text(holder, name, {}, { 96, 76 }, "00", { 76, palette::kCardDigits, rt::TextAlign::Center, rt::FontWeight::Bold });
        label.object().add_component<TextEcho>().source = source;
        build_segment_display(holder, label, 2, style);
    };
    digits("Minutes", -40, *controller.B4TimerMinite);
    for (float y : { 15.0f, -15.0f })
        make_rounded(panel.object(), "Colon", { 24, y }, { 9, 9 }, palette::kCardDigits, 4.5f).set_raycast_target(false);
    digits("Seconds", 88, *controller.B4timerSeconds);
    // The start face (a play mark) and the pause face (two bars), each shown while the board shows
    // its own.
    auto face = [&](char const* name, rt::SceneObject& board_face) -> rt::SceneObject& {
        auto& shape = make_rounded(panel.object(), name, { -166, 0 }, { 64, 64 }, palette::kWhite.with_alpha(0.12f), 32);
        shape.set_raycast_target(false);
        auto& echo = panel.object().add_component<ActiveEcho>();
        echo.source = board_face;
        echo.target = shape.object();
        return shape.object();
    };
    make_text(face("StartFace", *controller.startImage), "Label", { 3, 0 }, { 64, 64 }, "\u25B6",
        { 30, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });
    auto& pause = face("PauseFace", *controller.PauseImage);
    for (float x : { -8.0f, 8.0f })
        make_rounded(pause, "Bar", { x, 0 }, { 9, 28 }, palette::kWhite, 3).set_raycast_target(false);
}

rt::SceneObject& build_mini4(rt::SceneObject& mini, GameController& controller)
{
    auto h = build_halves(mini, miniscoreboard4::kPlaces, "B4InputBlue", "B4InputRed");
    auto& c = mini.add_component<miniscoreboard4>();
    c.ScoreBoard4_BlueSide = full_size_blue(controller, 4);
    c.blueSide = *h.blue;
    c.RedSide = *h.red;
    c.B4BlueScoreText = display_score(*h.blue, "B4BlueScoreText");
    c.B4RedSCoreText = display_score(*h.red, "B4RedSCoreText");
    c.B4InputBlue = *h.blue_name;
    c.B4InputRed = *h.red_name;
    rt::claim_instance(miniscoreboard4::instance, c);
    mini_timer(mini, controller);
    return mini;
}

// Board 5's tiles: the tens and the units side by side, and the hundreds tile that opens to their
// left from 100 (it always shows "1").
constexpr rt::Vec2 kTile { 210, 296 };
constexpr float kTileGap = 24;
constexpr float kTwoX = (kTile.x + kTileGap) / 2;
constexpr float kThreeX = kTile.x + kTileGap;
constexpr float kThreeScale = 0.82f;
constexpr float kTileSeconds = 0.3f;

rt::SceneObject& tile_face(rt::SceneObject& parent, std::string name, char const* digit)
{
    auto& face = make_picture(parent, std::move(name), {}, kTile, artwork::tile_face(static_cast<int>(kTile.x), static_cast<int>(kTile.y)));
    face.set_raycast_target(false);
    make_text(face.object(), "Digit", {}, kTile, digit, { 214, palette::kCardDigits, rt::TextAlign::Center, rt::FontWeight::Bold });
    make_picture(face.object(), "Shading", {}, kTile, artwork::tile_shading(static_cast<int>(kTile.x), static_cast<int>(kTile.y)))
        .set_raycast_target(false);
    return face.object();
}

// Ten faces, one per digit; the face of 0 lies under the others and stays shown.
void digit_tile(rt::SceneObject& holder, char const* name, float x, rt::RefArray<rt::Image>& images)
{
    auto& tile = make_object(holder, name, { x, 0 }, kTile);
    auto& shadow = make_picture(tile, "Shadow", { 0, -10 }, { kTile.x + 36, kTile.y + 36 },
        artwork::card_shadow(static_cast<int>(kTile.x), static_cast<int>(kTile.y), 18));
    shadow.set_color({ 1, 1, 1, 0.5f });
    shadow.set_raycast_target(false);
    images.clear();
    for (int k = 0; k <= 9; ++k) {
        std::string digit = std::to_string(k);
        auto& face = tile_face(tile, "Digit " + digit, digit.c_str());
        face.set_active(k == 0);
        images.push_back(*face.get_component<rt::Image>());
    }
}

rt::Track move_track(std::string path, float from, float to, float seconds)
{
    auto t = clips::track(std::move(path), rt::TrackProperty::Position, rt::Ease::InOut);
    t.keys = { clips::vec_key(0, { from, 0, 0 }), clips::vec_key(seconds, { to, 0, 0 }) };
    return t;
}

rt::Track scale_track(std::string path, rt::Vec3 from, rt::Vec3 to, float seconds)
{
    auto t = clips::track(std::move(path), rt::TrackProperty::Scale, rt::Ease::InOut);
    t.keys = { clips::vec_key(0, from), clips::vec_key(seconds, to) };
    return t;
}

// The holder's states: opening and closing, the closing one finished by default. The third tile
// unfolds from nothing on the left while the other two move right and the set shrinks.
void tile_states(rt::Animator& animator, char const* open, char const* close)
{
    float s = kTileSeconds;
    rt::Vec3 whole { 1, 1, 1 }, shrunk { kThreeScale, kThreeScale, 1 }, folded { 0, 1, 1 };
    rt::AnimationClip opening;
    opening.length = s;
    opening.tracks = { scale_track("", whole, shrunk, s), move_track("Tens", -kTwoX, 0, s), move_track("Units", kTwoX, kThreeX, s),
        scale_track("Hundreds", folded, whole, s) };
    rt::AnimationClip closing;
    closing.length = s;
    closing.tracks = { scale_track("", shrunk, whole, s), move_track("Tens", 0, -kTwoX, s), move_track("Units", kThreeX, kTwoX, s),
        scale_track("Hundreds", whole, folded, s) };
    add_shared(animator, open, share(std::move(opening)));
    add_shared(animator, close, share(std::move(closing)));
    animator.set_default_state(close, 0, rt::DefaultStart::AtEnd);
}

rt::Animator& tiles(rt::SceneObject& half, rt::RefArray<rt::Image>& tens, rt::RefArray<rt::Image>& units, char const* open, char const* close)
{
    auto& holder = make_object(half, "Tiles", { 0, -24 }, { 3 * kTile.x + 2 * kTileGap, kTile.y });
    auto& hundreds = make_object(holder, "Hundreds", { -kThreeX, 0 }, kTile);
    tile_face(hundreds, "Digit 1", "1");
    digit_tile(holder, "Tens", -kTwoX, tens);
    digit_tile(holder, "Units", kTwoX, units);
    auto& animator = holder.add_component<rt::Animator>();
    tile_states(animator, open, close);
    return animator;
}

rt::SceneObject& build_mini5(rt::SceneObject& mini, GameController& controller)
{
    auto h = build_halves(mini, miniScoreBoard5::kPlaces, "B5InputBlue", "B5InputRed");
    auto& left = tiles(*h.blue, controller.TenImagesLeft, controller.TenImagesRight, states::MiniSB5Left, states::CloseMiniSB5Left);
    auto& right = tiles(*h.red, controller.RightView_TenImagesLeft, controller.RightView_TenImagesRight, states::SB5MiniRight,
        states::SB5MiniRightClose);
    // Its enable asks the tiles' animators for their states before their own enable runs.
    auto& c = mini.add_component<miniScoreBoard5>();
    c.ScoreBoard5_BlueSide = full_size_blue(controller, 5);
    c.blueSide = *h.blue;
    c.RedSide = *h.red;
    c.B5InputBlue = *h.blue_name;
    c.B5InputRed = *h.red_name;
    c.LeftSideAnimator = left;
    c.RightSideAnimator = right;
    return mini;
}

}

void MiniCardFace::refresh(bool always)
{
    std::string const& text = source->text();
    rt::Color color = source->color();
    if (!always && text == m_text && color == m_color)
        return;
    m_text = text;
    m_color = color;
    bool negative = negative_score(text);
    source->set_enabled(!negative);
    sign->set_enabled(negative);
    digits->set_enabled(negative);
    if (!negative)
        return;
    // The two parts where the full-size cards put them, at the miniature's own size.
    std::string number = text.substr(1);
    int count = static_cast<int>(number.size());
    float em = std::min(source->font_size(), face_size_by_width(card_size.x, count, true));
    auto at = negative_face_layout(em, count, hinge_height);
    auto place = [&](rt::Text& part, std::string shown, rt::Vec2 at, float width) {
        part.set_text(std::move(shown));
        part.set_font_size(em);
        part.set_color(color);
        part.object().transform().set_local_position({ at.x, at.y, 0 });
        part.object().set_rect({ width, card_size.y, { 0.5f, 0.5f } });
    };
    // A true minus sign (U+2212), as the full-size cards show: at this size a hyphen reads as a dash.
    place(*sign, "\u2212", at.sign_at, at.sign_width);
    place(*digits, std::move(number), at.digits_at, at.digits_width);
}

rt::SceneObject& build_miniature(rt::SceneObject& card, int board, GameController& controller, rt::Vec2 at, float scale)
{
    auto& mini = make_image(card, "Miniature", at, kSize, palette::kNight);
    mini.set_raycast_target(false);
    auto& object = mini.object();
    object.transform().set_local_scale({ scale, scale, 1 });
    switch (board) {
    case 1:
        return build_mini1(object, controller);
    case 2:
        return build_mini2(object, controller);
    case 3:
        return build_mini3(object, controller);
    case 4:
        return build_mini4(object, controller);
    case 5:
        return build_mini5(object, controller);
    }
    throw rt::ProgrammingError("no miniature for board " + std::to_string(board));
}

}
