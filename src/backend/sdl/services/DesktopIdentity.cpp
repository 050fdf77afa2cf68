#include "backend/sdl/services/DesktopIdentity.h"

#include "backend/sdl/services/AppIdentity.h"

#include <SDL.h>

namespace backend {

void announce_desktop_identity()
{
    // SDL 2.26 takes the class from these environment variables only (there is no hint for it);
    // without them it would use the executable's name, which is not the desktop entry's name.
    SDL_setenv("SDL_VIDEO_X11_WMCLASS", identity::kAppId, 0);
    SDL_setenv("SDL_VIDEO_WAYLAND_WMCLASS", identity::kAppId, 0);
    SDL_SetHint(SDL_HINT_APP_NAME, identity::kAppName);
}

}
