/*
 * Checks that what a player saved under old topic and word names still works after a release
 * renames them. The fixture puts shipped topics, a rename table and an older user file in place,
 * then loads them through DataManager, merges them and saves again. The plain tests below it feed
 * RenamedKeys directly: first with damaged and small tables, then with the table the game ships,
 * which is compared with the shipped topics.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ContentTestEnv.h"
#include "content/DataManager.h"
#include "content/RenamedKeys.h"
#include "content/XMLFileSaver.h"

namespace game {
namespace {

using testenv::Env;
using testenv::FixtureResources;

// A release renamed the topic "Treats" to "Snacks" and its word "Jelly" to "Jello".
const char* const kShipped = R"({"allCategoriesWithWords": {"listOfCategories": [
  {"categoryName": "Snacks", "categoryLanguage": "", "description": "Eat it", "isEditable": false,
   "listOfWords": [{"name": "Jello", "category": "Snacks", "categoryLanguage": "",
                    "isSelected": false, "isEditable": false}]}]}})";
// Both maps go from old name to new. The word tables are filed under the topic's new name,
// "Snacks", so a lookup that starts from "Treats" has to resolve the topic before the word.
const char* const kRenamed =
    R"({"topics": {"Treats": "Snacks"}, "words": {"Snacks": {"Jelly": "Jello"}}})";

// Saved by the older release: additions to its "Treats", and a player's own topic that took the
// name after the rename.
const char* const kUserFile = R"({"allCategoriesWithWords": {"listOfCategories": [
  {"categoryName": "Treats", "categoryLanguage": "", "description": "", "isEditable": false,
   "listOfWords": [
     {"name": "Baklava", "category": "Treats", "categoryLanguage": "", "isSelected": false,
      "isEditable": true},
     {"name": "Jello", "category": "Treats", "categoryLanguage": "", "isSelected": false,
      "isEditable": true}]},
  {"categoryName": "Treats", "categoryLanguage": "", "description": "", "isEditable": true,
   "listOfWords": [{"name": "Jelly", "category": "Treats", "categoryLanguage": "",
                    "isSelected": false, "isEditable": true}]}]}})";

// Members are destroyed in reverse order, so the manager goes first, then the environment, then
// the fixture whose folder the environment was given.
class RenamedKeysTest : public testing::Test {
  protected:
    RenamedKeysTest() {
        fixture.Add("XMLSerialization/gamedefault/AllCategories.json", kShipped);
        fixture.Add("XMLSerialization/gamedefault/RenamedKeys.json", kRenamed);
        env = std::make_unique<Env>(fixture.root.string());
        // The user file has to be on disk before onCreate and the loads in the test, as they are
        // meant to meet a file left by an older release.
        testenv::WriteFile(env->Data(XMLFileSaver::UserFilePath("useradded")), kUserFile);
        manager.onCreate();
    }

    FixtureResources fixture;
    std::unique_ptr<Env> env;
    DataManager manager;
};

// The two "Treats" entries differ in isEditable: the one with false holds additions to a shipped
// topic and follows the rename, the one with true belongs to the player and stays.
TEST_F(RenamedKeysTest, PlayersAdditionsFollowARenamedTopicAndAreDealtOnce) {
    const Data shipped = manager.LoadDefaultFile();
    const Data user = manager.LoadUserAddedFile();
    const auto& entries = user.allCategoriesWithWords.listOfCategories;
    ASSERT_EQ(entries.size(), 2u);
    EXPECT_EQ(entries[0]->categoryName, "Snacks");
    EXPECT_EQ(entries[0]->listOfWords[0]->category, "Snacks");
    // The player's own topic is theirs, whatever its name.
    EXPECT_EQ(entries[1]->categoryName, "Treats");
    EXPECT_EQ(entries[1]->listOfWords[0]->name, "Jelly");

    // The merge changes the shipped topic through its shared pointer, although both records are
    // const here. Shipped "Jello" plus the user's "Baklava" and "Jello" must give two words, not
    // three, with the shipped one first.
    DataManager::MergeUserWords(shipped, user);
    const auto& words = shipped.allCategoriesWithWords.listOfCategories[0]->listOfWords;
    ASSERT_EQ(words.size(), 2u) << "a player's word the release now ships is dealt once";
    EXPECT_EQ(words[0]->name, "Jello");
    EXPECT_EQ(words[1]->name, "Baklava");

    // The next save stores the new name, so the table is no longer needed for this file.
    ASSERT_TRUE(manager.SaveUserAddedFile());
    // Read straight from disk, past the manager, so the new name is proved to be in the file and
    // not just in memory.
    const Data onDisk = XMLFileSaver::LoadUserAddedFile("useradded");
    EXPECT_EQ(onDisk.allCategoriesWithWords.listOfCategories[0]->categoryName, "Snacks");
}

TEST(RenamedKeys, ReadsOnlyWellFormedEntriesAndFollowsOldKeys) {
    // In the mixed case only "B" to "C" counts as a topic, since 3 is no string and "" is no name;
    // of the word tables "C" stays and "E", a number, goes.
    const struct {
        const char* what;
        const char* text;
        size_t topics, wordTables;
    } cases[] = {
        {"not JSON", "{", 0, 0},
        {"not an object", "[1, 2]", 0, 0},
        {"wrong types skipped",
         R"({"topics": {"A": 3, "B": "C", "": "D"}, "words": {"C": {"x": "y", "z": []}, "E": 1}})",
         1, 1},
        {"empty", "{}", 0, 0},
    };
    for (const auto& c : cases) {
        const RenamedKeys keys = RenamedKeys::Parse(c.text);
        EXPECT_EQ(keys.topics.size(), c.topics) << c.what;
        EXPECT_EQ(keys.words.size(), c.wordTables) << c.what;
    }
    const RenamedKeys keys = RenamedKeys::Parse(kRenamed);
    // The old and the new topic name must lead to the same word table; names without an entry come
    // back unchanged.
    EXPECT_EQ(keys.CurrentWord("Treats", "Jelly"), "Jello");
    EXPECT_EQ(keys.CurrentWord("Snacks", "Jelly"), "Jello");
    EXPECT_EQ(keys.CurrentWord("Snacks", "Baklava"), "Baklava");
    EXPECT_EQ(keys.CurrentTopic("Drinks"), "Drinks");
}

// The shipped table must lead to keys the game ships, or a renamed word would vanish.
TEST(RenamedKeys, ShippedTableLeadsToShippedKeys) {
    if (!testenv::ShippedFileExists("XMLSerialization/gamedefault/RenamedKeys.json"))
        GTEST_SKIP() << "no renamed keys shipped";
    Env env;
    const RenamedKeys keys = RenamedKeys::LoadShipped();
    const Data shipped = XMLFileSaver::LoadFileDefault("AllCategories");
    for (const auto& [topic, table] : keys.words) {
        // Starts null for each table, so a topic the game does not ship stops the test at the
        // assertion before the pointer is used.
        CategoryPtr found;
        for (const CategoryPtr& c : shipped.allCategoriesWithWords.listOfCategories)
            if (c->categoryName == topic) found = c;
        ASSERT_TRUE(found) << topic;
        for (const auto& [from, to] : table) {
            // IsValidEntry is true for a name the topic does not hold yet, so an old name must
            // give true and a new one false.
            EXPECT_TRUE(found->IsValidEntry(from)) << from << " is still shipped";
            EXPECT_FALSE(found->IsValidEntry(to)) << to << " is not shipped in " << topic;
        }
    }
}

}  // namespace
}  // namespace game
