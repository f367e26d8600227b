/*
 * Checks how UTF-8 text is split into the characters a reader sees, and how typed text is cleaned.
 * Counting, taking a prefix and finding the last character's start are held first to the Unicode
 * boundary table, then to hand-picked emoji, flags and scripts. Cleaning is then tried on control
 * characters, malformed bytes and random input. Positions and byte limits are offsets into the
 * UTF-8 bytes, while counts are in whole characters.
 */
#include "platform/text/Graphemes.h"

#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <random>
#include <sstream>
#include <string>
#include <vector>

#include "platform/text/Shaper.h"

using platform::CharacterCount;
using platform::CharacterPrefix;
using platform::CleanTypedText;
using platform::LastCharacterStart;

namespace {

// Three emoji of 4 bytes and two joiners of 3 make 18 bytes, the size that the byte-limit checks
// on prefixes rely on.
const std::string kFamily = "\U0001F468\u200D\U0001F469\u200D\U0001F467";  // man, woman, girl
const std::string kThumbTone = "\U0001F44D\U0001F3FD";
const std::string kIran = "\U0001F1EE\U0001F1F7";
const std::string kEngland =
    "\U0001F3F4\U000E0067\U000E0062\U000E0065\U000E006E\U000E0067\U000E007F";
const std::string kHeart = "\u2764\uFE0F";
const std::string kKeycap = "1\uFE0F\u20E3";

}  // namespace

// The Unicode consortium's own table of boundary cases, from Debian's unicode-data.
TEST(Graphemes, EveryCaseOfTheUnicodeBoundaryTestSplitsAsItSays) {
    const std::filesystem::path file = "/usr/share/unicode/auxiliary/GraphemeBreakTest.txt";
    if (!std::filesystem::exists(file)) GTEST_SKIP() << file << " is missing (unicode-data)";
    std::ifstream in(file);
    std::string line;
    int cases = 0;
    while (std::getline(in, line)) {
        line = line.substr(0, line.find('#'));
        // Comment-only lines must be skipped here, since they would leave starts empty and
        // starts.back() below undefined.
        if (line.find_first_not_of(" \t") == std::string::npos) continue;
        // "÷ 0020 × 0308 ÷": the text, and how many characters it holds.
        std::istringstream words(line);
        std::string word, text;
        std::vector<size_t> starts;
        size_t characters = 0;
        bool startsHere = false;
        while (words >> word) {
            // These are the UTF-8 bytes of ÷ (a boundary) and, below, × (no boundary). The mark
            // applies to the code point after it, so the ÷ that ends a line starts nothing: the
            // sample line above gives one start at byte 0.
            if (word == "\xC3\xB7") {
                startsHere = true;
            } else if (word == "\xC3\x97") {
                startsHere = false;
            } else {
                if (startsHere) {
                    starts.push_back(text.size());
                    ++characters;
                }
                text += platform::Utf32ToUtf8(
                    std::u32string(1, static_cast<char32_t>(std::stoul(word, nullptr, 16))));
            }
        }
        ++cases;
        EXPECT_EQ(CharacterCount(text), characters) << line;
        EXPECT_EQ(LastCharacterStart(text), starts.back()) << line;
        // The first n characters end where character n begins, so the prefix length must equal
        // starts[n]; n = 0 asks for the empty prefix.
        for (size_t n = 0; n < starts.size(); ++n)
            EXPECT_EQ(CharacterPrefix(text, n).size(), starts[n]) << line << " first " << n;
    }
    // Keeps the test from passing on a file that is empty or cut short.
    EXPECT_GT(cases, 600);
}

// Regional indicators pair up from the left: four make two flags, and three make one flag plus a
// lone half that still counts. In the Hangul case the ready-made syllable is one character and the
// three jamo after it join into a second.
TEST(Graphemes, RealTextCountsAsReadersSeeIt) {
    const struct {
        const char* what;
        std::string text;
        size_t characters;
    } cases[] = {
        {"family joined by zero-width joiners", kFamily, 1},
        {"skin tone", kThumbTone, 1},
        {"two flags", kIran + "\U0001F1EB\U0001F1EE", 2},
        {"a flag and half of one", kIran + "\U0001F1EB", 2},
        {"a region's flag of tags", kEngland, 1},
        {"emoji presentation selector", kHeart, 1},
        {"keycap", kKeycap, 1},
        {"accent as a combining mark", "Cafe\u0301", 4},
        // kaf, kasra, teh, alef, beh: the vowel mark sits on its letter
        {"Persian with a diacritic", "\u06A9\u0650\u062A\u0627\u0628", 4},
        // mim, yeh, ZWNJ, kheh...: the non-joiner belongs to the letter before it
        {"Persian half-space", "\u0645\u06CC\u200C\u062E\u0648\u0627\u0647\u0645", 7},
        {"Hangul syllable and jamo", "\uD55C\u1112\u1161\u11AB", 2},
        {"Devanagari spacing mark", "\u0915\u093F", 1},
    };
    for (const auto& c : cases) EXPECT_EQ(CharacterCount(c.text), c.characters) << c.what;
}

TEST(Graphemes, APrefixKeepsWholeCharactersWithinItsCountAndBytes) {
    // In bytes this is 2 + 18 + 8 + 1 = 29; in characters it is 5.
    const std::string text = "ab" + kFamily + kIran + "c";
    EXPECT_EQ(CharacterPrefix(text, 2), "ab");
    EXPECT_EQ(CharacterPrefix(text, 3), "ab" + kFamily);  // never a man alone
    EXPECT_EQ(CharacterPrefix(text, 4), "ab" + kFamily + kIran);
    EXPECT_EQ(CharacterPrefix(text, 99), text);
    EXPECT_EQ(CharacterPrefix(text, 0), "");
    // Bytes: the family takes 18; a cut inside it takes the whole of it out.
    EXPECT_EQ(CharacterPrefix(text, 99, 2 + 18), "ab" + kFamily);
    EXPECT_EQ(CharacterPrefix(text, 99, 2 + 17), "ab");
    EXPECT_EQ(CharacterPrefix(text, 99, text.size()), text);
    EXPECT_EQ(CharacterPrefix(text, 99, text.size() - 1), "ab" + kFamily + kIran);
    EXPECT_EQ(LastCharacterStart("ab" + kFamily), 2u);
    EXPECT_EQ(LastCharacterStart(""), 0u);
}

TEST(Graphemes, TypedTextLosesControlsAndMalformedBytesBecomeOneReplacementEach) {
    const std::string bad = "\xEF\xBF\xBD";
    // Replacements are not one per byte throughout: a three-byte surrogate or a sequence cut short
    // gives one, while overlong C0 AF gives two and F4 90 80 80 gives four. The first literal is
    // split because a hex escape would swallow a following e or f as another digit, and the NUL
    // case passes its length because a plain C string would end there.
    const struct {
        const char* what;
        std::string typed;
        std::string kept;
    } cases[] = {
        {"line breaks, tab, escape, start of heading, delete",
         "a\nb\rc\td\x1B"
         "e\x01"
         "f\x7Fg",
         "abcdefg"},
        {"NUL", std::string("a\0b", 3), "ab"},
        {"C1 next line, line and paragraph separators", "a\u0085b\u2028c\u2029d", "abcd"},
        {"lone surrogate from a browser field", "x\xED\xA0\x80y", "x" + bad + "y"},
        {"lone low surrogate", "\xED\xBF\xBF", bad},
        {"cut short", "ab\xE2\x82", "ab" + bad},
        {"stray bytes", "\xFF\x80z", bad + bad + "z"},
        {"overlong slash", "\xC0\xAF", bad + bad},
        {"past U+10FFFF", "\xF4\x90\x80\x80", bad + bad + bad + bad},
        {"well-formed text stays as it is",
         "\u0645\u06CC\u200C\u062E\u200E " + kFamily + kEngland + bad,
         "\u0645\u06CC\u200C\u062E\u200E " + kFamily + kEngland + bad},
    };
    for (const auto& c : cases) EXPECT_EQ(CleanTypedText(c.typed), c.kept) << c.what;
}

// Cleaned once is clean for good: what is kept decodes and encodes back to the same bytes, so a
// name read back after a restart is the name that was typed.
TEST(Graphemes, CleanedTextIsStableWhateverTheBytes) {
    // A fixed seed gives the same bytes on every run, so a failure can be repeated.
    std::mt19937 random(20);
    for (int round = 0; round < 3000; ++round) {
        std::string bytes(random() % 24, '\0');
        // About a third of the bytes come from the control range below 0x20; the rest can take any
        // value, which makes malformed sequences common.
        for (char& b : bytes) b = static_cast<char>(random() % 3 == 0 ? random() % 0x20 : random());
        const std::string clean = CleanTypedText(bytes);
        ASSERT_EQ(CleanTypedText(clean), clean);
        ASSERT_EQ(platform::Utf32ToUtf8(platform::Utf8ToUtf32(clean)), clean);
        ASSERT_LE(CharacterCount(clean), clean.size());
    }
}
