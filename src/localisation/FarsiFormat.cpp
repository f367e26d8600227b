/*
 * Turns Farsi text and numbers into the form a label draws, which is display order from left to
 * right. Text goes through the platform's shaper and then has a closing mark moved to the front.
 * Input to the shaping methods must still be in reading order, so a text is shaped once, as the
 * last step before it is shown. The digit methods build on one table of digit texts.
 */
#include "localisation/FarsiFormat.h"

#include "platform/text/Shaper.h"

namespace game {

using platform::Utf32ToUtf8;
using platform::Utf8ToUtf32;

std::string FarsiFormat::ShapeForDisplay(const std::string& text) {
    return ConvertStringToFormat(platform::Shaper::ToDisplay(text));
}

std::string FarsiFormat::TypedForDisplay(const std::string& typed) {
    return platform::Shaper::ContainsRtl(typed) ? ShapeForDisplay(typed) : typed;
}

std::string FarsiFormat::ConvertStringToFormat(const std::string& message) {
    if (message.empty()) return message;
    std::u32string s = Utf8ToUtf32(message);
    const char32_t last = s.back();
    // Looks at the last character alone, so "abc?!" becomes "!abc?", and a closing mark other than
    // these two stays where it is.
    if (last != U'!' && last != U'?') return message;
    s.pop_back();
    return Utf32ToUtf8(std::u32string(1, last) + s);
}

std::string FarsiFormat::GetDigitValue(int number) {
    // 1 and 2 are the Arabic-Indic forms; the others the Persian ones, as the fonts expect.
    static const char32_t* const kDigits[] = {
        U" \u06F0 ", U" \u0661 ", U" \u0662 ", U" \u06F3 ", U" \u06F4 ",      U" \u06F5 ",
        U" \u06F6 ", U" \u06F7 ", U" \u06F8 ", U" \u06F9 ", U" \u06F1\u06F0 "};
    // Keeps the index inside the eleven entries of the table.
    if (number < 0 || number > 10) return {};
    return Utf32ToUtf8(kDigits[number]);
}

std::string FarsiFormat::ToFarsiDigits(int number) {
    // The digit texts carry one ASCII space on each side.
    const auto bare = [](int d) {
        const std::string text = GetDigitValue(d);
        // Each space is one byte in UTF-8, so cutting a byte from both ends leaves the digit
        // whole. This needs a d from 0 to 9; the empty text for an out-of-range number would make
        // substr throw.
        return text.substr(1, text.size() - 2);
    };
    // The loop below adds nothing for 0, so it is handled here.
    if (number == 0) return bare(0);
    // Widened before the sign is changed, because the lowest int has no positive counterpart in an
    // int.
    long long n = number;
    const bool negative = n < 0;
    if (negative) n = -n;
    std::string out;
    // Digits come off the low end and go in at the front: 305 yields 5, then 0, then 3, and reads
    // 305.
    for (; n > 0; n /= 10) out.insert(0, bare(static_cast<int>(n % 10)));
    return negative ? "-" + out : out;
}

std::string FarsiFormat::ReplaceFirstUnderscoreWith(const std::string& textMessage,
                                                    const std::string& ch) {
    const std::u32string s = Utf8ToUtf32(textMessage);
    const size_t at = s.find(U'_');
    if (at == std::u32string::npos || at == 0) return textMessage;
    return Utf32ToUtf8(s.substr(0, at)) + ch + Utf32ToUtf8(s.substr(at + 1));
}

}  // namespace game
