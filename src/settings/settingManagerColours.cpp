// settingManager's part in the team colours: opening and closing the colour panel, and putting the
// colours the panel left in the chooser's miniatures on the full-size boards.
#include "boards/FlipSide.h"
#include "chooser/all_teams_names.h"
#include "chooser/miniscoreboard1.h"
#include "chooser/miniscoreboard2.h"
#include "chooser/miniscoreboard3.h"
#include "chooser/miniscoreboard4.h"
#include "core/GameController.h"
#include "core/Keys.h"
#include "core/Names.h"
#include "runtime/anim/Animator.h"
#include "runtime/scene/Scene.h"
#include "runtime/ui/Image.h"
#include "settings/TeamColours.h"
#include "settings/settingManager.h"

#include <string_view>
#include <vector>

namespace {

rt::Animator& animator_of(rt::SceneObject& object)
{
    auto* animator = object.get_component<rt::Animator>();
    if (!animator)
        throw rt::MissingReference("Animator on \"" + object.name() + "\"");
    return *animator;
}

rt::Image& image_of(rt::SceneObject& object)
{
    auto* image = object.get_component<rt::Image>();
    if (!image)
        throw rt::MissingReference("Image on \"" + object.name() + "\"");
    return *image;
}

// One side of a flip-card board as the colour close sees it.
struct FlipColourSide {
    rt::Ref<rt::SceneObject> const& holder;
    char const* tag;
    rt::Ref<rt::SceneObject> const& miniature_side;
    std::int32_t GameController::*counter;
    void (GameController::*up)();
    void (GameController::*down)();
};

// Every card of both sides is shown, so that the tag search finds the hidden ones too, and every
// tagged image takes its side's miniature colour; then one up and one down step per side hide the
// cards that should not show. A side on its top card refuses the up step, so it steps down first
// and up second; either order leaves the counter, and so the score, where it was.
void apply_flip_colours(GameController& controller, rt::Scene& scene, FlipColourSide const& blue, FlipColourSide const& red)
{
    for (auto const* side : { &blue, &red }) {
        std::vector<rt::SceneObject*> cards;
        for (auto const& child : side->holder->children())
            cards.push_back(child.get());
        for (auto* card : cards) {
            if (!card->active_self())
                card->set_active(true);
        }
    }
    std::vector<rt::SceneObject*> blue_objects = scene.find_all_with_tag(blue.tag);
    std::vector<rt::SceneObject*> red_objects = scene.find_all_with_tag(red.tag);
    rt::Color blue_colour = image_of(*blue.miniature_side).color();
    rt::Color red_colour = image_of(*red.miniature_side).color();
    for (auto* object : blue_objects)
        image_of(*object).set_color(blue_colour);
    for (auto* object : red_objects)
        image_of(*object).set_color(red_colour);

    for (auto const* side : { &blue, &red }) {
        bool at_top = controller.*side->counter >= FlipSide::kTopCard;
        (controller.*(at_top ? side->down : side->up))();
        (controller.*(at_top ? side->up : side->down))();
    }
}

constexpr team_colours::ColourKeys kBoard1Blue { keys::SB1R, keys::SB1G, keys::SB1B, keys::SB1A };
constexpr team_colours::ColourKeys kBoard1Red { keys::SB11R, keys::SB11G, keys::SB11B, keys::SB11A };
constexpr team_colours::ColourKeys kBoard2Blue { keys::SB2R, keys::SB2G, keys::SB2B, keys::SB2A };
constexpr team_colours::ColourKeys kBoard2Red { keys::SB22R, keys::SB22G, keys::SB22B, keys::SB22A };

// A stored colour that was never written leaves the image as it is.
void show_stored(rt::PrefStore& store, team_colours::ColourKeys const& keys, rt::SceneObject& side)
{
    if (auto colour = team_colours::stored_colour(store, keys))
        image_of(side).set_color(*colour);
}

// Every object under `root`, `root` included, active or not, that carries `tag`.
void collect_tagged(rt::SceneObject& root, std::string_view tag, std::vector<rt::SceneObject*>& found)
{
    if (root.tag() == tag)
        found.push_back(&root);
    for (auto const& child : root.children())
        collect_tagged(*child, tag, found);
}

struct StoredSide {
    team_colours::ColourKeys const& keys;
    char const* tag;
    rt::Ref<rt::SceneObject> miniature_side;
};

// A miniature's side, or none when the scene was built without that miniature (a scene of the
// boards alone: the miniature has no instance).
template<typename Miniature>
rt::Ref<rt::SceneObject> side_of(rt::Ref<rt::SceneObject> Miniature::*side)
{
    if (auto* miniature = Miniature::instance.try_get())
        return miniature->*side;
    return {};
}

// A miniature that was not built with the scene has no side to colour.
void show_stored_side(rt::PrefStore& store, rt::SceneObject& view, StoredSide const& side)
{
    auto colour = team_colours::stored_colour(store, side.keys);
    if (!colour)
        return;
    std::vector<rt::SceneObject*> tagged;
    collect_tagged(view, side.tag, tagged);
    for (auto* object : tagged)
        image_of(*object).set_color(*colour);
    if (side.miniature_side)
        image_of(*side.miniature_side).set_color(*colour);
}

}

// The miniatures' side images take the stored colours of both sides before the panel's content
// becomes active, so that the swatches, the bridges and the picker all start from them, and a
// close without any editing puts the same colours back and stores nothing new.
void settingManager::OpenColorPickerPanel()
{
    int board = all_teams_names::instance->currentIndex;
    if (board == 1) {
        auto& mini = *miniscoreboard1::instance;
        show_stored(prefs(), kBoard1Blue, *mini.blueSide);
        show_stored(prefs(), kBoard1Red, *mini.RedSide);
    } else if (board == 2) {
        auto& mini = *miniscoreboard2::instance;
        show_stored(prefs(), kBoard2Blue, *mini.blueSide);
        show_stored(prefs(), kBoard2Red, *mini.RedSide);
    }
    animator_of(*ColorPickerPanel).play(states::OpenColorBox);
}

void settingManager::ShowStoredColours(int board)
{
    if (board != 1 && board != 2)
        return;
    rt::SceneObject& view = GameController::instance->ScoreBoards.at(board - 1);
    if (board == 1) {
        show_stored_side(prefs(), view, { kBoard1Blue, tags::SB1BLUE_IMAGE, side_of(&miniscoreboard1::blueSide) });
        show_stored_side(prefs(), view, { kBoard1Red, tags::SB1RED_IMAGE, side_of(&miniscoreboard1::RedSide) });
    } else {
        show_stored_side(prefs(), view, { kBoard2Blue, tags::SB2BLUE_IMAGE, side_of(&miniscoreboard2::blueSide) });
        show_stored_side(prefs(), view, { kBoard2Red, tags::SB2RED_IMAGE, side_of(&miniscoreboard2::RedSide) });
    }
}

void settingManager::CloseColorPickerPanel()
{
    switch (all_teams_names::instance->currentIndex) {
    case 1:
        ChangeColorsSB1();
        break;
    case 2:
        ChangeColorsSB2();
        break;
    case 3:
        ChangeColorsSB3();
        break;
    case 4:
        ChangeColorsSB4();
        break;
    default:
        break;
    }
    animator_of(*ColorPickerPanel).play(states::ClosecolorBox);
    // The settings panel closes onto the live button's board, the one just coloured.
    CloseSettings();
}

void settingManager::ChangeColorsSB1()
{
    GameController& controller = *GameController::instance;
    auto& mini = *miniscoreboard1::instance;
    apply_flip_colours(controller, scene(),
        { SB1_Blue_PAGE_Holder, tags::SB1BLUE_IMAGE, mini.blueSide, &GameController::BlueAnimCounter,
            &GameController::B1BlueScoreTextClick, &GameController::B1BlueScoreTextClickDown },
        { SB1_Red_PAGE_Holder, tags::SB1RED_IMAGE, mini.RedSide, &GameController::RedAnimCounter,
            &GameController::B1RedScoreTextClick, &GameController::B1RedScoreTextClickDown });
}

void settingManager::ChangeColorsSB2()
{
    GameController& controller = *GameController::instance;
    auto& mini = *miniscoreboard2::instance;
    apply_flip_colours(controller, scene(),
        { SB2_Blue_PAGE_Holder, tags::SB2BLUE_IMAGE, mini.blueSide, &GameController::SB2BlueAnimCounter,
            &GameController::BlueScoreTextClick, &GameController::BlueScoreTextClickDown },
        { SB2_Red_PAGE_Holder, tags::SB2RED_IMAGE, mini.RedSide, &GameController::SB2RedAnimCounter,
            &GameController::RedScoreTextClick, &GameController::RedScoreTextClickDown });
}

void settingManager::ChangeColorsSB3()
{
    GameController& controller = *GameController::instance;
    auto& mini = *miniscoreboard3::instance;
    controller.B3BlueScoreText->set_color(mini.B3BlueScoreText->color());
    controller.B3RedSCoreText->set_color(mini.B3RedSCoreText->color());
}

void settingManager::ChangeColorsSB4()
{
    GameController& controller = *GameController::instance;
    auto& mini = *miniscoreboard4::instance;
    controller.B4BlueScoreText->set_color(mini.B4BlueScoreText->color());
    controller.B4RedSCoreText->set_color(mini.B4RedSCoreText->color());
}
