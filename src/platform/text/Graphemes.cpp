#include "platform/text/Graphemes.h"

#include <algorithm>
#include <iterator>

#include "platform/text/GraphemeTable.h"

namespace platform {

namespace {

using grapheme::Kind;

struct Decoded {
    char32_t cp;
    size_t length;
    bool valid;
};

bool Within(unsigned char b, unsigned char lo, unsigned char hi) { return b >= lo && b <= hi; }

// One code point at `at`; a malformed sequence is U+FFFD over its longest well-formed start, as
// browsers decode it.
Decoded DecodeAt(const std::string& s, size_t at) {
    const auto byte = [&s](size_t i) { return static_cast<unsigned char>(s[i]); };
    const unsigned char c = byte(at);
    if (c < 0x80) return {c, 1, true};
    int need;
    char32_t cp;
    unsigned char lo = 0x80, hi = 0xBF;  // the range of the second byte
    if (Within(c, 0xC2, 0xDF)) {
        need = 1;
        cp = c & 0x1F;
    } else if (Within(c, 0xE0, 0xEF)) {
        need = 2;
        cp = c & 0x0F;
        if (c == 0xE0) lo = 0xA0;
        if (c == 0xED) hi = 0x9F;
    } else if (Within(c, 0xF0, 0xF4)) {
        need = 3;
        cp = c & 0x07;
        if (c == 0xF0) lo = 0x90;
        if (c == 0xF4) hi = 0x8F;
    } else {
        return {0xFFFD, 1, false};
    }
    // A lone UTF-16 half (a browser's text field can hold one) arrives as three bytes: one
    // character lost, not three.
    if (c == 0xED && at + 2 < s.size() && Within(byte(at + 1), 0xA0, 0xBF) &&
        Within(byte(at + 2), 0x80, 0xBF))
        return {0xFFFD, 3, false};
    for (int k = 1; k <= need; ++k) {
        if (at + k >= s.size()) return {0xFFFD, static_cast<size_t>(k), false};
        const unsigned char b = byte(at + k);
        if (!Within(b, k == 1 ? lo : 0x80, k == 1 ? hi : 0xBF))
            return {0xFFFD, static_cast<size_t>(k), false};
        cp = (cp << 6) | (b & 0x3F);
    }
    return {cp, static_cast<size_t>(need) + 1, true};
}

bool IsControl(char32_t c) {
    return c < 0x20 || (c >= 0x7F && c <= 0x9F) || c == 0x2028 || c == 0x2029;
}

Kind KindOf(char32_t c) {
    if (c >= 0xAC00 && c <= 0xD7A3) return (c - 0xAC00) % 28 == 0 ? Kind::LV : Kind::LVT;
    const auto* end = std::end(grapheme::kRanges);
    const auto* it =
        std::upper_bound(std::begin(grapheme::kRanges), end, c,
                         [](char32_t v, const grapheme::Range& r) { return v < r.first; });
    if (it == std::begin(grapheme::kRanges)) return Kind::OTHER;
    --it;
    return c <= it->last ? it->kind : Kind::OTHER;
}

bool IsAnyOf(Kind k, std::initializer_list<Kind> kinds) {
    return std::find(kinds.begin(), kinds.end(), k) != kinds.end();
}

// The boundary rules of extended grapheme clusters, fed one code point after another.
class Segmenter {
  public:
    // Whether a character starts at this code point.
    bool StartsAt(char32_t cp) {
        const Kind next = KindOf(cp);
        const bool starts = first_ || Breaks(next);
        first_ = false;
        joinedPictograph_ = next == Kind::ZWJ && inPictograph_;
        inPictograph_ = next == Kind::PICTOGRAPHIC || (inPictograph_ && next == Kind::EXTEND);
        indicators_ = next == Kind::REGIONAL_INDICATOR ? indicators_ + 1 : 0;
        prev_ = next;
        return starts;
    }

  private:
    bool Breaks(Kind next) const {
        if (prev_ == Kind::CR && next == Kind::LF) return false;
        if (IsAnyOf(prev_, {Kind::CONTROL, Kind::CR, Kind::LF})) return true;
        if (IsAnyOf(next, {Kind::CONTROL, Kind::CR, Kind::LF})) return true;
        if (prev_ == Kind::L && IsAnyOf(next, {Kind::L, Kind::V, Kind::LV, Kind::LVT}))
            return false;
        if (IsAnyOf(prev_, {Kind::LV, Kind::V}) && IsAnyOf(next, {Kind::V, Kind::T})) return false;
        if (IsAnyOf(prev_, {Kind::LVT, Kind::T}) && next == Kind::T) return false;
        if (IsAnyOf(next, {Kind::EXTEND, Kind::ZWJ, Kind::SPACING_MARK})) return false;
        if (prev_ == Kind::PREPEND) return false;
        if (joinedPictograph_ && next == Kind::PICTOGRAPHIC) return false;
        // Flags are pairs of indicators, counted from the last character that is not one.
        if (next == Kind::REGIONAL_INDICATOR && indicators_ % 2 == 1) return false;
        return true;
    }

    bool first_ = true;
    Kind prev_ = Kind::OTHER;
    bool inPictograph_ = false;      // a pictograph and its extenders so far
    bool joinedPictograph_ = false;  // ... followed by a zero-width joiner
    size_t indicators_ = 0;          // regional indicators in a row, up to the last code point
};

// Calls `at(offset)` at every character's start, in order, until it returns false.
template <typename F>
void EachCharacterStart(const std::string& s, F at) {
    Segmenter segmenter;
    for (size_t i = 0; i < s.size();) {
        const Decoded d = DecodeAt(s, i);
        if (segmenter.StartsAt(d.cp) && !at(i)) return;
        i += d.length;
    }
}

}  // namespace

std::string CleanTypedText(const std::string& utf8) {
    std::string out;
    out.reserve(utf8.size());
    for (size_t i = 0; i < utf8.size();) {
        const Decoded d = DecodeAt(utf8, i);
        if (!d.valid)
            out += "\xEF\xBF\xBD";
        else if (!IsControl(d.cp))
            out.append(utf8, i, d.length);
        i += d.length;
    }
    return out;
}

size_t CharacterCount(const std::string& utf8) {
    size_t n = 0;
    EachCharacterStart(utf8, [&n](size_t) { return ++n, true; });
    return n;
}

std::string CharacterPrefix(const std::string& utf8, size_t count, size_t maxBytes) {
    size_t seen = 0, cut = utf8.size(), last = 0;
    EachCharacterStart(utf8, [&](size_t at) {
        // `at` ends the character before it.
        if (at > maxBytes) {
            cut = last;
            return false;
        }
        if (seen == count) {
            cut = at;
            return false;
        }
        ++seen;
        last = at;
        return true;
    });
    if (cut == utf8.size() && utf8.size() > maxBytes) cut = last;
    return utf8.substr(0, cut);
}

size_t LastCharacterStart(const std::string& utf8) {
    size_t last = 0;
    EachCharacterStart(utf8, [&last](size_t at) { return last = at, true; });
    return last;
}

}  // namespace platform
