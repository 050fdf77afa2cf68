#include "runtime/scene/Scene.h"
#include "runtime/testing/TestRuntime.h"
