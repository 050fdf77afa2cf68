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

}

rt::SceneObject& build_colour_panel(rt::SceneObject& parent, settingManager& settings, GameController& controller)
{
    auto& panel = make_object(parent, "ColorPickerPanel", {}, kCanvasSize);
    auto& content = make_object(panel, "Content", {}, kCanvasSize);
    // The dimmed board behind catches every press, so nothing under the panel scores.
    make_image(content, "Dim", {}, kCanvasSize, kDim);
    no_pointer(make_rounded(content, "Card", {}, { 1220, 680 }, kCard, 30));
    make_text(content, "Title", { -350, 292 }, { 380, 50 }, "Team colours", { 34, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold });

    // First in the content, so that its enable step runs before the bridges' and the picker's.
    auto& handler = content.add_child("ColorPickerHandler").add_component<ColorPickerHandler>();
    rt::Ref<ColorPickerHandler> h = handler;

    auto& entries = make_object(content, "SideEntries", kEntriesAt, {});
    auto blue = build_entry(entries, Side::Blue, { 168, -122 }, [h] { h->SetBlueSideON(); });
    auto red = build_entry(entries, Side::Red, { 168, -332 }, [h] { h->SetRedSideON(); });
    red.selected->set_active(false);

    TintPicker* picker = nullptr;
    build_picker(content, picker);

    rt::Ref<settingManager> s = settings;
    make_button(content, "CloseColorPickerPanel", { -350, -268 }, { 240, 64 }, kAccent, "Done",
        { 30, palette::kWhite, rt::TextAlign::Center, rt::FontWeight::Bold }, [s] { s->CloseColorPickerPanel(); });

    auto& animator = panel.add_component<rt::Animator>();
    animator.add_state(states::OpenColorBox, share(open_clip()));
    animator.add_state(states::ClosecolorBox, share(close_clip()));
    animator.set_default_state(states::ClosecolorBox);
    content.set_active(false);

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
