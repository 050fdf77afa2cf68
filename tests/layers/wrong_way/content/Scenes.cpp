#include "content/Palette.h"
#include "app/Options.h"
