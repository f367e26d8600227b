// The game on its SDL backend: command-line options, the window and the frame loop.
#include <SDL.h>
#ifdef __EMSCRIPTEN__
#include <emscripten.h>
#endif

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <functional>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/TopicTransfer.h"
#include "content/MakingCustomData.h"
#include "modes/GameFiles.h"
#include "modes/Tour.h"
#include "platform/Context.h"
#include "platform/HeadlessServices.h"
#include "platform/sdl/CaptionRoom.h"
#include "platform/sdl/SdlApp.h"

#ifdef __EMSCRIPTEN__
// In a browser the page drives the loop, one pass per display frame; the app and the game live
// as long as the page.
int main() {
    static platform::sdl::SdlApp app;
    platform::sdl::SdlAppOptions options;
    options.ownFiles = game::GameFiles();
    if (!app.Open(options)) return 1;
    static game::Game game(app.GetServices());
    app.Attach(game.Root(), [](float dt) { game.Frame(dt); });
    emscripten_set_main_loop([] { app.BrowserFrame(); }, 0, false);
    return 0;
}
#else

namespace {

constexpr int kUsageError = 2;
// Another copy of the game is using the data folder.
constexpr int kFolderInUse = 3;

struct Options {
    platform::sdl::SdlAppOptions app;
    int frames = 0;
    std::string screenshot;
    std::string tourDir;
    bool author = false;
    std::string exportFile;
    std::string importSource;
    bool help = false;
};

const char* const kUsage =
    "usage: charades [options]\n"
    "  --data-dir DIR      folder for preferences and the player's words\n"
    "                      (default: the per-user folder for the game)\n"
    "  --assets DIR        folder of the game's resources (default: beside the program)\n"
    "  --frames N          run N frames of exactly 1/60 s each, then exit\n"
    "  --screenshot FILE   save the last frame as a 1080x1920 PNG file\n"
    "  --tour DIR          play through every screen and save one picture per screen\n"
    "                      in DIR/English/ and DIR/Farsi/, then exit\n"
    "  --author            build the game's word data and exit\n"
    "  --export FILE       save every topic and word you made into FILE, then exit\n"
    "  --import SOURCE     add the topics of a backup FILE, or the topic of a share link\n"
    "                      or code, then exit\n"
    "  --help              show this text\n";

// Folders and files named on the command line, checked before anything runs, so that a typing
// mistake is told at once instead of showing up as a game without texts or a missing picture.
bool Check(const Options& options, std::string& error) {
    namespace fs = std::filesystem;
    std::error_code ec;
    const std::string& assets = options.app.assetsDir;
    if (!assets.empty()) {
        if (!fs::is_directory(assets, ec)) {
            error = "--assets: no folder '" + assets + "'";
            return false;
        }
        if (!fs::is_regular_file(fs::path(assets) / "XMLSerialization/gamedefault/English.json",
                                 ec)) {
            error = "--assets: '" + assets + "' does not hold the game's resources";
            return false;
        }
    }
    // A file (or a device such as /dev/null) in the folder's place would be told only as saves
    // that all fail.
    const std::string& data = options.app.dataDir;
    if (!data.empty()) {
        fs::create_directories(data, ec);
        if (!fs::is_directory(data, ec)) {
            error = "--data-dir: '" + data + "' is not a folder and one could not be made there";
            return false;
        }
    }
    if (!options.screenshot.empty()) {
        const fs::path parent = fs::absolute(options.screenshot, ec).parent_path();
        if (!fs::is_directory(parent, ec)) {
            error = "--screenshot: no folder '" + parent.string() + "' to write into";
            return false;
        }
    }
    return true;
}

// False with a message in `error` for an unknown option or a missing or bad value.
bool Parse(int argc, char** argv, Options& options, std::string& error) {
    for (int i = 1; i < argc; ++i) {
        const std::string arg = argv[i];
        const auto value = [&](std::string& out) {
            if (i + 1 >= argc || std::string(argv[i + 1]).rfind("--", 0) == 0) {
                error = arg + " needs a value";
                return false;
            }
            out = argv[++i];
            return true;
        };
        if (arg == "--help" || arg == "-h") {
            options.help = true;
        } else if (arg == "--author") {
            options.author = true;
        } else if (arg == "--export") {
            if (!value(options.exportFile)) return false;
        } else if (arg == "--import") {
            if (!value(options.importSource)) return false;
        } else if (arg == "--data-dir") {
            if (!value(options.app.dataDir)) return false;
        } else if (arg == "--assets") {
            if (!value(options.app.assetsDir)) return false;
        } else if (arg == "--tour") {
            if (!value(options.tourDir)) return false;
        } else if (arg == "--screenshot") {
            if (!value(options.screenshot)) return false;
        } else if (arg == "--frames") {
            std::string text;
            if (!value(text)) return false;
            char* end = nullptr;
            const long n = std::strtol(text.c_str(), &end, 10);
            if (text.empty() || *end != '\0' || n < 1 || n > 100000000) {
                error = "--frames needs a whole number of frames from 1 up, not '" + text + "'";
                return false;
            }
            options.frames = static_cast<int>(n);
        } else {
            error = "unknown option '" + arg + "'";
            return false;
        }
    }
    options.app.fixedStep = options.frames > 0;
    options.app.ownFiles = game::GameFiles();
    return Check(options, error);
}

// Authoring, backups and imports need no window: they run on headless services over the same
// folders, under the same lock as the game.
int RunHeadless(const platform::sdl::SdlAppOptions& app, const std::function<int()>& run) {
    const std::string assets =
        app.assetsDir.empty() ? platform::sdl::SdlApp::DefaultAssetsDir() : app.assetsDir;
    const std::string data =
        app.dataDir.empty() ? platform::sdl::SdlApp::DefaultDataDir() : app.dataDir;
    std::error_code ec;
    std::filesystem::create_directories(data, ec);
    platform::HeadlessServices services(assets, data);
    if (!services.folder.Lock(game::GameFiles())) {
        std::fprintf(stderr, "charades: the data folder %s is in use by another copy of the game\n",
                     data.c_str());
        return kFolderInUse;
    }
    platform::Context context;
    platform::Services::Install(services.Bundle());
    return run();
}

constexpr unsigned kTourSeed = 20261223;
// Room a caption keeps from the sides of its button or pill, in canvas units.
constexpr float kCaptionRoom = 30;

// The tour needs no display: every language gets a fresh game on a fresh data folder, drawn
// off screen.
int RunTourMode(const Options& options) {
    platform::sdl::SdlApp::UseHeadlessDrivers();
    std::unique_ptr<platform::sdl::SdlApp> app;
    std::unique_ptr<game::Game> game;
    game::TourHooks hooks;
    hooks.newGame = [&](const std::string& dataDir) -> game::Game& {
        game.reset();  // before its app: the game still has its services while it ends
        app.reset();
        std::error_code ec;
        std::filesystem::remove_all(dataDir, ec);
        std::filesystem::create_directories(dataDir, ec);
        app = std::make_unique<platform::sdl::SdlApp>();
        platform::sdl::SdlAppOptions appOptions = options.app;
        appOptions.dataDir = dataDir;
        appOptions.fixedStep = true;
        if (!app->Open(appOptions)) {
            std::fprintf(stderr, "charades: the tour could not open its window\n");
            std::exit(1);
        }
        // The same deal every run, so two tours can be compared picture for picture.
        app->GetServices().random->Seed(kTourSeed);
        game = std::make_unique<game::Game>(app->GetServices());
        app->Attach(game->Root(), [g = game.get()](float dt) { g->Frame(dt); });
        return *game;
    };
    hooks.capture = [&](const std::string& png) {
        if (!app || !app->SaveScreenshot(png)) return false;
        // The picture just drawn: every caption keeps room from its button's or pill's edges.
        const auto cramped =
            platform::sdl::CrampedCaptions(*app->Drawer(), game->Root(), kCaptionRoom);
        for (const std::string& caption : cramped)
            std::fprintf(stderr, "tour: %s: cramped caption %s\n", png.c_str(), caption.c_str());
        return true;
    };
    const int code = game::RunTour(options.tourDir, hooks);
    game.reset();
    app.reset();
    return code;
}

}  // namespace

int main(int argc, char** argv) {
    Options options;
    std::string error;
    if (!Parse(argc, argv, options, error)) {
        std::fprintf(stderr, "charades: %s (see charades --help)\n", error.c_str());
        return kUsageError;
    }
    if (options.help) {
        std::fputs(kUsage, stdout);
        return 0;
    }
    if (options.author) return RunHeadless(options.app, [] { return game::RunAuthoring(); });
    if (!options.exportFile.empty())
        return RunHeadless(options.app, [&] { return game::RunExport(options.exportFile); });
    if (!options.importSource.empty())
        return RunHeadless(options.app, [&] { return game::RunImport(options.importSource); });
    if (!options.tourDir.empty()) return RunTourMode(options);

    platform::sdl::SdlApp app;
    if (!app.Open(options.app)) {
        if (app.DataFolderInUse()) {
            const std::string data = options.app.dataDir.empty()
                                         ? platform::sdl::SdlApp::DefaultDataDir()
                                         : options.app.dataDir;
            std::fprintf(stderr,
                         "charades: the data folder %s is in use by another copy of the game; "
                         "close that one first\n",
                         data.c_str());
            return kFolderInUse;
        }
        std::fprintf(stderr, "charades: the game could not start (see above)\n");
        return 1;
    }
    // Declared after the app so it goes first: the game still has its services while it ends.
    game::Game game(app.GetServices());
    app.Attach(game.Root(), [&game](float dt) { game.Frame(dt); });
    app.Run(options.frames);
    if (!options.screenshot.empty() && !app.SaveScreenshot(options.screenshot)) {
        std::fprintf(stderr, "charades: could not write the screenshot to %s\n",
                     options.screenshot.c_str());
        return 1;
    }
    return 0;
}
#endif
