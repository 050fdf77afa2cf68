/*
 * Supplies the demo as one script text that both drives the program and checks it: taps, swipes
 * and clicks, waits that let them take effect, and expect lines on stored counters and active
 * objects. The steps form a chain, each starting from the state the last one left, so moving or
 * dropping one changes what the later ones meet.
 */
#include "content/devtools/DemoScript.h"

namespace content {

// The view points at a string literal, so it stays valid for the whole run and needs no owner.
std::string_view demo_script()
{
    // The # lines inside the literal are part of the returned script. RedAnimCounter going from 16
    // to 17 on a left-half tap, while BlueAnimCounter stays at 18, is what proves the swap. Boards
    // 3 to 5 are each reached by one NextButton click from the board before.
    return R"(# Positions are shares of the window's width and height from its top left (0.25 0.5 is the
# middle of the left half in every shape); buttons are clicked by their object names. Each
# "expect" line checks that the steps before it took effect, and ends the demo with an error where
# one did not.
coordinates relative

# The splash shows for 1.5 s, then the main scene opens its settings panel, settles the
# carousel on the default board and closes the panel again about 2 s later.
wait 5
expect active ScoreBoard1
expect inactive SettingsOBJ

# Board 1: three points for the left (blue) side, two for the right (red) side. The stored
# counters stand one step behind the cards: 15 is a score of 0.
tap 0.25 0.5
wait 0.8
tap 0.25 0.5
wait 0.8
tap 0.25 0.5
wait 0.8
tap 0.75 0.5
wait 0.8
tap 0.75 0.5
wait 0.8
expect store BlueAnimCounter 17
expect store RedAnimCounter 16

# A downward swipe on the left half takes one point back.
swipe 0.25 0.28 0.25 0.72 0.2
wait 1
expect store BlueAnimCounter 18

# A sideways swipe swaps the halves; a tap on the left half now scores for red, whose half
# stands there.
swipe 0.31 0.5 0.7 0.5 0.25
wait 1
tap 0.25 0.5
wait 0.8
expect store RedAnimCounter 17
expect store BlueAnimCounter 18
screenshot board1-swapped.png

# The next sideways swipe, either way, swaps them back.
swipe 0.31 0.5 0.7 0.5 0.25
wait 2

screenshot board1.png

# The settings panel over the board: the carousel of live miniatures, board 1 centred (the play
# button is named after the centred board).
click SettingButton
wait 1.3
expect active SettingsOBJ
expect active 1
screenshot panel.png

# A swipe to the left brings board 2 into the centre; the play button closes the panel onto it.
swipe 0.78 0.43 0.55 0.43 0.2
wait 0.7
expect active 2
click 2
wait 1.5
expect inactive SettingsOBJ
expect active ScoreBoard2
expect inactive ScoreBoard1
screenshot board2.png

# The arrow on the right of the centred card steps on to the next board.
click SettingButton
wait 1.3
click NextButton
wait 0.7
expect active 3
click 3
wait 1.2
expect active ScoreBoard3
expect inactive ScoreBoard2
screenshot board3.png
click SettingButton
wait 1.3
click NextButton
wait 0.7
expect active 4
click 4
wait 1.2
expect active ScoreBoard4
expect inactive ScoreBoard3
screenshot board4.png
click SettingButton
wait 1.3
click NextButton
wait 0.7
expect active 5
click 5
wait 1.2
expect active ScoreBoard5
expect inactive ScoreBoard4
screenshot board5.png
)";
}

}
