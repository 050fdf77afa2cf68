#include "runtime/Runtime.h"
#include "platform/store/PrefStoreSqlite.h"
