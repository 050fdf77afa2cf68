#include "platform/text/TextBoundariesIcu.h"

#include <unicode/brkiter.h>
#include <unicode/utext.h>

#include <climits>
#include <memory>

namespace rt {

namespace {

// The break iterator is made once: making one reads ICU's rules. The runtime, which asks for
// boundaries, runs on one thread.
icu::BreakIterator* characters()
{
    static std::unique_ptr<icu::BreakIterator> const iterator = [] {
        UErrorCode status = U_ZERO_ERROR;
        std::unique_ptr<icu::BreakIterator> made(icu::BreakIterator::createCharacterInstance(icu::Locale::getRoot(), status));
        return U_SUCCESS(status) ? std::move(made) : nullptr;
    }();
    return iterator.get();
}

}

std::vector<std::size_t> TextBoundariesIcu::grapheme_boundaries(std::string_view utf8) const
{
    std::vector<std::size_t> boundaries { 0 };
    if (utf8.empty())
        return boundaries;
    icu::BreakIterator* it = characters();
    UErrorCode status = U_ZERO_ERROR;
    UText* text = utf8.size() <= static_cast<std::size_t>(INT32_MAX)
        ? utext_openUTF8(nullptr, utf8.data(), static_cast<int64_t>(utf8.size()), &status)
        : nullptr;
    if (!it || !text || U_FAILURE(status)) {
        // Without ICU's rules, code points.
        if (text)
            utext_close(text);
        for (std::size_t i = 1; i < utf8.size(); ++i) {
            if ((static_cast<unsigned char>(utf8[i]) & 0xC0) != 0x80)
                boundaries.push_back(i);
        }
        boundaries.push_back(utf8.size());
        return boundaries;
    }
    it->setText(text, status);
    for (int32_t b = it->next(); b != icu::BreakIterator::DONE; b = it->next())
        boundaries.push_back(static_cast<std::size_t>(b));
    // The iterator keeps a pointer to the UText's text only until the next setText.
    utext_close(text);
    if (boundaries.back() != utf8.size())
        boundaries.push_back(utf8.size());
    return boundaries;
}

}
