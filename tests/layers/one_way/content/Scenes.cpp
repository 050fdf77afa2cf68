#include "content/Scenes.h"
#include "core/GameController.h"
#include "runtime/Runtime.h"
