#include "preparation/WordWithToggleView.h"

#include "localisation/WordConversion.h"
#include "settings/PreferenceManager.h"

namespace game {

void WordWithToggleView::SetData(const WordPtr& word) {
    recievedWord = word;
    if (toggle) toggle->SetIsOn(false);
    if (!word) return;
    word->isSelected = false;
    if (toggleLabel)
        toggleLabel->text = WordConversion::GetTranslation(
                                word->name, PreferenceManager::GetActiveLanguage(), word->category)
                                .name;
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
