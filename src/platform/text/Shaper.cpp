/*
 * Decodes UTF-8 into code points, puts each line into visual order with FriBidi, and encodes the
 * result again. ToDisplay drives this path: it decodes the whole text once, hands ShapeLine one
 * line at a time and joins the results. The two converters also serve the digit and script
 * helpers. Nothing is kept between calls.
 */
#include "platform/text/Shaper.h"

#include <fribidi.h>

#include <vector>

namespace platform {

std::u32string Utf8ToUtf32(const std::string& s) {
    std::u32string out;
    out.reserve(s.size());
    size_t i = 0;
    while (i < s.size()) {
        const unsigned char c = static_cast<unsigned char>(s[i]);
        char32_t cp;
        int extra;
        if (c < 0x80) {
            cp = c;
            extra = 0;
        } else if ((c & 0xE0) == 0xC0) {
            cp = c & 0x1F;
            extra = 1;
        } else if ((c & 0xF0) == 0xE0) {
            cp = c & 0x0F;
            extra = 2;
        } else if ((c & 0xF8) == 0xF0) {
            cp = c & 0x07;
            extra = 3;
        } else {
            out.push_back(0xFFFD);
            ++i;
            continue;
        }
        bool ok = true;
        for (int k = 1; k <= extra; ++k) {
            // The bounds test comes first, so a sequence cut off by the end of the text is
            // rejected without reading past it.
            if (i + k >= s.size() || (static_cast<unsigned char>(s[i + k]) & 0xC0) != 0x80) {
                ok = false;
                break;
            }
            cp = (cp << 6) | (static_cast<unsigned char>(s[i + k]) & 0x3F);
        }
        // Overlong forms, surrogates and values past the last code point are malformed too (an
        // overlong form could smuggle in a line break or a quote).
        static constexpr char32_t kShortest[] = {0, 0x80, 0x800, 0x10000};
        // The number of extra bytes picks the smallest value that needs them: C0 8A decodes to
        // 0x0A with one extra byte, below 0x80, so it is rejected.
        if (ok && (cp < kShortest[extra] || (cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF))
            ok = false;
        if (!ok) {
            out.push_back(0xFFFD);
            // Only the lead byte is skipped, so a good character right after a broken start
            // survives: E2 41 gives U+FFFD, then "A".
            ++i;
            continue;
        }
        out.push_back(cp);
        i += extra + 1;
    }
    return out;
}

std::string Utf32ToUtf8(const std::u32string& s) {
    std::string out;
    out.reserve(s.size() * 2);
    for (char32_t cp : s) {
        // Not characters: written as the replacement character, never as bytes no decoder takes.
        if ((cp >= 0xD800 && cp <= 0xDFFF) || cp > 0x10FFFF) cp = 0xFFFD;
        if (cp < 0x80) {
            out.push_back(static_cast<char>(cp));
        } else if (cp < 0x800) {
            out.push_back(static_cast<char>(0xC0 | (cp >> 6)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else if (cp < 0x10000) {
            out.push_back(static_cast<char>(0xE0 | (cp >> 12)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        } else {
            out.push_back(static_cast<char>(0xF0 | (cp >> 18)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 12) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | ((cp >> 6) & 0x3F)));
            out.push_back(static_cast<char>(0x80 | (cp & 0x3F)));
        }
    }
    return out;
}

namespace {

std::u32string ShapeLine(const std::u32string& input) {
    if (input.empty()) return input;
    // Heh with a hamza above has a letter of its own with contextual forms; the font would
    // otherwise set the combining hamza over the neighbouring letter.
    std::u32string line;
    line.reserve(input.size());
    for (char32_t c : input) {
        // This runs before FriBidi, which picks joining forms from neighbouring letters in logical
        // order.
        if (c == U'\u0654' && !line.empty() && line.back() == U'\u0647')
            line.back() = U'\u06C0';
        else
            line.push_back(c);
    }
    std::vector<FriBidiChar> logical(line.begin(), line.end());
    // One slot more than the text; the loop below reads only the first len.
    std::vector<FriBidiChar> visual(logical.size() + 1, 0);
    FriBidiParType base = FRIBIDI_PAR_RTL;
    const FriBidiStrIndex len = static_cast<FriBidiStrIndex>(logical.size());
    // On failure the line comes back in logical order, with its ASCII digits unchanged.
    if (!fribidi_log2vis(logical.data(), len, &base, visual.data(), nullptr, nullptr, nullptr))
        return line;
    std::u32string out;
    out.reserve(logical.size());
    for (FriBidiStrIndex i = 0; i < len; ++i) {
        const char32_t c = visual[i];
        if (c == 0xFEFF) continue;
        // Digits change only after reordering, so FriBidi orders them as ASCII digits; "7" becomes
        // U+0667.
        out.push_back(c >= U'0' && c <= U'9' ? U'\u0660' + (c - U'0') : c);
    }
    return out;
}

}  // namespace

std::string Shaper::ToDisplay(const std::string& logicalUtf8) {
    const std::u32string all = Utf8ToUtf32(logicalUtf8);
    std::u32string out;
    size_t start = 0;
    for (;;) {
        const size_t nl = all.find(U'\n', start);
        // Shaping each line alone keeps words from moving across a newline. With no newline left,
        // npos as the length takes the rest, which is empty after a trailing newline.
        out += ShapeLine(all.substr(start, nl == std::u32string::npos ? nl : nl - start));
        if (nl == std::u32string::npos) break;
        out.push_back(U'\n');
        start = nl + 1;
    }
    return Utf32ToUtf8(out);
}

std::string Shaper::ArabicIndicDigits(const std::string& text) {
    std::string out;
    for (char c : text) {
        // Going byte by byte is enough: every byte of a multi-byte UTF-8 character is 0x80 or
        // above, so none can match a digit.
        if (c >= '0' && c <= '9')
            out += Utf32ToUtf8(std::u32string(1, U'\u0660' + (c - '0')));
        else
            out.push_back(c);
    }
    return out;
}

bool Shaper::ContainsRtl(const std::string& utf8) {
    // The test is by code point range, so Arabic-Indic digits count too, while the U+FFFD of
    // malformed bytes falls outside.
    for (char32_t c : Utf8ToUtf32(utf8))
        if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
            (c >= 0xFE70 && c <= 0xFEFF))
            return true;
    return false;
}

}  // namespace platform
