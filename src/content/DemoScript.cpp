/*
 * Holds the demo as one string literal and returns a view of it. The literal lives as long as the
 * program, so callers may keep the view without copying.
 */
#include "content/DemoScript.h"

namespace content {

// Steps build on the state left by earlier ones. Blue goes to 3 and back to 2; red has 2 and gains
// a third from the tap made while the sides are swapped, so board1.png is taken at 2 to 3.
std::string_view demo_script()
{
    return R"(# The splash shows for 1.5 s, then the main scene opens its settings panel, settles the
# carousel on the default board and closes the panel again about 2 s later.
wait 5

# Board 1: three points for the left (blue) side, two for the right (red) side.
tap 320 360
wait 0.8
tap 320 360
wait 0.8
tap 320 360
wait 0.8
tap 960 360
wait 0.8
tap 960 360
wait 0.8

# A downward swipe on the left half takes one point back.
swipe 320 200 320 520 0.2
wait 1

# A sideways swipe swaps the halves; a tap on the left half now scores for red, whose half
# stands there.
swipe 400 360 900 360 0.25
wait 1
tap 320 360
wait 0.8
screenshot board1-swapped.png

# The next sideways swipe, either way, swaps them back.
swipe 400 360 900 360 0.25
wait 2

screenshot board1.png

# The settings panel over the board: the carousel of live miniatures, board 1 centred.
tap 640 674
wait 1.3
screenshot panel.png

# A swipe to the left brings board 2 into the centre; the play button closes the panel onto it.
swipe 1000 308 700 308 0.2
wait 0.7
tap 810 522
wait 1.5
screenshot board2.png

# The arrow on the right of the centred card steps on to the next board.
tap 640 674
wait 1.3
tap 902 308
wait 0.7
tap 810 522
wait 1.2
screenshot board3.png
tap 640 674
wait 1.3
tap 902 308
wait 0.7
tap 810 522
wait 1.2
screenshot board4.png
tap 640 674
wait 1.3
tap 902 308
wait 0.7
tap 810 522
wait 1.2
screenshot board5.png
)";
}

}
