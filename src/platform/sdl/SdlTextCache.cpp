/*
 * Turns styled text into SDL textures and keeps them for reuse, keyed by a byte string of whatever
 * changes their pixels. A miss in Get goes through Render, which takes its size from FittedSize
 * and breaks lines the same way that measuring did, then Evict trims the least recently used
 * entries. Fitted sizes have their own map, so recolouring a text doesn't measure it again.
 * Entries stamped with the current frame number are kept, so BeginFrame has to advance it for old
 * ones to become removable.
 */
#include "platform/sdl/SdlTextCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>

#include "platform/device/Log.h"
#include "platform/sdl/TextWrap.h"

namespace platform::sdl {

namespace {

// Bounds the fitted sizes as well as the textures.
constexpr size_t kMaxEntries = 384;
constexpr size_t kMaxBytes = SdlTextCache::kBytes;

// Appends the raw bytes of a value, so it suits plain scalars and enums; a string or struct would
// bring pointers or padding into the key.
template <typename T>
void AppendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

// What every cached entry is keyed by: the text and the style's size, shrink limit, weight,
// face, wrapping, evenness and direction, at the pixel scale.
std::string StyleKey(const std::string& text, const TextStyle& style, float scale) {
    // Alignment and colour are left out because they don't affect the fitted size; Get adds them
    // itself.
    std::string key = text;
    key.push_back('\0');
    AppendBytes(key, style.fontSize);
    AppendBytes(key, style.minFontSize);
    AppendBytes(key, style.bold);
    AppendBytes(key, style.face);
    AppendBytes(key, style.wrap);
    AppendBytes(key, style.balanced);
    AppendBytes(key, style.rtl);
    AppendBytes(key, scale);
    return key;
}

}  // namespace

// Must run while the renderer still exists, since SDL_DestroyRenderer frees the renderer's
// textures itself.
SdlTextCache::~SdlTextCache() {
    for (Entry& e : entries_)
        if (e.image.texture) SDL_DestroyTexture(e.image.texture);
}

// Widths are measured with the face, weight and pixel size used for drawing, so the breaks match
// what is rendered.
std::vector<std::string> SdlTextCache::Lines(const std::string& text, const TextStyle& style,
                                             int pixelSize, float widthPx) {
    return WrapText(
        text, widthPx,
        [&](const std::string& s) {
            return static_cast<float>(fonts_.Width(s, style.face, style.bold, pixelSize));
        },
        style.balanced, style.rtl);
}

int SdlTextCache::FittedSize(const std::string& text, const TextStyle& style, float boxW,
                             float boxH) {
    const int size = std::max(1, style.fontSize);
    // With no shrinking possible the size is returned without measuring or touching the map.
    if (text.empty() || !fonts_.Any() || style.minFontSize <= 0 || style.minFontSize >= size)
        return size;
    const float widthPx = std::floor(boxW * scale_);
    const float heightPx = std::floor(boxH * scale_);
    std::string key = StyleKey(text, style, scale_);
    AppendBytes(key, widthPx);
    AppendBytes(key, heightPx);
    if (auto it = fitted_.find(key); it != fitted_.end()) return it->second;

    // Never below one pixel, however small the scale; 48 units at scale 1.5 give 72.
    const auto pixels = [&](int s) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(s) * scale_)));
    };
    // A text broken into lines by hand keeps them: it shrinks until every one of its lines fits
    // whole before any is broken again, unless none fits even at the smallest size.
    const size_t handLines =
        style.wrap ? static_cast<size_t>(std::count(text.begin(), text.end(), '\n')) + 1 : 0;
    const auto fits = [&](int s, bool keepLines) {
        const int px = pixels(s);
        const std::vector<std::string> lines = Lines(text, style, px, style.wrap ? widthPx : 0);
        // More lines than the text was given means the wrapping broke one of them: "a\nb" has two,
        // so a third fails this pass.
        if (keepLines && lines.size() > handLines) return false;
        int widest = 0;
        for (const std::string& line : lines)
            widest = std::max(widest, fonts_.Width(line, style.face, style.bold, px));
        const LineMetrics m = fonts_.Metrics(text, style.face, style.bold, px);
        const float height = static_cast<float>(m.Stacked(lines.size()));
        return static_cast<float>(widest) <= widthPx && height <= heightPx;
    };
    // Largest size that fits, by bisection; 0 when none does.
    const auto largest = [&](bool keepLines) {
        if (fits(size, keepLines)) return size;
        // Assumes that if a size fits, smaller ones do too. From 20 to 47 with 36 the largest fit,
        // it tries 33 (fits), 40 (no), 36 (fits), 38 and 37 (no), and returns 36.
        int lo = style.minFontSize, hi = size - 1, found = 0;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            if (fits(mid, keepLines)) {
                found = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        return found;
    };
    int best = handLines > 1 ? largest(true) : 0;
    if (best == 0) best = largest(false);
    // At the limit the text may still overflow its box.
    if (best == 0) best = style.minFontSize;
    // A few screens' worth of captions; starting over costs one measuring each.
    if (fitted_.size() >= kMaxEntries) fitted_.clear();
    fitted_[key] = best;
    return best;
}

TextImage SdlTextCache::Render(const std::string& text, const TextStyle& style, Color color,
                               float boxW, float boxH) {
    const float widthPx = std::floor(boxW * scale_);
    const auto pixels = [&](int size) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale_)));
    };
    const int size = FittedSize(text, style, boxW, boxH);
    TextImage image;
    image.fontSize = size;
    const int px = pixels(size);
    const std::vector<std::string> lines = Lines(text, style, px, style.wrap ? widthPx : 0);
    const LineMetrics metrics = fonts_.Metrics(text, style.face, style.bold, px);
    const SDL_Color ink{color.r, color.g, color.b, 255};

    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const std::string& line : lines) {
        SDL_Surface* s = line.empty()
                             ? nullptr
                             : fonts_.RenderLine(line, style.face, style.bold, px, ink, metrics);
        // Empty lines keep a null slot, so the index still gives each later line its row.
        rendered.push_back(s);
        if (s) width = std::max(width, s->w);
    }
    const int skip = metrics.Height() + metrics.gap;
    const int height = metrics.Stacked(lines.size());
    SDL_Surface* sheet = nullptr;
    if (width > 0 && rendered.size() == 1) {
        // The lone surface becomes the sheet without a copy; clearing its slot keeps the loop
        // below from freeing it.
        sheet = rendered[0];
        rendered[0] = nullptr;
    } else if (width > 0) {
        sheet = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_ARGB8888);
        if (sheet) {
            SDL_FillRect(sheet, nullptr, 0);
            for (size_t i = 0; i < rendered.size(); ++i) {
                SDL_Surface* s = rendered[i];
                if (!s) continue;
                int x = 0;
                // A 150 pixel line in a 200 pixel sheet starts at 25. LEFT stays at 0.
                if (style.align == HAlign::CENTER) x = (width - s->w) / 2;
                if (style.align == HAlign::RIGHT) x = width - s->w;
                SDL_Rect dst{x, static_cast<int>(i) * skip, s->w, s->h};
                // Copies colour and alpha unchanged; blending onto the transparent sheet would
                // darken the soft edges of the glyphs.
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(s, nullptr, sheet, &dst);
            }
        }
    }
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
    // Nothing had any width, or the sheet couldn't be made: the image carries its font size but no
    // texture.
    if (!sheet) return image;
    image.texture = SDL_CreateTextureFromSurface(renderer_, sheet);
    image.w = sheet->w;
    image.h = sheet->h;
    SDL_FreeSurface(sheet);
    if (image.texture) SDL_SetTextureBlendMode(image.texture, SDL_BLENDMODE_BLEND);
    return image;
}

const TextImage* SdlTextCache::Get(const std::string& text, const TextStyle& style, Color color,
                                   float boxW, float boxH) {
    if (text.empty() || !fonts_.Any()) return nullptr;
    std::string key = StyleKey(text, style, scale_);
    AppendBytes(key, style.align);
    AppendBytes(key, color.r);
    AppendBytes(key, color.g);
    AppendBytes(key, color.b);
    // The box only changes the pixels when it decides the wrapping or the shrinking.
    if (style.wrap || style.minFontSize > 0) AppendBytes(key, std::floor(boxW * scale_));
    if (style.minFontSize > 0) AppendBytes(key, std::floor(boxH * scale_));

    if (auto it = index_.find(key); it != index_.end()) {
        // Splicing moves the node without invalidating iterators, so the index needs no update.
        entries_.splice(entries_.begin(), entries_, it->second);
        it->second->lastFrame = frame_;
        return it->second->image.texture ? &it->second->image : nullptr;
    }
    Entry entry;
    entry.image = Render(text, style, color, boxW, boxH);
    ++rendered_;
    // Four bytes a pixel: 512 x 64 counts as 131072. An image without a texture is cached too, so
    // the same text isn't rendered again on each call.
    entry.bytes = static_cast<size_t>(entry.image.w) * static_cast<size_t>(entry.image.h) * 4;
    entry.lastFrame = frame_;
    entry.key = key;
    entries_.push_front(std::move(entry));
    index_[key] = entries_.begin();
    bytes_ += entries_.front().bytes;
    // List nodes don't move, and Evict spares this entry because it carries the current frame, so
    // the pointer outlives the call below.
    const TextImage* image = entries_.front().image.texture ? &entries_.front().image : nullptr;
    Evict();
    return image;
}

void SdlTextCache::Evict() {
    // The list is ordered by last use, so once the back entry belongs to this frame they all do,
    // and the cache stays over its bounds until a later call. Get has just added an entry of this
    // frame, which also keeps the list from running empty here.
    while ((entries_.size() > kMaxEntries || bytes_ > kMaxBytes) &&
           entries_.back().lastFrame != frame_) {
        Entry& old = entries_.back();
        if (old.image.texture) SDL_DestroyTexture(old.image.texture);
        bytes_ -= old.bytes;
        // Uses the key held in the entry, so it must come before the pop.
        index_.erase(old.key);
        entries_.pop_back();
    }
}

}  // namespace platform::sdl
