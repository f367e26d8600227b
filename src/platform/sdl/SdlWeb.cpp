#include "platform/sdl/SdlWeb.h"

#ifdef __EMSCRIPTEN__
#include <SDL.h>
#include <emscripten.h>

#include <functional>

#include "platform/ui/Affine.h"
#include "platform/sdl/SdlApp.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Label.h"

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
            if (auto* label = dynamic_cast<platform::Label*>(&e)) text = label->text;
            else if (auto* field = dynamic_cast<platform::InputField*>(&e)) text = field->Text();
            else if (auto* label = e.FindDescendant("Text")) {
                if (auto* l = dynamic_cast<platform::Label*>(label)) text = l->text;
            }
            testAnswer = "{\"x\":" + std::to_string(a.x) + ",\"y\":" + std::to_string(a.y) +
                         ",\"w\":" + std::to_string(b.x - a.x) + ",\"h\":" +
                         std::to_string(b.y - a.y) + ",\"text\":\"" + JsonEscape(text) + "\"}";
            return true;
        }
        for (const auto& child : e.Children())
            if (visit(*child)) return true;
        return false;
    };
    visit(*root);
    return testAnswer.c_str();
}

// Share of the canvas the last frame drew (0 when it drew nothing).
EMSCRIPTEN_KEEPALIVE double charades_web_test_painted() {
    const platform::sdl::SdlRenderer* drawer =
        testHooks && attached ? attached->Drawer() : nullptr;
    return drawer ? drawer->LastPaintedArea() / (platform::kCanvasSize.x * platform::kCanvasSize.y)
                  : -1;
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

}  // namespace platform::sdl::web

#endif
