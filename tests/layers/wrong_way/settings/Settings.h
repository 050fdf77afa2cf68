#pragma once
#include "settings/Panel.h"
#include "backend/sdl/App.h"
