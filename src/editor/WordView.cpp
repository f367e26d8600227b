#include "editor/WordView.h"

#include <algorithm>

#include "editor/CategoryEditScreenManager.h"
#include "editor/EditorText.h"
#include "localisation/CaptionSize.h"
#include "localisation/FarsiFormat.h"
#include "localisation/WordConversion.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "preparation/CategoryManager.h"
#include "presentation/Audio.h"
#include "presentation/Required.h"

namespace game {

void WordView::SetData(const WordPtr& w, bool /*isDefault*/) {
    word = w;
    if (!word || !instanceEnglishText) return;
    const std::string language = preferences_.GetActiveLanguage();
    std::string text;
    if (language == "English")
        text = word->name;
    else if (language == "Farsi" || language == "Finglish")
        text = WordConversion::GetTranslation(word->name, language, word->category).name;
    else
        return;
    // A player's word has no translation and comes back in logical order; a label shows text
    // as given, so Persian letters must be put into display order here.
    if (text == word->name) text = FarsiFormat::TypedForDisplay(text);
    instanceEnglishText->text = text;
    ApplyCaptionSize(instanceEnglishText, {58, 64});
    // Every word starts at the row's reading start, away from its delete control, whatever its
    // script: the label's start alignment already mirrors with the interface.
    instanceEnglishText->align = platform::HAlign::LEFT;
}

WordView::~WordView() {
    if (CategoryEditScreenManager::ins && CategoryEditScreenManager::ins->armedRow == this)
        CategoryEditScreenManager::ins->armedRow = nullptr;
}

void WordView::SetArmed(bool armed) {
    if (armed == armed_) return;
    armed_ = armed;
    if (deleteIcon) deleteIcon->SetActive(!armed);
    if (deleteConfirm) deleteConfirm->SetActive(armed);
    if (deleteButton) {
        // Wider while asking, so the caption reads; the word's label keeps clear of it.
        if (armed) restWidth_ = deleteButton->offsetMax.x - deleteButton->offsetMin.x;
        const float width = armed ? armedWidth : restWidth_;
        deleteButton->offsetMin.x = deleteButton->offsetMax.x - width;
        Required(instanceEnglishText, "WordView::instanceEnglishText")->offsetMax.x =
            deleteButton->offsetMin.x - 22;
    }
}

void WordView::DeleteButtonClicked() {
    if (Audio::instance) Audio::instance->PlayEffect(Audio::TAP);
    CategoryEditScreenManager* edit = CategoryEditScreenManager::ins.get();
    if (edit && !armed_) {
        if (edit->armedRow) edit->armedRow->SetArmed(false);
        SetArmed(true);
        edit->armedRow = this;
        edit->armedHold.Start();
        return;
    }
    if (edit && !edit->armedHold.IsOver()) return;
    // The rebuild below destroys this row; keep what is needed.
    const WordPtr doomed = word;
    if (!doomed) return;
    for (const CategoryPtr& chosen : CategoryManager::ins->SelectedCategories) {
        if (!chosen || chosen->categoryName != doomed->category) continue;
        auto& words = chosen->listOfWords;
        const auto it = std::find(words.begin(), words.end(), doomed);
        if (it != words.end()) words.erase(it);
        break;
    }
    CategoryEditScreenManager& screen = *CategoryEditScreenManager::ins;
    if (!screen.DeleteWord(doomed->name)) return;
    // The tiles are rebuilt first, so that the rows are made from the topic as reloaded.
    screen.RefreshCategoryList();
    screen.AddWordsToScrollList(screen.IsDefault());
}

}  // namespace game
