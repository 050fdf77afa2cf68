#include "platform/store/PrefStoreSqlite.h"
#include "runtime/store/PrefStore.h"
#include "core/Keys.h"
#include <sqlite3.h>
