/*
 * Turns a topic into a tick list and passes the ticked words on to the coming turn. AssignData has
 * to run before the screen is shown, since it builds the rows; from then on the ticks live in the
 * words' isSelected, which both the running count and next read. Next gathers the ticked words,
 * checks their number and the topic's supply, and only then stores the names with the topic
 * selection screen and opens the language screen.
 */
#include "preparation/WordSelectionScreenManager.h"

#include <memory>
#include <vector>

#include "localisation/Converter.h"
#include "localisation/FarsiFormat.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "platform/ui/Toggle.h"
#include "preparation/CategoryManager.h"
#include "preparation/Extension.h"
#include "preparation/LanguageSelectionScreenManager.h"
#include "preparation/PlayCategoryManager.h"
#include "preparation/UiText.h"
#include "presentation/Required.h"

namespace game {

// Showing the screen again does not rebuild the rows, so earlier ticks remain; the first SetToggle
// press then ticks every row.
void WordSelectionScreenManager::onShow() { allToggleOn = false; }

void WordSelectionScreenManager::onFirstFrame() {
    selectedCategoryWord = std::make_shared<Category>();
}

void WordSelectionScreenManager::AssignData(const CategoryPtr& cat, int reference) {
    category = cat;
    referenceToCategory = reference;
    if (instanceCategoryName && cat)
        instanceCategoryName->text = preparation::ShownName(cat->categoryName, cat->categoryName,
                                                            preferences_.GetActiveLanguage());
    AddWordsToScrollList();
}

void WordSelectionScreenManager::AddWordsToScrollList() {
    // Clearing comes before the checks, so a missing topic does not leave the previous topic's
    // rows in view.
    RemovePreviousAddedWords();
    if (!category || !instanceWordViewHolder || !templateWordWithToggleView) return;
    for (const WordPtr& word : category->listOfWords) {
        platform::Element* row = instanceWordViewHolder->AddChild(templateWordWithToggleView());
        if (auto* view = Extension::GetToggleView(row)) {
            view->SetData(word);
            // Added after SetData, so resetting the new row does not redraw the count for each
            // word. The count reads isSelected, not the toggle, so the row's OnValueChange has to
            // have run before this listener.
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
std::string WithNumbers(bool farsi, UiKey key, const std::vector<int>& numbers) {
    const UILocalizationManager* texts = &*UILocalizationManager::ins;
    std::vector<std::string> shown;
    // Persian digits, as the other counts of the Farsi screens: the Arabic forms of 4 to 6 read
    // as foreign to a Persian player.
    for (int n : numbers)
        shown.push_back(farsi ? FarsiFormat::ToFarsiDigits(n) : texts->GetAppropriateNumber(n));
    return Converter::GetFormattedString(
        Converter::AppendVariables(texts->GetAppropriateTextWithoutArabicFix(key), shown));
}
}  // namespace

void WordSelectionScreenManager::ShowTickCount() {
    Required(instanceTickCount, "WordSelectionScreenManager::instanceTickCount");
    // The numbers follow the order of the placeholders: with two words ticked they are {2, 3}.
    instanceTickCount->text = WithNumbers(preferences_.IsFarsi(), "Ticked: {} of at least {}",
                                          {TickedCount(), MIN_WORDS});
    // Also takes the hint colour away again at the first tick change after a refused next.
    instanceTickCount->textColor = tickCountColor;
}

void WordSelectionScreenManager::RemovePreviousAddedWords() {
    Required(instanceWordViewHolder, "WordSelectionScreenManager::instanceWordViewHolder")
        ->DestroyChildren();
}

void WordSelectionScreenManager::NextButton() {
    // Covers a press that comes before onFirstFrame has made the object.
    if (!selectedCategoryWord) selectedCategoryWord = std::make_shared<Category>();
    // The same object is refilled on each press, so a pointer obtained from
    // GetSelectedCategoryWord sees the new words.
    selectedCategoryWord->listOfWords.clear();
    int count = 0;
    if (category) {
        for (const WordPtr& word : category->listOfWords) {
            if (!word || !word->isSelected) continue;
            selectedCategoryWord->listOfWords.push_back(word);
            ++count;
        }
    }
    // Two ticked words stop here with the hint, three go on. Passing also proves category is set,
    // because without a topic the count stays 0.
    if (count < MIN_WORDS) {
        auto& tickCount =
            *Required(instanceTickCount, "WordSelectionScreenManager::instanceTickCount");
        tickCount.text =
            WithNumbers(preferences_.IsFarsi(), "Tick at least {} words to go on", {MIN_WORDS});
        tickCount.textColor = hintColor;
        return;
    }
    // The coming turn deals the ticked words first, then the topic's others, so that it is as
    // long as any other turn.
    auto& topics =
        *Required(instanceCategoryManager, "WordSelectionScreenManager::instanceCategoryManager");
    // Replaces the whole selection, whereas the single-topic screen's play route adds to it. It
    // has to be set before the word check below.
    topics.SelectedCategories = {category};
    if (!topics.HasEnoughWordsForTurn()) return;
    std::vector<std::string> names;
    for (const WordPtr& word : selectedCategoryWord->listOfWords) names.push_back(word->name);
    // Stored only once the check has passed, so a refused next leaves the earlier chosenWords
    // untouched.
    topics.chosenWords = std::move(names);
    auto& languages =
        *Required(instanceLanguaeSelectionScreenManager,
                  "WordSelectionScreenManager::instanceLanguaeSelectionScreenManager");
    // Set before Show, so the flag is in place when the language screen's onShow runs.
    languages.continueToTurn = true;
    languages.Show();
    Hide();
}

void WordSelectionScreenManager::SetToggle() {
    Required(instanceWordViewHolder, "WordSelectionScreenManager::instanceWordViewHolder");
    std::vector<WordWithToggleView*> rows;
    for (const auto& child : instanceWordViewHolder->Children())
        if (auto* view = Extension::GetToggleView(child.get())) rows.push_back(view);
    // The flag remembers the last press, not the actual ticks: after ticking all and unticking one
    // by hand, the next press clears the rest. With no rows it does not change.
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
    Required(instanceCategoryManager, "WordSelectionScreenManager::instanceCategoryManager")
        ->Show();
    Required(instancePlayCategory, "WordSelectionScreenManager::instancePlayCategory")->Show();
    Hide();
}

}  // namespace game
