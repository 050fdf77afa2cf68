/*
 * Finds character boundaries in UTF-8 in two passes: ICU's iterator proposes them, then
 * join_conjuncts() drops those inside Indic conjuncts. Without a usable iterator,
 * grapheme_boundaries() splits by code points and skips the second pass. Counting and stepping
 * work on its result and compute the whole list anew on each call, so their cost grows with the
 * text and not with the distance moved.
 */
#include "runtime/text/Graphemes.h"

#include <unicode/brkiter.h>
#include <unicode/uchar.h>
#include <unicode/uscript.h>
#include <unicode/utext.h>
#include <unicode/utf8.h>

#include <algorithm>
#include <climits>
#include <memory>

namespace rt {

namespace {

// The break iterator is made once: making one reads ICU's rules. The runtime runs on one thread.
icu::BreakIterator* characters()
{
    // A failed creation is remembered too: the null stays for the rest of the run.
    static std::unique_ptr<icu::BreakIterator> const iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

// A consonant of any other script is classed as None, so the boundary before it stays.
bool conjunct_script(UChar32 c)
{
    UErrorCode status = U_ZERO_ERROR;
    UScriptCode script = uscript_getScript(c, &status);
    if (U_FAILURE(status))
        return false;
    switch (script) {
    case USCRIPT_BENGALI:
    case USCRIPT_DEVANAGARI:
    case USCRIPT_GUJARATI:
    case USCRIPT_ORIYA:
    case USCRIPT_TELUGU:
    case USCRIPT_MALAYALAM:
        return true;
    default:
        return false;
    }
}

// The Indic_Conjunct_Break classes of Unicode 15.1, from the properties ICU 72 has.
enum class Conjunct { None, Consonant, Linker, Extend };

Conjunct conjunct_class(UChar32 c)
{
    auto syllabic = u_getIntPropertyValue(c, UCHAR_INDIC_SYLLABIC_CATEGORY);
    if (syllabic == U_INSC_CONSONANT && conjunct_script(c))
        return Conjunct::Consonant;
    if (syllabic == U_INSC_VIRAMA && conjunct_script(c))
        return Conjunct::Linker;
    // Viramas of the listed scripts also pass this test, so Linker has to be decided first. U+200D
    // is named because its combining class is 0.
    if (c == 0x200D || (u_hasBinaryProperty(c, UCHAR_GRAPHEME_EXTEND) && u_getCombiningClass(c) != 0))
        return Conjunct::Extend;
    return Conjunct::None;
}

// Drops the boundaries inside conjuncts: after consonant [extend linker]* linker [extend linker]*,
// before a consonant.
void join_conjuncts(std::string_view text, std::vector<std::size_t>& boundaries)
{
    // `seen` carries the conjunct so far. For "क्ष" with boundaries {0, 6, 9}, the consonant at 0
    // and the virama at 3 lead to Linker, so the 6 before the second consonant is dropped, leaving
    // {0, 9}.
    enum class Seen { Nothing, Consonant, Linker } seen = Seen::Nothing;
    std::vector<std::size_t> kept;
    kept.reserve(boundaries.size());
    std::size_t next = 0;
    // The cast fits: grapheme_boundaries() returns early for longer texts.
    auto length = static_cast<int32_t>(text.size());
    for (int32_t i = 0; i < length;) {
        // Boundaries that fell inside the code point just read are kept unchanged.
        while (next < boundaries.size() && boundaries[next] < static_cast<std::size_t>(i))
            kept.push_back(boundaries[next++]);
        UChar32 c = 0;
        int32_t at = i;
        U8_NEXT(text.data(), i, length, c);
        // U8_NEXT gives a negative value for an ill-formed sequence, which ends any conjunct.
        Conjunct cls = c < 0 ? Conjunct::None : conjunct_class(c);
        bool boundary_here = next < boundaries.size() && boundaries[next] == static_cast<std::size_t>(at);
        if (boundary_here) {
            if (!(seen == Seen::Linker && cls == Conjunct::Consonant))
                kept.push_back(boundaries[next]);
            ++next;
        }
        switch (cls) {
        case Conjunct::Consonant:
            seen = Seen::Consonant;
            break;
        case Conjunct::Linker:
            // A linker counts only after a consonant; a virama at the start of the text joins
            // nothing.
            seen = seen == Seen::Nothing ? Seen::Nothing : Seen::Linker;
            break;
        case Conjunct::Extend:
            // The state stays, so a ZWJ between virama and consonant does not break the conjunct.
            break;
        case Conjunct::None:
            seen = Seen::Nothing;
            break;
        }
    }
    // The loop stops before the end of the text, so that boundary is still pending here.
    while (next < boundaries.size())
        kept.push_back(boundaries[next++]);
    boundaries = std::move(kept);
}

}

std::vector<std::size_t> grapheme_boundaries(std::string_view utf8)
{
    std::vector<std::size_t> boundaries { 0 };
    if (utf8.empty())
        return boundaries;
    icu::BreakIterator* it = characters();
    UErrorCode status = U_ZERO_ERROR;
    // The iterator reports int32_t offsets, so a longer text takes the fallback below.
    UText* text = utf8.size() <= static_cast<std::size_t>(INT32_MAX)
        ? utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status)
        : nullptr;
    if (!it || !text || U_FAILURE(status)) {
        // Without ICU's rules, code points.
        if (text)
            utext_close(text);
        for (std::size_t i = 1; i < utf8.size(); ++i) {
            // Bytes of the form 10xxxxxx continue a code point; "é" (C3 A9) gives {0, 2}.
            if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80)
                boundaries.push_back(i);
        }
        boundaries.push_back(utf8.size());
        return boundaries;
    }
    it->setText(text, status);
    // setText() leaves the iterator at the start and next() moves past it, so the 0 is not added
    // twice.
    for (int32_t b = it->next(); b != icu::BreakIterator::DONE; b = it->next())
        boundaries.push_back(static_cast<std::size_t>(b));
    // The iterator keeps a pointer to the UText's text only until the next setText.
    utext_close(text);
    if (boundaries.back() != utf8.size())
        boundaries.push_back(utf8.size());
    join_conjuncts(utf8, boundaries);
    return boundaries;
}

// The list has at least the 0, so the empty text counts as 0.
std::size_t grapheme_count(std::string_view utf8) { return grapheme_boundaries(utf8).size() - 1; }

std::size_t previous_grapheme(std::string_view utf8, std::size_t offset)
{
    auto boundaries = grapheme_boundaries(utf8);
    // The first boundary not below the offset; the one before it is the answer. With {0, 2, 3},
    // offsets 1 and 2 give 0, and 3 or more gives 2.
    auto it = std::lower_bound(boundaries.begin(), boundaries.end(), std::min(offset, utf8.size()));
    return it == boundaries.begin() ? 0 : *std::prev(it);
}

std::size_t next_grapheme(std::string_view utf8, std::size_t offset)
{
    auto boundaries = grapheme_boundaries(utf8);
    // Strictly after the offset: with {0, 2, 3}, offsets 0 and 1 give 2, and 3 or more gives 3.
    auto it = std::upper_bound(boundaries.begin(), boundaries.end(), offset);
    return it == boundaries.end() ? utf8.size() : *it;
}

}
