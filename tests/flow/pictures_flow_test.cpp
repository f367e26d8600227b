#include <gtest/gtest.h>

#include <filesystem>
#include <set>
#include <string>

#include "platform/ui/Image.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "settings/MainScreenManager.h"
#include "test_support/TestGame.h"

namespace {

// Walks the whole subtree depth first, hidden elements included, since nothing here asks whether
// an element is active. The set merges repeats, so a picture shared by several elements is looked
// up once. Empty names are passed over because they would turn into a search for ".png".
void CollectPictures(const platform::Element& e, std::set<std::string>& out) {
    if (auto* image = dynamic_cast<const platform::Image*>(&e); image && !image->picture.empty())
        out.insert(image->picture);
    for (size_t i = 0; i < e.ChildCount(); ++i) CollectPictures(*e.Child(i), out);
}

// Every picture the game can show is a shipped file: the scene's own, each shipped topic's
// tile (the ten newer topics too), the language flags and the drawn names.
TEST(PicturesFlow, EveryPictureTheGameNamesIsShipped) {
    test_support::TestGame t;
    t.Start();
    std::set<std::string> pictures;
    CollectPictures(*t.S().root, pictures);
    // Names in these lists need not be on an element of the tree at this moment, so the walk alone
    // could miss them.
    const game::CategoryManager& topics = *t.S().categoryManager;
    EXPECT_GE(topics.imageCategories.size(), 21u);
    pictures.insert(topics.imageCategories.begin(), topics.imageCategories.end());
    pictures.insert(topics.genericCategoryImage);
    for (const std::string& flag : t.S().mainScreenManager->languageSprites) pictures.insert(flag);
    for (const std::string& name : t.S().mainScreenManager->wordmarkSprites) pictures.insert(name);
    // A lower limit keeps the loop below from passing merely because little or nothing was
    // collected.
    EXPECT_GT(pictures.size(), 30u);
    for (const std::string& picture : pictures)
        EXPECT_TRUE(
            std::filesystem::is_regular_file(test_support::AssetsDir() + "/" + picture + ".png"))
            << picture;
}

// A shipped topic without a picture of its own falls back to the generic one, which on the topic
// screen reads as a player's topic: each shipped tile shows its own, and no two share one.
TEST(PicturesFlow, EveryShippedTileShowsAPictureOfItsOwn) {
    test_support::TestGame t;
    t.Start();
    ASSERT_TRUE(t.Press(t.S().mainMenu, "OneOnOneButton"));
    ASSERT_TRUE(t.Press(t.S().gamePlaySettings, "NextButton"));
    const game::CategoryManager& topics = *t.S().categoryManager;
    const auto& shipped = topics.data.allCategoriesWithWords.listOfCategories;
    ASSERT_GE(shipped.size(), 21u);
    std::set<std::string> own;
    for (size_t i = 0; i < shipped.size(); ++i) {
        const game::CategoryView* tile = topics.m_CategoryView_List.at(i);
        ASSERT_EQ(tile->category, shipped[i]);
        const std::string& picture = tile->instanceUserImage->picture;
        EXPECT_NE(picture, topics.genericCategoryImage) << shipped[i]->categoryName;
        EXPECT_TRUE(own.insert(picture).second)
            << shipped[i]->categoryName << " shares " << picture;
    }
}

// The page arrows are pictures, and a Farsi interface, read from the right, turns them round.
TEST(PicturesFlow, PageArrowsPointAlongTheReadingDirection) {
    struct Case {
        const char* language;
        const char* previous;
        const char* next;
    } cases[] = {
        {"English", "pictures/arrows/prev", "pictures/arrows/next"},
        {"Finglish", "pictures/arrows/prev", "pictures/arrows/next"},
        {"Farsi", "pictures/arrows/next", "pictures/arrows/prev"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        test_support::TestGame t;
        t.preferences.SetString("ACTIVELANGUAGE", c.language);
        t.Start();
        ASSERT_TRUE(t.Press(t.S().mainMenu, "OneOnOneButton"));
        ASSERT_TRUE(t.Press(t.S().gamePlaySettings, "NextButton"));
        ASSERT_TRUE(t.S().categorySelection->IsActiveInHierarchy());
        auto* previous =
            t.S().categorySelection->Find<platform::Image>("Pages/PreviousPage/Face/Icon");
        auto* next = t.S().categorySelection->Find<platform::Image>("Pages/NextPage/Face/Icon");
        ASSERT_TRUE(previous && next);
        EXPECT_EQ(previous->picture, c.previous);
        EXPECT_EQ(next->picture, c.next);
    }
}

}  // namespace
