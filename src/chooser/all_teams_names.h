#pragma once

#include "chooser/NameSide.h"
#include "runtime/scene/Component.h"
#include "runtime/scene/Ref.h"

#include <cstdint>
#include <string>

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
// ScrollPreviouse) and then moves the carousel. The carousel's cards follow a press on the side
// areas while it is held; at the release the swipe's step goes one card on from where the press
// found them (or to the nearest card after a longer drag), and a release that is no swipe lets
// them fall to the nearest card. The component's update runs before the frame's
// late updates, in the frame the finger comes up, after the touch areas have reported the press.
//
// The team names: the ten handlers that the end of editing of each board's name fields runs, and
// the five names resets (chooser/TeamNames.cpp).
//
// The reset commands of the settings panel's reset dialogs, which call the score and names
// resets, are defined in chooser/ResetCommands.cpp.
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
    // Prepare the settings panel for a step forwards or backwards from currentIndex, or, while the
    // carousel is still under way, for the step from where it is heading; neither moves the
    // carousel.
    void ScrollNext();
    void ScrollPreviouse();
    // Closes the social dialog, the dimming images, the timer-settings dialog and both reset
    // dialogs (the one of boards 1, 2, 3 and 5 only when it stands fully open or closed).
    void ResetOptionClose();

    // The name handlers' working texts: each holds the last name its handler tidied.
    std::string sB1InputBlue;
    std::string sB1InputRed;
    std::string sB2InputBlue;
    std::string sB2InputRed;
    std::string sB3InputBlue;
    std::string sB3InputRed;
    std::string sB4InputBlue;
    std::string sB4InputRed;
    std::string sB5InputBlue;
    std::string sB5InputRed;

    void ResetB1Score();
    void ResetB2Score();
    void ResetB3Score();
    void ResetB4Score();
    void ResetB5Score();

    // Name handlers: each tidies its field's text, writes it back and stores it.
    void B1blueTeam();
    void B1RedTeam();
    void B2blueTeam();
    void B2RedTeam();
    void B3blueTeam();
    void B3RedTeam();
    void B4blueTeam();
    void B4RedTeam();
    void B5blueTeam();
    void B5RedTeam();

    // Names resets: "Away Team" for blue and "Home Team" for red, on every board.
    void ResetB1Names();
    void ResetB2Names();
    void ResetB3Names();
    void ResetB4Names();
    void ResetB5Names();

    static void register_methods(rt::MethodTable<all_teams_names>&);

    // BEGIN reset commands (chooser/ResetCommands.cpp), bound to the reset dialogs' buttons. Each
    // closes the open dialogs and the panel, then resets the current board only (none when
    // currentIndex lies outside 1..5) and refreshes that board's miniature; a miniature that was
    // never shown is skipped and the command carries on. ResetAll on board 4 also sets the match
    // timer back to 0:00 and stops it.
    void ResetScores();
    void ResetNames();
    void ResetAll();
    // END reset commands.

protected:
    void awake() override;
    void update() override;
    void on_destroy() override;

private:
    void check_Next_previouse();
    rt::StepSequence waitforsome();
    rt::StepSequence waitforsomeSB2();

    // The ten team names, each described over its field, working text, counter and key.
    NameSide B1blue_name();
    NameSide B1Red_name();
    NameSide B2blue_name();
    NameSide B2Red_name();
    NameSide B3blue_name();
    NameSide B3Red_name();
    NameSide B4blue_name();
    NameSide B4Red_name();
    NameSide B5blue_name();
    NameSide B5Red_name();

    // Spaces each name handler has seen since the app started, back to 0 at each capital it makes
    // after a space (team_names::tidy). Memory only: no reset touches them.
    std::int32_t tempreset1 { 0 };
    std::int32_t tempreset12 { 0 };
    std::int32_t tempreset2 { 0 };
    std::int32_t tempreset22 { 0 };
    std::int32_t tempreset3 { 0 };
    std::int32_t tempreset32 { 0 };
    std::int32_t tempreset4 { 0 };
    std::int32_t tempreset42 { 0 };
    std::int32_t tempreset5 { 0 };
    std::int32_t tempreset52 { 0 };

    // The pointer's x when it last went down while the swipe check was on, and when it came up.
    float lefppos { 0 };
    float rightpos { 0 };

    // BEGIN reset commands, private part. The three commands share one body; the deferred call
    // hides board 4's pause and start faces 0.1 s after a full reset.
    enum class ResetCommand { Scores, Names, All };
    void run_reset(ResetCommand);
    void reset_board4_timer();
    void SupportimerMiliReset();
    // END reset commands.
};
