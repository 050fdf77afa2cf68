#pragma once
#include "core/GameController.h"
#include "settings/Settings.h"
