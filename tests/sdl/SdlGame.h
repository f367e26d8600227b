#pragma once
#include <cstdlib>
#include <filesystem>
#include <memory>
#include <string>

#include "app/Game.h"
#include "app/scene/Scene.h"
#include "platform/device/Log.h"
#include "platform/sdl/SdlApp.h"
#include "platform/ui/Button.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "session/PlayScreenManager.h"

namespace testsdl {

// The real game on the SDL backend, headless, with a window of the given size (the full canvas
// by default; none leaves the size to the backend), on a fresh data folder of its own or on
// the one given (which it then leaves in place).
struct SdlGame {
    std::filesystem::path data;
    platform::sdl::SdlApp app;
    std::unique_ptr<game::Game> game;

    explicit SdlGame(const char* window = "1080x1920", std::string dataDir = "")
        : ownsData_(dataDir.empty()), setsWindow_(window != nullptr) {
        platform::sdl::SdlApp::UseHeadlessDrivers();
        if (setsWindow_) ::setenv("CHARADES_WINDOW", window, 1);
        if (ownsData_) {
            std::string pattern =
                (std::filesystem::temp_directory_path() / "charades-sdl-XXXXXX").string();
            dataDir = ::mkdtemp(pattern.data()) ? pattern : "";
        }
        data = dataDir;
        platform::sdl::SdlAppOptions options;
        options.dataDir = data.string();
        options.fixedStep = true;
        if (!app.Open(options)) return;
        game = std::make_unique<game::Game>(app.GetServices());
        app.Attach(game->Root(), [this](float dt) { game->Frame(dt); });
    }
    ~SdlGame() {
        game.reset();  // the game goes before its services
        if (setsWindow_) ::unsetenv("CHARADES_WINDOW");
        std::error_code ec;
        if (ownsData_) std::filesystem::remove_all(data, ec);
    }
    bool Opened() const { return game != nullptr; }
    game::Scene& S() { return game->GetScene(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) app.Step(1.f / 60);
    }
    bool Press(platform::Element* panel, const std::string& path) {
        auto* button = panel ? panel->Find<platform::Button>(path) : nullptr;
        if (!button || !button->Click()) return false;
        Frames(1);
        return true;
    }
    // A deliberate tap on what has just come into view (sooner counts as a double tap).
    bool PressAfterPause(platform::Element* panel, const std::string& path) {
        Frames(24);
        return Press(panel, path);
    }
    // From the main menu, the interface language picked by its flag in the settings, and back on
    // the menu ("English", "Farsi", "Finglish").
    bool PickLanguage(const std::string& language) {
        if (!Press(S().mainMenu, "BottomRow/SettingsButton") ||
            !Press(S().settingsScreen, "LanguageCard/Icons/" + language + "_icon"))
            return false;
        return !S().settingsScreen->IsActiveSelf() || Press(S().settingsScreen, "BackButton");
    }
    // From the main menu to the topic screen of a two-player game of the shortest turns.
    bool IntoTopics() {
        Frames(3);
        if (!Press(S().mainMenu, "OneOnOneButton")) return false;
        if (auto* timer = S().gamePlaySettings->Find<platform::Slider>("TimerCard/Slider"))
            timer->SetValue(timer->MinValue());
        return Press(S().gamePlaySettings, "NextButton") && S().categoryManager &&
               !S().categoryManager->m_CategoryView_List.empty();
    }
    // On to the round announcement, the first topic chosen.
    bool IntoRoundAnnouncement() {
        if (!IntoTopics()) return false;
        platform::Toggle* tile = S().categoryManager->m_CategoryView_List[0]->selectionToggle;
        if (!tile || !tile->Click()) return false;
        Frames(1);
        return Press(S().categorySelection, "PlayButton") && S().roundMenu->IsActiveSelf();
    }
    // On to the turn announcement, its Start pressed.
    bool IntoCountdown() {
        return IntoRoundAnnouncement() && PressAfterPause(S().roundMenu, "TapArea") &&
               PressAfterPause(S().turnMenu, "StartButton");
    }
    // Into the first turn, past its 3-2-1, with the clock running.
    bool IntoTurn() {
        if (!IntoCountdown()) return false;
        Frames(200);  // 3-2-1
        return S().playScreen->IsActiveSelf();
    }
    // Into the last ten seconds of the first turn, where the timer pulses and the clock tilts.
    bool IntoLastSeconds() {
        if (!IntoTurn()) return false;
        game::PlayScreenManager& play = *S().playScreenManager;
        for (int i = 0; i < 60 * 600 && play.defaultDuration > 9.5f; ++i) game->Frame(1.f / 60);
        Frames(30);
        return S().playScreen->IsActiveSelf() && play.defaultDuration > 0 &&
               play.defaultDuration <= game::PlayScreenManager::WARNING_SECONDS;
    }

  private:
    bool ownsData_;
    bool setsWindow_;
};

}  // namespace testsdl
