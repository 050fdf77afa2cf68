#include "content/Scenes.h"
#include "app/Options.h"
