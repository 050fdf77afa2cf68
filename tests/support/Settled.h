#pragma once

// How long the main scene takes to settle after it is loaded: the loading sequence shows the
// default board and closes the settings panel 1.9 s after the first frame (and a board shown for
// --board comes then); the rest lets what a view does as it is shown come to rest (board 5's
// holders close their third tiles over 0.4 s).
namespace support {

inline constexpr double kMainSceneSettled = 2.6;
// The frames in which the program builds the main scene, a step each, before its first frame: six
// at the splash's 30 frames a second, with room to spare.
inline constexpr double kMainSceneBuilt = 0.3;
// From the launch: the splash's 1.5 s and the main scene's build first.
inline constexpr double kAppSettled = 1.5 + kMainSceneBuilt + kMainSceneSettled;

}
