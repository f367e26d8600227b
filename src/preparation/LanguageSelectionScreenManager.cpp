#include "preparation/LanguageSelectionScreenManager.h"

#include "localisation/CaptionSize.h"
#include "localisation/UiKey.h"
#include "preparation/CategoryManager.h"
#include "preparation/LanguageSelectDialogView.h"
#include "preparation/UiText.h"
#include "preparation/WordSelectionScreenManager.h"
#include "presentation/Required.h"
#include "session/SavedGame.h"
#include "session/ScoreBoardTwo.h"

namespace game {

using preparation::UiText;

void LanguageSelectionScreenManager::onShow() {
    if (m_Heading_Text) {
        ApplyCaptionSize(m_Heading_Text, {80, 83});
        m_Heading_Text->text = UiText("Language Selection");
    }
    const int n = preferences_.GetTotalPlayers();
    for (platform::Element* panel : teamUI) {
        if (!panel) continue;
        panel->SetActive(false);
        // In the middle of a game every side keeps the language it plays in.
        if (auto* picker = panel->GetBehaviour<LanguageSelectDialogView>())
            picker->showCurrentChoice = continueToTurn;
    }
    for (int i = 0; i < n && i < static_cast<int>(teamUI.size()); ++i)
        if (teamUI[static_cast<size_t>(i)]) teamUI[static_cast<size_t>(i)]->SetActive(true);
    const bool twoPlayers = board_.IsGameOneVsOne();
    for (platform::Label* caption : teamNames)
        if (caption) caption->text.clear();
    for (size_t i = 0; i < teamNames.size(); ++i)
        if (teamNames[i])
            teamNames[i]->text =
                UiText(twoPlayers ? UiKey("Player") : UiKey("Team"), static_cast<int>(i) + 1);
}

void LanguageSelectionScreenManager::onHide() {
    // Leave the pickers hidden, so that at the next showing only the sides of that game come up
    // (and write their first language).
    for (platform::Element* panel : teamUI)
        if (panel) panel->SetActive(false);
}

void LanguageSelectionScreenManager::NextButton() {
    if (playerScoreViewHolder)
        for (const auto& child : playerScoreViewHolder->Children())
            if (auto* picker = child->GetBehaviour<LanguageSelectDialogView>())
                picker->SelectedToggle();
    if (continueToTurn) {
        continueToTurn = false;
        if (categoryScreen) categoryScreen->GoToRoundAnnouncement();
        Hide();
        return;
    }
    if (categoryScreen) categoryScreen->Show();
    Hide();
}

void LanguageSelectionScreenManager::BackButton() {
    if (continueToTurn) {
        continueToTurn = false;
        Required(instanceWordSelectionScreenManager,
                 "LanguageSelectionScreenManager::instanceWordSelectionScreenManager")
            ->Show();
        Hide();
        return;
    }
    ScoreBoardTwo& board = board_;
    if (!board.IsGameOneVsOne() && instanceTeamGamePlaySettingsManager)
        instanceTeamGamePlaySettingsManager->SetActive(true);
    // Nothing has been played yet: as with the topic screen's back in the first turn, the game
    // ends, so that the set-up's next starts one afresh with the sides it then shows.
    board.gameInProgress = false;
    SavedGame::Forget(dataFolder_);
    Hide();
}

}  // namespace game
