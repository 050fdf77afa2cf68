#pragma once

#include "runtime/store/PrefStoreMemory.h"

#include <string>
#include <vector>

namespace rt {

// One line per entry, in key order, with the type visible: `Count = 3`, `Ratio = 1.5f`,
// `Name = "Home"`. Tests compare whole stores as listings, so a failure shows the entries that
// differ rather than only that the stores do.
std::vector<std::string> listing(PrefStoreMemory::Entries const&);

}
