#pragma once

namespace rt {

// Upper case by the rules of one language (the user's, in the program), one UTF-16 unit at a time.
// Callers that must keep every position of a text where it was raise it unit by unit through this,
// so a mapping that would change the length ('ß' to "SS", 'ŉ' to "ʼN") is never taken.
class TextCase {
public:
    virtual ~TextCase() = default;

    // `unit` in upper case when its upper case is again exactly one unit; otherwise `unit` itself.
    // A surrogate (half of a character outside the basic plane) is always returned as it is, so a
    // pair is never split.
    virtual char16_t upper_unit(char16_t unit) const = 0;
};

}
