#pragma once
#include <string>

#include "content/Category.h"
#include "editor/EditorText.h"
#include "platform/Current.h"
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Preferences.h"
#include "preparation/ElementTemplate.h"
#include "presentation/TapHold.h"

namespace game {

class AlertBoxManager;
class WordView;

// Lists the words of one topic and lets the player add and delete words; every change is saved
// to the user topic file at once. A user topic shows all its words; a shipped topic shows only
// the player's own, and new words go to the topic's entry in the user file.
class CategoryEditScreenManager : public platform::Screen,
                                  public platform::CurrentInstance<CategoryEditScreenManager> {
  public:
    CategoryEditScreenManager(Preferences preferences, const platform::FrameClock& clock)
        : armedHold(clock), addHold_(clock), preferences_(preferences) {}

    // The topic being edited: a user topic; or a shipped topic as loaded for the tiles, replaced
    // by its user-file entry at the first word added in a visit.
    CategoryPtr category;
    ElementTemplate templateWordView;
    platform::Element* instanceWordViewHolder = nullptr;
    // Vertical position 0 is the bottom end.
    platform::ScrollList* m_ScrollRect = nullptr;
    platform::Label* instanceCategoryName = nullptr;
    platform::InputField* instanceEnglishInputField = nullptr;
    AlertBoxManager* instanceAlertBoxManager = nullptr;

    void onShow() override;
    void onHide() override;
    void onFrame() override;

    // isDefault: true for a shipped topic, false for a user topic.
    void AssignData(const CategoryPtr& cat, bool isDefault);
    void AddWordsToScrollList(bool isDefault);
    void AddSingleWordToScrollList(const WordPtr& word);
    void RemovePreviousAddedWords();
    // The add button and Enter: adds what the field holds, however soon after the last word.
    void CreateWord();
    // Removes the first word of that name and saves. False when the save failed: the screen has
    // then been reloaded from the file, which still holds the word, and the player was told.
    bool DeleteWord(const std::string& wordName);
    // Rebuilds the topic tiles from both topic files, and keeps this screen on the stored topic.
    void RefreshCategoryList();
    // The back control: the tiles are rebuilt so that this visit's changes can be played.
    void CloseButton();

    bool IsDefault() const { return isDefault_; }

    // Deleting takes two taps on a row's delete button: the first asks (the button says
    // "Delete"), the second, after a moment, deletes. A double tap only asks.
    WordView* armedRow = nullptr;
    TapHold armedHold;

  private:
    // Every rebuild of the tiles replaces every topic object; find the held topic again.
    void Reattach();
    CategoryPtr UserFileEntry() const;
    bool IsUsersWord(const WordPtr& word) const;
    void SetCategoryName();
    void AddRow(const WordPtr& word, bool isDefault);

    bool isDefault_ = false;
    // The second tap of a double tap on add finds the field just emptied: no alert for that.
    TapHold addHold_;
    editor::FocusAfterAlert refocus_;
    // For a shipped topic: whether `category` is its user-file entry rather than the topic.
    bool holdsEntry_ = false;
    Preferences preferences_;
};

}  // namespace game
