/*
 * Lets the side about to act pick its word language and keeps the pick in the shared score board.
 * Showing the screen reads currentActiveSubRound to name the player and preset the toggle; next
 * stores the ticked language under that same index, then hands over to the topic selection
 * screen's round announcement. Going back writes nothing, so the language stored earlier stands.
 */
#include "preparation/OneOnOneLanguageSelectionScreenManager.h"

#include "localisation/CaptionSize.h"
#include "localisation/UiKey.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "preparation/CategoryManager.h"
#include "preparation/LanguageSelectDialogView.h"
#include "preparation/PlayCategoryManager.h"
#include "preparation/UiText.h"
#include "presentation/Required.h"
#include "session/ScoreBoardTwo.h"

namespace game {

using preparation::UiText;

void OneOnOneLanguageSelectionScreenManager::onShow() {
    const ScoreBoardTwo& board = board_;
    const int side = board.currentActiveSubRound;
    if (m_Heading_Text) {
        ApplyCaptionSize(m_Heading_Text, {80, 83});
        m_Heading_Text->text = UiText("Language Selection");
    }
    // Sides count from 0 but players from 1, so side 0 is shown as player 1.
    Required(instancePlayerName, "OneOnOneLanguageSelectionScreenManager::instancePlayerName")
        ->text = UiText("Player", side + 1);
    // Start on the language the side plays in now.
    if (!instanceToggleGroup || side < 0 ||
        side >= static_cast<int>(board.languagePreferred.size()))
        return;
    const Language current = board.languagePreferred[static_cast<size_t>(side)];
    // A toggle for which ToggleLanguage yields no language compares unequal to current and is
    // passed over.
    for (platform::Toggle* toggle : instanceToggleGroup->Toggles())
        if (LanguageSelectDialogView::ToggleLanguage(toggle) == current) toggle->SetIsOn(true);
}

void OneOnOneLanguageSelectionScreenManager::OnNextButton() {
    ScoreBoardTwo& board = board_;
    const int side = board.currentActiveSubRound;
    // With no toggle active, or a side outside the table, the stored language is kept and the turn
    // still goes ahead. If several toggles were active, the last one with a language would win.
    if (instanceToggleGroup && side >= 0 && side < static_cast<int>(board.languagePreferred.size()))
        for (platform::Toggle* toggle : instanceToggleGroup->ActiveToggles())
            if (const auto picked = LanguageSelectDialogView::ToggleLanguage(toggle))
                board.languagePreferred[static_cast<size_t>(side)] = *picked;
    // Like every other turn: the round and turn announcements, then the 3-2-1, so the word is
    // not in view of the side that chose it and the clock starts with the actor ready.
    Required(instanceCategoryManager,
             "OneOnOneLanguageSelectionScreenManager::instanceCategoryManager")
        ->GoToRoundAnnouncement();
    Hide();
}

void OneOnOneLanguageSelectionScreenManager::BackButton() {
    Required(instanceCategoryManager,
             "OneOnOneLanguageSelectionScreenManager::instanceCategoryManager")
        ->Show();
    Required(instancePlayCategory, "OneOnOneLanguageSelectionScreenManager::instancePlayCategory")
        ->Show();
    Hide();
}

}  // namespace game
