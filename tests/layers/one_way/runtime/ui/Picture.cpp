#include "runtime/ui/Picture.h"
#include "runtime/work/BackgroundWork.h"
#include <atomic>
#include <cstdio>
#include <memory>
