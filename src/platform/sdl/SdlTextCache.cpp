#include "platform/sdl/SdlTextCache.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>

#include "platform/device/Log.h"
#include "platform/sdl/TextWrap.h"

namespace platform::sdl {

namespace {

constexpr size_t kMaxEntries = 384;
constexpr size_t kMaxBytes = SdlTextCache::kBytes;
constexpr size_t kMaxFonts = 40;

std::vector<char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    std::vector<char> data(in ? static_cast<size_t>(in.tellg()) : 0);
    in.seekg(0);
    if (!in.read(data.data(), static_cast<std::streamsize>(data.size()))) data.clear();
    return data;
}

template <typename T>
void AppendBytes(std::string& key, const T& value) {
    key.append(reinterpret_cast<const char*>(&value), sizeof value);
}

}  // namespace

SdlTextCache::~SdlTextCache() {
    for (Entry& e : entries_)
        if (e.image.texture) SDL_DestroyTexture(e.image.texture);
    for (auto& [key, font] : fonts_) TTF_CloseFont(font);
}

std::string SdlTextCache::FindFontFile(const std::string& assetsDir, bool bold) {
    const std::string name = bold ? "DejaVuSans-Bold.ttf" : "DejaVuSans.ttf";
    std::error_code ec;
    for (const std::string& dir :
         {assetsDir + "/fonts/", std::string("/usr/share/fonts/truetype/dejavu/")}) {
        if (std::filesystem::is_regular_file(dir + name, ec)) return dir + name;
    }
    return "";
}

bool SdlTextCache::LoadFonts(const std::string& assetsDir) {
    if (const std::string file = FindFontFile(assetsDir, false); !file.empty())
        regular_ = ReadFile(file);
    if (const std::string file = FindFontFile(assetsDir, true); !file.empty())
        bold_ = ReadFile(file);
    if (regular_.empty() && !bold_.empty()) regular_ = bold_;
    if (regular_.empty()) Log("no DejaVu Sans font found; text will not be drawn");
    return !regular_.empty();
}

TTF_Font* SdlTextCache::Font(int pixelSize, bool bold) {
    const auto key = std::make_pair(pixelSize, bold);
    if (auto it = fonts_.find(key); it != fonts_.end()) return it->second;
    if (regular_.empty()) return nullptr;
    if (fonts_.size() >= kMaxFonts) {
        for (auto& [k, font] : fonts_) TTF_CloseFont(font);
        fonts_.clear();
    }
    const std::vector<char>& data = bold && !bold_.empty() ? bold_ : regular_;
    TTF_Font* font = TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())),
                                    1, pixelSize);
    if (!font) {
        Log(std::string("font could not be opened: ") + TTF_GetError());
        return nullptr;
    }
    if (bold && bold_.empty()) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    fonts_[key] = font;
    return font;
}

std::vector<std::string> SdlTextCache::Lines(const std::string& text, TTF_Font* font,
                                             float widthPx) const {
    return WrapText(text, widthPx, [font](const std::string& s) {
        int w = 0, h = 0;
        TTF_SizeUTF8(font, s.c_str(), &w, &h);
        return static_cast<float>(w);
    });
}

TextImage SdlTextCache::Render(const std::string& text, const TextStyle& style, Color color,
                               float boxW, float boxH) {
    const float widthPx = std::floor(boxW * scale_);
    const float heightPx = std::floor(boxH * scale_);
    const auto pixels = [&](int size) {
        return std::max(1, static_cast<int>(std::lround(static_cast<float>(size) * scale_)));
    };
    const auto fits = [&](int size, std::vector<std::string>& lines) {
        TTF_Font* font = Font(pixels(size), style.bold);
        if (!font) return false;
        lines = Lines(text, font, style.wrap ? widthPx : 0);
        float widest = 0;
        for (const std::string& line : lines) {
            int w = 0, h = 0;
            TTF_SizeUTF8(font, line.c_str(), &w, &h);
            widest = std::max(widest, static_cast<float>(w));
        }
        const float height =
            static_cast<float>(TTF_FontHeight(font)) +
            static_cast<float>(TTF_FontLineSkip(font)) * static_cast<float>(lines.size() - 1);
        return widest <= widthPx && height <= heightPx;
    };

    int size = std::max(1, style.fontSize);
    std::vector<std::string> lines;
    if (style.minFontSize > 0 && style.minFontSize < size && !fits(size, lines)) {
        // Largest size that fits, by bisection; the smallest allowed when none does.
        int lo = style.minFontSize, hi = size - 1, best = style.minFontSize;
        while (lo <= hi) {
            const int mid = (lo + hi) / 2;
            std::vector<std::string> probe;
            if (fits(mid, probe)) {
                best = mid;
                lo = mid + 1;
            } else {
                hi = mid - 1;
            }
        }
        size = best;
    }
    TTF_Font* font = Font(pixels(size), style.bold);
    TextImage image;
    image.fontSize = size;
    if (!font) return image;
    lines = Lines(text, font, style.wrap ? widthPx : 0);

    std::vector<SDL_Surface*> rendered;
    int width = 0;
    for (const std::string& line : lines) {
        SDL_Surface* s = line.empty() ? nullptr
                                      : TTF_RenderUTF8_Blended(font, line.c_str(),
                                                               {color.r, color.g, color.b, 255});
        rendered.push_back(s);
        if (s) width = std::max(width, s->w);
    }
    const int skip = TTF_FontLineSkip(font);
    const int height =
        TTF_FontHeight(font) + skip * static_cast<int>(std::max<size_t>(1, lines.size()) - 1);
    SDL_Surface* sheet = nullptr;
    if (width > 0 && rendered.size() == 1) {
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
                if (style.align == HAlign::CENTER) x = (width - s->w) / 2;
                if (style.align == HAlign::RIGHT) x = width - s->w;
                SDL_Rect dst{x, static_cast<int>(i) * skip, s->w, s->h};
                SDL_SetSurfaceBlendMode(s, SDL_BLENDMODE_NONE);
                SDL_BlitSurface(s, nullptr, sheet, &dst);
            }
        }
    }
    for (SDL_Surface* s : rendered)
        if (s) SDL_FreeSurface(s);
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
    if (text.empty() || regular_.empty()) return nullptr;
    std::string key = text;
    key.push_back('\0');
    AppendBytes(key, style.fontSize);
    AppendBytes(key, style.minFontSize);
    AppendBytes(key, style.bold);
    AppendBytes(key, style.wrap);
    AppendBytes(key, style.align);
    AppendBytes(key, scale_);
    AppendBytes(key, color.r);
    AppendBytes(key, color.g);
    AppendBytes(key, color.b);
    // The box only changes the pixels when it decides the wrapping or the shrinking.
    if (style.wrap || style.minFontSize > 0) AppendBytes(key, std::floor(boxW * scale_));
    if (style.minFontSize > 0) AppendBytes(key, std::floor(boxH * scale_));

    if (auto it = index_.find(key); it != index_.end()) {
        entries_.splice(entries_.begin(), entries_, it->second);
        it->second->lastFrame = frame_;
        return it->second->image.texture ? &it->second->image : nullptr;
    }
    Entry entry;
    entry.image = Render(text, style, color, boxW, boxH);
    entry.bytes = static_cast<size_t>(entry.image.w) * static_cast<size_t>(entry.image.h) * 4;
    entry.lastFrame = frame_;
    entry.key = key;
    entries_.push_front(std::move(entry));
    index_[key] = entries_.begin();
    bytes_ += entries_.front().bytes;
    const TextImage* image = entries_.front().image.texture ? &entries_.front().image : nullptr;
    Evict();
    return image;
}

void SdlTextCache::Evict() {
    while ((entries_.size() > kMaxEntries || bytes_ > kMaxBytes) &&
           entries_.back().lastFrame != frame_) {
        Entry& old = entries_.back();
        if (old.image.texture) SDL_DestroyTexture(old.image.texture);
        bytes_ -= old.bytes;
        index_.erase(old.key);
        entries_.pop_back();
    }
}

}  // namespace platform::sdl
