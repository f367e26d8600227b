#include "session/ReviewWordView.h"

#include "localisation/UILocalizationManager.h"

namespace game {

namespace {
constexpr platform::Color kCorrectColor{46, 204, 113, 255};
constexpr platform::Color kWrongColor{231, 76, 60, 255};
}  // namespace

void ReviewWordView::SetData(const std::string& word, bool isCorrect) {
    if (instanceWord) instanceWord->text = word;
    SetMark(isCorrect);
}

void ReviewWordView::SetMark(bool isCorrect) {
    isCorrect_ = isCorrect;
    const UiKey key = isCorrect ? UiKey("Correct") : UiKey("Wrong");
    if (instanceMark)
        instanceMark->text = UILocalizationManager::ins
                                 ? UILocalizationManager::ins->GetAppropriateText(key)
                                 : key.str();
    if (instanceMarkPanel) instanceMarkPanel->color = isCorrect ? kCorrectColor : kWrongColor;
}

}  // namespace game
