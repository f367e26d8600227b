#pragma once
#include <SDL.h>
#include <SDL_ttf.h>

#include <list>
#include <map>
#include <string>
#include <unordered_map>
#include <utility>
#include <vector>

#include "platform/sdl/SdlFonts.h"
#include "platform/ui/Label.h"

namespace platform::sdl {

struct TextStyle {
    int fontSize = 48;    // canvas units
    int minFontSize = 0;  // shrinks down to this to fit the box; 0 = never
    bool bold = false;
    bool wrap = false;
    HAlign align = HAlign::CENTER;  // of the lines against each other
    FontFace face = FontFace::BODY;
    bool balanced = false;  // wrapped lines of even length
    bool rtl = false;       // the paragraph direction the lines are broken by
};

// Rendered text in output pixels, in its colour (opaque: any alpha is the drawer's modulation).
struct TextImage {
    SDL_Texture* texture = nullptr;
    int w = 0, h = 0;
    int fontSize = 0;  // canvas size actually used after shrinking
};

// Text drawn left to right exactly as given, each run of Latin, Persian or emoji in its own face
// (right-to-left text arrives shaped and in display order; no font direction is set and nothing
// reorders it). Text is rendered at the output's pixel size for sharpness and cached by everything
// that changes its pixels (text, colour, size, shrink limit, boldness, face, wrap width, box height
// when shrinking, line alignment, pixel scale). The colour is rendered in rather than modulated:
// SDL's software blitter is several times slower with colour modulation. Least recently used
// entries go when the cache grows past its bounds; entries used this frame always stay.
class SdlTextCache {
  public:
    static constexpr size_t kBytes = 16u << 20;
    explicit SdlTextCache(SDL_Renderer* renderer) : renderer_(renderer) {}
    ~SdlTextCache();
    SdlTextCache(const SdlTextCache&) = delete;
    SdlTextCache& operator=(const SdlTextCache&) = delete;

    // Every face from <assets>/fonts, else the system's (see SdlFonts). False (and logged) when
    // there is no font at all: text then draws nothing.
    bool LoadFonts(const std::string& assetsDir) { return fonts_.Load(assetsDir); }
    // The body face that opens and draws; "" when none.
    static std::string FindFontFile(const std::string& assetsDir, bool bold) {
        return SdlFonts::FindFontFile(assetsDir, bold);
    }
    SdlFonts& Fonts() { return fonts_; }

    void SetPixelScale(float scale) { scale_ = scale; }
    void BeginFrame() { ++frame_; }
    // Text for a box of boxW x boxH canvas units (the width matters when wrapping, both when
    // shrinking); null for text with nothing to draw. The colour's alpha is ignored.
    const TextImage* Get(const std::string& text, const TextStyle& style, Color color, float boxW,
                         float boxH);
    // The size `text` is drawn at in such a box: its own size, or the largest down to its shrink
    // limit at which it fits (the limit when none does).
    int FittedSize(const std::string& text, const TextStyle& style, float boxW, float boxH);
    size_t Entries() const { return entries_.size(); }
    size_t Bytes() const { return bytes_; }
    // Text textures made since the start: what a screen's frames cost the text renderer.
    size_t Rendered() const { return rendered_; }

  private:
    struct Entry {
        std::string key;
        TextImage image;
        size_t bytes = 0;
        unsigned lastFrame = 0;
    };
    std::vector<std::string> Lines(const std::string& text, const TextStyle& style, int pixelSize,
                                   float widthPx);
    TextImage Render(const std::string& text, const TextStyle& style, Color color, float boxW,
                     float boxH);
    void Evict();

    SDL_Renderer* renderer_;
    SdlFonts fonts_;
    float scale_ = 1;
    unsigned frame_ = 0;
    std::list<Entry> entries_;  // most recently used first
    std::unordered_map<std::string, std::list<Entry>::iterator> index_;
    size_t bytes_ = 0;
    size_t rendered_ = 0;
    std::unordered_map<std::string, int> fitted_;  // sizes measured, by text, style and box
};

}  // namespace platform::sdl
