#pragma once
#include "runtime/scene/Scene.h"
#include <vector>
