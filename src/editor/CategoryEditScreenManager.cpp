/*
 * Lets the player add and delete words in one topic, shown as a list of rows. AssignData picks the
 * topic and builds the rows; CreateWord and DeleteWord change the loaded data in memory, then save
 * it, and bring memory and rows back in line with the file when the save fails. The player's words
 * for a shipped topic are kept in a separate user-file entry with the same name, so `category` may
 * point at either the shipped topic or that entry, and holdsEntry_ records which. A reload can
 * replace the topic objects, so RefreshCategoryList looks the topic up again by name afterwards.
 */
#include "editor/CategoryEditScreenManager.h"

#include <algorithm>
#include <memory>

#include "content/DataManager.h"
#include "editor/EditorText.h"
#include "editor/WordView.h"
#include "localisation/CaptionSize.h"
#include "localisation/FarsiFormat.h"
#include "localisation/UiKey.h"
#include "localisation/WordConversion.h"
#include "platform/device/Log.h"
#include "platform/ui/Button.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/ScrollList.h"
#include "preparation/CategoryManager.h"
#include "presentation/Required.h"

namespace game {

using editor::ShowAlert;

namespace {

// Points into the live loaded list, not a copy; null while there is no DataManager.
std::vector<CategoryPtr>* UserTopics() {
    return DataManager::ins
               ? &DataManager::ins->loadedUserAddedData.allCategoriesWithWords.listOfCategories
               : nullptr;
}

// Compares pointers, not names: two words spelled alike count as different.
bool Holds(const std::vector<WordPtr>& words, const WordPtr& word) {
    return std::find(words.begin(), words.end(), word) != words.end();
}

// Removes the first match by pointer and does nothing when the word is absent.
void Erase(std::vector<WordPtr>& words, const WordPtr& word) {
    const auto it = std::find(words.begin(), words.end(), word);
    if (it != words.end()) words.erase(it);
}

}  // namespace

void CategoryEditScreenManager::onShow() {
    if (m_ScrollRect) m_ScrollRect->SetVerticalNormalizedPosition(0);
    auto& field = *Required(instanceEnglishInputField,
                            "CategoryEditScreenManager::instanceEnglishInputField");
    field.SetText("");
    field.placeholder = editor::UiText("Type a word");
    field.fontSize = CaptionSize{56, 64}.Current();
}

void CategoryEditScreenManager::onHide() {
    CategoryManager& topics = *CategoryManager::ins;
    if (topics.instancePlayButton) topics.instancePlayButton->interactable = false;
    if (topics.lastClickedCategory) topics.RemovePlayCategory(topics.lastClickedCategory);
    Required(instanceEnglishInputField, "CategoryEditScreenManager::instanceEnglishInputField")
        ->Unfocus();
    RemovePreviousAddedWords();
}

void CategoryEditScreenManager::onFrame() {
    refocus_.Frame(instanceEnglishInputField, instanceAlertBoxManager);
}

void CategoryEditScreenManager::AssignData(const CategoryPtr& cat, bool isDefault) {
    category = cat;
    isDefault_ = isDefault;
    const std::vector<CategoryPtr>* user = UserTopics();
    // True only when the object shown is itself in the user list, found by pointer. A player's own
    // topic gives false here, as Reattach recognises it by isEditable instead.
    holdsEntry_ =
        isDefault && cat && user && std::find(user->begin(), user->end(), cat) != user->end();
    AddWordsToScrollList(isDefault);
}

void CategoryEditScreenManager::SetCategoryName() {
    Required(instanceCategoryName, "CategoryEditScreenManager::instanceCategoryName");
    ApplyCaptionSize(instanceCategoryName, {72, 84});
    if (!category) {
        instanceCategoryName->text.clear();
        return;
    }
    // A name the player typed is only formatted for display; a shipped name is looked up in the
    // active language.
    instanceCategoryName->text =
        category->isEditable
            ? FarsiFormat::TypedForDisplay(category->categoryName)
            : WordConversion::GetTranslation(
                  category->categoryName, preferences_.GetActiveLanguage(), category->categoryName)
                  .name;
}

// Matches on name and on not being editable, so a topic the player made under the same name is
// never mistaken for the entry. Null when the shipped topic has no entry.
CategoryPtr CategoryEditScreenManager::UserFileEntry() const {
    const std::vector<CategoryPtr>* user = UserTopics();
    if (!category || !user) return nullptr;
    for (const CategoryPtr& c : *user)
        if (c && !c->isEditable && c->categoryName == category->categoryName) return c;
    return nullptr;
}

bool CategoryEditScreenManager::IsUsersWord(const WordPtr& word) const {
    if (!word) return false;
    if (word->isEditable) return true;
    // Dealing a shipped topic marks its words not editable, the player's shared ones included;
    // the user-file entry still says whose they are.
    const CategoryPtr entry = UserFileEntry();
    return entry && Holds(entry->listOfWords, word);
}

void CategoryEditScreenManager::AddWordsToScrollList(bool isDefault) {
    RemovePreviousAddedWords();
    // Runs before the null check so that a missing topic also clears the old title.
    SetCategoryName();
    if (!category) return;
    // A copy of the list, so the loop stays valid even if the topic's words change while rows are
    // made.
    const std::vector<WordPtr> words = category->listOfWords;
    for (const WordPtr& word : words) {
        // For a shipped topic only the player's own words get a row; otherwise every word that is
        // not null does.
        if (!word || (isDefault && !IsUsersWord(word))) continue;
        AddRow(word, isDefault);
    }
}

void CategoryEditScreenManager::AddSingleWordToScrollList(const WordPtr& word) {
    AddRow(word, false);
}

void CategoryEditScreenManager::AddRow(const WordPtr& word, bool isDefault) {
    if (!templateWordView || !instanceWordViewHolder || !word) return;
    platform::Element* row = instanceWordViewHolder->AddChild(templateWordView());
    if (auto* view = row->GetBehaviour<WordView>()) view->SetData(word, isDefault);
}

void CategoryEditScreenManager::RemovePreviousAddedWords() {
    // Cleared together with the rows so that it cannot go on referring to a destroyed one.
    armedRow = nullptr;
    Required(instanceWordViewHolder, "CategoryEditScreenManager::instanceWordViewHolder")
        ->DestroyChildren();
}

void CategoryEditScreenManager::CreateWord() {
    if (!instanceEnglishInputField || !category) return;
    DataManager& data = *DataManager::ins;
    // The player goes on typing the next word.
    instanceEnglishInputField->Focus();
    const std::string text = editor::TrimWhiteSpace(instanceEnglishInputField->Text());
    instanceEnglishInputField->SetText(text);
    if (text.empty()) {
        // A successful add empties the field and starts this hold, so a repeated press straight
        // afterwards ends quietly instead of raising the empty-field alert.
        if (!addHold_.IsOver()) return;
        ShowAlert(instanceAlertBoxManager, "Empty Field", "Field can not be empty!");
        return;
    }
    if (editor::IsTooLong(text)) {
        editor::ShowWordTooLong(instanceAlertBoxManager);
        return;
    }
    if (!category->IsValidEntry(text)) {
        ShowAlert(instanceAlertBoxManager, "Word Already Exists",
                  "Please choose a different word name!");
        return;
    }

    auto word = std::make_shared<Word>();
    word->name = text;
    word->category = category->categoryName;
    word->categoryLanguage = category->categoryLanguage;
    word->isEditable = true;
    word->isSelected = false;

    // Kept for the rollback below, since AddDefaultCategory may return another object and may add
    // an entry to the user list.
    const CategoryPtr held = category;
    const bool heldEntry = holdsEntry_;
    auto& userTopics = data.loadedUserAddedData.allCategoriesWithWords.listOfCategories;
    const size_t topicsBefore = userTopics.size();
    category = data.AddDefaultCategory(category);
    if (category != held) holdsEntry_ = true;
    // Tells a new entry from an existing one: going from 3 topics to 4 means it was created here
    // and a failed save must remove it; staying at 3 means it was there before and must survive.
    const bool entryCreated = userTopics.size() > topicsBefore;

    // Must precede the save, which takes no argument and works from the loaded data.
    category->listOfWords.push_back(word);
    AddSingleWordToScrollList(word);
    instanceEnglishInputField->SetText("");
    if (!data.SaveUserAddedFile()) {
        // The file is as it was: take the word (and a new entry) back out, and hand the text
        // back so that the player can try again.
        Erase(category->listOfWords, word);
        if (entryCreated)
            userTopics.erase(std::remove(userTopics.begin(), userTopics.end(), category),
                             userTopics.end());
        // Only after the erasures above, which need `category` to still be the topic that received
        // the word.
        category = held;
        holdsEntry_ = heldEntry;
        AddWordsToScrollList(isDefault_);
        instanceEnglishInputField->SetText(text);
        editor::ShowSaveFailed(instanceAlertBoxManager);
        return;
    }
    if (m_ScrollRect) m_ScrollRect->SetVerticalNormalizedPosition(0);
    addHold_.Start();
}

// True when the save succeeded, even if no word had that name. On failure the topic is reloaded,
// so `category` may then be a different object.
bool CategoryEditScreenManager::DeleteWord(const std::string& wordName) {
    if (!category) return false;
    if (isDefault_) {
        // The player's words of a shipped topic live in its user-file entry; removing by name
        // from the shipped topic itself could take a shipped word of the same name instead.
        if (const CategoryPtr entry = UserFileEntry()) {
            const auto it =
                std::find_if(entry->listOfWords.begin(), entry->listOfWords.end(),
                             [&](const WordPtr& w) { return w && w->name == wordName; });
            if (it != entry->listOfWords.end()) {
                // Holds the word itself, because erasing invalidates `it` and the pointer is still
                // needed for the second list.
                const WordPtr word = *it;
                entry->listOfWords.erase(it);
                // The shipped topic can share the same word object; removing it by pointer leaves
                // a shipped word of the same name in place.
                if (category != entry) Erase(category->listOfWords, word);
            }
        }
    } else {
        category->RemoveWord(wordName);
    }
    if (DataManager::ins->SaveUserAddedFile()) return true;
    // The file still holds the word: read it back so that the screen shows what is stored.
    RefreshCategoryList();
    AddWordsToScrollList(isDefault_);
    editor::ShowSaveFailed(instanceAlertBoxManager);
    return false;
}

void CategoryEditScreenManager::RefreshCategoryList() {
    // Reattach must follow the reload, or later edits could go to an old object that is no longer
    // in the loaded lists and so would not be saved.
    CategoryManager::ins->RefreshUserAddedData();
    Reattach();
}

void CategoryEditScreenManager::CloseButton() {
    Hide();
    RefreshCategoryList();
    // A new topic's tile is the last one, pages away from the dialog it was made in: show it, or
    // the player thinks it was lost. A player's topic opened by its pencil is on this page anyway.
    if (category && category->isEditable && CategoryManager::ins)
        CategoryManager::ins->ShowPageOfUserTopic(category->categoryName);
}

void CategoryEditScreenManager::Reattach() {
    if (!category) return;
    // A reference into the current topic, so `category` may be reassigned only once the searches
    // are finished.
    const std::string& name = category->categoryName;
    const auto find = [&name](const std::vector<CategoryPtr>& topics, bool editable) {
        for (const CategoryPtr& c : topics)
            if (c && c->isEditable == editable && c->categoryName == name) return c;
        return CategoryPtr{};
    };
    // A player's topic is sought among the editable user topics, a held entry among the
    // non-editable user ones, and a shipped topic in the shipped data. Mixing these up would
    // switch the screen to a different topic of the same name.
    CategoryPtr fresh;
    if (category->isEditable)
        fresh = find(DataManager::ins->loadedUserAddedData.allCategoriesWithWords.listOfCategories,
                     true);
    else if (holdsEntry_)
        fresh = find(DataManager::ins->loadedUserAddedData.allCategoriesWithWords.listOfCategories,
                     false);
    else
        fresh = find(DataManager::ins->loadedData.allCategoriesWithWords.listOfCategories, false);
    // When nothing matches, the old object stays in use and the miss is only logged.
    if (fresh)
        category = fresh;
    else
        platform::Log("edited topic '" + name + "' is not in the reloaded topics");
}

}  // namespace game
