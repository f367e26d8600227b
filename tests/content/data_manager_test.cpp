/*
 * Tests how DataManager loads, hands out, merges and saves two lists of topics: the shipped ones,
 * read from a resource file, and the user's, kept in useradded.json in the data folder. Most tests
 * call a manager directly on a small fixture; the two about reading ahead put one in an element
 * tree and run frames through a Host. Loads build new objects, while copies of a Data share their
 * topics through pointers, and many checks compare pointers for that reason. The user's list has
 * to be loaded before it may be saved.
 */
#include <gtest/gtest.h>

#include <string>

#include "content/ContentTestEnv.h"
#include "content/DataManager.h"
#include "content/XMLFileSaver.h"
#include "platform/ui/Host.h"

namespace game {
namespace {

using testenv::Env;
using testenv::FixtureResources;

// Two shipped topics; "Music" appears twice so that "first of the same name" matters.
const char* const kShipped = R"({"allCategoriesWithWords": {"listOfCategories": [
  {"categoryName": "Music", "categoryLanguage": "", "description": "Sing it silently",
   "isEditable": false, "listOfWords": [
     {"name": "Thriller", "category": "Music", "categoryLanguage": "", "isSelected": false,
      "isEditable": false}]},
  {"categoryName": "Food", "categoryLanguage": "", "description": "Eat it",
   "isEditable": false, "listOfWords": []},
  {"categoryName": "Music", "categoryLanguage": "", "description": "again",
   "isEditable": false, "listOfWords": []}]}})";

// Gives each test its own resource folder and data folder, so no user file exists until a test
// makes one.
class DataManagerTest : public testing::Test {
  protected:
    DataManagerTest() {
        fixture.Add("XMLSerialization/gamedefault/AllCategories.json", kShipped);
        env = std::make_unique<Env>(fixture.root.string());
        // onCreate is called by hand because no Host runs this manager. It comes after Env, whose
        // constructor installs the services.
        manager.onCreate();
    }
    // Looks in the current list at each call, so after a reload the same index gives a different
    // object. Index 0 is the first "Music", 1 is "Food" and 2 the second "Music".
    CategoryPtr Shipped(size_t i) {
        return manager.loadedData.allCategoriesWithWords.listOfCategories[i];
    }
    // A reference to the live list: a topic pushed here is part of the next SaveUserAddedFile.
    std::vector<CategoryPtr>& UserTopics() {
        return manager.loadedUserAddedData.allCategoriesWithWords.listOfCategories;
    }

    // Members are destroyed in reverse order, so the manager goes first, while the services in env
    // still exist, and the resource folder goes last.
    FixtureResources fixture;
    std::unique_ptr<Env> env;
    DataManager manager;
};

// The menu's first frame is drawn before the shipped topics are read; they are read over the
// frames after it, a slice a frame, or at once when asked for before then, and parsed once.
TEST_F(DataManagerTest, ShippedTopicsAreReadAfterTheFirstFrameOrWhenAskedFor) {
    // 3000 topics are enough that one frame's slice can't finish the file; the three-topic fixture
    // could be done too soon to tell.
    std::string big = R"({"allCategoriesWithWords": {"listOfCategories": [)";
    for (int i = 0; i < 3000; ++i)
        big += std::string(i ? "," : "") + R"({"categoryName": "T)" + std::to_string(i) +
               R"(", "description": "Sing it silently", "listOfWords": [{"name": "w"}]})";
    fixture.Add("XMLSerialization/gamedefault/AllCategories.json", big + "]}}");
    // 0 means never asked, as the loop below counts from 1. 2 calls LoadDefaultFile after two
    // frames have run, while the reading is still under way.
    for (const int askAtFrame : {0, 2}) {
        SCOPED_TRACE(askAtFrame);
        platform::Element root;
        auto* dm = root.Add<platform::Element>("Data")->AddBehaviour<DataManager>();
        platform::Host host(root, env->clock, env->scheduler);
        host.Start();
        EXPECT_EQ(DataManager::ins.get(), dm);
        // Refers to the manager's own list, so it shows the topics once they arrive without being
        // fetched again.
        const auto& shipped = dm->loadedData.allCategoriesWithWords.listOfCategories;
        host.Frame(0.016f);
        EXPECT_TRUE(shipped.empty());
        int frames = 1;
        // The limit of 100 makes a load that never finishes fail at the assertion below instead of
        // hanging. On leaving the loop, frames is the number of frames run, counting the one
        // before it.
        for (; frames < 100 && !dm->ShippedLoaded(); ++frames) {
            if (frames == askAtFrame) dm->LoadDefaultFile();
            host.Frame(0.016f);
        }
        ASSERT_TRUE(dm->ShippedLoaded());
        if (!askAtFrame) {
            EXPECT_GT(frames, 3);  // a slice a frame, not all at once
        }
        ASSERT_EQ(shipped.size(), 3000u);
        EXPECT_EQ(shipped.back()->categoryName, "T2999");
        EXPECT_EQ(shipped[0]->description, "Sing it silently");
        // Later loads are fresh objects of the same topics.
        const Category* first = shipped[0].get();
        const Data again = dm->LoadDefaultFile();
        ASSERT_EQ(again.allCategoriesWithWords.listOfCategories.size(), 3000u);
        EXPECT_NE(again.allCategoriesWithWords.listOfCategories[0].get(), first);
        EXPECT_TRUE(dm->loadedUserAddedData.allCategoriesWithWords.listOfCategories.empty());
    }
}

// Both lists are loaded because a name is taken if either holds it: "Music" is shipped, "Movies"
// is the user's. Case and trailing spaces count, so "music" and "Music " are still free.
TEST_F(DataManagerTest, MatchNameWithCategoryNamesIsExact) {
    manager.LoadDefaultFile();
    manager.LoadUserAddedFile();
    manager.AddNewCategory("Movies");
    struct Case {
        const char* name;
        bool free;
    };
    for (const Case& c : {Case{"music", true}, Case{"Music", false}, Case{"Music ", true},
                          Case{"Movies", false}, Case{"Cars", true}})
        EXPECT_EQ(manager.MatchNameWithCategoryNames(c.name), c.free) << "'" << c.name << "'";
}

// The user's entry for a shipped topic is a separate object with the same name and no words, there
// to hold the words the user adds. Asking again returns the same entry rather than a second one,
// and a topic that is already the user's own comes back as it is.
TEST_F(DataManagerTest, AddDefaultCategoryMakesOneEntryPerShippedTopic) {
    manager.LoadDefaultFile();
    manager.LoadUserAddedFile();
    const CategoryPtr entry = manager.AddDefaultCategory(Shipped(0));
    EXPECT_NE(entry, Shipped(0));
    EXPECT_EQ(entry->categoryName, "Music");
    EXPECT_FALSE(entry->isEditable);
    EXPECT_TRUE(entry->listOfWords.empty());
    EXPECT_EQ(manager.AddDefaultCategory(Shipped(0)), entry);
    EXPECT_EQ(UserTopics().size(), 1u);

    const CategoryPtr mine = manager.AddNewCategory("Mine");
    EXPECT_EQ(manager.AddDefaultCategory(mine), mine);
    EXPECT_EQ(UserTopics().size(), 2u);
}

TEST_F(DataManagerTest, AddNewCategoryOnAFreshInstallationWritesTheUserFile) {
    // Loading is needed even with no file on disk, since a manager that never loaded refuses to
    // save.
    manager.LoadUserAddedFile();
    const CategoryPtr x = manager.AddNewCategory(" X");
    EXPECT_EQ(x->categoryName, " X");
    EXPECT_TRUE(manager.lastSaveOk);
    // Read back through XMLFileSaver, not the manager, to prove that AddNewCategory wrote the file
    // by itself. The leading space in " X" must survive the trip.
    const Data onDisk = XMLFileSaver::LoadUserAddedFile("useradded");
    ASSERT_EQ(onDisk.allCategoriesWithWords.listOfCategories.size(), 1u);
    const Category& saved = *onDisk.allCategoriesWithWords.listOfCategories[0];
    EXPECT_EQ(saved.categoryName, " X");
    EXPECT_TRUE(saved.isEditable);
    EXPECT_TRUE(saved.listOfWords.empty());
}

// The returned Data and loadedData share their topics, but a reload replaces them with new ones. A
// topic held from before stays alive through its pointer, and emptying it must not touch the new
// list, where "Music" still has its one word.
TEST_F(DataManagerTest, ReloadsBuildFreshObjectsAndKeepHandedOutOnesIntact) {
    Data first = manager.LoadDefaultFile();
    const CategoryPtr held = Shipped(0);
    EXPECT_EQ(first.allCategoriesWithWords.listOfCategories[0], held);
    manager.LoadDefaultFile();
    EXPECT_NE(Shipped(0), held);
    held->listOfWords.clear();
    EXPECT_EQ(Shipped(0)->listOfWords.size(), 1u);
}

TEST_F(DataManagerTest, MergeAppendsSharedUserWordsToTheFirstShippedTopicOfTheName) {
    manager.LoadUserAddedFile();
    auto word = std::make_shared<Word>();
    word->name = "Shape of You";
    word->isEditable = true;
    manager.LoadDefaultFile();
    manager.AddDefaultCategory(Shipped(0))->listOfWords.push_back(word);
    // No shipped topic is called "Gone", so the merge has nowhere to put this word and must pass
    // over it.
    auto orphan = std::make_shared<Category>();
    orphan->categoryName = "Gone";
    orphan->listOfWords.push_back(std::make_shared<Word>());
    UserTopics().push_back(orphan);
    ASSERT_TRUE(manager.SaveUserAddedFile());

    // Both lists are loaded again after the save, so the merge works on what the file holds rather
    // than on the objects built above.
    const Data shipped = manager.LoadDefaultFile();
    const Data user = manager.LoadUserAddedFile();
    DataManager::MergeUserWords(shipped, user);
    // One shipped word plus one from the user makes two. The merged word is the very object in the
    // user's list, not a copy, so a change through either list shows in both.
    ASSERT_EQ(Shipped(0)->listOfWords.size(), 2u);
    EXPECT_EQ(Shipped(0)->listOfWords[1]->name, "Shape of You");
    EXPECT_EQ(Shipped(0)->listOfWords[1], UserTopics()[0]->listOfWords[0]);
    EXPECT_TRUE(Shipped(1)->listOfWords.empty());
    EXPECT_TRUE(Shipped(2)->listOfWords.empty());
}

TEST_F(DataManagerTest, NoSaveReplacesAUserFileThatWasNeverLoaded) {
    manager.LoadUserAddedFile();
    manager.AddNewCategory("Kept");
    // This manager has never read the user file. Assigning an empty Data doesn't count as loading,
    // and saving it would wipe out "Kept", so the save must be refused and the file left with its
    // one topic.
    DataManager fresh;
    fresh.loadedUserAddedData = Data();
    EXPECT_FALSE(fresh.SaveUserAddedFile());
    EXPECT_FALSE(fresh.lastSaveOk);
    EXPECT_EQ(
        XMLFileSaver::LoadUserAddedFile("useradded").allCategoriesWithWords.listOfCategories.size(),
        1u);
}

TEST_F(DataManagerTest, FailedSaveIsReported) {
    manager.LoadUserAddedFile();
    // Makes just one write fail: the save inside AddNewCategory. That call returns a topic, not a
    // result, so lastSaveOk is where the failure shows; the next save goes through.
    env->folder.failNextWrites = 1;
    manager.AddNewCategory("Lost");
    EXPECT_FALSE(manager.lastSaveOk);
    EXPECT_TRUE(manager.SaveUserAddedFile());
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The user file is read in the idle frames before the topics are asked for; what is handed out
// is what the file holds at that moment, whether or not it changed after the reading ahead.
TEST_F(DataManagerTest, UserFileReadAheadInIdleFramesFollowsTheFileAtTheLoad) {
    const std::string path =
        (env->dataRoot / "XMLSerialization/addedbyuser/useradded.json").string();
    std::string topics;
    for (int i = 0; i < 3000; ++i)
        topics += std::string(i ? "," : "") + R"({"categoryName": "T)" + std::to_string(i) +
                  R"(", "isEditable": true})";
    const std::string big = R"({"allCategoriesWithWords": {"listOfCategories": [)" + topics + "]}}";
    for (const bool changedAfterwards : {false, true}) {
        SCOPED_TRACE(changedAfterwards);
        // Written anew on each pass, because the previous pass leaves an empty list in the file.
        testenv::WriteFile(path, big);
        platform::Element root;
        auto* dm = root.Add<platform::Element>("Data")->AddBehaviour<DataManager>();
        platform::Host host(root, env->clock, env->scheduler);
        host.Start();
        int frames = 0;
        for (; frames < 200 && !dm->UserFileReadAhead(); ++frames) host.Frame(0.016f);
        EXPECT_TRUE(dm->UserFileReadAhead());
        EXPECT_GT(frames, 2);  // a slice a frame, not all at once
        // The reading ahead is already complete here, so handing out its result unchecked would
        // give 3000 old topics instead of the single "Later".
        if (changedAfterwards)
            testenv::WriteFile(path, R"({"allCategoriesWithWords": {"listOfCategories": [
                {"categoryName": "Later", "isEditable": true}]}})");
        const auto& loaded = dm->LoadUserAddedFile().allCategoriesWithWords.listOfCategories;
        ASSERT_EQ(loaded.size(), changedAfterwards ? 1u : 3000u);
        EXPECT_EQ(loaded.back()->categoryName, changedAfterwards ? "Later" : "T2999");
        // Once loaded, a reload reads the file anew.
        testenv::WriteFile(path, R"({"allCategoriesWithWords": {"listOfCategories": []}})");
        // The result read ahead serves at most the first load; this one must return the empty list
        // just written.
        EXPECT_TRUE(dm->LoadUserAddedFile().allCategoriesWithWords.listOfCategories.empty());
    }
}

}  // namespace
}  // namespace game
