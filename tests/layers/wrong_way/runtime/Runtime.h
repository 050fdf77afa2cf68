#pragma once
#include "runtime/Clock.h"
#include "core/Keys.h"
