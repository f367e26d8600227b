#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <algorithm>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "platform/sdl/SdlDigitGlyphs.h"
#include "platform/sdl/SdlFonts.h"
#include "platform/sdl/TextWrap.h"
#include "platform/text/Shaper.h"

namespace {

namespace fs = std::filesystem;
using platform::FontFace;
using platform::sdl::FontSlot;
using platform::sdl::SdlFonts;

// Serves twice: as the system copy a fallback must land on, and as the source of sound bytes for
// the bundled files.
const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontsTest : public ::testing::Test {
  protected:
    // Runs once before the first test, since SDL_ttf must be up before a font can be opened;
    // TTF_Quit waits until the last test's fonts are gone.
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    void SetUp() override {
        // The process id and the test's name keep tests that run at the same time out of each
        // other's folders.
        dir_ = fs::temp_directory_path() /
               ("charades-fonts-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        // A folder left by an earlier run that had the same process id would otherwise bring its
        // fonts into this test.
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "fonts");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A bundled font file with these bytes.
    void Bundle(const std::string& file, const std::string& bytes) {
        // The stream is a temporary, so the file is closed and complete when Bundle returns.
        // Opening it truncates, so a second call with the same name replaces the first file.
        std::ofstream(dir_ / "fonts" / file, std::ios::binary) << bytes;
    }
    // A file that cannot be opened gives an empty string, not an error, so a caller that needs
    // real bytes has to check the size.
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string Assets() const { return dir_.string(); }

    fs::path dir_;
};

// Keeps the order and the repeats: "Hi", Persian, an emoji and "!" give four slots, with BODY both
// first and last.
std::vector<FontSlot> Slots(const std::vector<platform::sdl::FontRun>& runs) {
    std::vector<FontSlot> slots;
    for (const auto& run : runs) slots.push_back(run.slot);
    return slots;
}

TEST_F(FontsTest, EachRunOfLatinPersianAndEmojiGetsItsOwnFace) {
    SdlFonts fonts;
    ASSERT_TRUE(fonts.Load(""));
    ASSERT_TRUE(fonts.Has(FontSlot::EMOJI)) << "fonts-noto-color-emoji is installed by setup";
    const std::string persian = platform::Shaper::ToDisplay("سلام");
    struct Case {
        std::string text;
        FontFace face;
        bool bold;
        std::vector<FontSlot> slots;
    } cases[] = {
        {"Team 1", FontFace::BODY, false, {FontSlot::BODY}},
        {"Team 1", FontFace::BODY, true, {FontSlot::BODY_BOLD}},
        {"Round 2", FontFace::DISPLAY, false, {FontSlot::DISPLAY}},
        {persian + " 12", FontFace::BODY, false, {FontSlot::PERSIAN}},
        {persian, FontFace::DISPLAY, false, {FontSlot::PERSIAN_BOLD}},
        {"Hi " + persian + " \U0001F600!",
         FontFace::BODY,
         false,
         {FontSlot::BODY, FontSlot::PERSIAN, FontSlot::EMOJI, FontSlot::BODY}},
        // A heart asked for in emoji presentation; without the selector it stays text.
        {"a\u2764\uFE0F", FontFace::BODY, false, {FontSlot::BODY, FontSlot::EMOJI}},
        {"a\u2764", FontFace::BODY, false, {FontSlot::BODY}},
        // Spaces beside an emoji are the text's own, not the emoji face's wide ones.
        {"\U0001F600 " + persian,
         FontFace::BODY,
         false,
         {FontSlot::EMOJI, FontSlot::BODY, FontSlot::PERSIAN}},
    };
    for (const Case& c : cases)
        EXPECT_EQ(Slots(fonts.Runs(c.text, c.face, c.bold)), c.slots) << c.text;
    // The selector itself is never drawn.
    EXPECT_EQ(fonts.Runs("a\u2764\uFE0F", FontFace::BODY, false).back().text, "\u2764");
}

TEST_F(FontsTest, HalfSpaceDrawsNothingAndWrappingKeepsItsWordWhole) {
    SdlFonts fonts;
    ASSERT_TRUE(fonts.Load(""));
    const int px = 60;
    const auto width = [&](const std::string& s) {
        return static_cast<float>(fonts.Width(s, FontFace::BODY, false, px));
    };
    const std::string joined = platform::Shaper::ToDisplay("کتاب‌ها");
    const std::string apart = platform::Shaper::ToDisplay("کتابها");
    ASSERT_NE(joined.find("\u200C"), std::string::npos);
    // The half-space is zero wide: the word is as wide as its letters.
    std::string withoutMark = joined;
    // U+200C takes three bytes in UTF-8, so exactly one mark is removed.
    withoutMark.erase(withoutMark.find("\u200C"), 3);
    EXPECT_EQ(width(joined), width(withoutMark));
    EXPECT_GT(width(joined), 0);
    EXPECT_NE(joined, apart);

    // Too narrow for two words a line: each word whole on a line of its own.
    const std::string line = platform::Shaper::ToDisplay("این کتاب‌ها خوب است");
    // One pixel more than the joined word leaves room for it alone. The sentence has four words,
    // hence four lines, and the joined word must be found among them byte for byte, its mark
    // included.
    const auto lines = platform::sdl::WrapText(line, width(joined) + 1, width);
    ASSERT_EQ(lines.size(), 4u);
    EXPECT_NE(std::find(lines.begin(), lines.end(), joined), lines.end());

    // And drawn: the joined word's picture is no wider than its letters.
    const auto m = fonts.Metrics(joined, FontFace::BODY, false, px);
    SDL_Surface* s = fonts.RenderLine(joined, FontFace::BODY, false, px, {255, 255, 255, 255}, m);
    ASSERT_NE(s, nullptr);
    EXPECT_EQ(s->w, static_cast<int>(width(withoutMark)));
    SDL_FreeSurface(s);
}

TEST_F(FontsTest, EmojiAreDrawnInColourAtTheTextsSize) {
    SdlFonts fonts;
    ASSERT_TRUE(fonts.Load(""));
    const int px = 48;
    const auto m = fonts.Metrics("A\U0001F600", FontFace::BODY, false, px);
    SDL_Surface* s =
        fonts.RenderLine("A\U0001F600", FontFace::BODY, false, px, {255, 255, 255, 255}, m);
    ASSERT_NE(s, nullptr);
    // At 48 pixels the letter and the emoji together must stay under 144 wide and 96 high.
    EXPECT_LT(s->w, px * 3);  // scaled down from the face's big bitmaps
    EXPECT_LT(s->h, px * 2);
    bool coloured = false;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h && !coloured; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            // The pitch counts bytes and the pixels are four bytes each, so dividing by 4 gives
            // the row's step in Uint32 units.
            SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g,
                        &b, &a);
            // The text colour is white, whose blue is 255, so an opaque pixel with strong red and
            // little blue can only come from the emoji's own colours.
            if (a > 200 && r > 150 && b < 100) coloured = true;  // the yellow face, not white
        }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    EXPECT_TRUE(coloured);
}

TEST_F(FontsTest, DamagedBundledFontGivesWayToTheSystemsCopy) {
    const std::string real = Bytes(kDejaVu);
    // Without the system font the string would be empty and the damaged cases would no longer
    // differ as their names say.
    ASSERT_GT(real.size(), 100000u);
    struct Case {
        const char* what;
        std::string bytes;
    } cases[] = {
        {"empty", ""},
        {"not a font", std::string(4096, 'x')},
        {"cut short", real.substr(0, 2048)},
        {"glyph data zeroed",
         real.substr(0, real.size() / 3) + std::string(real.size() / 3 * 2, '\0')},
    };
    for (const Case& c : cases) {
        Bundle("DejaVuSans.ttf", c.bytes);
        SdlFonts fonts;
        ASSERT_TRUE(fonts.Load(Assets())) << c.what;
        // The path shows that the bundled file was passed over, and the width below that the face
        // taken instead really measures text.
        EXPECT_EQ(fonts.Path(FontSlot::BODY), kDejaVu) << c.what;
        EXPECT_GT(fonts.Width("Play", FontFace::BODY, false, 40), 0) << c.what;
    }
    // A sound bundled copy is preferred to the system's.
    Bundle("DejaVuSans.ttf", real);
    SdlFonts fonts;
    ASSERT_TRUE(fonts.Load(Assets()));
    // Compared as paths, so a doubled separator in the reported name makes no difference.
    EXPECT_EQ(fs::path(fonts.Path(FontSlot::BODY)), dir_ / "fonts" / "DejaVuSans.ttf");
}

TEST_F(FontsTest, OnlyTheBodyFaceBundledStillDrawsEverything) {
    // As a build that packs no optional faces: no system folders, one bundled file.
    Bundle("DejaVuSans.ttf", Bytes(kDejaVu));
    SdlFonts fonts;
    // The empty second argument leaves no system folders to search, so faces installed on the
    // machine cannot hide a missing fallback.
    ASSERT_TRUE(fonts.Load(Assets(), {}));
    EXPECT_FALSE(fonts.Has(FontSlot::EMOJI));
    for (FontSlot slot : {FontSlot::BODY_BOLD, FontSlot::DISPLAY})
        EXPECT_TRUE(fonts.Has(slot)) << "stood in by the body face";
    const std::string mixed = "Go " + platform::Shaper::ToDisplay("سلام") + " \U0001F600";
    for (FontFace face : {FontFace::BODY, FontFace::DISPLAY}) {
        // The emoji has no face here, yet the line must still come out as a picture with its other
        // runs in it.
        const auto m = fonts.Metrics(mixed, face, true, 40);
        SDL_Surface* s = fonts.RenderLine(mixed, face, true, 40, {255, 255, 255, 255}, m);
        ASSERT_NE(s, nullptr);
        EXPECT_GT(s->w, 100);
        SDL_FreeSurface(s);
    }
    // Nothing usable at all: no text, no crash.
    Bundle("DejaVuSans.ttf", "broken");
    // After a failed Load the object can still be asked: the width is 0 and the picture is null.
    SdlFonts none;
    EXPECT_FALSE(none.Load(Assets(), {}));
    EXPECT_EQ(none.Width("Play", FontFace::BODY, false, 40), 0);
    EXPECT_EQ(none.RenderLine("Play", FontFace::BODY, false, 40, {255, 255, 255, 255},
                              none.Metrics("Play", FontFace::BODY, false, 40)),
              nullptr);
}

// The turn's clock is drawn glyph by glyph, apart from the text: it still takes the label's face.
TEST_F(FontsTest, ClockDigitsTakeTheDisplayFace) {
    SDL_Surface* target = SDL_CreateRGBSurfaceWithFormat(0, 64, 64, 32, SDL_PIXELFORMAT_ARGB8888);
    SDL_Renderer* renderer = SDL_CreateSoftwareRenderer(target);
    ASSERT_NE(renderer, nullptr) << SDL_GetError();
    {
        platform::sdl::SdlDigitGlyphs digits(renderer);
        digits.LoadFonts("");
        ASSERT_FALSE(platform::sdl::SdlFonts::FindDisplayFile("").empty());
        const auto width = [&](FontFace face) {
            int w = 0;
            for (const auto& g : digits.Glyphs("00:59", 80, false, {255, 255, 255, 255}, face))
                w += g.w;
            return w;
        };
        const int body = width(FontFace::BODY), display = width(FontFace::DISPLAY);
        EXPECT_GT(body, 0);
        EXPECT_GT(display, 0);
        EXPECT_NE(body, display);
    }
    SDL_DestroyRenderer(renderer);
    SDL_FreeSurface(target);
}

// Every shipped Persian text: interface texts, topic names and words, in display order.
std::vector<std::string> ShippedPersian() {
    const char* env = std::getenv("CHARADES_ASSETS");
    const std::string root = std::string(env ? env : "assets") + "/XMLSerialization/gamedefault/";
    std::vector<std::string> texts;
    const auto add = [&](const nlohmann::json& value) {
        std::string t = value.get<std::string>();
        std::replace(t.begin(), t.end(), '\n', ' ');
        if (platform::Shaper::ContainsRtl(t)) texts.push_back(platform::Shaper::ToDisplay(t));
    };
    const auto ui = nlohmann::json::parse(std::ifstream(root + "Farsi.json"));
    for (const auto& v : ui["languageValues"]) add(v["value"]);
    const auto words =
        nlohmann::json::parse(std::ifstream(root + "categories/wordlist-Farsi.json"));
    for (const auto& topic : words["categoryInfo"]) {
        add(topic["category"]["value"]);
        for (const auto& word : topic["languageValues"]) add(word["value"]);
    }
    return texts;
}

// The rows of a sheet that hold ink: [first, last], or {-1, -1} for none.
std::pair<int, int> InkRows(SDL_Surface* s) {
    std::pair<int, int> rows{-1, -1};
    SDL_LockSurface(s);
    for (int y = 0; y < s->h; ++y) {
        const auto* row =
            reinterpret_cast<const Uint32*>(static_cast<const Uint8*>(s->pixels) + y * s->pitch);
        for (int x = 0; x < s->w; ++x)
            if (row[x] >> 24) {
                if (rows.first < 0) rows.first = y;
                rows.second = y;
                break;
            }
    }
    SDL_UnlockSurface(s);
    return rows;
}

// Persian lines step by how far their own letters reach, not by the face's tall line, so two
// lines of a name fit where one and a half did; yet no letter, dot or mark of any shipped text
// is cut off by its line.
TEST_F(FontsTest, PersianLinesAreAsTallAsTheirLettersAndHoldAllTheirInk) {
    SdlFonts fonts;
    ASSERT_TRUE(fonts.Load(""));
    ASSERT_TRUE(fonts.Has(FontSlot::PERSIAN_BOLD));
    constexpr int kPx = 81;
    const std::vector<std::string> texts = ShippedPersian();
    ASSERT_GT(texts.size(), 500u);
    for (const bool bold : {true, false}) {
        for (const std::string& text : texts) {
            const platform::sdl::LineMetrics m = fonts.Metrics(text, FontFace::BODY, bold, kPx);
            // Drawn on a sheet a whole size taller above and below: any ink outside the line's
            // own band would have been cut off.
            const platform::sdl::LineMetrics roomy{m.ascent + kPx, m.descent + kPx};
            SDL_Surface* s =
                fonts.RenderLine(text, FontFace::BODY, bold, kPx, {255, 255, 255, 255}, roomy);
            ASSERT_NE(s, nullptr) << text;
            const auto [first, last] = InkRows(s);
            SDL_FreeSurface(s);
            EXPECT_GE(first, kPx) << text << (bold ? " bold" : "");
            EXPECT_LT(last, kPx + m.Height()) << text << (bold ? " bold" : "");
        }
    }
    // The face's own line is 2.1 sizes tall; letters alone take far less, and a mark set over
    // a tall letter takes the room it reaches.
    struct Case {
        const char* logical;
        float mostSizes, leastSizes;
    };
    const Case cases[] = {
        {"حیوانات", 1.05f, 0.9f},  // tall alef, shallow tails
        {"در خانه", 1.05f, 0.9f},  // short letters stand as tall as an alef line
        {"سریال‌ها و فیلم‌ها", 1.3f,
         1.0f},                              // the deep tail of a final yeh, and a half-space
        {"لطفاً", 1.5f, 1.3f},                // a double stroke over an alef
        {"نوبت Player 2 است", 1.45f, 1.1f},  // a Latin run stands as tall as its own face
    };
    for (const Case& c : cases) {
        const std::string shown = platform::Shaper::ToDisplay(c.logical);
        const float sizes =
            static_cast<float>(fonts.Metrics(shown, FontFace::BODY, true, kPx).Height()) / kPx;
        EXPECT_LE(sizes, c.mostSizes) << c.logical;
        EXPECT_GE(sizes, c.leastSizes) << c.logical;
    }
}

}  // namespace
