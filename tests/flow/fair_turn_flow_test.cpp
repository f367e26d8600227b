// Turns that start from a single topic or from chosen words, and what players see on the way:
// every route goes through the announcements, keeps each side's language and deals a full turn.
#include <gtest/gtest.h>

#include <set>
#include <string>
#include <vector>

#include "editor/EditorScene.h"
#include "localisation/FarsiFormat.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "platform/ui/Button.h"
#include "platform/ui/Element.h"
#include "platform/ui/PageScrollList.h"
#include "platform/ui/Toggle.h"
#include "preferences/PreferenceManager.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "preparation/Extension.h"
#include "preparation/WordSelectionScreenManager.h"
#include "session/PlayScreenManager.h"
#include "session/ScoreBoardTwo.h"
#include "session/TurnManager.h"
#include "test_support/FlowGame.h"

using editor_test::EditorScene;
using game::ScoreBoardTwo;

namespace {

// Drives a game through its buttons for the tests that start from a topic tile. The helpers follow
// screen order: StartTeams stops at the language screen, OpenSingleTopic at the single-topic
// screen, ToPlayScreen at the open play screen, and AnswerAll plays the turn out. A failed ASSERT
// leaves only the helper it stands in, so the tests wrap the calls in ASSERT_NO_FATAL_FAILURE to
// stop there too.
class Table : public test_support::FlowGame {
  public:
    // Both preferences are set before Start, so the game comes up with them already in place.
    explicit Table(const std::string& language = "English", int wordsPerTurn = 3) {
        t.preferences.SetString("ACTIVELANGUAGE", language);
        t.preferences.SetInt("NUMBEROFWORDS", wordsPerTurn);
        t.Start();
    }

    // The index is the tile's place in the manager's list, and at() throws when the list is
    // shorter.
    game::CategoryView* Tile(size_t k) { return S().categoryManager->m_CategoryView_List.at(k); }
    // The tile's ▶: the single-topic screen.
    void OpenSingleTopic(size_t k) {
        ASSERT_TRUE(Tile(k)->element()->Find<platform::Button>("PlayButton")->Click());
        t.Frame();
        ASSERT_TRUE(S().playCategory->IsActiveSelf());
    }
    // Three picks the three-team toggle; any other number picks two teams. Word languages are left
    // untouched, so a test can set them before pressing next.
    void StartTeams(int teams) {
        ASSERT_NO_FATAL_FAILURE(Press(S().mainMenu, "TeamPlayButton"));
        ASSERT_NO_FATAL_FAILURE(
            Tap(S().teamGamePlaySettings, teams == 3 ? "TeamsCard/TeamToggles/ThreeTeamsToggle"
                                                     : "TeamsCard/TeamToggles/TwoTeamsToggle"));
        ASSERT_NO_FATAL_FAILURE(Press(S().teamGamePlaySettings, "NextButton"));
        ASSERT_TRUE(S().languageSelection->IsActiveSelf());
    }
    // Round announcement (when due), turn announcement and its 3-2-1, to the open play screen.
    void ToPlayScreen() {
        // The round screen is skipped when it is not showing, so a test may tap it away itself and
        // still call this for the rest.
        if (S().roundMenu->IsActiveSelf()) {
            ASSERT_NO_FATAL_FAILURE(PressAfterPause(S().roundMenu, "TapArea"));
        }
        ASSERT_TRUE(S().turnMenu->IsActiveSelf());
        ASSERT_NO_FATAL_FAILURE(PressAfterPause(S().turnMenu, "StartButton"));
        // Half a second longer than the three-second countdown, so the play screen is open when it
        // is checked.
        t.Run(3.5f);
        ASSERT_TRUE(S().playScreen->IsActiveSelf());
    }
    // Answers correct until the turn closes; the words in the order dealt.
    std::vector<std::string> AnswerAll() {
        // No ASSERT can stand here, since the function returns a value; callers judge the returned
        // list instead.
        std::vector<std::string> dealt;
        // The cap of 100 ends the loop if a turn never closes, and the caller's size check then
        // fails rather than the test hanging.
        for (int guard = 0; guard < 100 && S().playScreen->IsActiveSelf(); ++guard) {
            // The name is taken before the press, because the answer moves the game on to the next
            // word. An answer that failed to register would put the same name in the list twice.
            dealt.push_back(S().playScreenManager->currentWordShownAtPresent->name);
            t.Run(1);  // the word has been in view a moment before the answer
            t.PressAfterPause(S().playScreen, "Controls/Answers/CorrectButton");
        }
        return dealt;
    }

};

}  // namespace

TEST(FairTurnFlow, PersianTypedIntoAShippedTopicShowsInDisplayOrderWhenDealt) {
    const std::string persian = "\u0686\u0645\u062F\u0627\u0646";
    // Two words here and one typed below make three, exactly one turn, so the Persian word has to
    // be dealt.
    const std::vector<game::CategoryPtr> shipped{
        editor_test::Topic("Tiny", {"Alpha", "Beta"}, false, "", false)};
    EditorScene e("", shipped);
    e.StartFromMenu("English", 3);
    ASSERT_TRUE(e.OpenEdit("Tiny"));
    e.AddWord(persian);
    ASSERT_TRUE(e.Back());
    ASSERT_TRUE(e.Tile("Tiny")->selectionToggle->Click());
    ASSERT_TRUE(e.t.Press(e.S().categorySelection, "PlayButton"));
    if (e.S().roundMenu->IsActiveSelf()) e.t.PressAfterPause(e.S().roundMenu, "TapArea");
    ASSERT_TRUE(e.t.PressAfterPause(e.S().turnMenu, "StartButton"));
    // Outlasts the 3-2-1 before the words appear.
    e.t.Run(4);
    bool seen = false;
    for (int i = 0; i < 3 && e.S().playScreen->IsActiveSelf(); ++i) {
        auto& play = *e.S().playScreenManager;
        // The word keeps its name as typed; only the label carries the shaped text, so the two are
        // compared separately.
        if (play.currentWordShownAtPresent->name == persian) {
            seen = true;
            EXPECT_EQ(play.instanceUserOption->text, game::FarsiFormat::ShapeForDisplay(persian));
        }
        e.t.Run(1);
        e.t.PressAfterPause(e.S().playScreen, "Controls/Answers/CorrectButton");
    }
    // Without this the test would pass even if the Persian word never came up and the label was
    // never compared.
    EXPECT_TRUE(seen);
}

TEST(FairTurnFlow, APlayersTopicIsAnnouncedWithAnInstructionNamingIt) {
    for (const char* language : {"English", "Farsi", "Finglish"}) {
        SCOPED_TRACE(language);
        // A fresh scene for each language, so a topic made in one pass cannot show up in the next.
        EditorScene e;
        e.StartFromMenu(language, 3);
        ASSERT_TRUE(e.CreateTopic("Picnic"));
        // Three words fill the three-word turn asked for above, enough for play to go ahead.
        for (const char* w : {"Basket", "Blanket", "Ants"}) e.AddWord(w);
        ASSERT_TRUE(e.Back());
        ASSERT_TRUE(e.Tile("Picnic")->selectionToggle->Click());
        ASSERT_TRUE(e.t.Press(e.S().categorySelection, "PlayButton"));
        ASSERT_TRUE(e.t.PressAfterPause(e.S().roundMenu, "TapArea"));
        const std::string shown = e.S().turnManager->instanceTurnNumberMiddle->text;
        // Searched for inside the text, not compared with the whole of it, so a placeholder within
        // an otherwise good sentence is caught as well.
        EXPECT_EQ(shown.find(game::UILocalizationManager::NO_VALUE), std::string::npos) << shown;
        EXPECT_NE(shown.find("Picnic"), std::string::npos) << shown;
    }
}

TEST(FairTurnFlow, ChoosingALanguageForOneTopicGoesThroughTheAnnouncements) {
    Table m;
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().mainMenu, "OneOnOneButton"));
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().gamePlaySettings, "NextButton"));
    m.t.Frame();
    ASSERT_NO_FATAL_FAILURE(m.OpenSingleTopic(3));
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().playCategory, "Card/ChooseLanguageButton"));
    ASSERT_NO_FATAL_FAILURE(m.Tap(m.S().oneOnOneLanguage, "Languages/FarsiToggle"));
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().oneOnOneLanguage, "NextButton"));
    // Next on the language screen must lead to the announcement, not straight into play with the
    // clock running.
    EXPECT_FALSE(m.S().playScreen->IsActiveSelf());
    ASSERT_TRUE(m.S().roundMenu->IsActiveSelf());
    // The round already counts as in progress while it is being announced, before any word is
    // dealt.
    EXPECT_EQ(m.Board().rounds[0].isThisRoundCompleted, game::GAMECYCLE::INPROGRESS);
    ASSERT_NO_FATAL_FAILURE(m.PressAfterPause(m.S().roundMenu, "TapArea"));
    ASSERT_TRUE(m.S().turnMenu->IsActiveSelf());
    EXPECT_EQ(m.S().turnManager->instanceTurnNumberTop->text, "Player 1 turn");
    // The round screen was tapped away above, so this goes on from the turn announcement.
    ASSERT_NO_FATAL_FAILURE(m.ToPlayScreen());
    EXPECT_EQ(m.Board().languagePreferred[0], game::Language::FARSI);
    // The word must come from the tile that was opened, which shows that the topic survived the
    // detour through the language screen.
    EXPECT_EQ(m.S().playScreenManager->currentWordShownAtPresent->category,
              m.Tile(3)->category->categoryName);
    // Three is the words per turn that Table sets by default.
    EXPECT_EQ(m.AnswerAll().size(), 3u);
}

TEST(FairTurnFlow, ChosenWordsKeepEveryTeamsLanguageAndMakeAFullTurn) {
    // Ten words a turn against a minimum of three ticks: the gap makes the game fill up the turn
    // with words that were not ticked.
    Table m("English", 10);
    ASSERT_NO_FATAL_FAILURE(m.StartTeams(3));
    ASSERT_NO_FATAL_FAILURE(m.Tap(m.S().languageSelection, "Teams/Team2/Languages/FarsiToggle"));
    ASSERT_NO_FATAL_FAILURE(m.Tap(m.S().languageSelection, "Teams/Team3/Languages/FinglishToggle"));
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().languageSelection, "NextButton"));
    m.t.Frame();

    ASSERT_NO_FATAL_FAILURE(m.OpenSingleTopic(2));
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().playCategory, "Card/ChooseWordsButton"));
    auto& words = *m.S().wordSelectionScreenManager;
    // Reads the label afresh at each call, as its text changes with the ticks and with the hint.
    const auto countShown = [&] { return words.instanceTickCount->text; };
    EXPECT_EQ(countShown(), "Ticked: 0 of at least 3");
    std::set<std::string> ticked;
    for (size_t i = 0; i < 3; ++i) {
        // Before the third tick only two words are chosen, one short of the minimum.
        if (i == 2) {
            // Two ticked: next stays and says why.
            ASSERT_NO_FATAL_FAILURE(m.Press(m.S().wordSelection, "Buttons/NextButton"));
            ASSERT_TRUE(m.S().wordSelection->IsActiveSelf());
            EXPECT_EQ(countShown(), "Tick at least 3 words to go on");
            // The hint is told by its text's colour; the line itself stays clear.
            EXPECT_EQ(words.instanceTickCount->textColor, words.hintColor);
            EXPECT_EQ(words.instanceTickCount->color.a, 0);
        }
        auto* row = game::Extension::GetToggleView(words.instanceWordViewHolder->Child(i));
        ASSERT_TRUE(row->toggle->Click());
        // Names go into a set because the order in which ticked words are dealt is not part of the
        // promise.
        ticked.insert(row->recievedWord->name);
    }
    // A frame passes before the count is read; it must also have replaced the hint.
    m.t.Frame();
    EXPECT_EQ(countShown(), "Ticked: 3 of at least 3");
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().wordSelection, "Buttons/NextButton"));

    // The language screen comes back showing the choices made, and keeps them.
    ASSERT_TRUE(m.S().languageSelection->IsActiveSelf());
    // Only the first element spells out std::pair: it fixes the type of the list, and the other
    // braces convert to it.
    for (auto [team, language] : {std::pair{1, "English"}, {2, "Farsi"}, {3, "Finglish"}}) {
        auto* toggle = m.S().languageSelection->Find<platform::Toggle>(
            "Teams/Team" + std::to_string(team) + "/Languages/" + language + "Toggle");
        EXPECT_TRUE(toggle->IsOn()) << team;
    }
    // Nothing is tapped on this second visit, so the languages checked next can only be those
    // chosen on the first.
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().languageSelection, "NextButton"));
    EXPECT_EQ(m.Board().languagePreferred,
              (std::array<game::Language, 3>{game::Language::ENGLISH, game::Language::FARSI,
                                             game::Language::FINGLISH}));

    // The ticked words come first, then the topic's others, to a turn as long as any other.
    ASSERT_NO_FATAL_FAILURE(m.ToPlayScreen());
    const std::vector<std::string> dealt = m.AnswerAll();
    ASSERT_EQ(dealt.size(), 10u);
    // The first three words dealt are the three ticked, in whatever order.
    EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.begin() + 3), ticked);
    // Ten different names in ten answers: a ticked word must not come back among the words that
    // fill up the turn.
    EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.end()).size(), 10u);
}

TEST(FairTurnFlow, TheFarsiTickCountWritesPersianDigits) {
    Table m("Farsi", 10);
    ASSERT_NO_FATAL_FAILURE(m.StartTeams(2));
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().languageSelection, "NextButton"));
    m.t.Frame();
    ASSERT_NO_FATAL_FAILURE(m.OpenSingleTopic(2));
    ASSERT_NO_FATAL_FAILURE(m.Press(m.S().playCategory, "Card/ChooseWordsButton"));
    auto& words = *m.S().wordSelectionScreenManager;
    // Four ticks, not three, so that the count and the minimum are different digits and each can
    // be looked for on its own.
    for (size_t i = 0; i < 4; ++i) {
        auto* row = game::Extension::GetToggleView(words.instanceWordViewHolder->Child(i));
        ASSERT_TRUE(row->toggle->Click());
        m.t.Frame();
    }
    const std::string shown = words.instanceTickCount->text;
    // Four ticked of at least three: Persian four and three, never the Arabic forms.
    EXPECT_NE(shown.find("\u06f4"), std::string::npos) << shown;
    EXPECT_NE(shown.find("\u06f3"), std::string::npos) << shown;
    // U+0664 and U+0663 are separate characters from U+06F4 and U+06F3 even where they look alike,
    // so only a search by code point tells them apart.
    EXPECT_EQ(shown.find("\u0664"), std::string::npos) << shown;
    EXPECT_EQ(shown.find("\u0663"), std::string::npos) << shown;
}

TEST(FairTurnFlow, TheFarsiNotEnoughWordsAlertIsWrappedOnlyByItsLabel) {
    // Two words are one short of the three that a turn needs, so pressing play raises the alert.
    EditorScene e("", {editor_test::Topic("Tiny", {"Alpha", "Beta"}, false, "", false)});
    e.StartFromMenu("Farsi", 3);
    ASSERT_TRUE(e.Tile("Tiny")->selectionToggle->Click());
    ASSERT_TRUE(e.t.Press(e.S().categorySelection, "PlayButton"));
    ASSERT_TRUE(e.S().alertBox->IsActiveSelf());
    const std::string message = e.S().alertBoxManager->instanceMessage->text;
    EXPECT_EQ(message, e.Text("Please add at least 3 words in the selected topic to play game!"));
    // The text must hold no line breaks of its own; breaking it to the width of the box is left to
    // the label's wrap.
    EXPECT_EQ(message.find('\n'), std::string::npos);
    EXPECT_TRUE(e.S().alertBoxManager->instanceMessage->wrap);
}

// A double tap is two presses a frame apart: one action, never two.
TEST(FairTurnFlow, ADoubleTapIsOneAction) {
    Table m;
    m.Press(m.S().mainMenu, "OneOnOneButton");
    m.Press(m.S().gamePlaySettings, "NextButton");
    m.t.Frame();
    ASSERT_TRUE(m.Tile(1)->selectionToggle->Click());
    m.t.Frame();
    // On play: the round announcement stays for its own tap.
    m.Press(m.S().categorySelection, "PlayButton");
    // Comes with no pause after play, like the second half of a double tap landing on the screen
    // that has just opened.
    m.Press(m.S().roundMenu, "TapArea");
    ASSERT_TRUE(m.S().roundMenu->IsActiveSelf());
    m.PressAfterPause(m.S().roundMenu, "TapArea");
    ASSERT_TRUE(m.S().turnMenu->IsActiveSelf());
    // Again a press without a pause; had it counted, the countdown text would be showing.
    m.Press(m.S().turnMenu, "StartButton");
    EXPECT_EQ(m.S().turnManager->instanceContinueTimerText->IsActiveSelf(), false);
    m.ToPlayScreen();

    // On correct: the next word, unseen, is not marked too.
    auto& play = *m.S().playScreenManager;
    // Gives the first word time in view, so the press below counts as a real answer and only the
    // one after it is dropped.
    m.t.Run(1);
    const std::string first = play.currentWordShownAtPresent->name;
    m.Press(m.S().playScreen, "Controls/Answers/CorrectButton");
    const std::string second = play.currentWordShownAtPresent->name;
    m.Press(m.S().playScreen, "Controls/Answers/CorrectButton");
    // A reference, not a copy: it also sees the answer added by the wrong button further down,
    // where the size becomes two.
    const auto& shown = m.Board().rounds[0].subrounds[0].TotalWordsShown;
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_EQ(shown[0].word, first);
    // The second word is still waiting for its answer, so the dropped tap neither marked nor
    // skipped it.
    EXPECT_EQ(play.currentWordShownAtPresent->name, second);
    m.PressAfterPause(m.S().playScreen, "Controls/Answers/WrongButton");
    EXPECT_EQ(shown.size(), 2u);

    // The lit word language stays lit when tapped.
    auto* lit = play.instanceToggleGroup->ActiveToggles().at(0);
    ASSERT_TRUE(lit->Click());
    EXPECT_TRUE(lit->IsOn());
    // One active toggle before and after: the tap neither clears the group nor lights a second
    // language.
    EXPECT_EQ(play.instanceToggleGroup->ActiveToggles().size(), 1u);
}

TEST(FairTurnFlow, ADoubleTapInTheEditorAddsOneWordAndDeletesNone) {
    EditorScene e;
    e.StartFromMenu();
    ASSERT_TRUE(e.CreateTopic("Kitchen"));
    for (const char* w : {"Pan", "Pot", "Cup"}) e.AddWord(w);

    e.WordField()->SetText("Fork");
    e.t.Run(1);
    ASSERT_TRUE(e.t.Press(e.S().categoryEdit, "Entry/AddButton"));
    ASSERT_TRUE(e.t.Press(e.S().categoryEdit, "Entry/AddButton"));
    EXPECT_FALSE(e.S().alertBox->IsActiveSelf());  // no false "Empty Field"
    // Fork appears once, at the end, so the second press did not add it again.
    EXPECT_EQ(e.Rows(), (std::vector<std::string>{"Pan", "Pot", "Cup", "Fork"}));

    // The first tap on a trash button asks; the second of a double tap is dropped.
    platform::Element* row = e.Row("Pot");
    ASSERT_TRUE(e.t.Press(row, "DeleteButton"));
    EXPECT_TRUE(row->Find<platform::Element>("DeleteButton/Confirm")->IsActiveSelf());
    ASSERT_TRUE(e.t.Press(row, "DeleteButton"));
    EXPECT_EQ(e.Rows().size(), 4u);
    // Checked in the saved topic as well as on screen, since a deletion could reach one and not
    // the other.
    EXPECT_EQ(editor_test::Names(e.Saved("Kitchen")).size(), 4u);
    // Asking on another row takes the question there; a deliberate second tap deletes.
    platform::Element* cup = e.Row("Cup");
    // Follows the dropped tap without a pause and must still ask: a double tap on one row does not
    // block the button of another.
    ASSERT_TRUE(e.t.Press(cup, "DeleteButton"));
    EXPECT_FALSE(row->Find<platform::Element>("DeleteButton/Confirm")->IsActiveSelf());
    ASSERT_TRUE(e.t.PressAfterPause(cup, "DeleteButton"));
    // Pot stays although it was asked about first; only the row holding the question when the
    // second tap comes is deleted.
    EXPECT_EQ(e.Rows(), (std::vector<std::string>{"Pan", "Pot", "Fork"}));
    EXPECT_EQ(editor_test::Names(e.Saved("Kitchen")),
              (std::vector<std::string>{"Pan", "Pot", "Fork"}));
}

TEST(FairTurnFlow, TheEditorKeepsTheFieldReadyAndSaysWhenTheLimitIsReached) {
    EditorScene e;
    e.StartFromMenu();
    ASSERT_TRUE(e.CreateTopic("Garden"));
    e.AddWord("Rake");
    EXPECT_TRUE(e.WordField()->IsFocused());  // the keyboard stays up for the next word
    e.t.Run(1);
    // Inserted as if typed and sent with Enter, where AddWord took the first word; both ways must
    // leave the field empty and focused.
    e.WordField()->InsertText("Hose");
    e.WordField()->Submit();  // Enter
    e.t.Frame();
    EXPECT_EQ(e.Rows(), (std::vector<std::string>{"Rake", "Hose"}));
    EXPECT_TRUE(e.WordField()->IsFocused());
    EXPECT_EQ(e.WordField()->Text(), "");

    // 39 characters are one under the limit of 40, so no alert is due yet.
    e.WordField()->InsertText(std::string(39, 'a'));
    EXPECT_FALSE(e.S().alertBox->IsActiveSelf());
    e.WordField()->InsertText("bc");
    // Of "bc" only the b fits, as character 40; the c is cut off and what was typed before it
    // stays.
    EXPECT_EQ(e.WordField()->Text(), std::string(39, 'a') + "b");
    EXPECT_TRUE(e.AlertShows("Word Too Long", "Please use at most 40 characters."));
}

TEST(FairTurnFlow, TheTopicListStaysOnItsPageAfterTheEditScreenCloses) {
    EditorScene e;
    e.StartFromMenu();
    auto& topics = e.Topics();
    // Results are ignored because the exact page does not matter, only that the list has left the
    // first one.
    for (int i = 0; i < 3; ++i) e.t.Press(e.S().categorySelection, "Pages/NextPage");
    const int page = topics.scrollSnap->CurrentPage();
    // On page 0 a list that jumped back to its start would look the same as one that stayed.
    ASSERT_GT(page, 0);
    ASSERT_TRUE(e.OpenEdit(topics.m_CategoryView_List.at(2)->category->categoryName));
    // Adds a word so that the screen closes after a real change to the topic, not just a look at
    // it.
    e.AddWord("Extra");
    ASSERT_TRUE(e.Back());
    EXPECT_EQ(topics.scrollSnap->CurrentPage(), page);
}
