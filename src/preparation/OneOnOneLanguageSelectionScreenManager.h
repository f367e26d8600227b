#pragma once
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"

namespace game {

class ScoreBoardTwo;

class CategoryManager;
class PlayCategoryManager;
class PlayScreenManager;

// Two-player games: the word language of the side about to act; next starts the turn on the
// play screen with the topics chosen on the topic selection screen.
class OneOnOneLanguageSelectionScreenManager : public platform::Screen {
  public:
    explicit OneOnOneLanguageSelectionScreenManager(ScoreBoardTwo& board) : board_(board) {}

    platform::ToggleGroup* instanceToggleGroup = nullptr;
    PlayScreenManager* instancePlayScreen = nullptr;
    CategoryManager* instanceCategoryManager = nullptr;
    platform::Label* m_Heading_Text = nullptr;
    platform::Label* instancePlayerName = nullptr;
    // The way back: the single-topic screen over the topic selection screen.
    PlayCategoryManager* instancePlayCategory = nullptr;

    void onShow() override;

    void OnNextButton();
    void BackButton();

  private:
    ScoreBoardTwo& board_;
};

}  // namespace game
