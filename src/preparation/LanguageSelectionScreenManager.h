#pragma once
#include <array>

#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Preferences.h"

namespace platform {
class IDataFolder;
}

namespace game {

class ScoreBoardTwo;

class CategoryManager;
class WordSelectionScreenManager;

// The teams' language screen: one word-language picker per side. Shown after the teams' set-up
// (next goes on to the topic selection screen) and by the word selection screen for the coming
// turn (next goes on into the turn, back returns to the words).
class LanguageSelectionScreenManager : public platform::Screen {
  public:
    LanguageSelectionScreenManager(Preferences preferences, ScoreBoardTwo& board,
                                   platform::IDataFolder* dataFolder)
        : preferences_(preferences), board_(board), dataFolder_(dataFolder) {}

    platform::Label* m_Heading_Text = nullptr;
    std::array<platform::Element*, 3> teamUI{};
    std::array<platform::Label*, 3> teamNames{};
    platform::Element* playerScoreViewHolder = nullptr;
    CategoryManager* categoryScreen = nullptr;
    platform::Element* instanceTeamGamePlaySettingsManager = nullptr;
    WordSelectionScreenManager* instanceWordSelectionScreenManager = nullptr;
    // Set by the word selection screen: the topic of the coming turn is already chosen.
    bool continueToTurn = false;

    void onShow() override;
    void onHide() override;

    void BackButton();
    void NextButton();

  private:
    Preferences preferences_;
    ScoreBoardTwo& board_;
    // Where the saved game is kept.
    platform::IDataFolder* dataFolder_;
};

}  // namespace game
