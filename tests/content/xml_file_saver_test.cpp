/*
 * Checks how topic files and translation lists are read and written: the exact bytes of a save,
 * what a load makes of missing, mistyped or unknown keys, and what becomes of files that cannot be
 * read or replaced. Tests that touch the disk build an Env, go through XMLFileSaver or write the
 * file directly, then look at the loaded objects and the bytes on disk. WorkedExampleData and
 * kWorkedExample are the same two topics as objects and as text, so they must change together. The
 * sliced-parse tests need no folder: they step a SlicedParse to its end, take its result and
 * compare it with ParseTopicFile on the same text.
 */
#include <gtest/gtest.h>

#include <nlohmann/json.hpp>
#include <string>
#include <vector>

#include "content/ContentTestEnv.h"
#include "content/XMLFileSaver.h"

namespace game {
namespace {

using testenv::Env;
using testenv::ReadFile;
using testenv::WriteFile;

// The user file of a user topic "Movies" and the user-file entry of the shipped topic "Music".
const char* const kWorkedExample = R"({
    "allCategoriesWithWords": {
        "listOfCategories": [
            {
                "categoryName": "Movies",
                "categoryLanguage": "English",
                "description": "",
                "isEditable": true,
                "listOfWords": [
                    {
                        "name": "Iron Man",
                        "category": "Movies",
                        "categoryLanguage": "English",
                        "isSelected": false,
                        "isEditable": true
                    },
                    {
                        "name": "Frozen",
                        "category": "Movies",
                        "categoryLanguage": "English",
                        "isSelected": false,
                        "isEditable": true
                    }
                ]
            },
            {
                "categoryName": "Music",
                "categoryLanguage": "",
                "description": "",
                "isEditable": false,
                "listOfWords": [
                    {
                        "name": "Shape of You",
                        "category": "Music",
                        "categoryLanguage": "",
                        "isSelected": false,
                        "isEditable": true
                    }
                ]
            }
        ]
    }
}
)";

// isSelected is not a parameter and keeps its default, which the worked example shows as false. A
// test that needs it true sets it afterwards.
WordPtr MakeWord(const std::string& name, const std::string& category, const std::string& language,
                 bool editable) {
    auto w = std::make_shared<Word>();
    w->name = name;
    w->category = category;
    w->categoryLanguage = language;
    w->isEditable = editable;
    return w;
}

// Builds new objects on every call, so a test may change its copy without touching what another
// call returns. "Music" leaves its language, description and isEditable at their defaults, and so
// also pins those defaults to the text above.
Data WorkedExampleData() {
    auto movies = std::make_shared<Category>();
    movies->categoryName = "Movies";
    movies->categoryLanguage = "English";
    movies->isEditable = true;
    movies->listOfWords = {MakeWord("Iron Man", "Movies", "English", true),
                           MakeWord("Frozen", "Movies", "English", true)};
    auto music = std::make_shared<Category>();
    music->categoryName = "Music";
    music->listOfWords = {MakeWord("Shape of You", "Music", "", true)};
    Data data;
    data.allCategoriesWithWords.listOfCategories = {movies, music};
    return data;
}

// Compares in order, so the same topics in another order count as different. Entries must not be
// null, as they are dereferenced unchecked, and otherKeys is not compared.
void ExpectSameTopics(const Data& a, const Data& b) {
    const auto& ta = a.allCategoriesWithWords.listOfCategories;
    const auto& tb = b.allCategoriesWithWords.listOfCategories;
    // The size checks are ASSERTs because the loops index both lists by the size of the first. A
    // failed ASSERT leaves only this helper; the calling test is marked as failed but goes on.
    ASSERT_EQ(ta.size(), tb.size());
    for (size_t i = 0; i < ta.size(); ++i) {
        EXPECT_EQ(ta[i]->categoryName, tb[i]->categoryName);
        EXPECT_EQ(ta[i]->categoryLanguage, tb[i]->categoryLanguage);
        EXPECT_EQ(ta[i]->description, tb[i]->description);
        EXPECT_EQ(ta[i]->isEditable, tb[i]->isEditable);
        ASSERT_EQ(ta[i]->listOfWords.size(), tb[i]->listOfWords.size());
        for (size_t k = 0; k < ta[i]->listOfWords.size(); ++k) {
            const Word& wa = *ta[i]->listOfWords[k];
            const Word& wb = *tb[i]->listOfWords[k];
            EXPECT_EQ(wa.name, wb.name);
            EXPECT_EQ(wa.category, wb.category);
            EXPECT_EQ(wa.categoryLanguage, wb.categoryLanguage);
            EXPECT_EQ(wa.isSelected, wb.isSelected);
            EXPECT_EQ(wa.isEditable, wb.isEditable);
        }
    }
}

// Relative to the data folder. This is where the file called "useradded" in the load and save
// calls ends up.
const std::string kUserFile = "XMLSerialization/addedbyuser/useradded.json";

TEST(XMLFileSaver, SavesTheWorkedExampleByteForByte) {
    Env env;
    ASSERT_TRUE(XMLFileSaver::SaveUserAddedFile("useradded", WorkedExampleData()));
    // A final newline is allowed on either side.
    const auto chomp = [](std::string s) {
        // Takes off one newline at most, so a file that ends in two still fails the comparison.
        if (!s.empty() && s.back() == '\n') s.pop_back();
        return s;
    };
    EXPECT_EQ(chomp(ReadFile(env.Data(kUserFile))), chomp(kWorkedExample));
}

// The topic file as a JSON document dumped by nlohmann, the form the file has always had.
std::string DocumentForm(const Data& data, bool indented) {
    using J = nlohmann::ordered_json;
    // ordered_json keeps keys in the order they are put in. The plain json type would sort them,
    // and the comparison byte for byte would fail.
    J topics = J::array();
    for (const CategoryPtr& c : data.allCategoriesWithWords.listOfCategories) {
        // Neither loop checks for null, so this function must be given data without null topics or
        // words. The test below therefore keeps separate expected data.
        J words = J::array();
        for (const WordPtr& w : c->listOfWords)
            words.push_back({{"name", w->name},
                             {"category", w->category},
                             {"categoryLanguage", w->categoryLanguage},
                             {"isSelected", w->isSelected},
                             {"isEditable", w->isEditable}});
        topics.push_back({{"categoryName", c->categoryName},
                          {"categoryLanguage", c->categoryLanguage},
                          {"description", c->description},
                          {"isEditable", c->isEditable},
                          {"listOfWords", std::move(words)}});
    }
    const J root = {{"allCategoriesWithWords", {{"listOfCategories", std::move(topics)}}}};
    return root.dump(indented ? 4 : -1, ' ', false, J::error_handler_t::replace);
}

// Compares the writer with a second, independent way to build the same text, on input chosen for
// escaping, malformed bytes, empty values and null entries.
TEST(XMLFileSaver, WrittenTextIsTheDocumentFormByteForByte) {
    Data tricky = WorkedExampleData();
    auto odd = std::make_shared<Category>();
    odd->categoryName = "Quotes \"and\" \\ back\tslash\n\x01 \x7f";
    odd->categoryLanguage = "Farsi";
    odd->description = "فیلم‌ها 🎬";
    // \xC3 opens a two-byte character, but \x28 is a plain "(" and cannot continue it. \xFF is not
    // valid anywhere in UTF-8.
    odd->listOfWords = {MakeWord("bad \xC3\x28 utf8 \xFF", "x", "", false),
                        MakeWord("", "", "", true)};
    odd->listOfWords[0]->isSelected = true;
    tricky.allCategoriesWithWords.listOfCategories.push_back(odd);
    tricky.allCategoriesWithWords.listOfCategories.push_back(std::make_shared<Category>());
    tricky.allCategoriesWithWords.listOfCategories.push_back(nullptr);
    Data withNullWord = WorkedExampleData();
    withNullWord.allCategoriesWithWords.listOfCategories[0]->listOfWords.push_back(nullptr);
    Data expectedNullWord = WorkedExampleData();
    // data goes to the writer under test and expected to DocumentForm. They differ only where the
    // writer has to leave something out. Case 2 is adjusted by its index below, so a new case
    // belongs at the end of the table.
    struct Case {
        const char* what;
        Data data, expected;
    } cases[] = {{"empty", Data(), Data()},
                 {"worked example", WorkedExampleData(), WorkedExampleData()},
                 {"escapes, Farsi, emoji, malformed UTF-8, empty topic", tricky, tricky},
                 {"a null word is left out", withNullWord, expectedNullWord}};
    // The null topic is left out as well.
    cases[2].expected.allCategoriesWithWords.listOfCategories.pop_back();
    for (const Case& c : cases) {
        for (const bool indented : {true, false})
            EXPECT_EQ(XMLFileSaver::TopicFileText(c.data, indented),
                      DocumentForm(c.expected, indented))
                << c.what << (indented ? " indented" : " compact");
    }
}

// Puts unknown keys at all four levels: the root, the object around the topic list, the topic and
// the word. Some hold nested values and non-ASCII text, so more than simple numbers has to
// survive.
TEST(XMLFileSaver, KeysTheGameDoesNotKnowSurviveTheNextSave) {
    Env env;
    const std::string newer = R"({"version": 2, "allCategoriesWithWords": {"order": ["Movies"],
        "listOfCategories": [
        {"categoryName": "Movies", "categoryLanguage": "English", "description": "",
         "isEditable": true, "colour": "#ff8800", "tags": {"age": [6, 12], "note": "ü"},
         "listOfWords": [{"name": "Up", "category": "Movies", "categoryLanguage": "English",
                          "isSelected": false, "isEditable": true, "hint": "a house flies",
                          "plays": 3}]}], "shared": {"by": "x"}}, "meta": {"device": "ü"}})";
    WriteFile(env.Data(kUserFile), newer);
    Data data = XMLFileSaver::LoadUserAddedFile("useradded");
    ASSERT_EQ(data.allCategoriesWithWords.listOfCategories.size(), 1u);
    // An edit, as the editor makes one, then the save.
    Category& movies = *data.allCategoriesWithWords.listOfCategories[0];
    // The new word never was in the file and has no extra keys. The checks below use it to show
    // that "hint" stays with the word it belongs to and does not spread to its neighbour.
    movies.listOfWords.push_back(MakeWord("Frozen", "Movies", "English", true));
    ASSERT_TRUE(XMLFileSaver::SaveUserAddedFile("useradded", data));

    // Compared as parsed JSON, so spacing and key order do not matter here. The order is checked
    // on the raw text at the end of the test.
    const auto saved = nlohmann::json::parse(ReadFile(env.Data(kUserFile)));
    EXPECT_EQ(saved["version"], 2);
    EXPECT_EQ(saved["meta"], nlohmann::json::parse(R"({"device": "ü"})"));
    EXPECT_EQ(saved["allCategoriesWithWords"]["order"], nlohmann::json::parse(R"(["Movies"])"));
    EXPECT_EQ(saved["allCategoriesWithWords"]["shared"], nlohmann::json::parse(R"({"by": "x"})"));
    const auto& topic = saved["allCategoriesWithWords"]["listOfCategories"][0];
    EXPECT_EQ(topic["colour"], "#ff8800");
    EXPECT_EQ(topic["tags"], nlohmann::json::parse(R"({"age": [6, 12], "note": "ü"})"));
    EXPECT_EQ(topic["listOfWords"][0]["hint"], "a house flies");
    EXPECT_EQ(topic["listOfWords"][0]["plays"], 3);
    EXPECT_FALSE(topic["listOfWords"][1].contains("hint"));
    EXPECT_EQ(topic["listOfWords"][1]["name"], "Frozen");
    // A word copied for a turn keeps them too, and the file still reads as exact.
    EXPECT_EQ(Word(*movies.listOfWords[0]).otherKeys, movies.listOfWords[0]->otherKeys);
    XMLFileSaver::ParseOutcome outcome;
    XMLFileSaver::ParseTopicFile(ReadFile(env.Data(kUserFile)), &outcome);
    EXPECT_TRUE(outcome.exactShape);
    // The known keys come first in their usual order, the others after them.
    const std::string text = ReadFile(env.Data(kUserFile));
    EXPECT_LT(text.find("\"listOfWords\""), text.find("\"colour\""));
    // find gives npos when there is no match, so "less than npos" means found. The 24 spaces are
    // the indent of a key inside a word, six levels of four, and the match shows that "hint"
    // directly follows the last known key.
    EXPECT_LT(text.find("\"isEditable\": true,\n                        \"hint\""),
              std::string::npos);
}

// The selected flag is set on the Farsi word so that a value other than the default makes the trip
// too.
TEST(XMLFileSaver, UserFileRoundTripsFieldByFieldWithUtf8) {
    Env env;
    Data data = WorkedExampleData();
    auto farsi = std::make_shared<Category>();
    farsi->categoryName = "فیلم‌ها";
    farsi->categoryLanguage = "Farsi";
    farsi->isEditable = true;
    farsi->listOfWords = {MakeWord("مرد آهنی", "فیلم‌ها", "Farsi", true)};
    farsi->listOfWords[0]->isSelected = true;
    data.allCategoriesWithWords.listOfCategories.push_back(farsi);
    ASSERT_TRUE(XMLFileSaver::SaveUserAddedFile("useradded", data));
    EXPECT_NE(ReadFile(env.Data(kUserFile)).find("\"name\": \"مرد آهنی\""), std::string::npos);
    ExpectSameTopics(XMLFileSaver::LoadUserAddedFile("useradded"), data);
}

// With no file to read, the result is an empty list and not an error. Both folders must be there
// after the load, and nothing may have been written into them.
TEST(XMLFileSaver, FreshInstallationGivesEmptyTopicsAndEmptyFolders) {
    Env env;
    const Data data = XMLFileSaver::LoadUserAddedFile("useradded");
    EXPECT_TRUE(data.allCategoriesWithWords.listOfCategories.empty());
    for (const char* dir : {"XMLSerialization/addedbyuser", "XMLSerialization/gamedefault"}) {
        EXPECT_TRUE(std::filesystem::is_directory(env.Data(dir))) << dir;
        EXPECT_TRUE(std::filesystem::is_empty(env.Data(dir))) << dir;
    }
}

// Callers edit the topics they load, so two loads must not share a Category or a Word. The word
// added to the first result would otherwise show up as a third one in the second.
TEST(XMLFileSaver, EachLoadBuildsFreshObjects) {
    Env env;
    ASSERT_TRUE(XMLFileSaver::SaveUserAddedFile("useradded", WorkedExampleData()));
    const Data first = XMLFileSaver::LoadUserAddedFile("useradded");
    const Data second = XMLFileSaver::LoadUserAddedFile("useradded");
    const CategoryPtr a = first.allCategoriesWithWords.listOfCategories[0];
    const CategoryPtr b = second.allCategoriesWithWords.listOfCategories[0];
    EXPECT_NE(a, b);
    EXPECT_NE(a->listOfWords[0], b->listOfWords[0]);
    a->listOfWords.push_back(MakeWord("Up", "Movies", "English", true));
    EXPECT_EQ(b->listOfWords.size(), 2u);
}

// Covers the two kinds of oddity a reader can meet: keys it does not know, which are harmless, and
// values of the wrong type, which cost the file its exact shape though it still counts as parsed.
TEST(XMLFileSaver, ReaderIgnoresUnknownKeysAndDefaultsMissingOrMistypedOnes) {
    XMLFileSaver::ParseOutcome outcome;
    const Data data = XMLFileSaver::ParseTopicFile(R"({"version": 3, "allCategoriesWithWords":
        {"listOfCategories": [{"categoryName": "A", "extra": [1], "isEditable": true,
          "listOfWords": [{"name": "w"}, {"name": 5, "isEditable": "yes"}, 7]}]}})",
                                                   &outcome);
    EXPECT_TRUE(outcome.parsed);
    EXPECT_FALSE(outcome.exactShape);
    ASSERT_EQ(data.allCategoriesWithWords.listOfCategories.size(), 1u);
    const Category& a = *data.allCategoriesWithWords.listOfCategories[0];
    EXPECT_EQ(a.categoryName, "A");
    EXPECT_EQ(a.description, "");
    EXPECT_TRUE(a.isEditable);
    // Three items go in and two words come out. The bare 7 is not an object and is dropped, while
    // the second item stays as a word with an empty name and isEditable false, because 5 is no
    // string and "yes" is no boolean.
    ASSERT_EQ(a.listOfWords.size(), 2u);
    EXPECT_EQ(a.listOfWords[0]->name, "w");
    EXPECT_EQ(a.listOfWords[1]->name, "");
    EXPECT_FALSE(a.listOfWords[1]->isEditable);

    // The unknown key "x" alone does not spoil the shape. It is the mistyped values above that
    // made exactShape false.
    XMLFileSaver::ParseTopicFile(R"({"allCategoriesWithWords": {"listOfCategories": [], "x": 1}})",
                                 &outcome);
    EXPECT_TRUE(outcome.exactShape);
    // Some other JSON object: nothing of a topic file in it.
    XMLFileSaver::ParseTopicFile(R"({"other": {"listOfCategories": []}})", &outcome);
    EXPECT_TRUE(outcome.parsed);
    EXPECT_FALSE(outcome.exactShape);
    // Empty text, an array, a cut-off object and a bare string. Two of these are valid JSON, but
    // the root has to be an object for the file to count as parsed. The call before left parsed
    // true, so the first round also shows that it is set back.
    for (const char* bad : {"", "[1, 2]", "{\"allCategoriesWithWords\": ", "\"text\""}) {
        XMLFileSaver::ParseTopicFile(bad, &outcome);
        EXPECT_FALSE(outcome.parsed) << bad;
    }
}

// The second save holds one topic more than the first, so a file replaced in whole or in part
// would differ from the bytes kept in before.
TEST(XMLFileSaver, InterruptedSaveLeavesTheOldFileWholeAndReportsFailure) {
    Env env;
    ASSERT_TRUE(XMLFileSaver::SaveUserAddedFile("useradded", WorkedExampleData()));
    const std::string before = ReadFile(env.Data(kUserFile));
    Data bigger = WorkedExampleData();
    bigger.allCategoriesWithWords.listOfCategories.push_back(std::make_shared<Category>());
    // Makes just the next write fail. The save has to report that through its return value and
    // leave the old file readable, which the load at the end confirms.
    env.folder.failNextWrites = 1;
    EXPECT_FALSE(XMLFileSaver::SaveUserAddedFile("useradded", bigger));
    EXPECT_EQ(ReadFile(env.Data(kUserFile)), before);
    ExpectSameTopics(XMLFileSaver::LoadUserAddedFile("useradded"), WorkedExampleData());
}

// A file that cannot be read is renamed, not deleted, so its content can still be recovered. Its
// old name becomes free for the next save.
TEST(XMLFileSaver, UnreadableUserFileIsKeptAsideWithOneLogLine) {
    Env env;
    const std::string broken = "{\"allCategoriesWithWords\": {\"listOfCategories\": [";
    WriteFile(env.Data(kUserFile), broken);
    testing::internal::CaptureStderr();
    const Data loaded = XMLFileSaver::LoadUserAddedFile("useradded");
    const std::string log = testing::internal::GetCapturedStderr();
    EXPECT_TRUE(loaded.allCategoriesWithWords.listOfCategories.empty());
    // Counts newlines in what went to stderr: exactly one means one complete log line, neither
    // silence nor a message for every step.
    EXPECT_EQ(std::count(log.begin(), log.end(), '\n'), 1) << log;
    EXPECT_FALSE(std::filesystem::exists(env.Data(kUserFile)));
    EXPECT_EQ(ReadFile(env.Data(kUserFile + ".unreadable-1")), broken);

    // A topic file of the wrong shape counts as unreadable too, and never replaces the first.
    const std::string wrongShape = R"({"allCategoriesWithWords": {"listOfCategories": {}}})";
    // This text is valid JSON, but the topic list is an object where an array belongs. It gets the
    // number 2 because 1 is taken, and the first file must still hold its own bytes.
    WriteFile(env.Data(kUserFile), wrongShape);
    EXPECT_TRUE(XMLFileSaver::LoadUserAddedFile("useradded")
                    .allCategoriesWithWords.listOfCategories.empty());
    EXPECT_EQ(ReadFile(env.Data(kUserFile + ".unreadable-1")), broken);
    EXPECT_EQ(ReadFile(env.Data(kUserFile + ".unreadable-2")), wrongShape);
}

// A data folder whose MoveAside always fails, over a real one.
class StuckFolder : public platform::DiskDataFolder {
  public:
    using DiskDataFolder::DiskDataFolder;
    // An empty name is the sign that the file was not moved.
    std::string MoveAside(const std::string&) override { return {}; }
};

// When the unreadable file cannot be put aside, it is the only copy left. Saving must then fail
// rather than write over it.
TEST(XMLFileSaver, UnreadableUserFileThatCannotBeMovedIsNeverOverwritten) {
    Env env;
    StuckFolder stuck(env.dataRoot.string());
    // Takes a copy of the installed services, swaps only the data folder and installs the copy, so
    // everything else stays as Env set it up. The services refer to stuck itself, so it has to
    // live through the calls below.
    platform::Services s = platform::Services::Get();
    s.dataFolder = &stuck;
    platform::Services::Install(s);
    WriteFile(env.Data(kUserFile), "not json");
    // The load comes first and its result is not needed: it meets the unreadable file and fails to
    // move it. The save after it has to refuse.
    XMLFileSaver::LoadUserAddedFile("useradded");
    EXPECT_FALSE(XMLFileSaver::SaveUserAddedFile("useradded", WorkedExampleData()));
    EXPECT_EQ(ReadFile(env.Data(kUserFile)), "not json");
}

// Uses one resource that breaks off in the middle and two that do not exist. Each kind of loader
// has to return an empty record, and the two that take a flag report the failure through it.
TEST(XMLFileSaver, MissingOrMalformedShippedResourcesGiveEmptyRecords) {
    testenv::FixtureResources fixture;
    fixture.Add("XMLSerialization/gamedefault/Broken.json", "{\"languageValues\": [");
    Env env(fixture.root.string());
    EXPECT_TRUE(XMLFileSaver::LoadFileDefault("AllCategories")
                    .allCategoriesWithWords.listOfCategories.empty());
    // Starts as true, so the false after the first call must have been set by the loader.
    bool ok = true;
    EXPECT_TRUE(XMLFileSaver::LoadFileUI("Broken", &ok).languageValues.empty());
    EXPECT_FALSE(ok);
    EXPECT_TRUE(XMLFileSaver::LoadLanguageCategory("wordlist-Farsi", &ok).categoryInfo.empty());
    EXPECT_FALSE(ok);
}

// Pins the exact text: one line, no spaces, keys in a fixed order, an empty description still
// written and Farsi as plain UTF-8.
TEST(XMLFileSaver, TranslationListsAreWrittenCompactAndNeedTheirFolder) {
    Env env;
    MasterCategoryList list;
    Keyvaluecategorylist topic;
    topic.category = UIValues("Food", "غذا");
    topic.languageValues.emplace_back("Pizza", "پیتزا");
    list.categoryInfo.push_back(topic);
    // The categories folder does not exist yet, and this save does not create it but reports
    // failure. The same call succeeds once the folder is made.
    EXPECT_FALSE(XMLFileSaver::SaveUserAddedLanguageCategory("superFarsiClass", list));
    ASSERT_TRUE(env.folder.CreateDirectory("XMLSerialization/addedbyuser/categories"));
    ASSERT_TRUE(XMLFileSaver::SaveUserAddedLanguageCategory("superFarsiClass", list));
    EXPECT_EQ(ReadFile(env.Data("XMLSerialization/addedbyuser/categories/superFarsiClass.json")),
              R"({"categoryInfo":[{"category":{"key":"Food","value":"غذا","description":""},)"
              R"("languageValues":[{"key":"Pizza","value":"پیتزا","description":""}]}]})");
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// Parsed once, the shipped topics still come as fresh objects on every load, and a changed
// resource is read again.
TEST(XMLFileSaver, ShippedTopicsAreFreshOnEveryLoad) {
    testenv::FixtureResources fixture;
    fixture.Add("XMLSerialization/gamedefault/AllCategories.json",
                XMLFileSaver::TopicFileText(WorkedExampleData(), true));
    Env env(fixture.root.string());
    const Data first = XMLFileSaver::LoadFileDefault("AllCategories");
    // The Data is const, but its topics are reached through pointers and can still be changed. If
    // loads handed out shared objects, the new name and the emptied list would show in the second
    // load.
    first.allCategoriesWithWords.listOfCategories[0]->listOfWords[0]->name = "changed";
    first.allCategoriesWithWords.listOfCategories[0]->listOfWords.clear();
    const Data second = XMLFileSaver::LoadFileDefault("AllCategories");
    ExpectSameTopics(second, WorkedExampleData());
    EXPECT_NE(first.allCategoriesWithWords.listOfCategories[0],
              second.allCategoriesWithWords.listOfCategories[0]);

    // The same resource path now holds one topic instead of two. A result kept from the earlier
    // loads would fail on the number of topics.
    Data other = WorkedExampleData();
    other.allCategoriesWithWords.listOfCategories.pop_back();
    fixture.Add("XMLSerialization/gamedefault/AllCategories.json",
                XMLFileSaver::TopicFileText(other, true));
    ExpectSameTopics(XMLFileSaver::LoadFileDefault("AllCategories"), other);
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// A parse a few bytes at a time gives what the whole parse gives, on files of every shape the
// reader meets: exact, damaged, other JSON, or cut where the topic list cannot be found safely.
TEST(XMLFileSaver, SlicedParseGivesWhatTheWholeParseGives) {
    // The texts start from this indented form, and it is also the one for which the number of
    // steps is checked below.
    const std::string exact = XMLFileSaver::TopicFileText(WorkedExampleData(), true);
    const std::vector<std::string> texts = {
        exact,
        XMLFileSaver::TopicFileText(WorkedExampleData(), false),
        "\xEF\xBB\xBF" + exact,
        R"({"allCategoriesWithWords": {"listOfCategories": []}})",
        R"({"allCategoriesWithWords": {"listOfCategories": [ ]}, "x": [1, {"y": "]"}]})",
        R"({"v": 1, "allCategoriesWithWords": {"a": {"listOfCategories": [5]},
            "listOfCategories": [{"categoryName": "A,]}\"", "isEditable": true, "z": [1, 2]},
            7, {"categoryName": "B", "isEditable": "yes", "listOfWords": [{"name": "w"}, 3]}]}})",
        // a second list, which the whole parse takes in the place of the first
        R"({"allCategoriesWithWords": {"listOfCategories": [{"categoryName": "A"}],
            "listOfCategories": [{"categoryName": "B"}]}})",
        R"({"allCategoriesWithWords": {"listOf\u0043ategories": [{"categoryName": "A"}],
            "listOfCategories": [{"categoryName": "B"}]}})",
        R"({"allCategoriesWithWords": {"listOfCategories": {"categoryName": "A"}}})",
        R"({"allCategoriesWithWords": [], "listOfCategories": [{"categoryName": "A"}]})",
        R"({"listOfCategories": [{"categoryName": "A"}]})",
        // broken: a list item missing, a bracket not closed, text after the end, no object
        R"({"allCategoriesWithWords": {"listOfCategories": [{"categoryName": "A"},]}})",
        R"({"allCategoriesWithWords": {"listOfCategories": [{"categoryName": "A"}}})",
        R"({"allCategoriesWithWords": {"listOfCategories": [{"categoryName": "A"}]}} x)",
        R"([{"allCategoriesWithWords": {"listOfCategories": []}}])",
        exact.substr(0, exact.size() / 2),
        "",
    };
    // The outcome of the whole parse is the standard for each text, broken ones included. No
    // expected values are written down, so a new text can be added without working out its result.
    for (const std::string& text : texts) {
        SCOPED_TRACE(text);
        XMLFileSaver::ParseOutcome whole, sliced;
        const Data expected = XMLFileSaver::ParseTopicFile(text, &whole);
        XMLFileSaver::SlicedParse parse(text);
        int steps = 0;
        while (!parse.Step(7)) ++steps;
        // IsOf is asked before Take and again after it, and the order matters: the parse belongs
        // to its text only until its topics have been taken.
        EXPECT_TRUE(parse.IsOf(text));
        const Data got = parse.Take(&sliced);
        EXPECT_EQ(sliced.parsed, whole.parsed);
        EXPECT_EQ(sliced.exactShape, whole.exactShape);
        // Both results are compared as written text, which covers every field that gets saved, in
        // order, without a comparison of its own.
        EXPECT_EQ(XMLFileSaver::TopicFileText(got, true),
                  XMLFileSaver::TopicFileText(expected, true));
        // Only the full file is long enough for this check. A parse that did all its work in the
        // first call would pass every other comparison here, and this is what would catch it.
        if (text == exact) {
            EXPECT_GT(steps, 20);  // it did go in slices
        }
        EXPECT_FALSE(parse.IsOf(text));  // its topics are handed out once
    }
}

}  // namespace
}  // namespace game

namespace game {
namespace {

// The sliced parse against the whole parse on damaged and mutated files: NUL bytes and
// byte-order marks anywhere, every truncation, and bytes put in, replaced or taken out at every
// position. Any difference would load topics the whole parse refuses, or lose some silently.
TEST(XMLFileSaver, SlicedParseMatchesTheWholeParseOnEveryMutation) {
    Data data = WorkedExampleData();
    // Gives the root a key the game does not know, so the mutations also hit text outside the
    // topic list and the comparison covers keys that are carried along.
    data.otherKeys = R"({"v":2})";
    const std::vector<std::string> seeds = {
        XMLFileSaver::TopicFileText(data, false),
        "\xEF\xBB\xBF" + XMLFileSaver::TopicFileText(data, false)};
    const std::vector<std::string> pieces = {std::string(1, '\0'),
                                             "\xEF\xBB\xBF",
                                             ",",
                                             "\"",
                                             "\\",
                                             "]",
                                             "}",
                                             "[",
                                             "{",
                                             ":",
                                             " ",
                                             "0",
                                             "\\ud800",
                                             "\xFF"};
    size_t compared = 0, refused = 0;
    // Runs both parses on one text and reports only a difference. Damage that both refuse in the
    // same way counts as agreement.
    const auto compare = [&](const std::string& text) {
        XMLFileSaver::ParseOutcome whole, sliced;
        const Data expected = XMLFileSaver::ParseTopicFile(text, &whole);
        XMLFileSaver::SlicedParse parse(text);
        while (!parse.Step(61)) {
        }
        const Data got = parse.Take(&sliced);
        ++compared;
        // A bool adds 0 or 1, so this counts the texts that the whole parse did not accept.
        refused += !whole.parsed;
        if (sliced.parsed != whole.parsed || sliced.exactShape != whole.exactShape ||
            XMLFileSaver::TopicFileText(got, false) != XMLFileSaver::TopicFileText(expected, false))
            ADD_FAILURE() << "differs on " << testing::PrintToString(text);
    };
    for (const std::string& seed : seeds) {
        // The loop runs up to and including seed.size(), so pieces are also added after the last
        // byte and the undamaged seed is compared once. Each position inside gives 30 texts: one
        // cut, one with the byte removed, and 14 pieces each put in and put in place of the byte.
        // The end gives 15, so a seed of 100 bytes makes 3015.
        for (size_t at = 0; at <= seed.size(); ++at) {
            compare(seed.substr(0, at));
            // At the end there is no byte to remove, and substr(at + 1) would start past the end
            // and throw.
            if (at < seed.size()) compare(seed.substr(0, at) + seed.substr(at + 1));
            for (const std::string& piece : pieces) {
                compare(seed.substr(0, at) + piece + seed.substr(at));
                if (at < seed.size()) compare(seed.substr(0, at) + piece + seed.substr(at + 1));
            }
        }
    }
    // If nearly every mutation were harmless, the comparison would say little about damaged files.
    // More than a tenth of the texts must be ones the whole parse refuses.
    EXPECT_GT(refused, compared / 10);  // the table does hold damage the whole parse refuses
}

}  // namespace
}  // namespace game
