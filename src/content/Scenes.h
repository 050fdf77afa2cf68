#pragma once

namespace rt {
class SceneRegistry;
}

namespace content {

inline constexpr char const* kSplashScene = "splash";
inline constexpr char const* kMainScene = "myscene";
// A card that shows drawing, text, a flip and a button, for checking the back end.
inline constexpr char const* kTestCardScene = "testcard";

// Registers every scene of the app by name.
void register_scenes(rt::SceneRegistry&);

}
