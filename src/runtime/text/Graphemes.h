#pragma once

#include <cstddef>
#include <string>
#include <string_view>
#include <vector>

namespace rt {

// User-perceived characters (extended grapheme clusters) of a UTF-8 text, found by ICU's character
// break iterator: a family emoji joined by ZWJ, a flag (two regional indicators), a letter with its
// combining accents, a consonant with its virama and matras and an Indic conjunct ("क्ष", ICU's
// rules join those since ICU 72) are each one character.
//
// Offsets are bytes of the UTF-8 text. A text that is not well-formed UTF-8 is walked as ICU reads
// it (each ill-formed sequence one character).

// Every offset where a character begins, and the end of the text: {0, ..., text.size()}; {0} for
// the empty text.
std::vector<std::size_t> grapheme_boundaries(std::string_view utf8);

std::size_t grapheme_count(std::string_view utf8);

// The boundary before `offset` (0 at the start) and the one after it (the end at the end). An
// offset inside a character goes to that character's start or end.
std::size_t previous_grapheme(std::string_view utf8, std::size_t offset);
std::size_t next_grapheme(std::string_view utf8, std::size_t offset);

}
