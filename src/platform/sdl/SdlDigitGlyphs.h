#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <compare>
#include <map>
#include <string>
#include <tuple>
#include <utility>
#include <vector>

#include "platform/sdl/ByteCappedCache.h"
#include "platform/ui/Geometry.h"
#include "platform/ui/Label.h"

namespace platform::sdl {

// Numbers that change every frame (the turn's clock shows hundredths) drawn from one small
// texture per character, size and colour instead of a new text texture per value. Only text of
// ASCII digits and the marks between them is taken; everything else goes to SdlTextCache.
class SdlDigitGlyphs {
  public:
    static constexpr size_t kBytes = 2u << 20;
    explicit SdlDigitGlyphs(SDL_Renderer* renderer);
    ~SdlDigitGlyphs();
    SdlDigitGlyphs(const SdlDigitGlyphs&) = delete;
    SdlDigitGlyphs& operator=(const SdlDigitGlyphs&) = delete;

    // The same body files as the text (DejaVu Sans) and its display face, looked for and read
    // when the first number is drawn; with none, no number is drawn here.
    void LoadFonts(const std::string& assetsDir);
    // Whether `text` is made only of the characters drawn here.
    static bool Handles(const std::string& text);

    struct Glyph {
        SDL_Texture* texture = nullptr;
        int w = 0, h = 0;  // output pixels; w is the advance
    };
    // The characters of `text` at a pixel size in a colour (its alpha ignored); empty when a
    // character cannot be drawn.
    std::vector<Glyph> Glyphs(const std::string& text, int pixelSize, bool bold, Color color,
                              FontFace face = FontFace::BODY);
    void BeginFrame() { glyphs_.BeginFrame(); }
    size_t Bytes() const { return glyphs_.Bytes(); }

  private:
    TTF_Font* Font(int pixelSize, bool bold, FontFace face);
    struct Key {
        char c;
        int pixelSize;
        bool bold;
        FontFace face;
        uint32_t rgb;
        auto operator<=>(const Key&) const = default;
    };

    SDL_Renderer* renderer_;
    std::string assetsDir_;
    bool read_ = false;
    std::vector<char> regular_, bold_, display_;
    std::map<std::tuple<int, bool, FontFace>, TTF_Font*> fonts_;
    ByteCappedCache<Key, Glyph> glyphs_;
};

}  // namespace platform::sdl
