/*
 * Takes topics that come from another player through planning, import, saving and backup, and
 * checks the outcome. PlanImport cleans a SharedTopic and reports a name clash against the loaded
 * data; ApplyImport then carries the plan out as the ImportChoice says and writes the player's
 * file. Results are read both from `data` in memory and from that file on disk, so a change that
 * reached just one of them shows. The last test turns the player's data into a backup text and
 * parses it again.
 */
#include <gtest/gtest.h>

#include <memory>
#include <string>

#include "content/ContentTestEnv.h"
#include "content/DataManager.h"
#include "content/TopicLink.h"
#include "content/XMLFileSaver.h"
#include "editor/TopicImport.h"

namespace {

using namespace game;
using editor::ImportChoice;
using editor::NameClash;

// Food is the sole shipped topic, so the tests can take it as listOfCategories[0], and Pizza is
// the one shipped word an import can repeat.
const char* kShipped = R"({"allCategoriesWithWords":{"listOfCategories":[
  {"categoryName": "Food", "categoryLanguage": "", "description": "Eat it", "isEditable": false,
   "listOfWords": [{"name": "Pizza", "category": "Food", "categoryLanguage": "",
                    "isSelected": false, "isEditable": false}]}]}})";
const std::string kUserFile = "XMLSerialization/addedbyuser/useradded.json";

class TopicImportTest : public testing::Test {
  protected:
    // The order matters: the shipped file must be in the fixture before LoadDefaultFile reads it,
    // and env is made from the fixture's root before either load.
    TopicImportTest() {
        fixture.Add("XMLSerialization/gamedefault/AllCategories.json", kShipped);
        env = std::make_unique<testenv::Env>(fixture.root.string());
        data.LoadDefaultFile();
        data.LoadUserAddedFile();
    }
    // What the next start reads.
    std::vector<CategoryPtr> Stored() const {
        // Parses the file afresh on each call and does not look at `data`, so an import that
        // changed memory alone is not found here.
        return XMLFileSaver::ParseTopicFile(testenv::ReadFile(env->Data(kUserFile)))
            .allCategoriesWithWords.listOfCategories;
    }
    // The match is exact, case included, so "Pets" does not find "pets (2)". Null means that no
    // stored topic has the name.
    CategoryPtr StoredNamed(const std::string& name) const {
        for (const CategoryPtr& c : Stored())
            if (c->categoryName == name) return c;
        return nullptr;
    }

    // Members are destroyed in reverse order: `data` goes first, then env, and last the fixture
    // whose root env was made from.
    testenv::FixtureResources fixture;
    std::unique_ptr<testenv::Env> env;
    DataManager data;
};

TEST_F(TopicImportTest, IncomingWordsFollowTheEditorsRules) {
    SharedTopic in{"  Pets\x01 ", "English", {}};
    // Seven words go in and four stay. Dog is kept, " Cat\n" is trimmed, and the escape and delete
    // characters are dropped from "[31m" and "Parrot". The second Dog, the empty word and the one
    // of 41 letters are the three refused.
    in.words = {{"Dog", "English"},       {" Cat\n", "English"},
                {"Dog", "English"},       {"", "English"},
                {"\x1b[31m", "English"},  {std::string(41, 'x'), "English"},
                {"Parrot\x7f", "English"}};
    const editor::ImportPlan plan = editor::PlanImport(in, data);
    EXPECT_EQ(plan.topic.name, "Pets");
    ASSERT_EQ(plan.topic.words.size(), 4u);
    EXPECT_EQ(plan.topic.words[1].name, "Cat");
    EXPECT_EQ(plan.topic.words[2].name, "[31m");
    EXPECT_EQ(plan.topic.words[3].name, "Parrot");
    EXPECT_EQ(plan.refusedWords, 3u);
    EXPECT_EQ(plan.clash, NameClash::NONE);
    // Languages the editor does not offer take its own.
    SharedTopic foreign{"Farm", "Klingon", {{"Cow", "Farsi"}, {"Hen", "tlhIngan"}}};
    const editor::ImportPlan farm = editor::PlanImport(foreign, data);
    // Topic and words are judged separately: Cow stays Farsi inside a topic whose own language
    // fell back to English.
    EXPECT_EQ(farm.topic.language, "English");
    EXPECT_EQ(farm.topic.words[0].language, "Farsi");
    EXPECT_EQ(farm.topic.words[1].language, "English");

    // With no clash KEEP_BOTH leaves the name as it is; a number is added just when the name is
    // taken.
    const editor::ImportResult done = editor::ApplyImport(plan, ImportChoice::KEEP_BOTH, data);
    EXPECT_TRUE(done.saved);
    EXPECT_EQ(done.wordsAdded, 4u);
    const CategoryPtr stored = StoredNamed("Pets");
    ASSERT_TRUE(stored);
    EXPECT_TRUE(stored->isEditable);
    EXPECT_EQ(stored->listOfWords.size(), 4u);
}

TEST_F(TopicImportTest, ANameThatExistsAddsToItOrKeepsBoth) {
    // Puts Pets with one word in place through the import itself, so the later plans meet a topic
    // that is both loaded and saved.
    ASSERT_TRUE(editor::ApplyImport(editor::PlanImport({"Pets", "", {{"Dog", ""}}}, data),
                                    ImportChoice::KEEP_BOTH, data)
                    .saved);
    const SharedTopic again{"pets ", "", {{"Dog", ""}, {"Cat", ""}}};

    // "pets " meets Pets because the trailing space is trimmed and case is ignored. The plan keeps
    // the existing spelling apart, and the merge below reports that one.
    editor::ImportPlan plan = editor::PlanImport(again, data);
    EXPECT_EQ(plan.clash, NameClash::PLAYER_TOPIC);
    EXPECT_EQ(plan.existingName, "Pets");
    editor::ImportResult added = editor::ApplyImport(plan, ImportChoice::ADD_TO_EXISTING, data);
    EXPECT_EQ(added.topicName, "Pets");
    EXPECT_EQ(added.wordsAdded, 1u);  // Dog was there already
    EXPECT_EQ(StoredNamed("Pets")->listOfWords.size(), 2u);

    // Planned again because the merge has changed the data the first plan was made against.
    plan = editor::PlanImport(again, data);
    const editor::ImportResult both = editor::ApplyImport(plan, ImportChoice::KEEP_BOTH, data);
    EXPECT_EQ(both.topicName, "pets (2)");
    // The same plan gives another name the second time, so the free number is looked for when the
    // plan is applied, not when it is made.
    EXPECT_EQ(editor::ApplyImport(plan, ImportChoice::KEEP_BOTH, data).topicName, "pets (3)");
    // Pets, "pets (2)" and "pets (3)"; the merge added no topic of its own.
    EXPECT_EQ(Stored().size(), 3u);
}

TEST_F(TopicImportTest, AShippedTopicGetsPlayerWordsAndKeepsItsOwn) {
    const editor::ImportPlan plan =
        editor::PlanImport({"FOOD", "", {{"Pizza", ""}, {"Kebab", ""}}}, data);
    EXPECT_EQ(plan.clash, NameClash::SHIPPED_TOPIC);
    const editor::ImportResult added =
        editor::ApplyImport(plan, ImportChoice::ADD_TO_EXISTING, data);
    // Pizza is already in the shipped topic and does not count, though the player's file had no
    // Food entry to compare with.
    EXPECT_EQ(added.wordsAdded, 1u);
    const CategoryPtr entry = StoredNamed("Food");
    ASSERT_TRUE(entry);
    EXPECT_FALSE(entry->isEditable);  // the player's words of the shipped topic
    // The player's entry holds just the added word; Pizza is not copied into it.
    ASSERT_EQ(entry->listOfWords.size(), 1u);
    EXPECT_EQ(entry->listOfWords[0]->name, "Kebab");
    // The shipped list in memory still has its one word, as the addition is kept apart from it.
    ASSERT_EQ(data.loadedData.allCategoriesWithWords.listOfCategories[0]->listOfWords.size(), 1u);

    // Keeping both never takes the shipped name.
    const editor::ImportResult both = editor::ApplyImport(plan, ImportChoice::KEEP_BOTH, data);
    EXPECT_EQ(both.topicName, "FOOD (2)");
    // A topic kept beside the shipped one is the player's own and editable, unlike the Food entry
    // above.
    EXPECT_TRUE(StoredNamed("FOOD (2)")->isEditable);
}

TEST_F(TopicImportTest, AFailedSaveChangesNothing) {
    ASSERT_TRUE(editor::ApplyImport(editor::PlanImport({"Pets", "", {{"Dog", ""}}}, data),
                                    ImportChoice::KEEP_BOTH, data)
                    .saved);
    // A folder where the file goes makes its replacement fail, even for root.
    std::filesystem::remove(env->Data(kUserFile));
    // The file has to be gone first, since create_directories does not put a folder in place of a
    // file.
    std::filesystem::create_directories(env->Data(kUserFile));
    // Both ways of changing the data are tried against the blocked file: a word for an existing
    // topic here, then a whole new topic.
    const editor::ImportResult r = editor::ApplyImport(
        editor::PlanImport({"Pets", "", {{"Cat", ""}}}, data), ImportChoice::ADD_TO_EXISTING, data);
    const editor::ImportResult other = editor::ApplyImport(
        editor::PlanImport({"Toys", "", {{"Ball", ""}}}, data), ImportChoice::KEEP_BOTH, data);
    EXPECT_FALSE(other.saved);
    // Toys must not stay in memory when its save failed, and below Pets must still hold Dog alone;
    // otherwise the game would show what the next start loses.
    EXPECT_EQ(data.loadedUserAddedData.allCategoriesWithWords.listOfCategories.size(), 1u);
    EXPECT_FALSE(r.saved);
    EXPECT_EQ(
        data.loadedUserAddedData.allCategoriesWithWords.listOfCategories[0]->listOfWords.size(),
        1u);
}

TEST_F(TopicImportTest, ABackupCarriesEveryPlayersTopicAndAddedWord) {
    // Covers both kinds of player data: a topic of their own and a word added to a shipped one.
    // The first has nothing to merge with, and ADD_TO_EXISTING then creates it.
    for (const SharedTopic& t :
         {SharedTopic{"خانواده", "Farsi", {{"عمه‌جون", "Farsi"}, {"👵🏽", "Farsi"}}},
          SharedTopic{"Food", "", {{"Kebab", ""}}}})
        editor::ApplyImport(editor::PlanImport(t, data), ImportChoice::ADD_TO_EXISTING, data);
    const std::string backup = TopicBackup::Text(data.loadedUserAddedData);

    // Starts as a refusal so that NONE below proves that Parse sets it on success too.
    TopicLink::Refusal why = TopicLink::Refusal::DAMAGED;
    const auto topics = TopicBackup::Parse(backup, &why);
    ASSERT_TRUE(topics);
    EXPECT_EQ(why, TopicLink::Refusal::NONE);
    ASSERT_EQ(topics->size(), 2u);
    EXPECT_EQ(
        (*topics)[0],
        (SharedTopic{"خانواده", "Farsi", {{"عمه‌جون", "Farsi"}, {"👵🏽", "Farsi"}}}));
    EXPECT_EQ((*topics)[1].words, (std::vector<SharedTopic::Entry>{{"Kebab", ""}}));

    // Text that does not parse as JSON, or parses without being a backup, is NOT_A_LINK. Half a
    // backup falls there too, because its outer brace is never closed. A version given as a string
    // is DAMAGED.
    const struct {
        const char* what;
        std::string text;
        TopicLink::Refusal why;
    } refused[] = {
        {"not JSON", "not a backup", TopicLink::Refusal::NOT_A_LINK},
        {"another file", R"({"settings":{}})", TopicLink::Refusal::NOT_A_LINK},
        {"truncated", backup.substr(0, backup.size() / 2), TopicLink::Refusal::NOT_A_LINK},
        {"newer", R"({"charadesBackupVersion":2,"allCategoriesWithWords":{"listOfCategories":[]}})",
         TopicLink::Refusal::NEWER_VERSION},
        {"version of the wrong type",
         R"({"charadesBackupVersion":"1","allCategoriesWithWords":{"listOfCategories":[]}})",
         TopicLink::Refusal::DAMAGED},
    };
    for (const auto& c : refused) {
        why = TopicLink::Refusal::NONE;
        EXPECT_FALSE(TopicBackup::Parse(c.text, &why)) << c.what;
        EXPECT_EQ(why, c.why) << c.what;
    }
    // A players' file from another phone reads as a backup too.
    EXPECT_TRUE(TopicBackup::Parse(testenv::ReadFile(env->Data(kUserFile))));
}

}  // namespace
