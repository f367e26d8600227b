#include <gtest/gtest.h>

#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <string>

#include "content/DataManager.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "localisation/WordConversion.h"
#include "preferences/PreferenceManager.h"
#include "preparation/CategoryManager.h"
#include "session/ScoreBoardTwo.h"
#include "test_support/TestGame.h"

using namespace game;
namespace fs = std::filesystem;

// A copy of the shipped resources with the topics, the Farsi interface texts and the Farsi word
// list broken: the game must still reach the main menu, and the other languages keep working.
TEST(BrokenContentFlow, TheGameStillStartsAndTheIntactLanguagesStayUsable) {
    test_support::TempDir assets;
    const fs::path from = fs::path(test_support::AssetsDir()) / "XMLSerialization";
    fs::copy(from, fs::path(assets.path) / "XMLSerialization", fs::copy_options::recursive);
    const fs::path shipped = fs::path(assets.path) / "XMLSerialization/gamedefault";
    std::ofstream(shipped / "AllCategories.json") << "{ \"allCategoriesWithWords\": [ oops";
    std::ofstream(shipped / "Farsi.json") << "not json at all";
    fs::remove(shipped / "categories/wordlist-Farsi.json");

    const char* before = std::getenv("CHARADES_ASSETS");
    const std::string saved = before ? before : "";
    ::setenv("CHARADES_ASSETS", assets.path.c_str(), 1);
    test_support::TestGame t;
    if (before)
        ::setenv("CHARADES_ASSETS", saved.c_str(), 1);
    else
        ::unsetenv("CHARADES_ASSETS");

    t.preferences.SetString("ACTIVELANGUAGE", "Farsi");
    t.Start();
    Scene& s = t.S();
    EXPECT_TRUE(s.mainMenu->IsActiveInHierarchy());
    EXPECT_TRUE(DataManager::ins->loadedData.allCategoriesWithWords.listOfCategories.empty());
    // The other languages are whole.
    EXPECT_EQ(WordConversion::GetTranslation("Lion", "Finglish", "Animals").name, "shir");
    PreferenceManager::SetActiveLanguage("English");
    UILocalizationManager::ins->ConstructDictionary();
    EXPECT_EQ(UILocalizationManager::ins->GetAppropriateText("Round"), "Round");

    // The topic screen opens with only the create tile; the game does not fall over.
    ScoreBoardTwo::GetInstance().IsGameOneVsOne(true);
    ScoreBoardTwo::GetInstance().InitializeGamePlay(true, game::PreferenceManager::Current());
    s.categorySelection->SetActive(true);
    t.Frame();
    EXPECT_EQ(s.categoryManager->instanceCategoryViewHolder->ChildCount(), 1u);
}
