#pragma once
#include "content/Category.h"
#include "platform/host/Screen.h"
#include "platform/ui/Label.h"
#include "preferences/Preferences.h"
#include "preparation/ElementTemplate.h"

namespace game {

class CategoryManager;
class LanguageSelectionScreenManager;
class PlayCategoryManager;

// Team games: lists every word of the topic picked on the single-topic screen with a tick box;
// next, with three or more ticked, makes the ticked words the topic of the coming turn and goes
// on to the teams' language screen.
class WordSelectionScreenManager : public platform::Screen {
  public:
    explicit WordSelectionScreenManager(Preferences preferences) : preferences_(preferences) {}

    LanguageSelectionScreenManager* instanceLanguaeSelectionScreenManager = nullptr;
    CategoryPtr category;
    int referenceToCategory = -1;
    ElementTemplate templateWordWithToggleView;
    platform::Element* instanceWordViewHolder = nullptr;
    CategoryPtr selectedCategoryWord;
    bool allToggleOn = false;
    // The fewest ticked words that make a turn.
    static constexpr int MIN_WORDS = 3;

    platform::Label* instanceCategoryName = nullptr;
    // How many words are ticked and how many are needed; after a refused next, why.
    platform::Label* instanceTickCount = nullptr;
    platform::Color tickCountColor{255, 255, 255, 255};
    platform::Color hintColor{255, 107, 107, 255};
    // Where the chosen words go, and the way back.
    CategoryManager* instanceCategoryManager = nullptr;
    PlayCategoryManager* instancePlayCategory = nullptr;

    void onShow() override;
    void onFirstFrame() override;

    void AssignData(const CategoryPtr& cat, int reference);
    void AddWordsToScrollList();
    void RemovePreviousAddedWords();
    CategoryPtr GetSelectedCategoryWord() const { return selectedCategoryWord; }
    int TickedCount() const;
    void ShowTickCount();

    // Handlers.
    void NextButton();
    void SetToggle();
    // Back to the single-topic screen, over the topic selection screen.
    void BackButton();

  private:
    Preferences preferences_;
};

}  // namespace game
