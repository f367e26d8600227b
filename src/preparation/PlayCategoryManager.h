#pragma once
#include "content/Category.h"
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Preferences.h"

namespace game {

class ScoreBoardTwo;

class CategoryManager;
class OneOnOneLanguageSelectionScreenManager;
class WordSelectionScreenManager;

// The single-topic screen, opened over the topic selection screen by a tile's play control: play
// the topic at once, choose its words (team game) or choose the word language (two-player game).
class PlayCategoryManager : public platform::Screen {
  public:
    PlayCategoryManager(Preferences preferences, ScoreBoardTwo& board)
        : preferences_(preferences), board_(board) {}

    platform::Label* instanceCategoryName = nullptr;
    CategoryPtr category;
    int referenceToCategory = -1;
    platform::Element* instanceRoundManager = nullptr;
    CategoryManager* instanceCategoryManager = nullptr;
    WordSelectionScreenManager* instanceWordSelectionScreenManager = nullptr;
    OneOnOneLanguageSelectionScreenManager* instanceOneOnOneLanguageSelection = nullptr;
    // The controls that only one mode offers.
    platform::Button* instanceChooseWordsButton = nullptr;
    platform::Button* instanceChooseLanguageButton = nullptr;

    void SetCategory(const CategoryPtr& cat, int reference);
    CategoryPtr GetCategory() const { return category; }
    int GetReferenceToCategory() const { return referenceToCategory; }

    // Handlers.
    void RoundManager();
    void LoadNextScreen();
    // Two-player game: the word language of the side about to act, then straight into the turn.
    void LoadLanguageScreen();
    void BackButton();

  private:
    // Makes this topic part of the coming turn and checks it holds enough words; on refusal the
    // choice is left as it was and the alert is up.
    bool ChooseTopicForTurn();
    void ShowModeControls();
    Preferences preferences_;
    ScoreBoardTwo& board_;
};

}  // namespace game
