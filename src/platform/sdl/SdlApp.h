#pragma once
#include <SDL.h>

#include <functional>
#include <memory>
#include <string>
#include <vector>

#include "platform/Services.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Element.h"
#include "platform/ui/InputField.h"

namespace platform::sdl {

#ifdef __EMSCRIPTEN__
class WebAudio;
using AppAudio = WebAudio;  // the page's own sound: no mixing on the page's thread
#else
class SdlAudio;
using AppAudio = SdlAudio;
#endif
class SdlDevice;
class SdlInput;
class SdlRenderer;

struct SdlAppOptions {
    std::string dataDir;     // writable folder; "" = SDL's per-user folder for the game
    std::string assetsDir;   // "" = "assets" beside the executable, else the source tree's
    bool fixedStep = false;  // every frame advances the clock by exactly 1/60 s
    // The game's files in the data folder (paths in it): only their leftovers are cleaned up.
    std::vector<std::string> ownFiles;
};

// SDL start-up, the phone-shaped window, the platform services on SDL and the frame loop. It
// knows nothing of the game: main.cpp builds the game on GetServices() and attaches its tree
// and frame function.
class SdlApp {
  public:
    SdlApp();
    ~SdlApp();
    SdlApp(const SdlApp&) = delete;
    SdlApp& operator=(const SdlApp&) = delete;

    // SDL, window, renderer, fonts, audio and the services (installed). False (logged) on failure.
    bool Open(const SdlAppOptions& options);
    // After a failed Open: another copy of the game holds the data folder.
    bool DataFolderInUse() const { return dataFolderInUse_; }
    const Services& GetServices() const { return services_; }
    const SdlRenderer* Drawer() const { return drawer_.get(); }
    SdlRenderer* Drawer() { return drawer_.get(); }
    SDL_Renderer* Renderer() const { return renderer_; }
    // The tree to draw and the function that runs one game frame of the given length.
    void Attach(Element& root, std::function<void(float)> frame);
    // One pass: events -> input -> frame -> draw -> present. False once the game should end.
    bool Step(float dt);
    // Passes until the window closes or the game quits, or `frames` passes when frames > 0.
    void Run(int frames = 0);
    // One pass in a browser, which calls it once per display frame; the pass gets the real
    // time since the last one, but never more than a tenth of a second, so a page that was
    // hidden (no frames run) does not jump the game's clocks on its return.
    void BrowserFrame();
    // Whether a point of the window (in its own units) lies on an interactable text field.
    bool TextFieldAt(float x, float y);
    // The attached tree, laid out on the canvas, and where a canvas point is in the window.
    Element* LaidOutRoot();
    Vec2 CanvasToWindow(Vec2 p) const;
    // Draws the tree once more onto a 1080 x 1920 texture and saves that as a PNG file; false
    // (logged) when it cannot be saved or the picture shows nothing (one colour).
    bool SaveScreenshot(const std::string& file);

    // Hints for runs without a display: offscreen video on the software renderer, dummy audio.
    static void UseHeadlessDrivers();
    // The window and renderer the game gets (after SDL_Init): portrait, 85% of the display
    // high (or CHARADES_WINDOW=WxH); the software renderer on headless drivers, vsync on real
    // displays.
    static bool CreateWindowAndRenderer(SDL_Window** window, SDL_Renderer** renderer, bool* vsync);
    static std::string DefaultAssetsDir();
    // SDL's per-user folder for the game ("charades-data" here when there is none).
    static std::string DefaultDataDir();

  private:
    SDL_Window* window_ = nullptr;
    SDL_Renderer* renderer_ = nullptr;
    bool vsync_ = false;
    bool sdlStarted_ = false;
    bool ttfStarted_ = false;
    bool fixedStep_ = false;
    bool closed_ = false;
    bool dataFolderInUse_ = false;
    bool drawn_ = false;  // the first frame was drawn

    std::unique_ptr<DiskResources> resources_;
    std::unique_ptr<DiskDataFolder> dataFolder_;
    std::unique_ptr<PreferenceStore> preferences_;
    std::unique_ptr<AppAudio> audio_;
    std::unique_ptr<SdlDevice> device_;
    Random random_;
    Scheduler scheduler_;
    FrameClock clock_;
    std::unique_ptr<SdlRenderer> drawer_;
    std::unique_ptr<SdlInput> input_;
    Services services_;

    Element* root_ = nullptr;
    std::function<void(float)> frame_;
    Uint64 lastFrame_ = 0;
    InputField* shownField_ = nullptr;  // the field the page's keyboard is open for
    std::string pageText_;              // what the page's hidden field holds
    bool left_ = false;
};

}  // namespace platform::sdl
