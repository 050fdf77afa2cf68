#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// Where the user-perceived characters (extended grapheme clusters) of a UTF-8 text begin, by the
// rules of the platform's text library: a family emoji joined by ZWJ, a flag (two regional
// indicators), a letter with its combining accents, a consonant with its virama and matras and an
// Indic conjunct ("क्ष") are each one character. The runtime has no such rules of its own; the
// program hands it an implementation (TextBoundariesIcu) among its services.
//
// Offsets are bytes of the UTF-8 text. A text that is not well-formed UTF-8 is walked as the
// implementation reads it (each ill-formed sequence one character).
class TextBoundaries {
public:
    virtual ~TextBoundaries() = default;

    // Every offset where a character begins, and the end of the text: {0, ..., text.size()},
    // ascending; {0} for the empty text.
    virtual std::vector<std::size_t> grapheme_boundaries(std::string_view utf8) const = 0;
};

std::size_t grapheme_count(TextBoundaries const&, std::string_view utf8);

// The boundary before `offset` (0 at the start) and the one after it (the end at the end). An
// offset inside a character goes to that character's start or end.
std::size_t previous_grapheme(TextBoundaries const&, std::string_view utf8, std::size_t offset);
std::size_t next_grapheme(TextBoundaries const&, std::string_view utf8, std::size_t offset);

}
