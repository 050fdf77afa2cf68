#pragma once
#include <SDL.h>
#include <fontconfig/fontconfig.h>
