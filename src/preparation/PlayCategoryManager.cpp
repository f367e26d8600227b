/*
 * Takes one topic into a turn by three routes: play at once, choose its words, or choose the word
 * language. SetCategory has to supply the topic first. Each route then prepares the score board
 * with InitializeGamePlay, and the play and language routes go on only if ChooseTopicForTurn
 * accepts the topic; the word route leaves that check to the word selection screen.
 */
#include "preparation/PlayCategoryManager.h"

#include <algorithm>

#include "platform/ui/Button.h"
#include "preparation/CategoryManager.h"
#include "preparation/OneOnOneLanguageSelectionScreenManager.h"
#include "preparation/UiText.h"
#include "preparation/WordSelectionScreenManager.h"
#include "presentation/Required.h"
#include "session/ScoreBoardTwo.h"

namespace game {

void PlayCategoryManager::SetCategory(const CategoryPtr& cat, int reference) {
    category = cat;
    referenceToCategory = reference;
    // A null topic is stored but leaves the old name on the label; ChooseTopicForTurn refuses it
    // later.
    if (instanceCategoryName && cat)
        instanceCategoryName->text = preparation::ShownName(cat->categoryName, cat->categoryName,
                                                            preferences_.GetActiveLanguage());
    ShowModeControls();
}

void PlayCategoryManager::ShowModeControls() {
    const bool twoPlayers = board_.IsGameOneVsOne();
    Required(instanceChooseWordsButton, "PlayCategoryManager::instanceChooseWordsButton")
        ->SetActive(!twoPlayers);
    Required(instanceChooseLanguageButton, "PlayCategoryManager::instanceChooseLanguageButton")
        ->SetActive(twoPlayers);
}

bool PlayCategoryManager::ChooseTopicForTurn() {
    if (!category || !instanceCategoryManager) return false;
    auto& chosen = instanceCategoryManager->SelectedCategories;
    const bool added = std::find(chosen.begin(), chosen.end(), category) == chosen.end();
    // The word check takes no topic, so this one has to be in the list before the check runs.
    if (added) chosen.push_back(category);
    if (instanceCategoryManager->HasEnoughWordsForTurn()) return true;
    // Takes back only what this call added: with {A} selected, a refused B leaves {A}, while a
    // refused A stays selected.
    if (added) instanceCategoryManager->RemovePlayCategory(category);
    return false;
}

void PlayCategoryManager::RoundManager() {
    board_.InitializeGamePlay(true, preferences_);
    if (!ChooseTopicForTurn()) return;
    // Hides the topic selection screen as well.
    instanceCategoryManager->GoToRoundAnnouncement();
    Hide();
}

void PlayCategoryManager::LoadNextScreen() {
    ScoreBoardTwo& board = board_;
    board.InitializeGamePlay(true, preferences_);
    if (board.IsGameOneVsOne()) {
        // Words are chosen in team games only; a two-player game goes on as with play.
        RoundManager();
        return;
    }
    auto& words = *Required(instanceWordSelectionScreenManager,
                            "PlayCategoryManager::instanceWordSelectionScreenManager");
    // AssignData builds the rows; Show alone would leave the previous topic's words, as onShow
    // there just resets allToggleOn.
    words.AssignData(category, referenceToCategory);
    words.Show();
    Hide();
    Required(instanceCategoryManager, "PlayCategoryManager::instanceCategoryManager")->Hide();
}

void PlayCategoryManager::LoadLanguageScreen() {
    board_.InitializeGamePlay(true, preferences_);
    // Success also proves instanceCategoryManager is set, which is why it is used below without
    // Required.
    if (!ChooseTopicForTurn()) return;
    Required(instanceOneOnOneLanguageSelection,
             "PlayCategoryManager::instanceOneOnOneLanguageSelection")
        ->Show();
    Hide();
    instanceCategoryManager->Hide();
}

void PlayCategoryManager::BackButton() { Hide(); }

}  // namespace game
