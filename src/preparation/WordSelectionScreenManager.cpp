#include "preparation/WordSelectionScreenManager.h"

#include <memory>

#include "preparation/CategoryManager.h"
#include "preparation/Extension.h"
#include "preparation/LanguageSelectionScreenManager.h"
#include "preparation/PlayCategoryManager.h"
#include "preparation/UiText.h"

namespace game {

void WordSelectionScreenManager::onShow() { allToggleOn = false; }

void WordSelectionScreenManager::onFirstFrame() {
    selectedCategoryWord = std::make_shared<Category>();
}

void WordSelectionScreenManager::AssignData(const CategoryPtr& cat, int reference) {
    category = cat;
    referenceToCategory = reference;
    if (instanceCategoryName && cat)
        instanceCategoryName->text = preparation::ShownName(cat->categoryName, cat->categoryName);
    AddWordsToScrollList();
}

void WordSelectionScreenManager::AddWordsToScrollList() {
    RemovePreviousAddedWords();
    if (!category || !instanceWordViewHolder || !templateWordWithToggleView) return;
    for (const WordPtr& word : category->listOfWords) {
        platform::Element* row = instanceWordViewHolder->AddChild(templateWordWithToggleView());
        if (auto* view = Extension::GetToggleView(row)) view->SetData(word);
    }
}

void WordSelectionScreenManager::RemovePreviousAddedWords() {
    if (instanceWordViewHolder) instanceWordViewHolder->DestroyChildren();
}

void WordSelectionScreenManager::NextButton() {
    if (!selectedCategoryWord) selectedCategoryWord = std::make_shared<Category>();
    selectedCategoryWord->listOfWords.clear();
    int count = 0;
    if (category) {
        for (const WordPtr& word : category->listOfWords) {
            if (!word || !word->isSelected) continue;
            selectedCategoryWord->listOfWords.push_back(word);
            ++count;
        }
    }
    if (count < MIN_WORDS) return;
    // The coming turn deals from the ticked words only: a copy of the topic (name, instruction,
    // kind) holding just those words.
    if (instanceCategoryManager) {
        auto chosen = std::make_shared<Category>(*category);
        chosen->listOfWords = selectedCategoryWord->listOfWords;
        instanceCategoryManager->SelectedCategories = {chosen};
    }
    if (instanceLanguaeSelectionScreenManager) {
        instanceLanguaeSelectionScreenManager->continueToTurn = true;
        instanceLanguaeSelectionScreenManager->Show();
    }
    Hide();
}

void WordSelectionScreenManager::SetToggle() {
    if (!instanceWordViewHolder) return;
    std::vector<WordWithToggleView*> rows;
    for (const auto& child : instanceWordViewHolder->Children())
        if (auto* view = Extension::GetToggleView(child.get())) rows.push_back(view);
    if (allToggleOn) {
        for (WordWithToggleView* row : rows) {
            row->SetOffToggle();
            allToggleOn = false;
        }
        return;
    }
    for (WordWithToggleView* row : rows) {
        row->SetOnToggle();
        allToggleOn = true;
    }
}

void WordSelectionScreenManager::BackButton() {
    if (instanceCategoryManager) instanceCategoryManager->Show();
    if (instancePlayCategory) instancePlayCategory->Show();
    Hide();
}

}  // namespace game
