#include "platform/text/TextCaseIcu.h"

#include <unicode/locid.h>
#include <unicode/unistr.h>
#include <unicode/utf16.h>

namespace rt {

struct TextCaseIcu::Locale {
    icu::Locale locale;
};

namespace {

// The platform spells a locale "en_US.UTF-8" or "de-DE"; ICU wants "en_US" and "de_DE". ICU reads
// the dash form too, but not the encoding or modifier suffix.
icu::Locale locale_for(std::string_view language)
{
    if (language.empty())
        return icu::Locale::getDefault();
    std::string id(language.substr(0, language.find_first_of(".@")));
    return icu::Locale::createCanonical(id.c_str());
}

}

TextCaseIcu::TextCaseIcu(std::string_view language)
    : m_locale(std::make_unique<Locale>(Locale { locale_for(language) }))
    , m_language(m_locale->locale.getName())
{
}

TextCaseIcu::~TextCaseIcu() = default;

char16_t TextCaseIcu::upper_unit(char16_t unit) const
{
    if (U16_IS_SURROGATE(unit))
        return unit;
    icu::UnicodeString one(static_cast<UChar>(unit));
    one.toUpper(m_locale->locale);
    return one.length() == 1 ? static_cast<char16_t>(one.charAt(0)) : unit;
}

}
