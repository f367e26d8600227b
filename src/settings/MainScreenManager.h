#pragma once
#include <array>
#include <string>

#include "platform/device/Device.h"
#include "platform/host/CallbackList.h"
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Preferences.h"

namespace platform {
class IDataFolder;
}

namespace game {

class ITopicChoice;
class GamePlaySettingsManager;
class PlayScreenManager;
class ScoreBoardTwo;
class TeamGamePlaySettingsManager;

// The main menu: the lowest screen, shown once at start-up and never hidden. Starts either kind
// of game, switches all sound on or off and turns the back key into the exit question while it
// is the top screen.
class MainScreenManager : public platform::Screen {
  public:
    MainScreenManager(Preferences preferences, ScoreBoardTwo& board, platform::IDevice& device,
                      platform::IDataFolder* dataFolder)
        : preferences_(preferences), board_(board), device_(device), dataFolder_(dataFolder) {}

    GamePlaySettingsManager* instanceGamePlaySettingsManager = nullptr;
    TeamGamePlaySettingsManager* instanceTeamGamePlaySettingsManager = nullptr;
    platform::Label* m_OneOnOne_Text = nullptr;
    platform::Label* m_TeamPlay_Text = nullptr;
    // The game's name above the mode buttons; sized with the mode captions.
    platform::Label* m_Title_Text = nullptr;
    // The name drawn as a picture in front of the title, in the language the title shows.
    platform::Image* m_Wordmark_Image = nullptr;
    // Offered only while an interrupted game is kept.
    platform::Button* m_Continue_Button = nullptr;
    // The topic choice the continued game goes back to.
    ITopicChoice* instanceCategoryManager = nullptr;
    PlayScreenManager* instancePlayScreenManager = nullptr;
    // On means muted.
    platform::Toggle* m_Volume_Toggle = nullptr;
    platform::Image* m_Language_Image = nullptr;
    std::array<std::string, 3> languageString{"English", "Farsi", "Finglish"};
    std::array<std::string, 3> languageSprites{"pictures/flags/English", "pictures/flags/Farsi",
                                               "pictures/flags/Finglish"};
    std::array<std::string, 3> wordmarkSprites{
        "pictures/wordmark/English", "pictures/wordmark/Farsi", "pictures/wordmark/Finglish"};
    // Raised when the back key asks to leave the game from the menu; the in-game host answers.
    platform::CallbackList<> onExitRequested;

    void onShow() override;
    void onFirstFrame() override;
    void onFrame() override;

    void OneVsOne();
    void TeamVsTeam();
    // Takes up the interrupted game at the start of its interrupted turn.
    void ContinueGame();
    void OnVolumeValueChanged(bool isOn);
    void OnSettingsCloseButtonClicked();
    // True when no screen or dialog is shown above the main menu: no later panel under the same
    // parent is active.
    bool isMainMenuScreenVisible() const;

  private:
    void SetCaptionSizes();
    void ShowWordmark();
    Preferences preferences_;
    ScoreBoardTwo& board_;
    platform::IDevice& device_;
    // Where the saved game is kept.
    platform::IDataFolder* dataFolder_;
};

}  // namespace game
