#pragma once
#include <gtest/gtest.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include "content/XMLFileSaver.h"
#include "localisation/UILocalizationManager.h"
#include "platform/ui/Toggle.h"
#include "preferences/PreferenceManager.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "session/ScoreBoardTwo.h"
#include "test_support/TestGame.h"

namespace prep_test {

// A user topic (or, with editable false, the user-file entry of a shipped topic) of n words.
inline game::CategoryPtr Topic(const std::string& name, int words, bool editable = true) {
    auto topic = std::make_shared<game::Category>();
    topic->categoryName = name;
    topic->isEditable = editable;
    for (int i = 0; i < words; ++i) {
        auto word = std::make_shared<game::Word>();
        word->name = name + " word " + std::to_string(i + 1);
        word->category = name;
        word->isEditable = true;
        topic->listOfWords.push_back(word);
    }
    return topic;
}

// The real game on headless services, brought straight to the topic selection screen of a new
// game (the set-up screens have their own tests; the whole-game flows go through them).
class PrepScene {
  public:
    // Writes the user topic file before the game starts.
    void WriteUserTopics(const std::vector<game::CategoryPtr>& topics) {
        game::Data data;
        data.allCategoriesWithWords.listOfCategories = topics;
        const auto path =
            std::filesystem::path(t.temp.path) / "XMLSerialization/addedbyuser/useradded.json";
        std::filesystem::create_directories(path.parent_path());
        std::ofstream(path) << game::XMLFileSaver::TopicFileText(data, true);
    }

    void Start(const std::string& language = "English") {
        t.preferences.SetString("ACTIVELANGUAGE", language);
        t.Start();
    }

    // A new game of `sides` sides, its topic selection screen shown and its tiles built.
    game::CategoryManager& OpenTopics(bool oneVsOne, int sides = 2, int wordsPerTurn = 3) {
        game::PreferenceManager::SetTotalPlayers(sides);
        game::PreferenceManager::SetNumberWords(wordsPerTurn);
        auto& board = game::ScoreBoardTwo::GetInstance();
        board.IsGameOneVsOne(oneVsOne);
        board.InitializeGamePlay(true, game::PreferenceManager::Current());
        S().categorySelection->SetActive(true);
        t.Frame();
        return *S().categoryManager;
    }

    game::Scene& S() { return t.S(); }
    game::CategoryManager& Topics() { return *S().categoryManager; }

    game::CategoryView* Tile(const std::string& name) {
        for (game::CategoryView* view : Topics().m_CategoryView_List)
            if (view->category && view->category->categoryName == name) return view;
        ADD_FAILURE() << "no tile for " << name;
        return nullptr;
    }
    // Taps on a tile: the toggle, or the dimming overlay when it is up (it lies on top).
    bool TapTile(game::CategoryView* view) {
        if (!view) return false;
        auto* overlay = dynamic_cast<platform::Button*>(view->selectionOverlay);
        const bool done = overlay && overlay->IsActiveInHierarchy()
                              ? overlay->Click()
                              : view->selectionToggle->Click();
        t.Frame();
        return done;
    }
    bool Press(platform::Element* panel, const std::string& path) { return t.Press(panel, path); }

    // Interface text of a key, as the screens look it up.
    std::string Text(game::UiKey key) {
        return game::UILocalizationManager::ins->GetAppropriateText(key);
    }

    test_support::TestGame t;
};

inline std::vector<std::string> ChosenNames() {
    std::vector<std::string> names;
    for (const auto& c : game::CategoryManager::ins->SelectedCategories)
        names.push_back(c ? c->categoryName : "<null>");
    return names;
}

}  // namespace prep_test
