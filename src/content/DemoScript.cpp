#include "content/DemoScript.h"

namespace content {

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

# The other boards, each shown directly (the app cannot switch boards by itself yet), once its
# tiles and digits have settled.
board 2
wait 1.5
screenshot board2.png
board 3
wait 1
screenshot board3.png
board 4
wait 1
screenshot board4.png
board 5
wait 1
screenshot board5.png
)";
}

}
