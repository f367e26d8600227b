#pragma once
#include <cstdlib>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/scene/Scene.h"
#include "platform/HeadlessServices.h"
#include "platform/ui/Button.h"
#include "presentation/TapHold.h"
#include "test_support/TempDir.h"

namespace test_support {

inline std::string AssetsDir() {
    if (const char* env = std::getenv("CHARADES_ASSETS")) return env;
    return CHARADES_SOURCE_ASSETS;
}

// Holds the folder a test game's data lives in, made before the services that use it.
struct TempDirHolder {
    TempDir temp;
};

// The real game on headless services: shipped assets, a fresh data folder (or a given one, to
// play "after a restart"), preferences written through to that folder, silent audio, a device
// whose back key the test presses, and a fake clock stepped by Frame().
class TestGame : private TempDirHolder, public platform::HeadlessServices {
public:
    explicit TestGame(const std::string& dataDir = "", unsigned seed = 7)
        : HeadlessServices(AssetsDir(), dataDir.empty() ? temp.path : dataDir, seed) {}

    // Builds the game; preferences may be set before calling it (they are read at start-up).
    game::Game& Start(int frames = 2) {
        game = std::make_unique<game::Game>(Bundle());
        for (int i = 0; i < frames; ++i) Frame();
        return *game;
    }
    void Frame(float seconds = 1.f / 60) { game->Frame(seconds); }
    // Steps frames of 1/60 s until `seconds` have passed.
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 1.f / 60) Frame();
    }
    void PressBack() {
        device.backPressed = true;
        Frame();
        device.backPressed = false;
    }
    game::Scene& S() { return game->GetScene(); }
    // A button under a panel by path; fails the test when it is missing.
    platform::Button* ButtonAt(platform::Element* panel, const std::string& path) {
        return panel ? panel->Find<platform::Button>(path) : nullptr;
    }
    // Presses a button and runs one frame; false when it is missing or refused the tap.
    bool Press(platform::Element* panel, const std::string& path) {
        platform::Button* b = ButtonAt(panel, path);
        if (!b || !b->Click()) return false;
        Frame();
        return true;
    }

    // A deliberate tap: a moment after what it lands on came into view. A tap within that moment
    // counts as the second of a double tap and is dropped.
    bool PressAfterPause(platform::Element* panel, const std::string& path) {
        Run(static_cast<float>(game::TapHold::SECONDS) + 0.05f);
        return Press(panel, path);
    }

    using TempDirHolder::temp;
    std::unique_ptr<game::Game> game;
};

}  // namespace test_support
