#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/DataManager.h"
#include "content/XMLFileSaver.h"
#include "editor/CategoryEditScreenManager.h"
#include "editor/NewTopicPopUpManager.h"
#include "editor/WordView.h"
#include "localisation/UILocalizationManager.h"
#include "platform/ui/InputField.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "preferences/PreferenceManager.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "presentation/AlertBoxManager.h"
#include "session/ScoreBoardTwo.h"
#include "test_support/TestGame.h"

namespace editor_test {

inline const std::string kUserFile = "XMLSerialization/addedbyuser/useradded.json";

// A user topic; with editable false a user-file entry, or (userWords false) a shipped topic.
inline game::CategoryPtr Topic(const std::string& name, const std::vector<std::string>& words,
                               bool editable = true, const std::string& language = "English",
                               bool userWords = true) {
    auto topic = std::make_shared<game::Category>();
    topic->categoryName = name;
    topic->categoryLanguage = language;
    topic->isEditable = editable;
    for (const std::string& w : words) {
        auto word = std::make_shared<game::Word>();
        word->name = w;
        word->category = name;
        word->categoryLanguage = language;
        word->isEditable = userWords;
        topic->listOfWords.push_back(word);
    }
    return topic;
}

inline std::string TopicFile(const std::vector<game::CategoryPtr>& topics) {
    game::Data data;
    data.allCategoriesWithWords.listOfCategories = topics;
    return game::XMLFileSaver::TopicFileText(data, true);
}

// The real game on headless services, on the topic selection screen of a new two-player game,
// with helpers that press the editor's real buttons. `dataDir` lets a second scene play "after a
// restart"; `shipped` replaces the shipped topics with a small set of our own.
class EditorScene {
  public:
    explicit EditorScene(const std::string& dataDir = "",
                         const std::vector<game::CategoryPtr>& shipped = {})
        : t(dataDir) {
        if (!shipped.empty()) {
            const std::filesystem::path assets = std::filesystem::path(t.temp.path) / "assets";
            std::filesystem::copy(test_support::AssetsDir(), assets,
                                  std::filesystem::copy_options::recursive);
            std::ofstream(assets / "XMLSerialization/gamedefault/AllCategories.json")
                << TopicFile(shipped);
            t.resources = platform::DiskResources(assets.string());
        }
    }

    // Writes the user topic file before the game starts.
    void WriteUserFile(const std::string& text) {
        const auto path = std::filesystem::path(t.folder.Root()) / kUserFile;
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << text;
    }

    // Starts the game and opens the topic selection screen of a new two-player game.
    game::CategoryManager& Start(const std::string& language = "English", int wordsPerTurn = 3) {
        t.preferences.SetString("ACTIVELANGUAGE", language);
        t.preferences.SetInt("NUMBEROFWORDS", wordsPerTurn);
        t.Start();
        auto& board = game::ScoreBoardTwo::GetInstance();
        board.IsGameOneVsOne(true);
        board.InitializeGamePlay(true, game::PreferenceManager::Current());
        S().categorySelection->SetActive(true);
        t.Frame();
        return Topics();
    }

    // Starts the game and walks to the topic selection screen as players do: one versus one,
    // then next on its set-up screen.
    game::CategoryManager& StartFromMenu(const std::string& language = "English",
                                         int wordsPerTurn = 3) {
        t.preferences.SetString("ACTIVELANGUAGE", language);
        t.preferences.SetInt("NUMBEROFWORDS", wordsPerTurn);
        t.Start();
        EXPECT_TRUE(t.Press(S().mainMenu, "OneOnOneButton"));
        EXPECT_TRUE(t.Press(S().gamePlaySettings, "NextButton"));
        t.Frame();
        EXPECT_TRUE(S().categorySelection->IsActiveInHierarchy());
        return Topics();
    }

    game::Scene& S() { return t.S(); }
    game::CategoryManager& Topics() { return *S().categoryManager; }
    game::NewTopicPopUpManager& Dialog() { return *S().newTopicPopUpManager; }
    game::CategoryEditScreenManager& Edit() { return *S().categoryEditScreenManager; }
    platform::InputField* NameField() {
        return S().newTopicDialog->Find<platform::InputField>("Card/NameInput");
    }
    platform::InputField* WordField() {
        return S().categoryEdit->Find<platform::InputField>("Entry/WordInput");
    }
    platform::Button* DoneButton() {
        return S().newTopicDialog->Find<platform::Button>("Card/DoneButton");
    }

    // The tile of a topic, null when there is none.
    game::CategoryView* Tile(const std::string& name) {
        for (game::CategoryView* view : Topics().m_CategoryView_List)
            if (view->category && view->category->categoryName == name) return view;
        return nullptr;
    }
    std::vector<std::string> UserTileNames() {
        std::vector<std::string> names;
        for (game::CategoryView* view : Topics().m_CategoryView_List)
            if (view->category && view->category->isEditable)
                names.push_back(view->category->categoryName);
        return names;
    }

    // The create tile, then the dialog's name, language and done.
    bool OpenNewTopic() {
        auto* create =
            dynamic_cast<platform::Button*>(Topics().instanceCategoryViewHolder->Child(0));
        if (!create || !create->Click()) return false;
        t.Frame();
        return S().newTopicDialog->IsActiveSelf();
    }
    bool PressDone(const std::string& name, const std::string& language = "English") {
        auto* toggle =
            S().newTopicDialog->Find<platform::Toggle>("Card/Languages/" + language + "Toggle");
        if (!toggle) return false;
        toggle->SetIsOn(true);
        NameField()->SetText(name);
        return t.Press(S().newTopicDialog, "Card/DoneButton");
    }
    bool CreateTopic(const std::string& name, const std::string& language = "English") {
        return OpenNewTopic() && PressDone(name, language) && S().categoryEdit->IsActiveSelf();
    }
    // Opens the edit screen as a tile's edit button does (shipped tiles have no such button).
    bool OpenEdit(const std::string& name) {
        game::CategoryView* view = Tile(name);
        if (!view) return false;
        view->EditACategory();
        t.Frame();
        return S().categoryEdit->IsActiveSelf();
    }

    void AddWord(const std::string& typed) {
        WordField()->SetText(typed);
        ASSERT_TRUE(t.PressAfterPause(S().categoryEdit, "Entry/AddButton"));
    }
    // The words of the rows, top to bottom.
    std::vector<std::string> Rows() {
        std::vector<std::string> words;
        for (const auto& row : Edit().instanceWordViewHolder->Children())
            if (auto* view = row->GetBehaviour<game::WordView>(); view && view->word)
                words.push_back(view->word->name);
        return words;
    }
    platform::Element* Row(const std::string& word) {
        for (const auto& row : Edit().instanceWordViewHolder->Children())
            if (auto* view = row->GetBehaviour<game::WordView>();
                view && view->word && view->word->name == word)
                return row.get();
        return nullptr;
    }
    // The row's delete button asks first; a second tap a moment later deletes.
    bool DeleteRow(const std::string& word) {
        platform::Element* row = Row(word);
        return row && t.Press(row, "DeleteButton") && t.PressAfterPause(row, "DeleteButton");
    }
    bool Back() { return t.Press(S().categoryEdit, "BackButton"); }

    // The alert box: shown, with the texts of these keys.
    bool AlertShows(game::UiKey titleKey, game::UiKey messageKey) {
        auto* alert = S().alertBoxManager;
        return S().alertBox->IsActiveSelf() && alert->instanceTitle->text == Text(titleKey) &&
               alert->instanceMessage->text == Text(messageKey);
    }
    void DismissAlert() { t.Press(S().alertBox, "Card/OkButton"); }

    std::string Text(game::UiKey key) {
        return game::UILocalizationManager::ins->GetAppropriateText(key);
    }
    std::string FileText() { return t.folder.ReadText(kUserFile).value_or(""); }
    game::Data SavedFile() { return game::XMLFileSaver::ParseTopicFile(FileText()); }
    // The saved topic of that name and kind, null when there is none.
    game::CategoryPtr Saved(const std::string& name, bool editable = true) {
        for (const auto& c : SavedFile().allCategoriesWithWords.listOfCategories)
            if (c->categoryName == name && c->isEditable == editable) return c;
        return nullptr;
    }

    test_support::TestGame t;
};

inline std::vector<std::string> Names(const game::CategoryPtr& topic) {
    std::vector<std::string> names;
    if (topic)
        for (const auto& w : topic->listOfWords) names.push_back(w->name);
    return names;
}

}  // namespace editor_test
