#pragma once
#include "chooser/Chooser.h"
#include "core/GameController.h"
