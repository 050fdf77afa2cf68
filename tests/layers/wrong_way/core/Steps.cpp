#include "core/GameController.h"
#include "platform/store/PrefStoreSqlite.h"
