#pragma once

#include "runtime/text/TextBoundaries.h"

namespace rt {

// TextBoundaries by ICU's character break iterator (ICU's rules join an Indic conjunct since
// ICU 72). Without ICU's rules (the iterator cannot be made) or for a text ICU cannot take whole
// (over 2 GiB), each code point is a character.
class TextBoundariesIcu final : public TextBoundaries {
public:
    std::vector<std::size_t> grapheme_boundaries(std::string_view utf8) const override;
};

}
