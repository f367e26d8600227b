#pragma once
#include <functional>
#include <string>
#include <vector>

#include "content/Data.h"
#include "platform/Current.h"
#include "platform/audio/AudioPlayer.h"
#include "platform/host/CallbackList.h"
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Preferences.h"
#include "preparation/ElementTemplate.h"
#include "session/ITopicChoice.h"

namespace platform {
class IDataFolder;
}

namespace game {

class ScoreBoardTwo;

class AlertBoxManager;
class CategoryView;
class PlayCategoryManager;
class QuitPopUpManager;

// The topic selection screen, shown before every turn: a heading naming who chooses for whom,
// one tile per topic (the create tile, the shipped topics, the user topics), play and back.
// It owns SelectedCategories, the topics chosen for the coming turn.
class CategoryManager : public platform::Screen,
                        public platform::CurrentInstance<CategoryManager>,
                        public ITopicChoice {
  public:
    CategoryManager(Preferences preferences, ScoreBoardTwo& board,
                    platform::IDataFolder* dataFolder)
        : preferences_(preferences), board_(board), dataFolder_(dataFolder) {}

    platform::Element* instanceCategoryViewHolder = nullptr;
    ElementTemplate templateCategoryView;
    ElementTemplate templateCategoryViewUserLoaded;
    // A button tile whose child 0 is its picture and child 1 its caption; its click is its own.
    ElementTemplate templateCreateNew;
    platform::PageScrollList* scrollSnap = nullptr;
    // The picture of each shipped tile by the topic's index; genericCategoryImage serves topics
    // beyond the end of the list.
    std::vector<std::string> imageCategories;
    std::string genericCategoryImage;

    Data data;
    Data userAdded;
    std::vector<CategoryView*> m_CategoryView_List;
    // References into data and userAdded, in the order they were switched on.
    std::vector<CategoryPtr> SelectedCategories;
    // The words a team ticked for the coming turn, by name: dealt before the topic's others.
    // Empty for a turn of whole topics.
    std::vector<std::string> chosenWords;
    CategoryPtr lastClickedCategory;

    const std::vector<CategoryPtr>& ChosenTopics() const override { return SelectedCategories; }
    const std::vector<std::string>& ChosenWords() const override { return chosenWords; }
    void OpenChoice() override { Show(); }

    platform::Label* instanceDisclaimer = nullptr;
    platform::Button* instancePlayButton = nullptr;
    platform::Element* m_QuitPopUpPanel = nullptr;
    QuitPopUpManager* m_QuitPopUpManager = nullptr;
    AlertBoxManager* instanceAlertBoxManager = nullptr;
    // Panels of the screens this one shows.
    platform::Element* instanceRoundManager = nullptr;
    platform::Element* instanceGamePlaySettings = nullptr;
    platform::Element* instanceTeamGamePlaySettings = nullptr;
    PlayCategoryManager* instancePlayCategory = nullptr;
    platform::Element* instanceNewTopicManager = nullptr;
    platform::Element* categoryEditScreenManager = nullptr;
    // The edit screen's AssignData(topic, isDefault), set by whoever builds the edit screen.
    std::function<void(const CategoryPtr&, bool)> categoryEditAssignData;
    platform::IAudioChannel* background_AudioSource = nullptr;

    void onCreate() override;
    void onShow() override;
    void onFirstFrame() override;
    void onHide() override;

    // The topic a reference number addresses: below the number of shipped topics an index into
    // data, above it an index into every entry of the user file; null when out of range.
    CategoryPtr CategoryAt(int catNo) const;
    void AddPlayCategory(int catNo);
    void RemovePlayCategory(int catNo);
    void RemovePlayCategory(const CategoryPtr& cat);
    void OnCategoryViewClicked(CategoryView* categoryView, bool isOn);
    void EnablePlayButtonOnCategorySelection();
    void LoadPlayCategory(int catNo);
    void CreateNewTopicScreen();
    void RefreshUserAddedData();
    // Turns the tiles to the page that holds the player's topic of this name.
    void ShowPageOfUserTopic(const std::string& categoryName);
    void DisplayDisclaimer();

    // Handlers.
    void PlayCategories();
    void BackButton();
    void OnQuitPopUpYesButtonClicked();
    void OnQuitPopUpNoButtonClicked();
    void OnQuitPopUpCloseButtonClicked();

    // The two halves of play, shared with the screens that start a turn from a single topic:
    // false (with the "Not Enough Words" alert shown) when the chosen topics hold fewer words
    // than a turn deals; and the hand-over to the round announcement.
    bool HasEnoughWordsForTurn();
    void GoToRoundAnnouncement();

  private:
    void BuildTiles();
    void AddCreateNewButton();
    void ShowCreateTileCaption();
    void LoadDefaultData();
    void LoadUserAddedData();
    CategoryView* AddTile(const ElementTemplate& make);
    void ShowSetUpScreen();

    platform::CallbackList<>::Handle yes_ = 0, no_ = 0, close_ = 0;
    Preferences preferences_;
    ScoreBoardTwo& board_;
    // Where the saved game is kept.
    platform::IDataFolder* dataFolder_;
};

}  // namespace game
