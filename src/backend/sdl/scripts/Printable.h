#pragma once

#include <string>
#include <string_view>

namespace backend {

// Whether `text` is printable text: well-formed UTF-8 with no control characters (C0, DEL, C1),
// a tab allowed. Text from the command line or a script is echoed in messages only when it is.
bool is_printable(std::string_view text);

// `text` fit to echo on a terminal: printable characters as they are, every other byte as \xNN.
std::string escaped(std::string_view text);

}
