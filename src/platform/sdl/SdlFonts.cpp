#include "platform/sdl/SdlFonts.h"

#include <algorithm>
#include <cmath>
#include <cstring>
#include <filesystem>
#include <fstream>
#include <map>

#include "platform/device/Log.h"
#include "platform/sdl/SdlWeb.h"
#include "platform/text/Shaper.h"

namespace platform::sdl {

namespace {

struct FaceFile {
    const char* name;
    const char* probe;  // a letter the face must draw to be taken
};

// In FontSlot order.
constexpr FaceFile kFaces[] = {
    {"DejaVuSans.ttf", "A"},
    {"DejaVuSans-Bold.ttf", "A"},
    {"Comfortaa-Bold.ttf", "A"},
    {"NotoSansArabic-Regular.ttf", "\u0628"},
    {"NotoSansArabic-Bold.ttf", "\u0628"},
    {"NotoColorEmoji.ttf", "\U0001F600"},
};
// kFaces is addressed by slot number, so a new slot needs a row at its own position. This catches
// a wrong count, not a wrong order.
static_assert(std::size(kFaces) == static_cast<size_t>(FontSlot::COUNT));

constexpr size_t kMaxOpen = 48;
constexpr int kProbeSize = 32;
// Persian letters reach higher and lower than Latin ones, but Noto's own line measures leave
// almost twice the room the letters need: a Persian run is measured by its own letters'
// outlines (one with marks, whose place over a letter is the shaper's, by its drawn ink), and at
// least by an alef's height and a reh's depth, so a line of short letters does not stand lower
// than its neighbours; plus a little room for the edge of the smoothing. These hold every
// letter, its dots and most marks when the face cannot say.
constexpr float kPersianAscent = 0.95f;
constexpr float kPersianDescent = 0.45f;
constexpr char32_t kTallLetter = 0x0627, kDeepLetter = 0xFEAD;
constexpr float kInkRoom = 0.01f;
// Lines so measured would touch: the gap between them, a part of the size.
constexpr float kPersianLineGap = 0.2f;
// Emoji bitmaps are scaled to this many times the text's pixel size.
constexpr float kEmojiHeight = 1.05f;

bool IsEmojiFace(FontSlot slot) { return slot == FontSlot::EMOJI; }

// In a browser the colour emoji font stays out of the download (FreeType there cannot draw its
// bitmaps either): the browser's own emoji face draws them.
bool BrowserDrawsEmoji() { return web::BrowserEmoji(); }
constexpr float kBrowserEmojiAscent = 0.95f;
constexpr float kBrowserEmojiDescent = 0.25f;

std::vector<char> ReadFile(const std::string& path) {
    std::ifstream in(path, std::ios::binary | std::ios::ate);
    if (!in) return {};
    // An empty file and a failed tellg, which gives -1, both end as an empty result, which
    // OpenFace treats as no font.
    const std::streamoff size = in.tellg();
    if (size <= 0) return {};
    std::vector<char> data(static_cast<size_t>(size));
    in.seekg(0);
    if (!in.read(data.data(), static_cast<std::streamsize>(data.size()))) data.clear();
    return data;
}

TTF_Font* OpenFace(FontSlot slot, const std::string& path, const std::vector<char>& data,
                   int pixelSize) {
    // The emoji face is one fixed bitmap size, selected by index 0; it is read from its file as
    // needed rather than held in memory (it is the largest file by far).
    if (IsEmojiFace(slot)) return TTF_OpenFont(path.c_str(), 0);
    // The font reads `data` in place, so the caller must keep the bytes alive and unmoved until
    // the font is closed.
    if (data.empty()) return nullptr;
    return TTF_OpenFontRW(SDL_RWFromConstMem(data.data(), static_cast<int>(data.size())), 1,
                          pixelSize);
}

// The first and last rows of a picture that hold ink; {-1, -1} when none does.
std::pair<int, int> InkRows(SDL_Surface* s) {
    std::pair<int, int> rows{-1, -1};
    if (!s || s->format->BytesPerPixel != 4 || SDL_LockSurface(s) != 0) return rows;
    for (int y = 0; y < s->h; ++y) {
        const auto* row = static_cast<const Uint8*>(s->pixels) + y * s->pitch;
        for (int x = 0; x < s->w; ++x) {
            Uint32 pixel = 0;
            std::memcpy(&pixel, row + x * 4, 4);
            Uint8 r, g, b, a;
            SDL_GetRGBA(pixel, s->format, &r, &g, &b, &a);
            if (a == 0) continue;
            if (rows.first < 0) rows.first = y;
            rows.second = y;
            break;
        }
    }
    SDL_UnlockSurface(s);
    return rows;
}

// The face opens, knows the probe letter and puts ink on a picture of it.
bool Draws(FontSlot slot, const std::string& path, const std::vector<char>& data,
           const std::string& probe) {
    TTF_Font* font = OpenFace(slot, path, data, kProbeSize);
    if (!font) return false;
    const std::u32string cps = Utf8ToUtf32(probe);
    bool ok = !cps.empty() && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cps[0])) != 0;
    if (ok) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, probe.c_str(), {255, 255, 255, 255});
        ok = InkRows(s).first >= 0;
        if (s) SDL_FreeSurface(s);
    }
    TTF_CloseFont(font);
    return ok;
}

// The copy under assetsDir comes first and so wins over an installed one. System folders are
// joined to the name as they are and must end in a slash.
std::vector<std::string> Candidates(const std::string& assetsDir, const std::string& file,
                                    const std::vector<std::string>& systemFolders) {
    std::vector<std::string> paths;
    if (!assetsDir.empty()) paths.push_back(assetsDir + "/fonts/" + file);
    for (const std::string& folder : systemFolders) paths.push_back(folder + file);
    return paths;
}

// Invisible format characters: zero width in any face, so they are never drawn (a face without
// them would show a box for a half-space).
bool IsInvisible(char32_t cp) {
    return (cp >= 0x200B && cp <= 0x200F) || (cp >= 0x202A && cp <= 0x202E) ||
           (cp >= 0x2060 && cp <= 0x2069) || cp == 0xFEFF || (cp >= 0xFE00 && cp <= 0xFE0F);
}

bool IsArabicScript(char32_t cp) {
    return (cp >= 0x0600 && cp <= 0x06FF) || (cp >= 0x0750 && cp <= 0x077F) ||
           (cp >= 0x08A0 && cp <= 0x08FF) || (cp >= 0xFB50 && cp <= 0xFDFF) ||
           (cp >= 0xFE70 && cp <= 0xFEFC);
}

// Characters that belong to no script: they stay in the face of the run around them.
bool IsNeutral(char32_t cp) {
    // Setting bit 0x20 turns ASCII capitals into small letters, 'A' (0x41) into 'a' (0x61), so one
    // range test covers both. Digits, spaces and punctuation fall outside it and count as neutral.
    if (cp < 0x80) return !((cp | 0x20) >= 'a' && (cp | 0x20) <= 'z');
    return cp == 0xA0 || cp == 0xAB || cp == 0xBB || (cp >= 0x2010 && cp <= 0x205E);
}

bool IsEmojiPlane(char32_t cp) { return cp >= 0x1F000 && cp <= 0x1FAFF; }

// Arabic-script marks set over or under the letter before them.
bool IsArabicMark(char32_t cp) {
    return (cp >= 0x0610 && cp <= 0x061A) || (cp >= 0x064B && cp <= 0x065F) || cp == 0x0670 ||
           (cp >= 0x06D6 && cp <= 0x06ED) || (cp >= 0x08D3 && cp <= 0x08FF) ||
           (cp >= 0xFE70 && cp <= 0xFE7F);
}

}  // namespace

// The body runs before the members are destroyed, so the file bytes are still there while the
// fonts close. It has to run before TTF_Quit.
SdlFonts::~SdlFonts() {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
}

std::vector<std::string> SdlFonts::SystemFolders() {
    // Where Debian's font packages put these files.
    return {"/usr/share/fonts/truetype/dejavu/", "/usr/share/fonts/truetype/noto/",
            "/usr/share/fonts/truetype/comfortaa/"};
}

std::string SdlFonts::FindWorkingFile(const std::string& assetsDir, const std::string& file,
                                      const std::string& probe,
                                      const std::vector<std::string>& systemFolders) {
    return FindWorking(assetsDir, file, probe, systemFolders, nullptr);
}

std::string SdlFonts::FindWorking(const std::string& assetsDir, const std::string& file,
                                  const std::string& probe,
                                  const std::vector<std::string>& systemFolders,
                                  std::vector<char>* keep) {
    const FontSlot slot = file == kFaces[static_cast<size_t>(FontSlot::EMOJI)].name
                              ? FontSlot::EMOJI
                              : FontSlot::BODY;
    // A file that drew its probe once in this run is taken again without another probe, as
    // long as it is the same file (size and time): the digit glyphs and every new face set
    // ask for the same faces.
    struct Checked {
        std::uintmax_t size;
        std::filesystem::file_time_type time;
        bool draws;
    };
    static std::map<std::string, Checked> checked;
    std::error_code ec;
    for (const std::string& path : Candidates(assetsDir, file, systemFolders)) {
        if (!std::filesystem::is_regular_file(path, ec)) continue;
        const std::uintmax_t size = std::filesystem::file_size(path, ec);
        const auto time = std::filesystem::last_write_time(path, ec);
        const std::string key = path + '\n' + probe;
        std::vector<char> data;
        bool draws = false;
        if (auto it = checked.find(key);
            it != checked.end() && it->second.size == size && it->second.time == time) {
            draws = it->second.draws;
            if (draws && keep) data = ReadFile(path);
        } else {
            if (!IsEmojiFace(slot)) data = ReadFile(path);
            draws = Draws(slot, path, data, probe);
            checked[key] = {size, time, draws};
        }
        if (draws) {
            if (keep) *keep = std::move(data);
            return path;
        }
        Log("font " + path + " does not open or draw; trying the next copy");
    }
    return "";
}

std::string SdlFonts::FindFontFile(const std::string& assetsDir, bool bold) {
    const FaceFile& face = kFaces[Index(bold ? FontSlot::BODY_BOLD : FontSlot::BODY)];
    return FindWorkingFile(assetsDir, face.name, face.probe, SystemFolders());
}

std::string SdlFonts::FindDisplayFile(const std::string& assetsDir) {
    const FaceFile& face = kFaces[Index(FontSlot::DISPLAY)];
    return FindWorkingFile(assetsDir, face.name, face.probe, SystemFolders());
}

bool SdlFonts::Load(const std::string& assetsDir, const std::vector<std::string>& systemFolders) {
    for (auto& [key, font] : open_) TTF_CloseFont(font);
    open_.clear();
    // Each face is looked for when text first asks for it: an English menu needs neither the
    // Persian faces nor the emoji one, and each check opens a file and draws a letter.
    own_ = {};
    faces_ = {};
    ownChecked_ = {};
    checked_ = {};
    assets_ = assetsDir;
    folders_ = systemFolders;
    if (!Any()) Log("no font found; text will not be drawn");
    return Any();
}

const SdlFonts::File& SdlFonts::Own(FontSlot slot) const {
    const size_t i = Index(slot);
    if (!ownChecked_[i]) {
        ownChecked_[i] = true;
        own_[i].path = FindWorking(assets_, kFaces[i].name, kFaces[i].probe, folders_,
                                   IsEmojiFace(slot) ? nullptr : &own_[i].data);
        if (own_[i].path.empty())
            Log(std::string("font ") + kFaces[i].name + " not found; another face stands in");
    }
    return own_[i];
}

SdlFonts::Choice SdlFonts::Face(FontSlot slot) const {
    const size_t i = Index(slot);
    if (checked_[i]) return faces_[i];
    checked_[i] = true;
    // A missing face takes a stand-in, so a lookup always lands on a face that exists.
    const auto own = [&](FontSlot s, bool synthBold) -> Choice {
        if (Own(s).path.empty()) return {};
        return {&Own(s), synthBold};
    };
    Choice c = own(slot, false);
    if (!c.file) {
        switch (slot) {
            case FontSlot::BODY:
                c = own(FontSlot::BODY_BOLD, false);
                break;
            case FontSlot::BODY_BOLD:
                c = own(FontSlot::BODY, true);
                break;
            case FontSlot::DISPLAY:
                c = Face(FontSlot::BODY_BOLD);
                break;
            case FontSlot::PERSIAN_BOLD:
                c = own(FontSlot::PERSIAN, true);
                break;
            case FontSlot::PERSIAN:
                c = own(FontSlot::PERSIAN_BOLD, false);
                break;
            default:
                break;
        }
    }
    faces_[i] = c;
    return c;
}

bool SdlFonts::Has(FontSlot slot) const { return Face(slot).file != nullptr; }

const std::string& SdlFonts::Path(FontSlot slot) const {
    static const std::string none;
    const Choice c = Face(slot);
    return c.file ? c.file->path : none;
}

bool SdlFonts::Any() const {
    // In order of need: usually the first face found ends the search.
    for (FontSlot slot : {FontSlot::BODY, FontSlot::DISPLAY, FontSlot::PERSIAN, FontSlot::EMOJI})
        if (Has(slot)) return true;
    return false;
}

FontSlot SdlFonts::Primary(FontFace face, bool bold) const {
    const FontSlot wanted = face == FontFace::DISPLAY ? FontSlot::DISPLAY
                            : bold                    ? FontSlot::BODY_BOLD
                                                      : FontSlot::BODY;
    if (Has(wanted)) return wanted;
    for (FontSlot s : {FontSlot::BODY, FontSlot::PERSIAN, FontSlot::EMOJI})
        if (Has(s)) return s;
    // Nothing is loaded; Open returns null for this slot and callers skip the drawing.
    return wanted;
}

FontSlot SdlFonts::PersianSlot(FontFace face, bool bold) const {
    // The display face counts as bold, so Persian text beside it is bold whatever `bold` says.
    return face == FontFace::DISPLAY || bold ? FontSlot::PERSIAN_BOLD : FontSlot::PERSIAN;
}

TTF_Font* SdlFonts::Open(FontSlot slot, int pixelSize) {
    if (IsEmojiFace(slot)) pixelSize = 0;
    const auto key = std::make_pair(slot, pixelSize);
    if (auto it = open_.find(key); it != open_.end()) return it->second;
    const Choice c = Face(slot);
    if (!c.file) return nullptr;
    const File& f = *c.file;
    TTF_Font* font = OpenFace(slot, f.path, f.data, pixelSize);
    if (!font) {
        Log("font " + f.path + " could not be opened: " + TTF_GetError());
        return nullptr;
    }
    if (c.synthBold) TTF_SetFontStyle(font, TTF_STYLE_BOLD);
    open_[key] = font;
    return font;
}

bool SdlFonts::Provides(FontSlot slot, char32_t cp) {
    // Which letters a face has does not depend on size, so one font at kProbeSize answers for all
    // text sizes.
    TTF_Font* font = Has(slot) ? Open(slot, kProbeSize) : nullptr;
    return font && TTF_GlyphIsProvided32(font, static_cast<Uint32>(cp)) != 0;
}

std::vector<FontRun> SdlFonts::Runs(const std::string& line, FontFace face, bool bold) {
    const std::u32string cps = Utf8ToUtf32(line);
    const FontSlot primary = Primary(face, bold);
    const FontSlot persian = PersianSlot(face, bold);
    std::vector<FontRun> runs;
    std::u32string current;
    FontSlot slot = primary;
    const auto flush = [&] {
        if (!current.empty()) runs.push_back({Utf32ToUtf8(current), slot});
        current.clear();
    };
    // Whether the first letter from i on that is not a neutral mark is a Persian one.
    const auto persianAhead = [&](size_t i) {
        while (i < cps.size() && (IsNeutral(cps[i]) || IsInvisible(cps[i]))) ++i;
        return i < cps.size() && IsArabicScript(cps[i]);
    };
    for (size_t i = 0; i < cps.size(); ++i) {
        const char32_t cp = cps[i];
        if (IsInvisible(cp)) continue;
        // A line break draws nothing: it stays in the run it ends.
        if (cp == U'\n' && !current.empty()) {
            current.push_back(cp);
            continue;
        }
        const bool lineStart = current.empty() || current.back() == U'\n';
        const bool asksEmoji = IsEmojiPlane(cp) || (i + 1 < cps.size() && cps[i + 1] == 0xFE0F);
        FontSlot next = primary;
        if (asksEmoji && (Provides(FontSlot::EMOJI, cp) || BrowserDrawsEmoji()))
            next = FontSlot::EMOJI;
        else if (IsArabicScript(cp) && Provides(persian, cp))
            next = persian;
        // A mark that begins a Persian line (its "!" or "." in display order) is the line's.
        else if (lineStart && IsNeutral(cp) && persianAhead(i) && Provides(persian, cp))
            next = persian;
        else if (!current.empty() && slot != FontSlot::EMOJI && IsNeutral(cp) && Provides(slot, cp))
            next = slot;
        else if (Provides(primary, cp))
            next = primary;
        else if (Provides(persian, cp))
            next = persian;
        else if (Provides(FontSlot::EMOJI, cp))
            next = FontSlot::EMOJI;
        if (next != slot) flush();
        slot = next;
        current.push_back(cp);
    }
    flush();
    return runs;
}

// For a face 128 pixels high and 32-pixel text the factor is 1.05 * 32 / 128, about 0.26. A
// missing face gives 1, which also avoids dividing by zero.
float SdlFonts::EmojiScale(int pixelSize) {
    TTF_Font* font = Open(FontSlot::EMOJI, 0);
    const int height = font ? TTF_FontHeight(font) : 0;
    return height > 0 ? kEmojiHeight * static_cast<float>(pixelSize) / static_cast<float>(height)
                      : 1.f;
}

bool SdlFonts::PersianInk(FontSlot slot, int pixelSize, const std::string& run, LineMetrics* m) {
    TTF_Font* font = Open(slot, pixelSize);
    if (!font) return false;
    int top = 0, bottom = 0;
    const auto reach = [&](char32_t cp) {
        int minx = 0, maxx = 0, miny = 0, maxy = 0, advance = 0;
        if (TTF_GlyphMetrics32(font, static_cast<Uint32>(cp), &minx, &maxx, &miny, &maxy,
                               &advance) != 0)
            return false;
        top = std::max(top, maxy);
        bottom = std::max(bottom, -miny);
        return true;
    };
    if (!reach(kTallLetter) || !reach(kDeepLetter)) return false;
    bool marked = false;
    for (char32_t cp : Utf8ToUtf32(run)) {
        marked = marked || IsArabicMark(cp);
        if (!IsInvisible(cp)) reach(cp);
    }
    if (marked) {
        SDL_Surface* s = TTF_RenderUTF8_Blended(font, run.c_str(), {255, 255, 255, 255});
        if (!s) return false;
        const std::pair<int, int> rows = InkRows(s);
        SDL_FreeSurface(s);
        if (rows.first >= 0) {
            top = std::max(top, TTF_FontAscent(font) - rows.first);
            bottom = std::max(bottom, rows.second + 1 - TTF_FontAscent(font));
        }
    }
    const float px = static_cast<float>(pixelSize);
    const int room = static_cast<int>(std::ceil(px * kInkRoom));
    m->ascent = top + room;
    m->descent = bottom + room;
    m->gap = static_cast<int>(std::lround(px * kPersianLineGap));
    return true;
}

void SdlFonts::RunMetrics(FontSlot slot, int pixelSize, const std::string& run, LineMetrics* m) {
    const float px = static_cast<float>(pixelSize);
    *m = {};
    if (slot == FontSlot::PERSIAN || slot == FontSlot::PERSIAN_BOLD) {
        if (PersianInk(slot, pixelSize, run, m)) return;
        m->ascent = static_cast<int>(std::ceil(px * kPersianAscent));
        m->descent = static_cast<int>(std::ceil(px * kPersianDescent));
        return;
    }
    if (IsEmojiFace(slot) && BrowserDrawsEmoji()) {
        m->ascent = static_cast<int>(std::ceil(px * kBrowserEmojiAscent));
        m->descent = static_cast<int>(std::ceil(px * kBrowserEmojiDescent));
        return;
    }
    TTF_Font* font = Open(slot, pixelSize);
    if (!font) return;
    const float k = IsEmojiFace(slot) ? EmojiScale(pixelSize) : 1.f;
    m->ascent = static_cast<int>(std::lround(static_cast<float>(TTF_FontAscent(font)) * k));
    m->descent = static_cast<int>(std::lround(static_cast<float>(-TTF_FontDescent(font)) * k));
}

LineMetrics SdlFonts::Metrics(const std::string& text, FontFace face, bool bold, int pixelSize) {
    if (open_.size() > kMaxOpen) {
        for (auto& [key, font] : open_) TTF_CloseFont(font);
        open_.clear();
    }
    LineMetrics m;
    // Spaces and line breaks draw nothing, so a face that only they would use adds no height;
    // a text with nothing to draw stands as tall as its own face's line.
    std::vector<FontRun> runs = Runs(text, face, bold);
    std::erase_if(runs, [](const FontRun& run) {
        return run.text.find_first_not_of(" \n") == std::string::npos;
    });
    if (runs.empty()) runs.push_back({"", Primary(face, bold)});
    for (const FontRun& run : runs) {
        LineMetrics r;
        RunMetrics(run.slot, pixelSize, run.text, &r);
        m.ascent = std::max(m.ascent, r.ascent);
        m.descent = std::max(m.descent, r.descent);
        m.gap = std::max(m.gap, r.gap);
    }
    return m;
}

int SdlFonts::Width(const std::string& line, FontFace face, bool bold, int pixelSize) {
    int width = 0;
    for (const FontRun& run : Runs(line, face, bold)) {
        if (IsEmojiFace(run.slot) && BrowserDrawsEmoji()) {
            width += web::EmojiWidth(run.text, pixelSize);
            continue;
        }
        TTF_Font* font = Open(run.slot, pixelSize);
        int w = 0, h = 0;
        if (!font || TTF_SizeUTF8(font, run.text.c_str(), &w, &h) != 0) continue;
        width += IsEmojiFace(run.slot)
                     ? static_cast<int>(std::lround(static_cast<float>(w) * EmojiScale(pixelSize)))
                     : w;
    }
    return width;
}

SDL_Surface* SdlFonts::RenderLine(const std::string& line, FontFace face, bool bold, int pixelSize,
                                  SDL_Color color, const LineMetrics& metrics) {
    struct Piece {
        SDL_Surface* surface;
        int baseline;  // from the piece's top
    };
    std::vector<Piece> pieces;
    int width = 0;
    for (const FontRun& run : Runs(line, face, bold)) {
        if (IsEmojiFace(run.slot) && BrowserDrawsEmoji()) {
            if (SDL_Surface* s = web::RenderEmoji(run.text, pixelSize, metrics.Height(),
                                                  metrics.ascent, color)) {
                pieces.push_back({s, metrics.ascent});
                width += s->w;
            }
            continue;
        }
        TTF_Font* font = Open(run.slot, pixelSize);
        SDL_Surface* s = font ? TTF_RenderUTF8_Blended(font, run.text.c_str(), color) : nullptr;
        if (!s) continue;
        int baseline = TTF_FontAscent(font);
        if (IsEmojiFace(run.slot)) {
            // Halved step by step before the last smooth stretch, so the small picture keeps
            // the big one's detail instead of sampling it.
            const float k = EmojiScale(pixelSize);
            const int w = std::max(1, static_cast<int>(std::lround(static_cast<float>(s->w) * k)));
            const int h = std::max(1, static_cast<int>(std::lround(static_cast<float>(s->h) * k)));
            while (s->w >= 2 * w && s->h >= 2 * h) {
                SDL_Surface* half =
                    SDL_CreateRGBSurfaceWithFormat(0, s->w / 2, s->h / 2, 32, s->format->format);
                if (!half || SDL_SoftStretchLinear(s, nullptr, half, nullptr) != 0) {
                    if (half) SDL_FreeSurface(half);
                    break;
                }
                SDL_FreeSurface(s);
                s = half;
            }
            SDL_Surface* scaled = SDL_CreateRGBSurfaceWithFormat(0, w, h, 32, s->format->format);
            if (scaled && SDL_SoftStretchLinear(s, nullptr, scaled, nullptr) == 0) {
                SDL_FreeSurface(s);
                s = scaled;
            } else if (scaled) {
                SDL_FreeSurface(scaled);
            }
            baseline = static_cast<int>(std::lround(static_cast<float>(baseline) * k));
        }
        pieces.push_back({s, baseline});
        width += s->w;
    }
    SDL_Surface* sheet = nullptr;
    if (width > 0 && metrics.Height() > 0)
        sheet = SDL_CreateRGBSurfaceWithFormat(0, width, metrics.Height(), 32,
                                               SDL_PIXELFORMAT_ARGB8888);
    int x = 0;
    for (Piece& p : pieces) {
        if (sheet) {
            SDL_Rect dst{x, metrics.ascent - p.baseline, p.surface->w, p.surface->h};
            SDL_SetSurfaceBlendMode(p.surface, SDL_BLENDMODE_NONE);
            SDL_BlitSurface(p.surface, nullptr, sheet, &dst);
        }
        x += p.surface->w;
        SDL_FreeSurface(p.surface);
    }
    return sheet;
}

}  // namespace platform::sdl
