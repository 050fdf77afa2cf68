#include "app/Options.h"
#include "backend/sdl/App.h"
#include "runtime/Runtime.h"
#include "platform/work/ThreadedWork.h"
