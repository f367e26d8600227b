#include "modes/Tour.h"

#include <cstdio>
#include <filesystem>
#include <string>

#include "app/Game.h"
#include "app/scene/Scene.h"
#include "platform/ui/Button.h"
#include "platform/ui/Toggle.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "session/PlayScreenManager.h"
#include "session/ScoreBoardTwo.h"
#include "settings/PreferenceManager.h"

namespace game {

namespace {

constexpr float kFrame = 1.f / 60;

// One language's walk through the turn screens; every step names what it was doing when it
// fails, so a broken screen is found from the message alone.
class TourRun {
  public:
    TourRun(const TourHooks& hooks, std::string dir, std::string language)
        : hooks_(hooks), dir_(std::move(dir)), language_(std::move(language)) {}

    bool Run() {
        std::error_code ec;
        std::filesystem::create_directories(dir_, ec);
        game_ = &hooks_.newGame(dir_ + "/data");
        // Read by the interface texts when the scene starts in the first frame.
        PreferenceManager::SetActiveLanguage(language_);
        Frames(3);

        // A short two-player game, as the two-player set-up screen starts it.
        PreferenceManager::SetNumberWords(3);
        PreferenceManager::SetTimerDurationSeconds(60);
        PreferenceManager::SetPlayerRounds(1);
        ScoreBoardTwo& board = ScoreBoardTwo::GetInstance();
        board.IsGameOneVsOne(true);
        S().playScreenManager->StartGame();
        board.InitializeGamePlay(true);
        S().categorySelection->SetActive(true);
        Frames(2);

        if (!ChooseTopic(0) || !Expect(S().roundMenu, "the round announcement after play"))
            return false;
        Frames(10);
        if (!Capture("10-round")) return false;

        if (!Press(S().roundMenu, "TapArea") || !Expect(S().turnMenu, "the turn announcement"))
            return false;
        Frames(5);
        if (!Capture("11-turn")) return false;

        if (!Press(S().turnMenu, "StartButton")) return false;
        Seconds(3.2f);
        if (!Expect(S().playScreen, "the play screen after 3-2-1")) return false;
        Seconds(0.5f);
        if (!Capture("12-play")) return false;

        // Into the last ten seconds: the clock sound, the pulse and the tilt run.
        PlayScreenManager& play = *S().playScreenManager;
        while (play.defaultDuration > 9.f && S().playScreen->IsActiveSelf()) Frames(1);
        if (!Expect(S().playScreen, "the play screen with 9 seconds left")) return false;
        if (auto* eye = S().playScreen->Find<platform::Toggle>("Controls/EyeToggle"))
            if (!eye->IsOn()) eye->Click();
        Frames(4);
        if (!Capture("13-play-last-seconds")) return false;

        for (const char* answer : {"CorrectButton", "CorrectButton", "WrongButton"})
            if (!Press(S().playScreen, std::string("Controls/") + answer)) return false;
        if (!Expect(S().categorySelection, "the topic screen for player 2")) return false;
        if (!ChooseTopic(1) || !Expect(S().turnMenu, "player 2's turn announcement")) return false;
        if (!Press(S().turnMenu, "StartButton")) return false;
        Seconds(3.2f);
        if (!Expect(S().playScreen, "player 2's play screen")) return false;
        for (const char* answer : {"CorrectButton", "WrongButton", "WrongButton"}) {
            Seconds(1.5f);
            if (!Press(S().playScreen, std::string("Controls/") + answer)) return false;
        }
        if (!Expect(S().resultScreen, "the results")) return false;
        Frames(5);
        return Capture("14-results");
    }

  private:
    Scene& S() { return game_->GetScene(); }
    void Frames(int n) {
        for (int i = 0; i < n; ++i) game_->Frame(kFrame);
    }
    void Seconds(float s) { Frames(static_cast<int>(s / kFrame + 0.5f)); }

    bool Fail(const std::string& what) {
        std::fprintf(stderr, "tour (%s): %s\n", language_.c_str(), what.c_str());
        return false;
    }
    bool Expect(platform::Element* panel, const std::string& what) {
        if (panel && panel->IsActiveInHierarchy()) return true;
        return Fail("expected " + what + " to be shown");
    }
    bool Press(platform::Element* panel, const std::string& path) {
        auto* button = panel ? panel->Find<platform::Button>(path) : nullptr;
        if (!button) return Fail("no button " + path);
        if (!button->Click()) return Fail("button " + path + " refused the tap");
        Frames(1);
        return true;
    }
    // On the topic screen: switch a shipped tile on and press play.
    bool ChooseTopic(size_t tile) {
        if (!Expect(S().categorySelection, "the topic screen")) return false;
        CategoryManager* topics = S().categoryManager;
        if (!topics || topics->m_CategoryView_List.size() <= tile)
            return Fail("the topic screen has no tile " + std::to_string(tile));
        platform::Toggle* toggle = topics->m_CategoryView_List[tile]->selectionToggle;
        if (!toggle || !toggle->Click())
            return Fail("tile " + std::to_string(tile) + " refused the tap");
        Frames(1);
        return Press(S().categorySelection, "PlayButton");
    }
    bool Capture(const std::string& name) {
        const std::string path = dir_ + "/" + name + ".png";
        if (!hooks_.capture(path)) return Fail("could not save " + path);
        return true;
    }

    const TourHooks& hooks_;
    std::string dir_;
    std::string language_;
    Game* game_ = nullptr;
};

}  // namespace

int RunTour(const std::string& outDir, const TourHooks& hooks) {
    if (!hooks.newGame || !hooks.capture) {
        std::fprintf(stderr, "tour: the executable gave no game or capture hook\n");
        return 1;
    }
    for (const char* language : {"English", "Farsi"}) {
        TourRun run(hooks, outDir + "/" + language, language);
        if (!run.Run()) return 1;
    }
    return 0;
}

}  // namespace game
