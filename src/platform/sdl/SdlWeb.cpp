#include "platform/sdl/SdlWeb.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <algorithm>
#include <cstdlib>
#include <cstring>
#include <functional>
#include <vector>

#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Affine.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageScrollList.h"

namespace {

platform::sdl::SdlApp* attached = nullptr;
bool testHooks = false;
std::string testAnswer;

// Whether the names of `e` and its ancestors end with the "/"-separated `path`.
bool EndsWithPath(const platform::Element& e, const std::string& path) {
    const platform::Element* at = &e;
    size_t end = path.size();
    while (true) {
        const size_t slash = path.rfind('/', end == 0 ? 0 : end - 1);
        const size_t begin = slash == std::string::npos ? 0 : slash + 1;
        if (!at || at->name != path.substr(begin, end - begin)) return false;
        if (slash == std::string::npos) return true;
        end = slash;
        at = at->Parent();
    }
}

std::string JsonEscape(const std::string& s) {
    std::string out;
    for (char c : s) {
        if (c == '"' || c == '\\') out.push_back('\\');
        if (static_cast<unsigned char>(c) >= 0x20) out.push_back(c);
    }
    return out;
}
std::optional<std::string> typed;

// JavaScript bodies: clang-format would break their arrows and comparisons.
// clang-format off
// Sleeps (Asyncify) until IndexedDB has every file; no frame runs meanwhile.
EM_ASYNC_JS(int, charades_web_sync_data, (), {
    return await new Promise((resolve) => FS.syncfs(false, (err) => {
        if (err) console.warn("charades: saving to IndexedDB failed", err);
        resolve(err ? 0 : 1);
    }));
});

EM_JS(void, charades_web_show_field, (const char* text), {
    Module.charadesWeb && Module.charadesWeb.showField(UTF8ToString(text));
});
EM_JS(void, charades_web_hide_field, (), { Module.charadesWeb && Module.charadesWeb.hideField(); });
EM_JS(void, charades_web_correct_field, (const char* text), {
    Module.charadesWeb && Module.charadesWeb.correctField(UTF8ToString(text));
});
EM_JS(double, charades_web_inset, (int side), {
    return Module.charadesWeb ? Module.charadesWeb.inset(side) : 0;
});
EM_JS(void, charades_web_leave, (), { Module.charadesWeb && Module.charadesWeb.leave(); });
// The phone's own emoji face first, then the common ones of other systems. With no `out`, the
// width of the run; else the run drawn into `out` (w x h straight RGBA, baseline at `ascent`).
EM_JS(int, charades_web_emoji, (const char* text, int px, int w, int h, int ascent, int rgb,
                                unsigned char* out), {
    var canvas = Module.charadesEmojiCanvas;
    if (!canvas) {
        if (typeof document === 'undefined') return 0;
        canvas = Module.charadesEmojiCanvas = document.createElement('canvas');
    }
    var g = canvas.getContext('2d', { willReadFrequently: true });
    if (!g) return 0;
    var font = px + 'px "Apple Color Emoji","Segoe UI Emoji","Noto Color Emoji",sans-serif';
    var run = UTF8ToString(text);
    if (!out) {
        g.font = font;
        return Math.ceil(g.measureText(run).width);
    }
    canvas.width = w;
    canvas.height = h;
    g.clearRect(0, 0, w, h);
    g.font = font;  // a resize forgets it
    g.textBaseline = 'alphabetic';
    g.fillStyle = 'rgb(' + (rgb >> 16 & 255) + ',' + (rgb >> 8 & 255) + ',' + (rgb & 255) + ')';
    g.fillText(run, 0, ascent);
    HEAPU8.set(g.getImageData(0, 0, w, h).data, out);
    return 1;
});
// Strings from the page come back through malloc; the caller frees them.
EM_JS(char*, charades_web_page_address, (), {
    return stringToNewUTF8(Module.charadesWeb ? Module.charadesWeb.pageAddress() : "");
});
EM_JS(int, charades_web_can_share, (), { return Module.charadesWeb && Module.charadesWeb.canShare() ? 1 : 0; });
EM_JS(void, charades_web_share, (const char* title, const char* url), {
    Module.charadesWeb && Module.charadesWeb.share(UTF8ToString(title), UTF8ToString(url));
});
EM_JS(int, charades_web_copy, (const char* text), {
    return Module.charadesWeb && Module.charadesWeb.copy(UTF8ToString(text)) ? 1 : 0;
});
EM_JS(char*, charades_web_take_opened_link, (), {
    var link = Module.charadesWeb ? Module.charadesWeb.takeOpenedLink() : null;
    return link === null ? 0 : stringToNewUTF8(link);
});
EM_JS(void, charades_web_download, (const char* name, const char* text), {
    Module.charadesWeb && Module.charadesWeb.download(UTF8ToString(name), UTF8ToString(text));
});
EM_JS(void, charades_web_pick_file, (), { Module.charadesWeb && Module.charadesWeb.pickFile(); });
EM_JS(int, charades_web_can_vibrate, (), {
    return Module.charadesWeb && Module.charadesWeb.canVibrate() ? 1 : 0;
});
EM_JS(void, charades_web_vibrate, (const int* pattern, int count), {
    var p = [];
    for (var i = 0; i < count; ++i) p.push(HEAP32[(pattern >> 2) + i]);
    Module.charadesWeb && Module.charadesWeb.vibrate(p);
});
// clang-format on

std::optional<std::string> picked;

std::optional<std::string> Taken(char* text) {
    if (!text) return std::nullopt;
    std::string out = text;
    std::free(text);
    return out;
}

extern "C" void charades_web_link_helpers();
extern "C" void charades_web_keep_drawing_buffer();
extern "C" int charades_web_drawing_buffer_kept();

void PushKey(SDL_Keycode key) {
    SDL_Event ev{};
    ev.type = SDL_KEYDOWN;
    ev.key.state = SDL_PRESSED;
    ev.key.keysym.sym = key;
    SDL_PushEvent(&ev);
}

}  // namespace

// Called by the page's script.
extern "C" {

EMSCRIPTEN_KEEPALIVE void charades_web_typed(const char* text) { typed = text; }

// The text of the file the player picked after "\x01", or "" when they chose none.
EMSCRIPTEN_KEEPALIVE void charades_web_file_picked(const char* text) {
    picked = text[0] == '\x01' ? std::string(text + 1) : std::string();
}

// 1 = Enter in the hidden field, 2 = the browser's Back.
EMSCRIPTEN_KEEPALIVE void charades_web_key(int key) {
    if (key == 1) PushKey(SDLK_RETURN);
    if (key == 2) PushKey(SDLK_AC_BACK);
}

// Whether a tap at this point of the page (CSS pixels) lands on a text field: the page must
// focus its hidden field inside the tap itself, or phones keep their keyboard closed.
EMSCRIPTEN_KEEPALIVE int charades_web_field_at(double x, double y) {
    return attached && attached->TextFieldAt(static_cast<float>(x), static_cast<float>(y)) ? 1 : 0;
}

// Where the focused text field and the buttons beside or under it lie, in CSS pixels from the
// top of the page: top * 65536 + bottom, or 0 when no field is focused. The page slides the game
// up by this much when the phone's keyboard covers it.
EMSCRIPTEN_KEEPALIVE int charades_web_field_band() {
    using platform::Element;
    Element* root = attached ? attached->LaidOutRoot() : nullptr;
    if (!root) return 0;
    const auto band = [](const Element& e) {
        const platform::Rect r = platform::Bounds(e.rect, platform::Affine::World(e));
        return std::pair<float, float>{attached->CanvasToWindow({r.x, r.y}).y,
                                       attached->CanvasToWindow({r.x, r.y + r.h}).y};
    };
    std::function<int(Element&)> visit = [&](Element& e) -> int {
        if (!e.IsActiveSelf()) return 0;
        if (auto* field = dynamic_cast<platform::InputField*>(&e); field && field->IsFocused()) {
            auto [top, bottom] = band(e);
            // The row's own buttons (Add) and a dialog's answers under the field come along.
            constexpr float kNear = 420;
            if (Element* parent = e.Parent()) {
                const float reach =
                    attached->CanvasToWindow({0, kNear}).y - attached->CanvasToWindow({0, 0}).y;
                for (const auto& c : parent->Children()) {
                    if (!c->IsActiveSelf() || !dynamic_cast<platform::Button*>(c.get())) continue;
                    const auto [t, b] = band(*c);
                    if (t >= top - 1 && t <= bottom + reach) bottom = std::max(bottom, b);
                }
            }
            const int t = std::clamp(static_cast<int>(top), 0, 32767);
            const int b = std::clamp(static_cast<int>(bottom + 0.5f), 0, 65535);
            return t * 65536 + b;
        }
        for (const auto& child : e.Children())
            if (const int found = visit(*child)) return found;
        return 0;
    };
    return visit(*root);
}

// For the browser tests only, and only on a page opened with ?test-hooks (web/pre.js): the
// window rectangle and text of the nth active element whose names end with `path` (JSON, "null"
// when there is none), or with an empty path the names of the active screens.
EMSCRIPTEN_KEEPALIVE void charades_web_enable_test_hooks() { testHooks = true; }
EMSCRIPTEN_KEEPALIVE const char* charades_web_test_find(const char* path, int nth) {
    using platform::Element;
    testAnswer = "null";
    Element* root = testHooks && attached ? attached->LaidOutRoot() : nullptr;
    if (!root) return testAnswer.c_str();
    const std::string wanted = path;
    if (wanted.empty()) {
        testAnswer = "[";
        for (const auto& child : root->Children()) {
            if (!child->IsActiveSelf()) continue;
            if (testAnswer.size() > 1) testAnswer += ",";
            testAnswer += "\"" + JsonEscape(child->name) + "\"";
        }
        testAnswer += "]";
        return testAnswer.c_str();
    }
    int seen = 0;
    std::function<bool(Element&)> visit = [&](Element& e) {
        if (!e.IsActiveSelf()) return false;
        if (EndsWithPath(e, wanted) && seen++ == nth) {
            const platform::Rect r = platform::Bounds(e.rect, platform::Affine::World(e));
            const platform::Vec2 a = attached->CanvasToWindow({r.x, r.y});
            const platform::Vec2 b = attached->CanvasToWindow({r.x + r.w, r.y + r.h});
            std::string text;
            if (auto* label = dynamic_cast<platform::Label*>(&e))
                text = label->text;
            else if (auto* field = dynamic_cast<platform::InputField*>(&e))
                text = field->Text();
            else if (auto* label = e.FindDescendant("Text")) {
                if (auto* l = dynamic_cast<platform::Label*>(label)) text = l->text;
            }
            testAnswer = "{\"x\":" + std::to_string(a.x) + ",\"y\":" + std::to_string(a.y) +
                         ",\"w\":" + std::to_string(b.x - a.x) +
                         ",\"h\":" + std::to_string(b.y - a.y) + ",\"text\":\"" + JsonEscape(text) +
                         "\"}";
            return true;
        }
        // As drawn and hit: a page list's items out of view keep the rect they last had.
        const auto [first, end] = platform::ChildrenInView(e);
        for (size_t i = first; i < end; ++i)
            if (visit(*e.Children()[i])) return true;
        return false;
    };
    visit(*root);
    return testAnswer.c_str();
}

// Share of the canvas the last frame drew (0 when it drew nothing).
EMSCRIPTEN_KEEPALIVE double charades_web_test_painted() {
    const platform::sdl::SdlRenderer* drawer = testHooks && attached ? attached->Drawer() : nullptr;
    return drawer ? drawer->LastPaintedArea() / (platform::kCanvasSize.x * platform::kCanvasSize.y)
                  : -1;
}

// Pictures of moving pages copied onto frames so far.
EMSCRIPTEN_KEEPALIVE double charades_web_test_page_pictures() {
    const platform::sdl::SdlRenderer* drawer = testHooks && attached ? attached->Drawer() : nullptr;
    return drawer ? static_cast<double>(drawer->PagePicturesCopied()) : -1;
}

// Draws the last frame's tree whole onto the canvas as it stands (no time passes), to compare
// with what the frame itself drew.
EMSCRIPTEN_KEEPALIVE int charades_web_test_paint_whole() {
    platform::sdl::SdlRenderer* drawer = testHooks && attached ? attached->Drawer() : nullptr;
    platform::Element* root = drawer ? attached->LaidOutRoot() : nullptr;
    if (!root) return 0;
    drawer->Draw(*root, 0);
    SDL_RenderFlush(attached->Renderer());
    return 1;
}
}

namespace platform::sdl::web {

bool SyncDataFolder() { return charades_web_sync_data() != 0; }
void Attach(SdlApp* app) {
    attached = app;
    charades_web_link_helpers();
}
std::optional<std::string> TakeTypedText() { return std::exchange(typed, std::nullopt); }
void ShowField(const std::string& text) { charades_web_show_field(text.c_str()); }
void HideField() { charades_web_hide_field(); }
void CorrectField(const std::string& text) { charades_web_correct_field(text.c_str()); }
Rect SafeInsets() {
    return {static_cast<float>(charades_web_inset(0)), static_cast<float>(charades_web_inset(1)),
            static_cast<float>(charades_web_inset(2)), static_cast<float>(charades_web_inset(3))};
}
float PixelRatio() { return static_cast<float>(emscripten_get_device_pixel_ratio()); }
void KeepDrawingBuffer() { charades_web_keep_drawing_buffer(); }
bool DrawingBufferKept() { return charades_web_drawing_buffer_kept() != 0; }
void Leave() { charades_web_leave(); }
std::string PageAddress() { return Taken(charades_web_page_address()).value_or(""); }
bool CanShareSheet() { return charades_web_can_share() != 0; }
void ShareLink(const std::string& title, const std::string& url) {
    charades_web_share(title.c_str(), url.c_str());
}
bool CopyText(const std::string& text) { return charades_web_copy(text.c_str()) != 0; }
std::optional<std::string> TakeOpenedLink() { return Taken(charades_web_take_opened_link()); }
void Download(const std::string& name, const std::string& text) {
    charades_web_download(name.c_str(), text.c_str());
}
void PickFile() { charades_web_pick_file(); }
std::optional<std::string> TakePickedFile() { return std::exchange(picked, std::nullopt); }
bool CanVibrate() { return charades_web_can_vibrate() != 0; }
void Vibrate(const std::vector<int>& pattern) {
    charades_web_vibrate(pattern.data(), static_cast<int>(pattern.size()));
}

bool BrowserEmoji() { return true; }

int EmojiWidth(const std::string& run, int pixelSize) {
    return charades_web_emoji(run.c_str(), pixelSize, 0, 0, 0, 0, nullptr);
}

SDL_Surface* RenderEmoji(const std::string& run, int pixelSize, int height, int ascent,
                         SDL_Color color) {
    const int width = EmojiWidth(run, pixelSize);
    if (width <= 0 || height <= 0) return nullptr;
    // The canvas hands out straight (not premultiplied) RGBA bytes, which is SDL's RGBA32.
    SDL_Surface* s = SDL_CreateRGBSurfaceWithFormat(0, width, height, 32, SDL_PIXELFORMAT_RGBA32);
    if (!s) return nullptr;
    std::vector<unsigned char> pixels(static_cast<size_t>(width) * height * 4);
    const int rgb = (color.r << 16) | (color.g << 8) | color.b;
    if (!charades_web_emoji(run.c_str(), pixelSize, width, height, ascent, rgb, pixels.data())) {
        SDL_FreeSurface(s);
        return nullptr;
    }
    for (int y = 0; y < height; ++y)
        std::memcpy(static_cast<unsigned char*>(s->pixels) + static_cast<size_t>(y) * s->pitch,
                    pixels.data() + static_cast<size_t>(y) * width * 4,
                    static_cast<size_t>(width) * 4);
    return s;
}

}  // namespace platform::sdl::web

#else

namespace platform::sdl::web {

bool SyncDataFolder() { return true; }
void Attach(SdlApp*) {}
std::optional<std::string> TakeTypedText() { return std::nullopt; }
void ShowField(const std::string&) {}
void HideField() {}
void CorrectField(const std::string&) {}
Rect SafeInsets() { return {}; }
float PixelRatio() { return 1; }
void KeepDrawingBuffer() {}
bool DrawingBufferKept() { return false; }
void Leave() {}
bool BrowserEmoji() { return false; }
int EmojiWidth(const std::string&, int) { return 0; }
SDL_Surface* RenderEmoji(const std::string&, int, int, int, SDL_Color) { return nullptr; }
std::string PageAddress() { return {}; }
bool CanShareSheet() { return false; }
void ShareLink(const std::string&, const std::string&) {}
bool CopyText(const std::string&) { return false; }
std::optional<std::string> TakeOpenedLink() { return std::nullopt; }
void Download(const std::string&, const std::string&) {}
void PickFile() {}
std::optional<std::string> TakePickedFile() { return std::nullopt; }
bool CanVibrate() { return false; }
void Vibrate(const std::vector<int>&) {}

}  // namespace platform::sdl::web

#endif
