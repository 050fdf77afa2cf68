#include "content/panel/ColourPanel.h"

#include "chooser/miniscoreboard1.h"
#include "chooser/miniscoreboard2.h"
#include "chooser/miniscoreboard3.h"
#include "chooser/miniscoreboard4.h"
#include "content/boards/BoardSide.h"
#include "content/Builders.h"
#include "content/devtools/ColourPanelShowcase.h"
#include "content/artwork/Palette.h"
#include "content/panel/PickerArea.h"
#include "content/panel/PickerView.h"
#include "content/SharedClip.h"
#include "core/GameController.h"
#include "core/Names.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Canvas.h"
#include "settings/ColorPickerHandler.h"
#include "settings/TP_Text.h"
#include "settings/TintPicker.h"
#include "settings/settingManager.h"

#include <algorithm>
#include <array>
#include <memory>
#include <string>

namespace content {

namespace {

constexpr rt::Vec2 kCanvasSize { rt::Canvas::kReferenceLong, rt::Canvas::kReferenceShort };

// The panel's colours: a deep slate card over a dimmed board, lighter plates for its parts, and a
// bright accent for the selected side and the close button.
constexpr rt::Color kDim { 0, 0, 0, 0.62f };
constexpr rt::Color kCard = rt::Color::rgba8(22, 25, 36, 250);
constexpr rt::Color kPlate = rt::Color::rgba8(36, 41, 57);
constexpr rt::Color kControl = rt::Color::rgba8(50, 57, 78);
constexpr rt::Color kAccent = rt::Color::rgba8(98, 160, 255);
constexpr rt::Color kDimText = rt::Color::rgba8(170, 178, 200);
constexpr rt::Color kMarkerEdge { 0, 0, 0, 0.55f };

// The side entries' parent: the entries' places (ColorPickerHandler's 168, -122 and 168, -332)
// put them one above the other in the left column.
constexpr rt::Vec2 kEntriesAt { -518, 232 };
constexpr rt::Vec2 kEntrySize { 380, 190 };
constexpr rt::Vec2 kSwatchAt { -110, 0 };
constexpr rt::Vec2 kSwatchSize { 118, 158 };

// The picker, right of the entries.
constexpr rt::Vec2 kPickerAt { 150, 20 };
constexpr rt::Vec2 kSquareAt { -120, 105 };
constexpr float kSquareSide = 330;
constexpr rt::Vec2 kMainSliderAt { 80, 105 };
constexpr rt::Vec2 kMainSliderSize { 30, kSquareSide };
constexpr float kColumnX = 290;
constexpr float kSliderX = 30;
constexpr rt::Vec2 kSliderSize { 560, 22 };
constexpr float kFirstSliderY = -95;
constexpr float kSliderStep = 35;

constexpr float kOpenSeconds = 0.18f;

constexpr std::array<char const*, 7> kSliderLetters { "R", "G", "B", "H", "S", "V", "A" };
static_assert(kSliderLetters.size() == PickerView::kSliders.size());

rt::PictureRef checkerboard(int width, int height, int cell)
{
    auto picture = std::make_shared<rt::Picture>(width, height);
    for (int y = 0; y < height; ++y) {
        for (int x = 0; x < width; ++x) {
            std::uint8_t v = ((x / cell + y / cell) % 2 == 0) ? 255 : 204;
            std::uint8_t* p = picture->pixel(x, y);
            p[0] = p[1] = p[2] = v;
            p[3] = 255;
        }
    }
    return picture;
}

rt::Image& no_pointer(rt::Image& image)
{
    image.set_raycast_target(false);
    return image;
}

// A marker: a dark edge, a white ring or bar inside it, and for the square a fill that shows the
// colour picked.
struct Marker {
    rt::SceneObject* object;
    rt::Image* fill;
};

Marker disc_marker(rt::SceneObject& parent, std::string name)
{
    auto& edge = no_pointer(make_rounded(parent, std::move(name), {}, { 30, 30 }, kMarkerEdge, 15));
    auto& ring = no_pointer(make_rounded(edge.object(), "Ring", {}, { 26, 26 }, palette::kWhite, 13));
    auto& fill = no_pointer(make_rounded(ring.object(), "Fill", {}, { 19, 19 }, palette::kWhite, 9.5f));
    return { &edge.object(), &fill };
}

rt::SceneObject& bar_marker(rt::SceneObject& parent, std::string name, rt::Vec2 size)
{
    auto& edge = no_pointer(make_rounded(parent, std::move(name), {}, size, kMarkerEdge, 4));
    no_pointer(make_rounded(edge.object(), "Bar", {}, { size.x - 4, size.y - 4 }, palette::kWhite, 3));
    return edge.object();
}

rt::Image& picker_picture(rt::SceneObject& parent, std::string name, rt::Vec2 at, rt::Vec2 size, TintPicker& picker,
    PickerArea::Drives drives, rt::PickerComponent component, rt::Orientation orientation)
{
    auto& image = make_picture(parent, std::move(name), at, size, nullptr);
    auto& area = image.object().add_component<PickerArea>();
    area.picker = picker;
    area.drives = drives;
    area.component = component;
    area.orientation = orientation;
    return image;
}

struct EntryParts {
    rt::SceneObject* entry;
    rt::SceneObject* selected;
    rt::SceneObject* swatch;
    rt::Text* score;
    rt::SceneObject* digits;
    rt::Text* name;
};

EntryParts build_entry(rt::SceneObject& entries, Side side, rt::Vec2 at, std::function<void()> select)
{
    bool blue = side == Side::Blue;
    auto& entry_area = make_image(entries, blue ? "BlueEntry" : "RedEntry", at, kEntrySize, palette::kClear);
    // The plate's outline, which the entry's press shade takes.
    entry_area.set_corner_radius(20);
    auto& entry = entry_area.object();
    entry.add_component<rt::Button>().on_click = std::move(select);

    auto& selected = no_pointer(make_rounded(entry, blue ? "BlueSide" : "RedSide", {}, kEntrySize + rt::Vec2 { 10, 10 }, kAccent, 24))
                         .object();
    no_pointer(make_rounded(entry, "Plate", {}, kEntrySize, kPlate, 20));

    auto& swatch = make_rounded(entry, blue ? objects::SB1_BLUE : objects::SB1_RED, kSwatchAt, kSwatchSize, side_colour(side), 14);
    auto& score = make_text(swatch.object(), blue ? "BlueScoreText" : "RedScoreText", {}, kSwatchSize, "0",
        { 60, palette::kCardDigits, rt::TextAlign::Center, rt::FontWeight::Bold });
    // The digits of boards 3 and 4 stand on the swatch, which is black there.
    auto& digits = make_text(entry, blue ? objects::blue_image_counteSB3_SB4 : objects::red_image_counteSB3_SB4, kSwatchAt,
        kSwatchSize, "0", { 64, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });
    digits.object().add_component<TP_Text>();
    digits.object().set_active(false);

    auto& name = make_text(entry, blue ? "BlueText" : "RedText", { 78, 34 }, { 226, 50 }, "",
        { 30, palette::kWhite, rt::TextAlign::Left, rt::FontWeight::Bold });
    make_text(entry, "Caption", { 78, -26 }, { 226, 36 }, blue ? "Blue side" : "Red side", { 22, kDimText, rt::TextAlign::Left });
    return { &entry, &selected, &swatch.object(), &score, &digits.object(), &name };
}

void build_mode_drop_down(rt::SceneObject& picker_object, TintPicker& picker, PickerView& view)
{
    TextStyle label_style { 21, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold };
    make_text(picker_object, "ModeCaption", { kColumnX, 86 }, { 200, 26 }, "Square", { 20, kDimText });
    auto& options = make_object(picker_object, "ModeOptions", { kColumnX, -104 }, { 210, 252 });
    rt::Ref<rt::SceneObject> list = options;
    auto& button = make_button(picker_object, "ModeDropDown", { kColumnX, 50 }, { 200, 50 }, kControl, "", label_style,
        [list] { list->set_active(!list->active_self()); });
    auto* label = button.object().find("Label");
    // The label leaves room on the right for the drop-down's arrow.
    label->transform().set_local_position({ -10, 0, 0 });
    view.mode_label = *label->get_component<rt::Text>();
    make_text(button.object(), "Arrow", { 86, 0 }, { 20, 50 }, "\u25be", { 20, kDimText });

    // Drawn over the sliders while open, so it comes last among the picker's parts.
    make_rounded(options, "Backdrop", {}, { 210, 252 }, kControl, 14);
    rt::Ref<TintPicker> target = picker;
    for (int i = 0; i < 6; ++i) {
        auto mode = static_cast<rt::MainPickingMode>(i);
        make_button(options, PickerView::mode_name(mode), { 0, 100 - 40.0f * static_cast<float>(i) }, { 196, 36 }, kPlate,
            PickerView::mode_name(mode), { 22, palette::kWhite }, [target, list, mode] {
                target->ChangeMode(mode);
                list->set_active(false);
            });
    }
    options.set_active(false);
}

rt::SceneObject& build_picker(rt::SceneObject& content, TintPicker*& picker_out)
{
    auto& object = make_object(content, "TintPicker", kPickerAt, { 740, 640 });
    auto& picker = object.add_component<TintPicker>();
    auto& view = object.add_component<PickerView>();
    view.picker = picker;
    picker_out = &picker;

    using Drives = PickerArea::Drives;
    auto& square = picker_picture(object, "PickingSquare", kSquareAt, { kSquareSide, kSquareSide }, picker, Drives::Square,
        rt::PickerComponent::Red, rt::Orientation::Horizontal);
    view.square = square;
    auto marker = disc_marker(object, "SquareMarker");
    view.square_marker = *marker.object;
    view.square_marker_fill = *marker.fill;

    auto& main = picker_picture(object, "MainSlider", kMainSliderAt, kMainSliderSize, picker, Drives::MainSlider,
        rt::PickerComponent::Red, rt::Orientation::Vertical);
    view.main_slider = main;
    view.main_marker = bar_marker(object, "MainMarker", { 40, 10 });

    for (std::size_t i = 0; i < PickerView::kSliders.size(); ++i) {
        float y = kFirstSliderY - kSliderStep * static_cast<float>(i);
        std::string letter = kSliderLetters[i];
        make_text(object, letter + "Letter", { -262, y }, { 30, 30 }, letter, { 22, kDimText, rt::TextAlign::Center, rt::FontWeight::Bold });
        auto& slider = picker_picture(object, letter + "Slider", { kSliderX, y }, kSliderSize, picker, Drives::Component,
            PickerView::kSliders[i], rt::Orientation::Horizontal);
        view.sliders[i] = slider;
        view.slider_markers[i] = bar_marker(object, letter + "Marker", { 10, 32 });
        view.values[i] = make_text(object, letter + "Value", { 356, y }, { 76, 30 }, "", { 22, palette::kWhite, rt::TextAlign::Right });
    }

    // The preview: the colour as it is on the left, with its alpha over a checkerboard on the right.
    no_pointer(make_rounded(object, "PreviewFrame", { kColumnX, 220 }, { 212, 108 }, kControl, 14));
    view.swatch_opaque = no_pointer(make_image(object, "PreviewOpaque", { kColumnX - 50, 220 }, { 100, 96 }, palette::kWhite));
    no_pointer(make_picture(object, "PreviewChecker", { kColumnX + 50, 220 }, { 100, 96 }, checkerboard(100, 96, 12)));
    view.swatch_alpha = no_pointer(make_image(object, "PreviewAlpha", { kColumnX + 50, 220 }, { 100, 96 }, palette::kWhite));

    auto& hex = make_input_field(object, "HexField", { kColumnX, 128 }, { 200, 54 }, "#RRGGBB",
        { 28, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold }, kPlate);
    hex.set_character_limit(9);
    rt::Ref<PickerView> shown = view;
    hex.on_value_changed = [shown](std::string const& text) { shown->hex_changed(text); };
    hex.on_end_edit = [shown](std::string const& text) { shown->hex_entered(text); };
    view.hex = hex;

    build_mode_drop_down(object, picker, view);
    return object;
}

rt::AnimationClip open_clip()
{
    auto active = clips::track("Content", rt::TrackProperty::Active, rt::Ease::Step);
    active.keys = { clips::flag_key(0, true) };
    auto scale = clips::track("Content", rt::TrackProperty::Scale, rt::Ease::Out);
    scale.keys = { clips::vec_key(0, { 0.96f, 0.96f, 1 }), clips::vec_key(kOpenSeconds, { 1, 1, 1 }) };
    rt::AnimationClip clip;
    clip.length = kOpenSeconds;
    clip.tracks = { active, scale };
    return clip;
}

rt::AnimationClip close_clip()
{
    auto active = clips::track("Content", rt::TrackProperty::Active, rt::Ease::Step);
    active.keys = { clips::flag_key(0, false) };
    return clips::pose({ active });
}

rt::Image& image_of(rt::Ref<rt::SceneObject> const& object)
{
    auto* image = object->get_component<rt::Image>();
    if (!image)
        throw rt::MissingReference("Image on \"" + object->name() + "\"");
    return *image;
}


// Sets an object's middle (in its parent's space) and size, and the size of the children that
// share its rectangle (a button's label, a field's texts, a marker's bar inset by `inset`).
void place(rt::SceneObject* o, rt::Vec2 at, rt::Vec2 size)
{
    if (!o)
        return;
    o->transform().set_local_position({ at.x, at.y, o->transform().local_position().z });
    auto rect = o->rect();
    rect.width = size.x;
    rect.height = size.y;
    o->set_rect(rect);
    for (char const* child : { "Label", "Placeholder", "Text" }) {
        if (auto* c = o->find(child)) {
            auto r = c->rect();
            r.width = size.x;
            r.height = size.y;
            c->set_rect(r);
        }
    }
}

void size_marker(rt::SceneObject* marker, rt::Vec2 size)
{
    if (!marker)
        return;
    auto rect = marker->rect();
    rect.width = size.x;
    rect.height = size.y;
    marker->set_rect(rect);
    if (auto* bar = marker->find("Bar")) {
        auto r = bar->rect();
        r.width = size.x - 4;
        r.height = size.y - 4;
        bar->set_rect(r);
    }
}

// Where the slider of a component stands among the two columns of four: red, green, blue and
// alpha on the left, hue, saturation and value on the right.
struct SliderCell {
    int column;
    int row;
};
constexpr std::array<SliderCell, 7> kSliderCells { SliderCell { 0, 0 }, { 0, 1 }, { 0, 2 }, { 1, 0 }, { 1, 1 }, { 1, 2 }, { 0, 3 } };
static_assert(PickerView::kSliders[6] == rt::PickerComponent::Alpha, "alpha sits under the colour components");

// The panel's parts that its layout places.
struct PanelParts {
    rt::SceneObject* panel {};
    rt::SceneObject* content {};
    rt::SceneObject* dim {};
    rt::SceneObject* card {};
    rt::SceneObject* title {};
    rt::SceneObject* entries {};
    rt::SceneObject* done {};
    rt::SceneObject* picker {};
    PickerView* view {};
};

// Lays the panel out for the canvas. Every control is at least `touch` on its shorter side: the
// side entries, the square, the main slider, each slider, the hex field, the mode drop-down and
// its options, and Done. On a landscape canvas the entries, the title and Done stand in a left
// column and the picker to their right: the square with the main slider, the preview, the hex
// field and the mode beside it, the sliders in two columns under them. Upright the entries (a
// little smaller) stand with Done beside them under the title, and the picker under them, the
// preview, hex field and mode in a row under the square. The panel's middle is the canvas's.
void lay_out_panel(PanelParts const& parts, rt::Shape const& shape)
{
    rt::Vec2 canvas = shape.size;
    float t = shape.touch;
    // The panel's parent may sit anywhere: the panel itself is put at the canvas's middle.
    rt::Vec3 parent_at = parts.panel->parent() ? parts.panel->parent()->transform().position() : rt::Vec3 {};
    parts.panel->transform().set_local_position({ canvas.x / 2 - parent_at.x, canvas.y / 2 - parent_at.y, 0 });
    place(parts.panel, { canvas.x / 2 - parent_at.x, canvas.y / 2 - parent_at.y }, canvas);
    place(parts.content, {}, canvas);
    place(parts.dim, {}, canvas);

    float main_w = std::max(kMainSliderSize.x, t);
    float hex_h = std::max(54.0f, t), mode_h = std::max(50.0f, t), done_h = std::max(64.0f, t), option_h = std::max(36.0f, t);
    constexpr float kColumnW = 212; // the preview's width; the hex field and the mode are 200

    bool upright = shape.upright();
    rt::Vec2 card = upright ? rt::Vec2 { canvas.x - 40, canvas.y - 40 } : rt::Vec2 { std::min(1220.0f, canvas.x - 40), canvas.y - 40 };
    place(parts.card, {}, card);

    // The picker's region in the content's space, and where its middle is.
    float rx0, rx1, ry0, ry1;
    if (!upright) {
        float left = -card.x / 2 + 260;
        place(parts.title, { left, card.y / 2 - 48 }, { 380, 50 });
        place(parts.done, { left, -card.y / 2 + 40 + done_h / 2 }, { 240, done_h });
        parts.entries->transform().set_local_position({ left - 168, kEntriesAt.y + (done_h - 64) / 2, 0 });
        parts.entries->transform().set_local_scale({ 1, 1, 1 });
        rx0 = left + 210;
        rx1 = card.x / 2 - 20;
        ry0 = -card.y / 2 + 20;
        ry1 = card.y / 2 - 20;
    } else {
        place(parts.title, { 0, card.y / 2 - 44 }, { card.x - 40, 50 });
        // The entries' column, 380 by 400 at scale 1 (the handler puts them one above the other):
        // as large as the height the picker leaves over allows, once its square is as wide as
        // the card lets it be, with room for Done beside it; never so small that an entry is
        // under a finger's size.
        float picker_w = card.x - 40;
        float need = (picker_w - main_w - 16) + 24 + std::max({ 108.0f, hex_h, 30 + mode_h }) + 24 + 4 * (std::max(kSliderSize.y, t) + 12) - 12;
        float least = std::max(0.66f, (t + 20) / 190);
        float most = std::max(least, std::min(1.0f, (card.x - 260) / 380));
        float e = std::clamp((card.y - 136 - need) / 400, least, most);
        float top = card.y / 2 - 88, left = -card.x / 2 + 20;
        parts.entries->transform().set_local_position({ left + 22 * e, top + 27 * e, 0 });
        parts.entries->transform().set_local_scale({ e, e, 1 });
        float beside = left + 380 * e + 20;
        float done_w = std::min(240.0f, card.x / 2 - 20 - beside);
        place(parts.done, { (beside + card.x / 2 - 20) / 2, top - 200 * e }, { done_w, done_h });
        rx0 = -card.x / 2 + 20;
        rx1 = card.x / 2 - 20;
        ry0 = -card.y / 2 + 20;
        ry1 = top - 400 * e - 28;
    }
    float rw = rx1 - rx0, rh = ry1 - ry0;
    // The sliders' height: a finger's, unless that would leave the square under 40% of the picker's
    // width (a canvas as small as a 320x480 screen's), never under the reference's.
    float row_h = std::max({ 108.0f, hex_h, 30 + mode_h });
    float beside_square = upright ? row_h + 48 : 24;
    float bar = std::max(kSliderSize.y, std::min(t, (rh - beside_square - std::min(rw, rh) * 0.4f + 12) / 4 - 12));
    float step = bar + 12;
    float sliders_h = 4 * step - 12;
    rt::Vec2 middle { (rx0 + rx1) / 2, (ry0 + ry1) / 2 };
    place(parts.picker, middle, { rw, rh });

    auto* picker = parts.picker;
    auto find = [picker](std::string const& name) { return picker->find(name); };
    float top = rh / 2, bottom = -rh / 2;

    // The square and the main slider at the top, the preview, hex and mode beside or under them.
    float side;
    rt::Vec2 square_at, preview_at, hex_at, mode_at;
    if (!upright) {
        side = std::min(rh - sliders_h - 24, rw - kColumnW - 24 - main_w - 16);
        float spare = std::max(0.0f, rh - (side + 24 + sliders_h));
        top -= spare / 2;
        bottom += spare / 2;
        square_at = { -rw / 2 + side / 2, top - side / 2 };
        float column_x = rw / 2 - kColumnW / 2;
        preview_at = { column_x, top - 54 };
        hex_at = { column_x, top - 108 - 14 - hex_h / 2 };
        mode_at = { column_x, top - 108 - 14 - hex_h - 8 - 30 - mode_h / 2 };
    } else {
        side = std::min(rh - sliders_h - row_h - 48, rw - main_w - 16);
        // A square as wide as the region allows leaves height over: the parts close up, and
        // stand in the middle of the region.
        float spare = std::max(0.0f, rh - (side + 24 + row_h + 24 + sliders_h));
        top -= spare / 2;
        bottom += spare / 2;
        square_at = { -(side + 16 + main_w) / 2 + side / 2, top - side / 2 };
        float row_y = top - side - 24 - row_h / 2;
        float gap = (rw - kColumnW - 400) / 2;
        preview_at = { -rw / 2 + kColumnW / 2, row_y };
        hex_at = { -rw / 2 + kColumnW + gap + 100, row_y };
        mode_at = { rw / 2 - 100, row_y - 15 };
    }
    side = std::max(side, t);
    place(find("PickingSquare"), square_at, { side, side });
    place(find("MainSlider"), { square_at.x + side / 2 + 16 + main_w / 2, square_at.y }, { main_w, side });
    size_marker(find("MainMarker"), { main_w + 10, 10 });

    place(find("PreviewFrame"), preview_at, { kColumnW, 108 });
    place(find("PreviewOpaque"), preview_at + rt::Vec2 { -50, 0 }, { 100, 96 });
    place(find("PreviewChecker"), preview_at + rt::Vec2 { 50, 0 }, { 100, 96 });
    place(find("PreviewAlpha"), preview_at + rt::Vec2 { 50, 0 }, { 100, 96 });
    place(find("HexField"), hex_at, { 200, hex_h });
    place(find("ModeCaption"), mode_at + rt::Vec2 { 0, mode_h / 2 + 15 }, { 200, 26 });
    place(find("ModeDropDown"), mode_at, { 200, mode_h });
    if (auto* arrow = find("ModeDropDown/Arrow"))
        place(arrow, { 86, 0 }, { 20, mode_h });

    // The options open under the drop-down, or over it where the canvas ends first.
    float option_step = option_h + 4;
    float list_h = 6 * option_step + 8;
    float below = mode_at.y - mode_h / 2 - list_h / 2;
    float list_y = middle.y + below - list_h / 2 < -canvas.y / 2 + 4 ? mode_at.y + mode_h / 2 + list_h / 2 : below;
    float list_x = std::min(mode_at.x, canvas.x / 2 - middle.x - 109);
    place(find("ModeOptions"), { list_x, list_y }, { 210, list_h });
    place(find("ModeOptions/Backdrop"), {}, { 210, list_h });
    for (int i = 0; i < 6; ++i)
        place(find("ModeOptions/" + PickerView::mode_name(static_cast<rt::MainPickingMode>(i))),
            { 0, list_h / 2 - 4 - option_h / 2 - option_step * static_cast<float>(i) }, { 196, option_h });

    // The sliders in two columns of four rows at the foot, each with its letter and value.
    float column_w = (rw - 24) / 2;
    for (std::size_t i = 0; i < kSliderLetters.size(); ++i) {
        std::string letter = kSliderLetters[i];
        auto cell = kSliderCells[i];
        float x0 = -rw / 2 + static_cast<float>(cell.column) * (column_w + 24);
        float y = bottom + sliders_h - bar / 2 - step * static_cast<float>(cell.row);
        place(find(letter + "Letter"), { x0 + 15, y }, { 30, 30 });
        place(find(letter + "Slider"), { x0 + 36 + (column_w - 114) / 2, y }, { column_w - 114, bar });
        size_marker(find(letter + "Marker"), { 10, bar + 10 });
        place(find(letter + "Value"), { x0 + column_w - 38, y }, { 76, 30 });
    }
    if (parts.view)
        parts.view->areas_moved();
}
}

rt::SceneObject& build_colour_panel(rt::SceneObject& parent, settingManager& settings, GameController& controller)
{
    auto& panel = make_object(parent, "ColorPickerPanel", {}, kCanvasSize);
    auto& content = make_object(panel, "Content", {}, kCanvasSize);
    // The dimmed board behind catches every press, so nothing under the panel scores.
    auto& dim = make_image(content, "Dim", {}, kCanvasSize, kDim);
    auto& card = no_pointer(make_rounded(content, "Card", {}, { 1220, 680 }, kCard, 30));
    auto& title = make_text(content, "Title", { -350, 292 }, { 380, 50 }, "Team colours",
        { 34, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });

    // First in the content, so that its enable step runs before the bridges' and the picker's.
    auto& handler = content.add_child("ColorPickerHandler").add_component<ColorPickerHandler>();
    rt::Ref<ColorPickerHandler> h = handler;

    auto& entries = make_object(content, "SideEntries", kEntriesAt, {});
    auto blue = build_entry(entries, Side::Blue, { 168, -122 }, [h] { h->SetBlueSideON(); });
    auto red = build_entry(entries, Side::Red, { 168, -332 }, [h] { h->SetRedSideON(); });
    red.selected->set_active(false);

    TintPicker* picker = nullptr;
    auto& picker_object = build_picker(content, picker);

    rt::Ref<settingManager> s = settings;
    auto& done = make_button(content, "CloseColorPickerPanel", { -350, -268 }, { 240, 64 }, kAccent, "Done",
        { 30, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold }, [s] { s->CloseColorPickerPanel(); });

    auto& animator = panel.add_component<rt::Animator>();
    animator.add_state(states::OpenColorBox, share(open_clip()));
    animator.add_state(states::ClosecolorBox, share(close_clip()));
    animator.set_default_state(states::ClosecolorBox);
    content.set_active(false);

    PanelParts parts { &panel, &content, &dim.object(), &card.object(), &title.object(), &entries, &done.object(), &picker_object,
        picker_object.get_component<PickerView>() };
    add_layout(panel, [parts](rt::Shape const& shape) { lay_out_panel(parts, shape); });

    auto& mini1 = *miniscoreboard1::instance;
    auto& mini2 = *miniscoreboard2::instance;
    auto& mini3 = *miniscoreboard3::instance;
    auto& mini4 = *miniscoreboard4::instance;

    handler.fcp = *picker;
    handler.BlueImage = *blue.swatch;
    handler.RedImage = *red.swatch;
    handler.BlueScoreText = *blue.score;
    handler.RedScoreText = *red.score;
    handler.DigitalFont_Blue = *blue.digits;
    handler.DigitalFont_Red = *red.digits;
    // Board 4's preview shows its score in the same digit labels as board 3's.
    handler.CustomFontBlue = *blue.digits->get_component<rt::Text>();
    handler.CustomFontRed = *red.digits->get_component<rt::Text>();
    handler.BlueText = *blue.name;
    handler.RedText = *red.name;
    handler.BlueSide = *blue.selected;
    handler.RedSide = *red.selected;
    handler.SB1miniBLUE = image_of(mini1.blueSide);
    handler.SB1miniRED = image_of(mini1.RedSide);
    handler.SB2miniBLUE = image_of(mini2.blueSide);
    handler.SB2miniRED = image_of(mini2.RedSide);
    handler.SB3miniBlue = *mini3.B3BlueScoreText;
    handler.SB3miniRed = *mini3.B3RedSCoreText;
    handler.SB4miniBlue = *mini4.B4BlueScoreText;
    handler.SB4miniRed = *mini4.B4RedSCoreText;
    handler.Position1 = *blue.entry;
    handler.position2 = *red.entry;

    picker->Blue = *blue.selected;
    picker->Red = *red.selected;
    picker->miniSb1Blue = handler.SB1miniBLUE;
    picker->minisb1Red = handler.SB1miniRED;
    picker->miniSb2Blue = handler.SB2miniBLUE;
    picker->minisb2Red = handler.SB2miniRED;
    picker->SB3Blue = handler.SB3miniBlue;
    picker->SB3Red = handler.SB3miniRed;
    picker->SB4Blue = handler.SB4miniBlue;
    picker->SB4Red = handler.SB4miniRed;
    picker->SB3_4_Blue = handler.CustomFontBlue;
    picker->SB3_4_Red = handler.CustomFontRed;

    settings.ColorPickerPanel = panel;
    auto holder = [&controller](int view, char const* side, char const* name) -> rt::SceneObject& {
        return *controller.ScoreBoards.at(view).find(std::string(side) + "/" + name);
    };
    settings.SB1_Blue_PAGE_Holder = holder(0, "Blue", "SB1_Blue_PAGE_Holder");
    settings.SB1_Red_PAGE_Holder = holder(0, "Red", "SB1_Red_PAGE_Holder");
    settings.SB2_Blue_PAGE_Holder = holder(1, "Blue", "SB2_Blue_PAGE_Holder");
    settings.SB2_Red_PAGE_Holder = holder(1, "Red", "SB2_Red_PAGE_Holder");
    return panel;
}

rt::Button& build_colour_panel_button(rt::SceneObject& parent, settingManager& settings, rt::Vec2 position)
{
    rt::Ref<settingManager> s = settings;
    return make_button(parent, "ColorPickerBTN", position, { 220, 64 }, kControl, "Colours",
        { 28, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold }, [s] { s->OpenColorPickerPanel(); });
}

bool show_colour_panel(rt::Scene& scene, int board)
{
    if (scene.name() != scenes::myscene || board < 1 || board > 4)
        return false;
    scene.add_root("ColourPanelShowcase").add_component<ColourPanelShowcase>().board = board;
    return true;
}

}
