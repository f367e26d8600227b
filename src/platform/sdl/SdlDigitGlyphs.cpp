#include "platform/sdl/SdlDigitGlyphs.h"

#include <fstream>
#include <iterator>

#include "platform/sdl/SdlTextCache.h"

namespace platform::sdl {

namespace {

constexpr size_t kMaxFonts = 8;
constexpr size_t kLongest = 24;

std::vector<char> ReadAll(const std::string& path) {
    std::ifstream in(path, std::ios::binary);
    return {std::istreambuf_iterator<char>(in), std::istreambuf_iterator<char>()};
}

}  // namespace

SdlDigitGlyphs::SdlDigitGlyphs(SDL_Renderer* renderer)
    : renderer_(renderer), glyphs_(kBytes, [](Glyph& g) { SDL_DestroyTexture(g.texture); }) {}

SdlDigitGlyphs::~SdlDigitGlyphs() {
    glyphs_.Clear();
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

bool SdlDigitGlyphs::LoadFonts(const std::string& assetsDir) {
    if (const std::string file = SdlTextCache::FindFontFile(assetsDir, false); !file.empty())
        regular_ = ReadAll(file);
    if (const std::string file = SdlTextCache::FindFontFile(assetsDir, true); !file.empty())
        bold_ = ReadAll(file);
    if (regular_.empty()) regular_ = bold_;
    return !regular_.empty();
}

bool SdlDigitGlyphs::Handles(const std::string& text) {
    if (text.empty() || text.size() > kLongest) return false;
    for (const char c : text)
        if (!((c >= '0' && c <= '9') || c == ':' || c == '.' || c == ',' || c == '-' || c == ' '))
            return false;
    return true;
}

TTF_Font* SdlDigitGlyphs::Font(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (regular_.empty()) return nullptr;
    if (fonts_.size() >= kMaxFonts) {
        // Glyphs keep no reference to their font.
        for (auto& [k, font] : fonts_) TTF_CloseFont(font);
        fonts_.clear();
    }
    const std::vector<char>& data = bold && !bold_.empty() ? bold_ : regular_;
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())),
                                    1, pixelSize);
    if (!font) return nullptr;
    if (bold && bold_.empty()) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts_[key] = font;
    return font;
}

std::vector<SdlDigitGlyphs::Glyph> SdlDigitGlyphs::Glyphs(const std::string& text, int pixelSize,
                                                          bool bold, Color color) {
    std::vector<Glyph> out;
    out.reserve(text.size());
    const uint32_t rgb = (uint32_t{color.r} << 16) | (uint32_t{color.g} << 8) | color.b;
    for (const char c : text) {
        const Key key{c, pixelSize, bold, rgb};
        if (const Glyph* found = glyphs_.Find(key)) {
            out.push_back(*found);
            continue;
        }
        TTF_Font* font = Font(pixelSize, bold);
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
        out.push_back(glyphs_.Insert(key, g, static_cast<size_t>(g.w) * g.h * 4));
    }
    return out;
}

}  // namespace platform::sdl
