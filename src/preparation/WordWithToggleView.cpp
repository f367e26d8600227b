/*
 * Ties one word to its row's toggle, so that a tick is written to the shared word itself.
 */
#include "preparation/WordWithToggleView.h"

#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "preparation/UiText.h"

namespace game {

void WordWithToggleView::SetData(const WordPtr& word) {
    recievedWord = word;
    // The new word is already stored, so a change reported here cannot untick the row's previous
    // word.
    if (toggle) toggle->SetIsOn(false);
    if (!word) return;
    // Clears a tick the word may still carry from an earlier list.
    word->isSelected = false;
    if (toggleLabel)
        toggleLabel->text =
            preparation::ShownName(word->name, word->category, preferences_.GetActiveLanguage());
}

void WordWithToggleView::SetOnToggle() {
    if (toggle) toggle->SetIsOn(true);
}

void WordWithToggleView::SetOffToggle() {
    if (toggle) toggle->SetIsOn(false);
}

void WordWithToggleView::OnValueChange(bool isOn) {
    if (recievedWord) recievedWord->isSelected = isOn;
}

}  // namespace game
