/*
 * Draws short numeric text from cached single-character textures, so a value that changes each
 * frame costs no new texture once its characters are known. Glyphs looks each character up by
 * size, weight, face and colour, and on a miss asks Font for an open font and renders that one
 * character. Font reads the face files on first need after LoadFonts and keeps opened fonts in a
 * small map. Glyphs does not test its text, so callers ask Handles first.
 */
#include "platform/sdl/SdlDigitGlyphs.h"

#include <fstream>

#include "platform/sdl/SdlTextCache.h"

namespace platform::sdl {

namespace {

constexpr size_t kMaxFonts = 8;
constexpr size_t kLongest = 24;

// Opened at the end so that tellg gives the size to allocate; a file that cannot be opened or read
// in full gives an empty vector, which Font takes as a missing face.
std::vector<char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    std::vector<char> bytes(static_cast<size_t>(in.tellg()));
    in.seekg(0);
    if (!in.read(bytes.data(), static_cast<std::streamsize>(bytes.size()))) return {};
    return bytes;
}

}  // namespace

// The cache owns the textures: this callback is how it destroys one.
SdlDigitGlyphs::SdlDigitGlyphs(SDL_Renderer* renderer)
    : renderer_(renderer), glyphs_(kBytes, [](Glyph& g) { SDL_DestroyTexture(g.texture); }) {}

SdlDigitGlyphs::~SdlDigitGlyphs() {
    glyphs_.Clear();
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

void SdlDigitGlyphs::LoadFonts(const std::string& assetsDir) {
    // Open fonts read from the bytes of the files found before; they go with them.
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
    fonts_.clear();
    assetsDir_ = assetsDir;
    read_ = false;
}

// Length is counted in bytes, which equals characters here because only ASCII passes: "12:34.56"
// is taken, "12s" is not.
bool SdlDigitGlyphs::Handles(const std::string& text) {
    if (text.empty() || text.size() > kLongest) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == ':' || c == '.' || c == ',' || c == '-' || c == ' '))
            return false;
    return true;
}

TTF_Font* SdlDigitGlyphs::Font(int pixelSize, bool bold, FontFace face) {
    if (!read_) {  // found and read when the first number is drawn, not at start-up
        read_ = true;
        const std::string regular = SdlTextCache::FindFontFile(assetsDir_, false);
        const std::string boldFile = SdlTextCache::FindFontFile(assetsDir_, true);
        const std::string display = SdlFonts::FindDisplayFile(assetsDir_);
        regular_ = regular.empty() ? std::vector<char>() : ReadAll(regular);
        bold_ = boldFile.empty() ? std::vector<char>() : ReadAll(boldFile);
        display_ = display.empty() ? std::vector<char>() : ReadAll(display);
        if (regular_.empty()) regular_ = bold_;
    }
    // This must come before bold is cleared below, so a bold request for a missing display face
    // still gets bold body text.
    if (face == FontFace::DISPLAY && display_.empty()) face = FontFace::BODY;
    if (face == FontFace::DISPLAY) bold = false;  // the display face is bold already
    const auto key = std::make_tuple(pixelSize, bold, face);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (regular_.empty()) return nullptr;
    if (fonts_.size() >= kMaxFonts) {
        // Glyphs keep no reference to their font.
        for (auto& [k, font] : fonts_) TTF_CloseFont(font);
        fonts_.clear();
    }
    const std::vector<char>& data = face == FontFace::DISPLAY && !display_.empty() ? display_
                                    : bold && !bold_.empty()                       ? bold_
                                                                                   : regular_;
    // SDL reads straight from the vector without copying it, so the bytes must stay unchanged
    // while the font is open; the 1 makes the font free the SDL_RWops itself.
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())),
                                    1, pixelSize);
    if (!font) return nullptr;
    if (bold && bold_.empty() && face != FontFace::DISPLAY) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts_[key] = font;
    return font;
}

std::vector<SdlDigitGlyphs::Glyph> SdlDigitGlyphs::Glyphs(const std::string& text, int pixelSize,
                                                          bool bold, Color color, FontFace face) {
    std::vector<Glyph> out;
    out.reserve(text.size());
    // Packed for the key as 0xRRGGBB: 255, 128, 0 becomes 0xFF8000.
    const uint32_t rgb = (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
    for (const char c : text) {
        const Key key{c, pixelSize, bold, face, rgb};
        if (const Glyph* found = glyphs_.Find(key)) {
            out.push_back(*found);
            continue;
        }
        TTF_Font* font = Font(pixelSize, bold, face);
        if (!font) return {};
        const char one[2] = {c, '\0'};
        // The colour is rendered in, as the text cache does: modulation is slow to blit.
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, one, {color.r, color.g, color.b, 255});
        if (!s) return {};
        Glyph g;
        g.w = s->w;
        g.h = s->h;
        g.texture = SDL_CreateTextureFromSurface(renderer_, s);
        SDL_FreeSurface(s);
        if (!g.texture) return {};
        SDL_SetTextureBlendMode(g.texture, SDL_BLENDMODE_BLEND);
        // Charged at four bytes a pixel against kBytes: a 12 by 20 glyph counts as 960.
        out.push_back(glyphs_.Insert(key, g, static_cast<size_t>(g.w) * g.h * 4));
    }
    return out;
}

}  // namespace platform::sdl
