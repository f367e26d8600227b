#include "platform/sdl/SdlApp.h"

#include <SDL_image.h>
#include <SDL_ttf.h>

#include <algorithm>
#include <cstdio>
#include <cstring>
#include <filesystem>
#ifdef __GLIBC__
#include <malloc.h>
#endif

#include "platform/device/Log.h"
#include "platform/sdl/PictureCheck.h"
#include "platform/sdl/SdlAudio.h"
#include "platform/sdl/SdlDevice.h"
#include "platform/sdl/SdlInput.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/sdl/SdlWeb.h"
#include "platform/sdl/SdlWindow.h"
#include "platform/sdl/WebAudio.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"

namespace platform::sdl {

namespace {

constexpr int kCanvasW = static_cast<int>(kCanvasSize.x);
constexpr int kCanvasH = static_cast<int>(kCanvasSize.y);
constexpr float kStep = 1.f / 60.f;
constexpr float kLongestFrame = 0.1f;

// The pictures of the active images under `e`.
void ShownPictures(const Element& e, std::vector<std::string>& out) {
    if (!e.IsActiveSelf()) return;
    if (const auto* image = dynamic_cast<const Image*>(&e); image && !image->picture.empty())
        out.push_back(image->picture);
    for (const auto& child : e.Children()) ShownPictures(*child, out);
}

}  // namespace

SdlApp::SdlApp() = default;

SdlApp::~SdlApp() {
    input_.reset();
    drawer_.reset();
    audio_.reset();
    if (renderer_) SDL_DestroyRenderer(renderer_);
    if (window_) SDL_DestroyWindow(window_);
    IMG_Quit();
    if (ttfStarted_) TTF_Quit();
    if (sdlStarted_) SDL_Quit();
}

void SdlApp::UseHeadlessDrivers() {
    // Environment variables rather than hints: SDL_Quit clears hints, and a process may start
    // SDL many times.
    SDL_setenv(SDL_HINT_VIDEODRIVER, "offscreen", 1);
    SDL_setenv(SDL_HINT_AUDIODRIVER, "dummy", 1);
    SDL_setenv(SDL_HINT_RENDER_DRIVER, "software", 1);
    SDL_setenv(SDL_HINT_FRAMEBUFFER_ACCELERATION, "0", 1);
}

std::string SdlApp::DefaultAssetsDir() {
#ifdef __EMSCRIPTEN__
    return "/assets";  // packed into the page's data file
#endif
    if (char* base = SDL_GetBasePath()) {
        const std::string dir = std::string(base) + "assets";
        SDL_free(base);
        std::error_code ec;
        if (std::filesystem::is_directory(dir, ec)) return dir;
    }
    return CHARADES_SOURCE_ASSETS;
}

std::string SdlApp::DefaultDataDir() {
#ifdef __EMSCRIPTEN__
    return "/data";  // IndexedDB, mounted and loaded by the page before the game starts
#endif
    char* path = SDL_GetPrefPath("charades", "charades");
    if (!path) {
        Log(std::string("no per-user folder, using one in the current folder: ") + SDL_GetError());
        return "charades-data";
    }
    std::string result = path;
    SDL_free(path);
    return result;
}

bool SdlApp::CreateWindowAndRenderer(SDL_Window** window, SDL_Renderer** renderer, bool* vsync) {
    std::string error;
    if (OpenGameWindow(kCanvasW, kCanvasH, window, renderer, vsync, &error)) return true;
    Log(error);
    return false;
}

bool SdlApp::Open(const SdlAppOptions& options) {
#ifdef __GLIBC__
    // Pictures, text and screen buffers are the large allocations here, and they come and go
    // with the screens. glibc raises its threshold for taking such blocks from the system to
    // the size of the last one freed, after which they are cut from the heap among the small
    // long-lived objects and leave it full of holes: 15 MB free inside it after one game at
    // 1080 x 1920, 25 MB after two, and growing. A fixed threshold keeps every block of
    // 128 KiB or more apart, returned whole when freed.
    static const bool heapSet = mallopt(M_MMAP_THRESHOLD, 128 * 1024) != 0;
    (void)heapSet;
#endif
    fixedStep_ = options.fixedStep;
    // The data folder first: a second copy of the game on it stops before it opens a window.
    const std::string data = options.dataDir.empty() ? DefaultDataDir() : options.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    if (!std::filesystem::is_directory(data, ec)) Log("data folder could not be made: " + data);
    dataFolder_ = std::make_unique<DiskDataFolder>(data);
    if (!dataFolder_->Lock(options.ownFiles)) {
        dataFolderInUse_ = true;
        return false;
    }
    SDL_SetHint(SDL_HINT_ANDROID_TRAP_BACK_BUTTON, "1");  // back arrives as SDLK_AC_BACK
    // Keys on the canvas only: typing goes to the page's hidden field, which SDL must not eat.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_KEYBOARD_ELEMENT, "#canvas");
    if (SDL_Init(SDL_INIT_VIDEO | SDL_INIT_EVENTS) != 0) {
        Log(std::string("SDL could not start: ") + SDL_GetError());
        return false;
    }
    sdlStarted_ = true;
    if (TTF_Init() != 0) {
        Log(std::string("SDL_ttf could not start: ") + TTF_GetError());
        return false;
    }
    ttfStarted_ = true;
    IMG_Init(IMG_INIT_PNG);
#ifdef __EMSCRIPTEN__
    web::KeepDrawingBuffer();
    // The browser's own loop paces the frames: no sleep (an unwound and rewound stack) in every
    // present.
    SDL_SetHint(SDL_HINT_EMSCRIPTEN_ASYNCIFY, "0");
#endif
    if (!CreateWindowAndRenderer(&window_, &renderer_, &vsync_)) return false;

    const std::string assets = options.assetsDir.empty() ? DefaultAssetsDir() : options.assetsDir;

    resources_ = std::make_unique<DiskResources>(assets);
#ifdef __EMSCRIPTEN__
    // A save reports success only once the browser's storage holds it.
    dataFolder_->makeDurable = web::SyncDataFolder;
    web::Attach(this);
#endif
    preferences_ = std::make_unique<PreferenceStore>(*dataFolder_, "preferences.json");
    audio_ = std::make_unique<AppAudio>(*resources_);
    device_ = std::make_unique<SdlDevice>(renderer_);
    services_.resources = resources_.get();
    services_.dataFolder = dataFolder_.get();
    services_.preferences = preferences_.get();
    services_.audio = audio_.get();
    services_.device = device_.get();
    services_.random = &random_;
    services_.scheduler = &scheduler_;
    services_.clock = &clock_;
    services_.canvasSize = {kCanvasW, kCanvasH};

    drawer_ = std::make_unique<SdlRenderer>(renderer_, *resources_, services_.canvasSize);
    drawer_->WindowKeepsPicture(web::DrawingBufferKept());
#ifndef __EMSCRIPTEN__
    drawer_->Pictures().KeepDrawnCopiesIn(data + "/drawn-pictures");
#endif
    drawer_->LoadFonts(assets);
    services_.picturesAhead = drawer_.get();
    input_ = std::make_unique<SdlInput>(*device_, services_.canvasSize);
    // Text events only while a field has the focus (SDL starts them by default on desktops).
    SDL_StopTextInput();
    return true;
}

void SdlApp::Attach(Element& root, std::function<void(float)> frame) {
    root_ = &root;
    frame_ = std::move(frame);
}

bool SdlApp::Step(float dt) {
    SDL_Event ev;
    while (SDL_PollEvent(&ev)) {
        if (ev.type == SDL_QUIT) closed_ = true;
        // The window's picture may be gone (resized, shown again, targets lost): draw anew.
        if (ev.type == SDL_WINDOWEVENT || ev.type == SDL_RENDER_TARGETS_RESET ||
            ev.type == SDL_RENDER_DEVICE_RESET)
            drawer_->ForgetScreen();
        if (root_) input_->Handle(ev, *root_);
    }
    if (frame_) frame_(dt);
    device_->EndFrame();  // the back key lasts exactly one game frame
    if (root_) {
        if (!drawn_) {
            drawn_ = true;
            // The first screen's pictures, decoded side by side rather than one by one as the
            // drawing reaches them.
            std::vector<std::string> pictures;
            ShownPictures(*root_, pictures);
            drawer_->Pictures().DecodeTogether(pictures);
        }
        drawer_->DrawScreen(*root_, dt);
        input_->Update(*root_, drawer_->FocusedField());
    } else {
        SDL_SetRenderDrawColor(renderer_, 0, 0, 0, 255);
        SDL_RenderClear(renderer_);
    }
    SDL_RenderPresent(renderer_);
    // The audio stack comes up once the first frame is on screen: nothing sounds before it.
    if (root_) audio_->Start();
    return !closed_ && !device_->QuitRequested();
}

void SdlApp::Run(int frames) {
    const double frequency = static_cast<double>(SDL_GetPerformanceFrequency());
    Uint64 last = SDL_GetPerformanceCounter();
    float dt = kStep;
    for (int done = 0;;) {
        const bool goOn = Step(dt);
        ++done;
        if (!goOn || (frames > 0 && done >= frames)) break;
        Uint64 now = SDL_GetPerformanceCounter();
        double real = static_cast<double>(now - last) / frequency;
        // Without vsync (or while minimised) nothing else holds the loop to the display's pace.
        const bool paced = vsync_ && !(SDL_GetWindowFlags(window_) & SDL_WINDOW_MINIMIZED);
        if (!fixedStep_ && !paced && real < kStep) {
            SDL_Delay(static_cast<Uint32>((kStep - real) * 1000));
            now = SDL_GetPerformanceCounter();
            real = static_cast<double>(now - last) / frequency;
        }
        last = now;
        dt = fixedStep_ ? kStep : std::min(static_cast<float>(real), kLongestFrame);
    }
}

void SdlApp::BrowserFrame() {
    const Uint64 now = SDL_GetPerformanceCounter();
    float dt = kStep;
    if (lastFrame_ != 0 && !fixedStep_) {
        const double real = static_cast<double>(now - lastFrame_) /
                            static_cast<double>(SDL_GetPerformanceFrequency());
        dt = std::min(static_cast<float>(real), kLongestFrame);
    }
    lastFrame_ = now;

    InputField* focused = input_->Focused();
    if (root_ && focused && shownField_ == focused) {
        if (auto text = web::TakeTypedText()) {
            focused->SetText(*text);
            pageText_ = *text;
        }
    }
    if (!Step(dt) && !left_) {
        left_ = true;
        web::Leave();
    }
    // The page's keyboard follows the field the game has focused, once drawn.
    focused = root_ ? input_->Focused() : nullptr;
    if (focused != shownField_) {
        shownField_ = focused;
        if (focused) {
            pageText_ = focused->Text();
            web::ShowField(pageText_);
        } else {
            web::HideField();
        }
        web::TakeTypedText();  // typing meant for the old field
    } else if (focused && focused->Text() != pageText_) {
        // The game changed the text itself (cut it to its limit, cleared it after an add).
        pageText_ = focused->Text();
        web::CorrectField(pageText_);
    }
}

Element* SdlApp::LaidOutRoot() {
    if (root_)
        LayoutTree(*root_, {0, 0, static_cast<float>(kCanvasW), static_cast<float>(kCanvasH)});
    return root_;
}

Vec2 SdlApp::CanvasToWindow(Vec2 p) const {
    int x = 0, y = 0;
    SDL_RenderLogicalToWindow(renderer_, p.x, p.y, &x, &y);
    return {static_cast<float>(x), static_cast<float>(y)};
}

bool SdlApp::TextFieldAt(float x, float y) {
    if (!LaidOutRoot()) return false;
    float lx = 0, ly = 0;
    SDL_RenderWindowToLogical(renderer_, static_cast<int>(x), static_cast<int>(y), &lx, &ly);
    for (Element* e = SdlInput::HitTest(*root_, {lx, ly}); e; e = e->Parent()) {
        if (auto* field = dynamic_cast<InputField*>(e)) return field->interactable;
    }
    return false;
}

bool SdlApp::SaveScreenshot(const std::string& file) {
    if (!root_) return false;
    SDL_Texture* target = SDL_CreateTexture(renderer_, SDL_PIXELFORMAT_ARGB8888,
                                            SDL_TEXTUREACCESS_TARGET, kCanvasW, kCanvasH);
    SDL_Surface* shot =
        SDL_CreateRGBSurfaceWithFormat(0, kCanvasW, kCanvasH, 32, SDL_PIXELFORMAT_ARGB8888);
    bool ok = target && shot && SDL_SetRenderTarget(renderer_, target) == 0;
    if (ok) {
        drawer_->Draw(*root_, 0);
        ok = SDL_RenderReadPixels(renderer_, nullptr, SDL_PIXELFORMAT_ARGB8888, shot->pixels,
                                  shot->pitch) == 0;
        SDL_SetRenderTarget(renderer_, nullptr);
    }
    if (!ok) Log(std::string("screenshot could not be drawn: ") + SDL_GetError());
    // A picture that shows nothing is a broken frame, not a screenshot.
    if (ok) {
        if (const std::string problem = BlankPictureProblem(shot); !problem.empty()) {
            Log("screenshot " + file + " shows nothing: " + problem);
            ok = false;
        }
    }
    if (ok && IMG_SavePNG(shot, file.c_str()) != 0) {
        Log("screenshot could not be saved: " + file + " (" + IMG_GetError() + ")");
        ok = false;
    }
    if (ok) {
        if (const std::string problem = PngFileProblem(file, kCanvasW, kCanvasH);
            !problem.empty()) {
            Log("screenshot " + file + " is not a good picture: " + problem);
            ok = false;
        }
    }
    if (shot) SDL_FreeSurface(shot);
    if (target) SDL_DestroyTexture(target);
    return ok;
}

}  // namespace platform::sdl
