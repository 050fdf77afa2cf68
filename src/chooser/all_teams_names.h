#pragma once

#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"

#include <cstdint>

// The chooser's controller: the current board, the carousel's swipe check and step handlers
// (chooser/Carousel.cpp), the closing of the settings panel's dialogs (core/Navigation.cpp) and the
// score resets of the five boards, defined with their boards (boards/Board1.cpp, boards/Board2.cpp,
// boards/NumericBoards.cpp, boards/Board5.cpp).
//
// Once per frame (update): while the settings panel is active it asks for "StartSwipeFun" one
// second ahead, which switches the swipe check on for good; while the panel is closed it drops the
// arrow flags. Once on, the swipe check looks at every release: a finger that went down on one of
// the carousel's side areas and moved more than 20 px sideways steps the carousel, else a pending
// arrow flag does. A step prepares the settings panel for the board coming into view (ScrollNext,
// ScrollPreviouse) and then moves the carousel. The component's update runs before the frame's
// late updates, in the frame the finger comes up, after the touch areas have reported the press.
//
// FIXME: the team-name handlers and the reset commands that call the score resets are not built
// yet.
class all_teams_names : public rt::ComponentOf<all_teams_names> {
public:
    static rt::Ref<all_teams_names> instance;

    // The current board, 1..5: the board being left while ScrollNext or ScrollPreviouse runs.
    std::int32_t currentIndex { 5 };
    // The swipe check is on; never switched off again.
    bool startSwipe { false };
    // The current press began on one of the carousel's side areas.
    bool Next_side { false };
    // A forward or backward step is pending for the next release.
    bool Next { false };
    bool Previouse { false };

    // The arrows: step at once, or mark a step for the release.
    void NextClickButton();
    void PreviouseClickButton();
    void NextClick();
    void PreviouseClick();
    // The two side areas over the carousel; the direction comes from the finger.
    void RightsideButton();
    void LeftSideButton();
    void StartSwipeFun();
    // Prepare the settings panel for a step forwards or backwards from currentIndex; neither moves
    // the carousel.
    void ScrollNext();
    void ScrollPreviouse();
    // Closes the social dialog, the dimming images, the timer-settings dialog and both reset
    // dialogs (the one of boards 1, 2, 3 and 5 only when it stands fully open or closed).
    void ResetOptionClose();

    void ResetB1Score();
    void ResetB2Score();
    void ResetB3Score();
    void ResetB4Score();
    void ResetB5Score();

    static void register_methods(rt::MethodTable<all_teams_names>&);

protected:
    void awake() override;
    void update() override;
    void on_destroy() override;

private:
    void check_Next_previouse();
    rt::StepSequence waitforsome();
    rt::StepSequence waitforsomeSB2();

    // The pointer's x when it last went down while the swipe check was on, and when it came up.
    float lefppos { 0 };
    float rightpos { 0 };
};
