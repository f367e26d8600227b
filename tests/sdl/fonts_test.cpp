#include <SDL.h>
#include <SDL_ttf.h>
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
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

const std::string kDejaVu = "/usr/share/fonts/truetype/dejavu/DejaVuSans.ttf";

class FontsTest : public ::testing::Test {
  protected:
    static void SetUpTestSuite() { ASSERT_EQ(TTF_Init(), 0) << TTF_GetError(); }
    static void TearDownTestSuite() { TTF_Quit(); }

    void SetUp() override {
        dir_ = fs::temp_directory_path() /
               ("charades-fonts-" + std::to_string(::getpid()) + "-" +
                ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir_);
        fs::create_directories(dir_ / "fonts");
    }
    void TearDown() override { fs::remove_all(dir_); }

    // A bundled font file with these bytes.
    void Bundle(const std::string& file, const std::string& bytes) {
        std::ofstream(dir_ / "fonts" / file, std::ios::binary) << bytes;
    }
    static std::string Bytes(const std::string& path) {
        std::ifstream in(path, std::ios::binary);
        return {std::istreambuf_iterator<char>(in), {}};
    }
    std::string Assets() const { return dir_.string(); }

    fs::path dir_;
};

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
    withoutMark.erase(withoutMark.find("\u200C"), 3);
    EXPECT_EQ(width(joined), width(withoutMark));
    EXPECT_GT(width(joined), 0);
    EXPECT_NE(joined, apart);

    // Too narrow for two words a line: each word whole on a line of its own.
    const std::string line = platform::Shaper::ToDisplay("این کتاب‌ها خوب است");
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
    EXPECT_LT(s->w, px * 3);  // scaled down from the face's big bitmaps
    EXPECT_LT(s->h, px * 2);
    bool coloured = false;
    SDL_LockSurface(s);
    for (int y = 0; y < s->h && !coloured; ++y)
        for (int x = 0; x < s->w; ++x) {
            Uint8 r, g, b, a;
            SDL_GetRGBA(static_cast<Uint32*>(s->pixels)[y * s->pitch / 4 + x], s->format, &r, &g,
                        &b, &a);
            if (a > 200 && r > 150 && b < 100) coloured = true;  // the yellow face, not white
        }
    SDL_UnlockSurface(s);
    SDL_FreeSurface(s);
    EXPECT_TRUE(coloured);
}

TEST_F(FontsTest, DamagedBundledFontGivesWayToTheSystemsCopy) {
    const std::string real = Bytes(kDejaVu);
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
        EXPECT_EQ(fonts.Path(FontSlot::BODY), kDejaVu) << c.what;
        EXPECT_GT(fonts.Width("Play", FontFace::BODY, false, 40), 0) << c.what;
    }
    // A sound bundled copy is preferred to the system's.
    Bundle("DejaVuSans.ttf", real);
    SdlFonts fonts;
    ASSERT_TRUE(fonts.Load(Assets()));
    EXPECT_EQ(fs::path(fonts.Path(FontSlot::BODY)), dir_ / "fonts" / "DejaVuSans.ttf");
}

TEST_F(FontsTest, OnlyTheBodyFaceBundledStillDrawsEverything) {
    // As a build that packs no optional faces: no system folders, one bundled file.
    Bundle("DejaVuSans.ttf", Bytes(kDejaVu));
    SdlFonts fonts;
    ASSERT_TRUE(fonts.Load(Assets(), {}));
    EXPECT_FALSE(fonts.Has(FontSlot::EMOJI));
    for (FontSlot slot : {FontSlot::BODY_BOLD, FontSlot::DISPLAY})
        EXPECT_TRUE(fonts.Has(slot)) << "stood in by the body face";
    const std::string mixed = "Go " + platform::Shaper::ToDisplay("سلام") + " \U0001F600";
    for (FontFace face : {FontFace::BODY, FontFace::DISPLAY}) {
        const auto m = fonts.Metrics(mixed, face, true, 40);
        SDL_Surface* s = fonts.RenderLine(mixed, face, true, 40, {255, 255, 255, 255}, m);
        ASSERT_NE(s, nullptr);
        EXPECT_GT(s->w, 100);
        SDL_FreeSurface(s);
    }
    // Nothing usable at all: no text, no crash.
    Bundle("DejaVuSans.ttf", "broken");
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

}  // namespace
