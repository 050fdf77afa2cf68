#include "backend/sdl/App.h"
#include "content/Scenes.h"
#include "boards/Board.h"
#include <SDL.h>
#include "platform/store/PrefStoreSqlite.h"
