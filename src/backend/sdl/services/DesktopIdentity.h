#pragma once

namespace backend {

// Tells SDL the app's desktop identity; call before SDL starts its video, which reads the class
// once. The window's class (X11 WM_CLASS, both parts, and the Wayland app id) becomes the app id,
// which names the desktop entry and the icon, so the desktop matches the window to its entry; a
// class set in the environment (SDL_VIDEO_X11_WMCLASS, SDL_VIDEO_WAYLAND_WMCLASS) is kept. Sound
// and screen-saver applets show the app's name (SDL_HINT_APP_NAME).
void announce_desktop_identity();

}
