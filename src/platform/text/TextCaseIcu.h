#pragma once

#include "runtime/services/TextCase.h"

#include <memory>
#include <string>
#include <string_view>

namespace rt {

// TextCase through ICU's full, language-sensitive case mapping: 'i' becomes 'İ' in Turkish and
// Azeri and 'I' elsewhere.
class TextCaseIcu final : public TextCase {
public:
    // `language` is a locale id as ICU or the platform spells it ("tr", "tr_TR", "de-DE",
    // "en_US.UTF-8"); the empty id means ICU's default locale, which follows the process locale.
    explicit TextCaseIcu(std::string_view language = {});
    ~TextCaseIcu() override;
    TextCaseIcu(TextCaseIcu const&) = delete;
    TextCaseIcu& operator=(TextCaseIcu const&) = delete;

    char16_t upper_unit(char16_t unit) const override;

    // The locale the mapping follows, in ICU's spelling ("tr_TR").
    std::string const& language() const { return m_language; }

private:
    struct Locale;
    std::unique_ptr<Locale> m_locale;
    std::string m_language;
};

}
