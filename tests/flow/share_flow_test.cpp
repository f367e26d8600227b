/*
 * Drives topic sharing from the player's side. A topic leaves the phone as a link, a QR picture or
 * a backup file, and such a link or file comes back through a question box into the player's own
 * topic file. The tests press controls in an EditorScene, then read what the test device recorded
 * (clipboard, shared links, saved files) or what the topic file now holds. A link the game is
 * opened with has to be on the device before Start, because the question is already up when Start
 * returns. Where nothing may change, FileText is taken first and compared at the end.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "content/TopicLink.h"
#include "editor/EditorScene.h"
#include "editor/ShareScreenManager.h"
#include "localisation/UiKey.h"
#include "platform/ui/Element.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/MadePictures.h"
#include "presentation/QuestionBoxManager.h"

using editor_test::EditorScene;
using editor_test::Names;
using editor_test::Topic;
using Words = std::vector<std::string>;

namespace {

constexpr game::UiKey kCannotBeRead{"Link Cannot Be Read"};
constexpr game::UiKey kCannotBeReadWhy{
    "This link is damaged or not a topic of this game. Nothing was changed."};

// Makes the link straight from TopicLink, so the import tests do not depend on the share screen
// working. Words go in as given, repeats included, which lets a test send the same word twice.
std::string LinkOf(const std::string& name, const Words& words,
                   const std::string& page = "https://play.example/charades/") {
    game::SharedTopic topic;
    topic.name = name;
    topic.language = "English";
    for (const std::string& w : words) topic.words.push_back({w, "English"});
    return game::TopicLink::MakeLink(page, topic);
}

// Words that do not compress: a topic of them overflows any QR code a camera reads.
Words RandomWords(size_t count) {
    Words words;
    // A fixed seed gives the same words on every run, so whether the topic fits a QR code cannot
    // vary between runs.
    unsigned state = 12345;
    for (size_t i = 0; i < count; ++i) {
        std::string w;
        for (int c = 0; c < 12; ++c) {
            // The product outgrows the type at once; unsigned arithmetic wraps by definition,
            // where a signed state would be undefined behaviour.
            state = state * 1103515245u + 12345u;
            // The letter comes from bit 16 upwards, because the low bits of such a generator
            // repeat quickly (the lowest one merely alternates). With 32-bit unsigned, the first
            // step gives 3554416254, its upper half is 54236 = 26 * 2086, and the first letter is
            // 'a'.
            w += static_cast<char>('a' + (state >> 16) % 26);
        }
        words.push_back(w);
    }
    return words;
}

platform::Label* Label(platform::Element* panel, const std::string& path) {
    return panel->Find<platform::Label>(path);
}

// The editor's Share disc on a topic already on this phone.
void OpenShare(EditorScene& e, const std::string& name) {
    // A failed ASSERT leaves this helper but not the test that called it, so callers wrap the call
    // in ASSERT_NO_FATAL_FAILURE.
    ASSERT_TRUE(e.OpenEdit(name));
    e.t.Frame();
    ASSERT_TRUE(e.t.PressAfterPause(e.S().categoryEdit, "ShareButton"));
    ASSERT_TRUE(e.S().shareScreen->IsActiveSelf());
}

bool QuestionShows(EditorScene& e, const std::string& message) {
    // The text is compared whole, so the topic name and the word count inside the question are
    // checked along with its wording.
    return e.S().questionBox->IsActiveSelf() &&
           e.S().questionBoxManager->m_Message_Text->text == message;
}
// What the two buttons mean depends on the question showing: add or cancel for a new topic, merge
// or keep both for a name that is taken.
bool Answer(EditorScene& e, const std::string& button) {
    return e.t.PressAfterPause(e.S().questionBox, "Card/" + button);
}

}  // namespace

TEST(ShareFlow, TheShareScreenShowsTheTopicItsCountAndItsCodeAndCopiesTheLink) {
    EditorScene e;
    // The page address becomes the front of the link. The test with no address set gets the code
    // without any page.
    e.t.device.pageAddress = "https://play.example/charades/";
    e.StartFromMenu();
    ASSERT_TRUE(e.CreateTopic("Road Trip"));
    // Nothing of the player's own to send yet.
    e.t.Frame();
    EXPECT_FALSE(e.S().categoryEdit->Find<platform::Element>("ShareButton")->IsActiveSelf());
    e.AddWord("Car");
    e.AddWord("Map");
    e.t.Frame();
    ASSERT_TRUE(e.t.PressAfterPause(e.S().categoryEdit, "ShareButton"));
    platform::Element* share = e.S().shareScreen;
    ASSERT_TRUE(share->IsActiveSelf());
    EXPECT_EQ(Label(share, "TopicName")->text, "Road Trip");
    EXPECT_EQ(Label(share, "WordCount")->text, "2 words");
    auto* qr = share->Find<platform::Image>("QrCard/QrCode");
    EXPECT_TRUE(qr->IsActiveInHierarchy());
    // A name in the image is not enough: it has to lead to a picture that was really made and
    // registered.
    EXPECT_NE(platform::MadePictures::Find(qr->picture), nullptr);
    EXPECT_FALSE(Label(share, "TooLarge")->IsActiveSelf());
    // This device has no share sheet, so copying is offered and sharing is hidden. The test with
    // shareSheet set expects the reverse.
    EXPECT_FALSE(share->Find<platform::Element>("ShareButton")->IsActiveSelf());

    ASSERT_TRUE(e.t.PressAfterPause(share, "CopyButton"));
    const std::string link = e.t.device.clipboard;
    // Searching backwards from position 0 can match only at the very start, so this is a prefix
    // check: 0 when the link begins so, npos otherwise.
    EXPECT_EQ(link.rfind("https://play.example/charades/#t=", 0), 0u) << link;
    const auto topic = game::TopicLink::Decode(link);
    ASSERT_TRUE(topic.has_value());
    EXPECT_EQ(topic->name, "Road Trip");
    ASSERT_EQ(topic->words.size(), 2u);
    // The second word is still second, so the order in which the player added them survives the
    // round trip.
    EXPECT_EQ(topic->words[1].name, "Map");
    EXPECT_TRUE(e.S().alertBox->IsActiveSelf());
}

// A shipped topic travels as the words the player added to it, under its name.
TEST(ShareFlow, AShippedTopicIsSharedAsThePlayersOwnWords) {
    EditorScene e("", {Topic("Food", {"Pizza", "Bread"}, false, "English", false)});
    e.StartFromMenu();
    ASSERT_TRUE(e.OpenEdit("Food"));
    e.t.Frame();
    // The topic already has two words here, but both are shipped ones, and those alone give
    // nothing to share.
    EXPECT_FALSE(e.S().categoryEdit->Find<platform::Element>("ShareButton")->IsActiveSelf());
    e.AddWord("Sushi");
    e.AddWord("Tacos");
    e.t.Frame();
    ASSERT_TRUE(e.t.PressAfterPause(e.S().categoryEdit, "ShareButton"));
    EXPECT_EQ(Label(e.S().shareScreen, "TopicName")->text, "Food");
    // The topic now holds four words; the count leaves out Pizza and Bread and matches what the
    // link carries.
    EXPECT_EQ(Label(e.S().shareScreen, "WordCount")->text, "2 words");
    const auto topic = game::TopicLink::Decode(e.S().shareScreenManager->Link());
    ASSERT_TRUE(topic.has_value());
    EXPECT_EQ(topic->name, "Food");
    Words sent;
    for (const auto& w : topic->words) sent.push_back(w.name);
    EXPECT_EQ(sent, (Words{"Sushi", "Tacos"}));
}

TEST(ShareFlow, AShareSheetSendsTheLinkAndATooLargeTopicOffersTheLinkAlone) {
    EditorScene e;
    // 600 words of 12 letters make 7200 letters. At about 4.7 bits for a random letter that is
    // some 4200 bytes however well packed, more than the 2953 bytes the largest QR code holds.
    e.WriteUserFile(editor_test::TopicFile({Topic("Big", RandomWords(600))}));
    e.t.device.shareSheet = true;
    e.StartFromMenu();
    ASSERT_NO_FATAL_FAILURE(OpenShare(e, "Big"));
    platform::Element* share = e.S().shareScreen;
    EXPECT_EQ(Label(share, "WordCount")->text, "600 words");
    EXPECT_FALSE(share->Find<platform::Element>("QrCard")->IsActiveSelf());
    EXPECT_TRUE(Label(share, "TooLarge")->IsActiveSelf());
    EXPECT_FALSE(share->Find<platform::Element>("CopyButton")->IsActiveSelf());

    ASSERT_TRUE(e.t.PressAfterPause(share, "ShareButton"));
    ASSERT_EQ(e.t.device.sharedLinks.size(), 1u);
    EXPECT_EQ(e.t.device.sharedLinks[0].first, "Big");
    EXPECT_EQ(e.t.device.sharedLinks[0].second, e.S().shareScreenManager->Link());
    const auto topic = game::TopicLink::Decode(e.t.device.sharedLinks[0].second);
    ASSERT_TRUE(topic.has_value());
    // Size limits the QR code and not the link, which still carries the whole topic.
    EXPECT_EQ(topic->words.size(), 600u);
    // No page is known on this device: the bare code, which an import takes as well.
    EXPECT_EQ(e.t.device.sharedLinks[0].second.find('#'), std::string::npos);
}

TEST(ShareFlow, TheLinkTheGameWasOpenedWithIsAskedAboutAndAddedToThePlayersFile) {
    test_support::TempDir data;
    {
        // The inner scope ends this game before the second one opens the same data folder.
        EditorScene e(data.path);
        e.t.device.openedLink = LinkOf("Kitchen", {"Spoon", "Kettle", "Spoon"});
        e.t.Start();
        EXPECT_TRUE(e.S().mainMenu->IsActiveInHierarchy());
        // Three words were sent, but Spoon twice: the question counts 2, and the file below keeps
        // the first Spoon and Kettle in order.
        ASSERT_TRUE(QuestionShows(e, "Add the topic Kitchen with 2 words?"));
        ASSERT_TRUE(Answer(e, "FirstButton"));
        EXPECT_EQ(Names(e.Saved("Kitchen")), (Words{"Spoon", "Kettle"}));
        EXPECT_TRUE(e.S().alertBox->IsActiveSelf());
        EXPECT_EQ(e.S().alertBoxManager->instanceMessage->text, "2 words were added to Kitchen.");
    }
    // Cancel changes nothing.
    EditorScene e(data.path);
    const std::string before = e.FileText();
    e.t.device.openedLink = LinkOf("Garden", {"Rake", "Hose"});
    e.t.Start();
    ASSERT_TRUE(QuestionShows(e, "Add the topic Garden with 2 words?"));
    ASSERT_TRUE(Answer(e, "SecondButton"));
    // Some time passes before the checks, so a late write after Cancel would still be caught.
    e.t.Run(1);
    EXPECT_FALSE(e.S().questionBox->IsActiveSelf());
    EXPECT_EQ(e.FileText(), before);
}

TEST(ShareFlow, ANameThatExistsAddsTheWordsToItOrKeepsBoth) {
    // One answer to the name question, with the words then expected in the existing topic and in
    // the numbered copy. An empty second list means that no copy may be made.
    struct Case {
        const char* button;
        Words roadTrip, second;
    };
    // Merging keeps Car where it was and appends just Map and Snacks, since Car is already there.
    // Keeping both leaves the old topic alone and gives the copy all three words in the order they
    // were sent.
    const Case cases[] = {
        {"FirstButton", {"Car", "Map", "Snacks"}, {}},
        {"SecondButton", {"Car"}, {"Map", "Car", "Snacks"}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.button);
        EditorScene e;
        e.WriteUserFile(editor_test::TopicFile({Topic("Road Trip", {"Car"})}));
        e.t.device.openedLink = LinkOf("Road Trip", {"Map", "Car", "Snacks"});
        e.t.Start();
        // The first answer accepts the import itself; the question about the taken name comes
        // after it.
        ASSERT_TRUE(Answer(e, "FirstButton"));
        ASSERT_TRUE(QuestionShows(
            e, "You already have a topic named Road Trip. Add the new words to it, or keep both?"));
        ASSERT_TRUE(Answer(e, c.button));
        EXPECT_EQ(Names(e.Saved("Road Trip")), c.roadTrip);
        // For the merge case the copy does not exist and has to read as an empty list. The topic
        // count that follows tells a missing copy from an empty one.
        EXPECT_EQ(Names(e.Saved("Road Trip (2)")), c.second);
        EXPECT_EQ(e.SavedFile().allCategoriesWithWords.listOfCategories.size(),
                  c.second.empty() ? 1u : 2u);
    }
}

TEST(ShareFlow, ALinkThatCannotBeReadSaysSoAndChangesNothing) {
    const std::string good = LinkOf("Kitchen", {"Spoon"});
    // Each link keeps a recognisable front and fails in what follows: the first loses six
    // characters at its end, the second is short filler, and the third is 70000 characters of it.
    const std::string links[] = {
        good.substr(0, good.size() - 6),                // cut short
        "https://play.example/charades/#t=AAAAAAAAAA",  // not a topic
        "https://play.example/charades/#t=" + std::string(70000, 'A'),
    };
    for (const std::string& link : links) {
        // Just the first 60 characters go into the trace, or the longest link would flood a
        // failure message.
        SCOPED_TRACE(link.substr(0, 60));
        EditorScene e;
        e.WriteUserFile(editor_test::TopicFile({Topic("Road Trip", {"Car"})}));
        const std::string before = e.FileText();
        e.t.device.openedLink = link;
        e.t.Start();
        // The link is read before the player is asked, so a bad one leads straight to the alert.
        EXPECT_FALSE(e.S().questionBox->IsActiveSelf());
        EXPECT_TRUE(e.AlertShows(kCannotBeRead, kCannotBeReadWhy));
        EXPECT_EQ(e.FileText(), before);
    }
}

TEST(ShareFlow, ALinkPastedAsANewTopicsNameIsImportedNotMadeATopic) {
    EditorScene e;
    e.StartFromMenu();
    const std::string link = LinkOf("Kitchen", {"Spoon", "Kettle"});
    ASSERT_TRUE(e.OpenNewTopic());
    // Longer than a name may be: the field keeps a link whole.
    e.NameField()->SetText(link);
    EXPECT_EQ(e.NameField()->Text(), link);
    ASSERT_TRUE(e.t.Press(e.S().newTopicDialog, "Card/DoneButton"));
    EXPECT_FALSE(e.S().newTopicDialog->IsActiveSelf());
    // Done normally leads on to a topic; with a link in the field no editor may open behind the
    // question.
    EXPECT_FALSE(e.S().categoryEdit->IsActiveSelf());
    ASSERT_TRUE(QuestionShows(e, "Add the topic Kitchen with 2 words?"));
    ASSERT_TRUE(Answer(e, "FirstButton"));
    const auto topics = e.SavedFile().allCategoriesWithWords.listOfCategories;
    // Exactly one topic: the link text must not have been saved as a topic name beside the
    // imported one.
    ASSERT_EQ(topics.size(), 1u);
    EXPECT_EQ(topics[0]->categoryName, "Kitchen");
    EXPECT_EQ(Names(topics[0]), (Words{"Spoon", "Kettle"}));
    // The topic selection behind shows it at once.
    EXPECT_NE(e.Tile("Kitchen"), nullptr);
}

namespace {

// Starts from the main menu, so the game has to be started first.
bool OpenSettings(EditorScene& e) {
    return e.t.Press(e.S().mainMenu, "BottomRow/SettingsButton") &&
           e.S().settingsScreen->IsActiveSelf();
}

}  // namespace

TEST(ShareFlow, TheSettingsExportEveryPlayersTopicAndImportThemOnAnotherPhone) {
    EditorScene from;
    from.WriteUserFile(editor_test::TopicFile(
        {Topic("Road Trip", {"Car", "Map"}),
         Topic("\u0645\u06CC\u0648\u0647", {"\u0633\u06CC\u0628"}, true, "Farsi")}));
    from.t.Start();
    ASSERT_TRUE(OpenSettings(from));
    ASSERT_TRUE(from.t.PressAfterPause(from.S().settingsScreen, "BackupButtons/ExportButton"));
    ASSERT_EQ(from.t.device.savedFiles.size(), 1u);
    EXPECT_EQ(from.t.device.savedFiles[0].first, "charades-topics.json");
    EXPECT_EQ(from.S().alertBoxManager->instanceMessage->text,
              "Your topics were saved as Downloads/charades-topics.json.");
    const std::string backup = from.t.device.savedFiles[0].second;

    // The other phone already has one of them, with a word of its own.
    EditorScene to;
    to.WriteUserFile(editor_test::TopicFile({Topic("Road Trip", {"Snacks"})}));
    to.t.device.fileToPick = backup;
    to.t.Start();
    ASSERT_TRUE(OpenSettings(to));
    ASSERT_TRUE(to.t.PressAfterPause(to.S().settingsScreen, "BackupButtons/ImportButton"));
    EXPECT_EQ(to.t.device.filePicks, 1);
    // A backup brings no question for each topic. The one asked here is for the name that is
    // taken, while the Farsi topic is new and goes in unasked.
    ASSERT_TRUE(QuestionShows(
        to, "You already have a topic named Road Trip. Add the new words to it, or keep both?"));
    ASSERT_TRUE(Answer(to, "FirstButton"));
    EXPECT_EQ(Names(to.Saved("Road Trip")), (Words{"Snacks", "Car", "Map"}));
    EXPECT_EQ(Names(to.Saved("\u0645\u06CC\u0648\u0647")), Words{"\u0633\u06CC\u0628"});
    // Car and Map were added to Road Trip and one word came with the Farsi topic, which makes 3.
    // The merged topic counts among the 2 as well.
    EXPECT_EQ(to.S().alertBoxManager->instanceMessage->text, "3 words in 2 topics were added.");
}

TEST(ShareFlow, AFileThatIsNoBackupSaysSoAndChangesNothing) {
    EditorScene e;
    e.WriteUserFile(editor_test::TopicFile({Topic("Road Trip", {"Car"})}));
    const std::string before = e.FileText();
    // Begins like a backup but breaks off inside the topics list, so it cannot be parsed to the
    // end.
    e.t.device.fileToPick = "{\"version\": 99, \"topics\": [";
    e.t.Start();
    ASSERT_TRUE(OpenSettings(e));
    ASSERT_TRUE(e.t.PressAfterPause(e.S().settingsScreen, "BackupButtons/ImportButton"));
    EXPECT_TRUE(
        e.AlertShows("File Cannot Be Read",
                     "This file is damaged or not a backup of this game. Nothing was changed."));
    EXPECT_EQ(e.FileText(), before);
}
