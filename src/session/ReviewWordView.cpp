/*
 * Shows one answered word with its mark as a caption and a panel colour. SetData writes the word
 * and leaves the mark to SetMark, which can be called again alone to flip the answer.
 */
#include "session/ReviewWordView.h"

#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "presentation/Required.h"

namespace game {

namespace {
constexpr platform::Color kCorrectColor{46, 204, 113, 255};
constexpr platform::Color kWrongColor{231, 76, 60, 255};
}  // namespace

void ReviewWordView::SetData(const std::string& word, bool isCorrect) {
    Required(instanceWord, "ReviewWordView::instanceWord")->text = word;
    SetMark(isCorrect);
}

void ReviewWordView::SetMark(bool isCorrect) {
    // Kept apart from the widgets, so IsMarkedCorrect does not depend on the translated caption.
    isCorrect_ = isCorrect;
    const UiKey key = isCorrect ? UiKey("Correct") : UiKey("Wrong");
    Required(instanceMark, "ReviewWordView::instanceMark")->text =
        UILocalizationManager::ins ? UILocalizationManager::ins->GetAppropriateText(key)
                                   : key.str();
    Required(instanceMarkPanel, "ReviewWordView::instanceMarkPanel")->color =
        isCorrect ? kCorrectColor : kWrongColor;
}

}  // namespace game
