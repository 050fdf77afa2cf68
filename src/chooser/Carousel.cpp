// all_teams_names' carousel: the per-frame swipe check, the arrow and side-area handlers, and the
// preparation of the settings panel for each step.

#include "chooser/all_teams_names.h"

#include "core/Names.h"
#include "runtime/input/Input.h"
#include "runtime/ui/PanelSnapper.h"
#include "settings/ColourPickerButton.h"
#include "settings/settingManager.h"

#include <array>
#include <optional>

namespace {

// A finger must move further than this, in screen pixels, to step the carousel.
constexpr float kSwipeWidth = 20;

enum class Picker { Keep, GreyOut, Restore };
enum class Layout { NoTimer, Timer };
struct Preparation {
    Picker picker;
    Layout layout;
};

// What a step from board i (row i - 1) asks of the settings panel. A step forwards from 3 and
// backwards from 5 arrives at board 4 and its timer layout. The colour picker is greyed out on the
// way to board 5 and restored on the way from it; backwards the restore comes one step late (from
// 4, not from 5), and the panel's own tracking step puts the button right while it is open.
constexpr std::array<Preparation, 5> kForwards { {
    { Picker::Keep, Layout::NoTimer },
    { Picker::Keep, Layout::NoTimer },
    { Picker::Keep, Layout::Timer },
    { Picker::GreyOut, Layout::NoTimer },
    { Picker::Restore, Layout::NoTimer },
} };
constexpr std::array<Preparation, 5> kBackwards { {
    { Picker::GreyOut, Layout::NoTimer },
    { Picker::Keep, Layout::NoTimer },
    { Picker::Keep, Layout::NoTimer },
    { Picker::Restore, Layout::NoTimer },
    { Picker::Keep, Layout::Timer },
} };

constexpr bool timer_layout_only_towards_board_4()
{
    for (std::size_t i = 0; i < 5; ++i) {
        if ((kForwards[i].layout == Layout::Timer) != (i + 1 == 3))
            return false;
        if ((kBackwards[i].layout == Layout::Timer) != (i + 1 == 5))
            return false;
    }
    return true;
}
static_assert(timer_layout_only_towards_board_4());

std::optional<Preparation> preparation(std::array<Preparation, 5> const& table, std::int32_t board)
{
    if (board < 1 || board > 5)
        return std::nullopt;
    return table[static_cast<std::size_t>(board - 1)];
}

void prepare(std::optional<Preparation> step)
{
    settingManager& settings = *settingManager::instance;
    // The reset dialog of boards 1, 2, 3 and 5 stands unrotated while open; the timer dialog has a
    // vertical scale other than 0 while open. Both tests may close the dialogs, once each.
    if (settings.resetOptWithout_Time->object().transform().local_rotation().x == 0)
        all_teams_names::instance->ResetOptionClose();
    if (settings.TimerAnimator->object().transform().local_scale().y != 0)
        all_teams_names::instance->ResetOptionClose();
    if (!step)
        return;
    if (step->picker != Picker::Keep)
        colour_picker::offer(*settings.ColorPickerBTN, step->picker == Picker::Restore ? colour_picker::Offered::Yes : colour_picker::Offered::No);
    if (step->layout == Layout::Timer) {
        settings.Settingsanim->play(states::ChangeSettingsToTimer);
    } else {
        settings.Without_timer->set_active(true);
        settings.Settingsanim->play(states::ChangeSettingsToNoTimer);
    }
}

enum class Direction { Forwards, Backwards };

// The board a step leaves: currentIndex at rest. While the carousel is under way (a snap not yet
// ended, or held by the pointer) currentIndex still names the board last centred, which a quick
// second step has already left; the board left is then the one before (or after) the panel the
// carousel's own step will arrive at.
std::int32_t board_left(Direction direction, std::int32_t current)
{
    auto* carousel = rt::PanelSnapper::instance.try_get();
    if (!carousel || !carousel->ready() || !(carousel->moving() || carousel->held()))
        return current;
    int n = carousel->panel_count();
    int arrival = direction == Direction::Forwards ? carousel->next_panel() : carousel->previous_panel();
    int left = direction == Direction::Forwards ? arrival - 1 : arrival + 1;
    return static_cast<std::int32_t>((left % n + n) % n + 1);
}

}

void all_teams_names::ScrollNext() { prepare(preparation(kForwards, board_left(Direction::Forwards, currentIndex))); }
void all_teams_names::ScrollPreviouse() { prepare(preparation(kBackwards, board_left(Direction::Backwards, currentIndex))); }

void all_teams_names::NextClickButton()
{
    ScrollNext();
    rt::PanelSnapper::instance->GoToNextPanel();
}

void all_teams_names::PreviouseClickButton()
{
    ScrollPreviouse();
    rt::PanelSnapper::instance->GoToPreviousPanel();
}

void all_teams_names::NextClick()
{
    Next = true;
    Previouse = false;
}

void all_teams_names::PreviouseClick()
{
    Next = false;
    Previouse = true;
}

void all_teams_names::RightsideButton() { Next_side = true; }
void all_teams_names::LeftSideButton() { Next_side = true; }
void all_teams_names::StartSwipeFun() { startSwipe = true; }

void all_teams_names::update()
{
    if (settingManager::instance->SettingsOBJ->active_self()) {
        // Asked again in every frame the panel is seen open; a request already pending, or the
        // check already on, makes another one change nothing.
        if (!startSwipe && !is_invoking(calls::StartSwipeFun))
            invoke(calls::StartSwipeFun, 1.0f);
    } else {
        Next = false;
        Previouse = false;
    }
    if (startSwipe)
        check_Next_previouse();
}

void all_teams_names::check_Next_previouse()
{
    if (!settingManager::instance->SettingsOBJ->active_self())
        Next_side = false;
    rt::Input const& pointer = input();
    if (pointer.pointer_went_down())
        lefppos = pointer.pointer_position().x;
    if (!pointer.pointer_came_up())
        return;
    rightpos = pointer.pointer_position().x;
    if (lefppos > rightpos + kSwipeWidth && Next_side) {
        NextClickButton();
    } else if (rightpos > lefppos + kSwipeWidth && Next_side) {
        PreviouseClickButton();
    } else {
        if (Next)
            NextClickButton();
        if (Previouse)
            PreviouseClickButton();
    }
    Next_side = false;
    Next = false;
    Previouse = false;
}
