#include "preparation/WordSelectionScreenManager.h"

#include <memory>
#include <vector>

#include "localisation/Converter.h"
#include "localisation/FarsiFormat.h"
#include "localisation/UILocalizationManager.h"
#include "preferences/PreferenceManager.h"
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
        if (auto* view = Extension::GetToggleView(row)) {
            view->SetData(word);
            if (view->toggle) view->toggle->onValueChanged.Add([this](bool) { ShowTickCount(); });
        }
    }
    ShowTickCount();
}

int WordSelectionScreenManager::TickedCount() const {
    int count = 0;
    if (category)
        for (const WordPtr& word : category->listOfWords) count += word && word->isSelected;
    return count;
}

namespace {
std::string WithNumbers(UiKey key, const std::vector<int>& numbers) {
    const UILocalizationManager* texts = &*UILocalizationManager::ins;
    std::vector<std::string> shown;
    // Persian digits, as the other counts of the Farsi screens: the Arabic forms of 4 to 6 read
    // as foreign to a Persian player.
    for (int n : numbers)
        shown.push_back(IsFarsi() ? FarsiFormat::ToFarsiDigits(n) : texts->GetAppropriateNumber(n));
    return Converter::GetFormattedString(
        Converter::AppendVariables(texts->GetAppropriateTextWithoutArabicFix(key), shown));
}
}  // namespace

void WordSelectionScreenManager::ShowTickCount() {
    if (!instanceTickCount) return;
    instanceTickCount->text = WithNumbers("Ticked: {} of at least {}", {TickedCount(), MIN_WORDS});
    instanceTickCount->textColor = tickCountColor;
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
    if (count < MIN_WORDS) {
        if (instanceTickCount) {
            instanceTickCount->text = WithNumbers("Tick at least {} words to go on", {MIN_WORDS});
            instanceTickCount->textColor = hintColor;
        }
        return;
    }
    // The coming turn deals the ticked words first, then the topic's others, so that it is as
    // long as any other turn.
    if (instanceCategoryManager) {
        instanceCategoryManager->SelectedCategories = {category};
        if (!instanceCategoryManager->HasEnoughWordsForTurn()) return;
        std::vector<std::string> names;
        for (const WordPtr& word : selectedCategoryWord->listOfWords) names.push_back(word->name);
        instanceCategoryManager->chosenWords = std::move(names);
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
