#include "runtime/store/PrefStore.h"
#include <sqlite3.h>
#include <fstream>
#include <filesystem>
#include <string>
