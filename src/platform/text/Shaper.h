#pragma once
#include <string>

namespace platform {

// Right-to-left display preparation on FriBidi: logical-order Persian text becomes display
// order for a left-to-right renderer, with contextual letter forms and ligatures.
class Shaper {
public:
    // Line by line (split at "\n", kept in order), base direction right to left; ASCII digits
    // are written as Arabic-Indic digits; the U+FEFF fillers that ligatures leave are dropped.
    static std::string ToDisplay(const std::string& logicalUtf8);
    // Each ASCII digit d becomes U+0660 + d, order unchanged.
    static std::string ArabicIndicDigits(const std::string& text);
    // True when the text holds a right-to-left letter (Hebrew or Arabic script).
    static bool ContainsRtl(const std::string& utf8);
};

// UTF-8 <-> code points, lenient: malformed bytes become U+FFFD, and so do surrogates and values
// past U+10FFFF on the way back.
std::u32string Utf8ToUtf32(const std::string& s);
std::string Utf32ToUtf8(const std::u32string& s);

}  // namespace platform
