#pragma once
#include "boards/Board.h"
