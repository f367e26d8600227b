#include "preparation/CategoryManager.h"

#include <algorithm>

#include "content/DataManager.h"
#include "localisation/CaptionSize.h"
#include "localisation/UiKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageScrollList.h"
#include "preparation/CategoryView.h"
#include "preparation/PlayCategoryManager.h"
#include "preparation/UiText.h"
#include "presentation/AlertBoxManager.h"
#include "presentation/QuitPopUpManager.h"
#include "session/SavedGame.h"
#include "session/ScoreBoardTwo.h"

namespace game {

using preparation::UiText;

void CategoryManager::onCreate() { lastClickedCategory = nullptr; }

void CategoryManager::onShow() {
    if (m_QuitPopUpPanel) m_QuitPopUpManager = m_QuitPopUpPanel->GetBehaviour<QuitPopUpManager>();
    if (m_QuitPopUpManager) {
        // The three handles are kept so that onHide can remove exactly these handlers; otherwise
        // each show would add another set and one tap would run them several times.
        yes_ =
            m_QuitPopUpManager->onYesButtonClicked.Add([this] { OnQuitPopUpYesButtonClicked(); });
        no_ = m_QuitPopUpManager->onNoButtonClicked.Add([this] { OnQuitPopUpNoButtonClicked(); });
        close_ = m_QuitPopUpManager->onCloseButtonClicked.Add(
            [this] { OnQuitPopUpCloseButtonClicked(); });
    }
    ApplyCaptionSize(instanceDisclaimer, {69, 75});
    // The choice is emptied below, so play stays disabled until
    // EnablePlayButtonOnCategorySelection finds a selected tile.
    if (instancePlayButton) instancePlayButton->interactable = false;
    DisplayDisclaimer();
    // The tiles refresh their names on every show; the create tile follows a language change too.
    ShowCreateTileCaption();
    SelectedCategories.clear();
    chosenWords.clear();
}

void CategoryManager::onFirstFrame() {
    BuildTiles();
    SelectedCategories.clear();
}

void CategoryManager::onHide() {
    // Without a manager nothing was subscribed, so there are no handles to remove.
    if (!m_QuitPopUpManager) return;
    m_QuitPopUpManager->onYesButtonClicked.Remove(yes_);
    m_QuitPopUpManager->onNoButtonClicked.Remove(no_);
    m_QuitPopUpManager->onCloseButtonClicked.Remove(close_);
}

// --- tiles ---

void CategoryManager::BuildTiles() {
    // The order matters. The create tile goes in first so that it leads the list, and the shipped
    // topics must be loaded before the user's, which are merged into them and numbered after them.
    AddCreateNewButton();
    LoadDefaultData();
    LoadUserAddedData();
    // A rebuilt list starts on its first page.
    if (scrollSnap) scrollSnap->GoToPage(0);
}

CategoryView* CategoryManager::AddTile(const ElementTemplate& make) {
    if (!make || !instanceCategoryViewHolder) return nullptr;
    std::unique_ptr<platform::Element> owned = make();
    if (scrollSnap)
        owned->SetCentered({0.5f, 0.5f}, {scrollSnap->itemSize.x, scrollSnap->itemSize.y});
    owned->localScale = {1, 1, 1};
    // The holder takes ownership of the tile here; the returned view is a plain pointer that lasts
    // only as long as the tile does.
    platform::Element* tile = instanceCategoryViewHolder->AddChild(std::move(owned));
    return tile->GetBehaviour<CategoryView>();
}

void CategoryManager::AddCreateNewButton() {
    if (!templateCreateNew || !instanceCategoryViewHolder) return;
    std::unique_ptr<platform::Element> owned = templateCreateNew();
    if (scrollSnap)
        owned->SetCentered({0.5f, 0.5f}, {scrollSnap->itemSize.x, scrollSnap->itemSize.y});
    owned->localScale = {1, 1, 1};
    auto* tile = instanceCategoryViewHolder->AddChild(std::move(owned));
    if (auto* image = tile->FindChild("Picture")) image->SetActive(true);
    if (auto* button = dynamic_cast<platform::Button*>(tile)) button->interactable = true;
    // Set here as well as in onShow, because a show that comes before the tile exists finds
    // nothing to caption.
    ShowCreateTileCaption();
    tile->SetActive(true);
}

void CategoryManager::ShowCreateTileCaption() {
    platform::Element* tile = instanceCategoryViewHolder
                                  ? instanceCategoryViewHolder->FindChild("CreateNewTopic")
                                  : nullptr;
    if (!tile) return;
    if (auto* label = tile->Find<platform::Label>("Text")) {
        std::string text = UiText("Create Your Own Topic");
        if (preferences_.IsFarsi()) text = preparation::AddNewline(text, 10);
        label->text = text;
    }
}

void CategoryManager::LoadDefaultData() {
    data = DataManager::ins->LoadDefaultFile();
    // The list of views restarts here, and LoadUserAddedData then appends to it.
    m_CategoryView_List.clear();
    const auto& topics = data.allCategoriesWithWords.listOfCategories;
    for (size_t i = 0; i < topics.size(); ++i) {
        CategoryView* view = AddTile(templateCategoryView);
        if (!view) continue;
        m_CategoryView_List.push_back(view);
        // Pictures go with shipped topics by position: with 20 pictures, the topic at index 20 is
        // the first to get the generic one.
        const std::string& picture =
            i < imageCategories.size() ? imageCategories[i] : genericCategoryImage;
        view->AssignData(topics[i], static_cast<int>(i), CATEGORYTYPE::NONEDITABLE, picture);
    }
}

void CategoryManager::LoadUserAddedData() {
    userAdded = DataManager::ins->LoadUserAddedFile();
    // The flag is cleared only when there is an alert box to tell the player, so without one the
    // message waits for a later load.
    if (DataManager::ins->userFileKeptAside && instanceAlertBoxManager) {
        // Told once, on the screen where the topics went missing.
        DataManager::ins->userFileKeptAside = false;
        instanceAlertBoxManager->ShowAlert(
            UiText("Your Topics Could Not Be Read"),
            UiText("Your topics file was damaged. Everything that could be read is here, and a "
                   "copy of the file was kept."));
    }
    DataManager::MergeUserWords(data, userAdded);
    const int n = static_cast<int>(data.allCategoriesWithWords.listOfCategories.size());
    const auto& entries = userAdded.allCategoriesWithWords.listOfCategories;
    for (size_t j = 0; j < entries.size(); ++j) {
        const CategoryPtr& entry = entries[j];
        if (!entry || !entry->isEditable) continue;  // a shipped topic's entry: merged above
        CategoryView* view = AddTile(templateCategoryViewUserLoaded);
        if (!view) continue;
        m_CategoryView_List.push_back(view);
        // The number is built from the entry's index in the whole user list and not from a count
        // of tiles, because CategoryAt indexes userAdded with it. With 20 shipped topics, the
        // entry at index 3 gets 23 even if entries before it were skipped.
        view->AssignData(entry, n + static_cast<int>(j), CATEGORYTYPE::EDITABLE, std::nullopt);
    }
}

void CategoryManager::RefreshUserAddedData() {
    // The player comes back to the page they were on (or the last one, when it went away).
    const int page = scrollSnap ? scrollSnap->CurrentPage() : 0;
    if (instanceCategoryViewHolder) instanceCategoryViewHolder->DestroyChildren();
    // The views go away with their tiles, so the plain pointers to them must be dropped too.
    m_CategoryView_List.clear();
    BuildTiles();
    // BuildTiles has just gone to the first page, so the saved page can be restored only after it.
    if (scrollSnap) scrollSnap->GoToPage(page);
}

void CategoryManager::ShowPageOfUserTopic(const std::string& categoryName) {
    if (!scrollSnap) return;
    for (CategoryView* view : m_CategoryView_List) {
        if (!view || !view->category || !view->element()) continue;
        // Only an editable topic matches, so a shipped one with the same name is passed over.
        if (!view->category->isEditable || view->category->categoryName != categoryName) continue;
        // The place among siblings is used because the holder also contains the create tile, which
        // m_CategoryView_List leaves out; an index into that list would be one short.
        scrollSnap->GoToPage(scrollSnap->PageOfItem(view->element()->SiblingIndex()));
        return;
    }
}

// --- the chosen topics ---

CategoryPtr CategoryManager::CategoryAt(int catNo) const {
    // Rejected before the cast to size_t, which would turn -1 into a huge index.
    if (catNo < 0) return nullptr;
    const auto& shipped = data.allCategoriesWithWords.listOfCategories;
    const auto& user = userAdded.allCategoriesWithWords.listOfCategories;
    const size_t n = shipped.size();
    const size_t at = static_cast<size_t>(catNo);
    if (at < n) return shipped[at];
    // The subtraction cannot wrap, since at is at least n here. With 20 shipped topics, number 23
    // reads user entry 3.
    if (at - n < user.size()) return user[at - n];
    return nullptr;
}

void CategoryManager::AddPlayCategory(int catNo) {
    if (CategoryPtr cat = CategoryAt(catNo)) SelectedCategories.push_back(cat);
}

void CategoryManager::RemovePlayCategory(int catNo) { RemovePlayCategory(CategoryAt(catNo)); }

void CategoryManager::RemovePlayCategory(const CategoryPtr& cat) {
    if (!cat) return;
    // Matches the topic object itself and not its name, and erases only the first match, so one
    // removal undoes one add.
    const auto it = std::find(SelectedCategories.begin(), SelectedCategories.end(), cat);
    if (it != SelectedCategories.end()) SelectedCategories.erase(it);
}

void CategoryManager::OnCategoryViewClicked(CategoryView* categoryView, bool isOn) {
    const std::string name =
        categoryView && categoryView->category ? categoryView->category->categoryName : "";
    // The tiles' handlers run nested inside this walk; walk a copy.
    const std::vector<CategoryView*> tiles = m_CategoryView_List;
    for (CategoryView* tile : tiles) {
        if (!tile || !tile->category || tile->category->categoryName == name) continue;
        tile->UpdateUI(isOn);
    }
    // Cleared only after the walk, so the handlers nested in it have all run by then.
    CategoryView::SetSwitchingSelection(false);
}

void CategoryManager::EnablePlayButtonOnCategorySelection() {
    if (!instancePlayButton) return;
    bool any = false;
    if (instanceCategoryViewHolder) {
        // The answer comes from the tiles themselves and not from SelectedCategories. Hidden tiles
        // and those without a CategoryView do not count.
        for (const auto& child : instanceCategoryViewHolder->Children()) {
            if (!child->IsActiveInHierarchy()) continue;
            const auto* view = child->GetBehaviour<CategoryView>();
            if (view && view->isSelected) {
                any = true;
                break;
            }
        }
    }
    instancePlayButton->interactable = any;
}

void CategoryManager::LoadPlayCategory(int catNo) {
    if (!instancePlayCategory) return;
    // The topic is handed over before Show so that it is in place when the screen opens; a number
    // that matches no topic hands over null.
    instancePlayCategory->SetCategory(CategoryAt(catNo), catNo);
    instancePlayCategory->Show();
}

void CategoryManager::CreateNewTopicScreen() {
    if (instanceNewTopicManager) instanceNewTopicManager->SetActive(true);
}

// --- heading ---

void CategoryManager::DisplayDisclaimer() {
    const ScoreBoardTwo& board = board_;
    const int t = std::max(1, board.numberOfTeams);
    const int current = board.currentActiveSubRound + 1;
    const int next = (current % t) + 1;
    const std::string side = board.IsGameOneVsOne() ? "Player " : "Team ";
    const std::string key =
        side + std::to_string(next) + ": Choose a Topic for " + side + std::to_string(current);
    if (instanceDisclaimer) instanceDisclaimer->text = UiText(UiKey::AtRunTime(key));
}

// --- play and back ---

bool CategoryManager::HasEnoughWordsForTurn() {
    const int needed = preferences_.GetNumberWords();
    int sum = 0;
    for (const CategoryPtr& cat : SelectedCategories) {
        if (sum >= needed) break;
        if (cat) sum += static_cast<int>(cat->listOfWords.size());
    }
    if (sum >= needed) return true;
    const std::string key =
        "Please add at least " + std::to_string(needed) +
        (SelectedCategories.size() == 1 ? " words in the selected topic to play game!"
                                        : " words in the selected topics to play game!");
    // The alert's label wraps the message to its width; wrapping it here as well would break
    // the lines twice.
    const std::string message = UiText(UiKey::AtRunTime(key));
    if (instanceAlertBoxManager)
        instanceAlertBoxManager->ShowAlert(UiText("Not Enough Words"), message);
    return false;
}

void CategoryManager::GoToRoundAnnouncement() {
    ScoreBoardTwo& board = board_;
    const bool firstTurnOfRound =
        board.currentActiveRound >= 0 &&
        board.currentActiveRound < static_cast<int>(board.rounds.size()) &&
        board.rounds[board.currentActiveRound].isThisRoundCompleted == GAMECYCLE::NOTSTARTED;
    if (firstTurnOfRound && background_AudioSource) background_AudioSource->SetMute(true);
    if (instanceRoundManager) instanceRoundManager->SetActive(true);
    Hide();
}

void CategoryManager::PlayCategories() {
    // When words are lacking, the check itself raises the alert, so the screen just stays open.
    if (!HasEnoughWordsForTurn()) return;
    GoToRoundAnnouncement();
}

void CategoryManager::ShowSetUpScreen() {
    platform::Element* setUp =
        board_.IsGameOneVsOne() ? instanceGamePlaySettings : instanceTeamGamePlaySettings;
    if (setUp) setUp->SetActive(true);
}

void CategoryManager::BackButton() {
    ScoreBoardTwo& board = board_;
    if (board.currentActiveRound != 0 || board.currentActiveSubRound != 0) {
        if (m_QuitPopUpPanel) m_QuitPopUpPanel->SetActive(true);
        return;
    }
    ShowSetUpScreen();
    board.gameInProgress = false;
    SavedGame::Forget(dataFolder_);
    Hide();
}

void CategoryManager::OnQuitPopUpYesButtonClicked() {
    ShowSetUpScreen();
    board_.gameInProgress = false;
    SavedGame::Forget(dataFolder_);
    Hide();
}

// Answering no keeps the game and this screen as they are, so the handler has nothing to do; the
// same goes for close.
void CategoryManager::OnQuitPopUpNoButtonClicked() {}

void CategoryManager::OnQuitPopUpCloseButtonClicked() {}

}  // namespace game
