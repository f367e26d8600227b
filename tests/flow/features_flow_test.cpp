#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <fstream>
#include <set>
#include <string>
#include <vector>

#include "app/scene/Theme.h"
#include "content/XMLFileSaver.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "platform/text/Shaper.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "preferences/PreferenceManager.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "session/PlayScreenManager.h"
#include "session/ResultScreenManager.h"
#include "session/ReviewWordView.h"
#include "session/SavedGame.h"
#include "session/ScoreBoardTwo.h"
#include "session/TurnReviewManager.h"
#include "session/WordHistory.h"
#include "settings/GameOptionsScreenManager.h"
#include "test_support/FlowGame.h"

using game::ScoreBoardTwo;

namespace {

namespace fs = std::filesystem;

// A party on the real scene: plays through the real buttons; `dataDir` plays on the folder of an
// earlier run, as after the game was killed and started again.
class Party : public test_support::FlowGame {
  public:
    explicit Party(const std::string& dataDir = "") : FlowGame(dataDir) {}
    // Preferences before start-up; rounds and words small enough for a quick game.
    void Start(int rounds = 1, int words = 3, bool review = false, bool history = false) {
        t.preferences.SetInt("NUMBEROFROUNDS", rounds);
        t.preferences.SetInt("NUMBEROFWORDS", words);
        // The two switches are only ever written as 1. False leaves the stored value alone, so a
        // Party on a copied folder keeps what the earlier run chose.
        if (review) t.preferences.SetInt("REVIEWTURNS", 1);
        if (history) t.preferences.SetInt("WORDHISTORY", 1);
        t.Start();
    }

    std::string DataDir() const { return t.temp.path; }

    void StartTwoPlayers() {
        Press(S().mainMenu, "OneOnOneButton");
        Press(S().gamePlaySettings, "NextButton");
        t.Frame();
    }
    game::CategoryView* Tile(const std::string& name) {
        for (game::CategoryView* view : S().categoryManager->m_CategoryView_List)
            if (view->category && view->category->categoryName == name) return view;
        ADD_FAILURE() << "no tile " << name;
        return nullptr;
    }
    void ChooseAndPlay(const std::string& topic) {
        ASSERT_TRUE(S().categorySelection->IsActiveSelf());
        game::CategoryView* tile = Tile(topic);
        ASSERT_NE(tile, nullptr);
        Tap(tile->selectionToggle);
        Press(S().categorySelection, "PlayButton");
        if (S().roundMenu->IsActiveSelf()) PressAfterPause(S().roundMenu, "TapArea");
        ASSERT_TRUE(S().turnMenu->IsActiveSelf());
        PressAfterPause(S().turnMenu, "StartButton");
        t.Run(3.5f);
        ASSERT_TRUE(S().playScreen->IsActiveSelf());
    }
    void Answer(bool correct) {
        PressAfterPause(S().playScreen, correct ? "Controls/Answers/CorrectButton"
                                                : "Controls/Answers/WrongButton");
    }
    void PlayTurn(const std::string& topic, const std::vector<bool>& answers) {
        ChooseAndPlay(topic);
        for (bool a : answers) Answer(a);
        ASSERT_FALSE(S().playScreen->IsActiveSelf());
    }
    std::string Heading() { return S().categoryManager->instanceDisclaimer->text; }
    std::string HeadingFor(int actingSide) {
        const std::string key = "Player " + std::to_string(actingSide % 2 + 1) +
                                ": Choose a Topic for Player " + std::to_string(actingSide);
        return Text(game::UiKey::AtRunTime(key));
    }
    std::vector<bool> Marks(int round, int side) {
        std::vector<bool> marks;
        for (const auto& r : Board().rounds[round].subrounds[side].TotalWordsShown)
            marks.push_back(r.isCorrectlyAnswered);
        return marks;
    }
    game::TurnReviewManager& Review() { return *S().turnReviewManager; }
    void TapReviewRow(size_t row) {
        ASSERT_LT(row, Review().rows.size());
        ASSERT_TRUE(Review().rows[row]->instanceButton->Click());
        t.Frame();
    }
    bool ContinueOffered() {
        auto* b = t.ButtonAt(S().mainMenu, "ContinueButton");
        return b && b->IsActiveInHierarchy();
    }
    // The words dealt so far in the game, in the order dealt.
    std::vector<std::string> Dealt() {
        std::vector<std::string> names;
        for (const auto& w : S().playScreenManager->shownWords) names.push_back(w->name);
        return names;
    }
};

// A user topic of n words, written into the data folder before the game starts.
void WriteTopic(const std::string& dataDir, const std::string& name, int words) {
    auto topic = std::make_shared<game::Category>();
    topic->categoryName = name;
    topic->categoryLanguage = "English";
    topic->isEditable = true;
    for (int i = 0; i < words; ++i) {
        auto word = std::make_shared<game::Word>();
        // Numbering from 1 gives each word a name of its own, "Fruit 1", "Fruit 2" and so on,
        // which lets the tests compare words by name.
        word->name = name + " " + std::to_string(i + 1);
        word->category = name;
        word->categoryLanguage = "English";
        word->isEditable = true;
        topic->listOfWords.push_back(word);
    }
    game::Data data;
    data.allCategoriesWithWords.listOfCategories = {topic};
    const fs::path path = fs::path(dataDir) / "XMLSerialization/addedbyuser/useradded.json";
    // An output stream does not create folders, so they have to exist before it opens the file.
    // The stream is a temporary that is flushed and closed at the end of its statement, so the
    // topic is whole on disk when the game starts.
    fs::create_directories(path.parent_path());
    std::ofstream(path) << game::XMLFileSaver::TopicFileText(data, true);
}

// Asks the disk and not the running game, since the disk is all that a killed game leaves behind.
bool SavedFileExists(const std::string& dataDir) {
    return fs::exists(fs::path(dataDir) / game::SavedGame::FILE_NAME);
}

}  // namespace

// ---------------------------------------------------------------- review

TEST(TurnReview, FlippedMarksChangeTheTotalsAndTheWinnerAndTheBackKeyKeepsTheMarksAsPlayed) {
    Party p;
    // Twelve words are enough for two turns of three without the topic running out.
    WriteTopic(p.DataDir(), "Fruit", 12);
    p.Start(1, 3, /*review=*/true);
    p.StartTwoPlayers();

    // Player 1: two right, one wrong. The review lists the three in order, as marked.
    p.PlayTurn("Fruit", {true, true, false});
    ASSERT_TRUE(p.S().turnReview->IsActiveSelf());
    EXPECT_FALSE(p.S().categorySelection->IsActiveSelf());
    // The same manager serves both turns of this test, so the reference is kept and its rows are
    // read again after the second turn.
    auto& review = p.Review();
    ASSERT_EQ(review.rows.size(), 3u);
    const auto& played = p.Board().rounds[0].subrounds[0].TotalWordsShown;
    for (size_t i = 0; i < 3; ++i) {
        EXPECT_EQ(review.rows[i]->instanceWord->text, played[i].word);
        EXPECT_EQ(review.rows[i]->instanceMark->text,
                  p.Text(i < 2 ? game::UiKey("Correct") : game::UiKey("Wrong")));
    }
    // The total is the number of correct marks: two of the three.
    EXPECT_EQ(review.instanceScoreText->text, "2");

    // A flip there and back, then the back key: the turn keeps the marks it was played with.
    p.TapReviewRow(2);
    EXPECT_EQ(p.Marks(0, 0), (std::vector<bool>{true, true, true}));
    EXPECT_EQ(review.instanceScoreText->text, "3");
    // Leaving with the back key drops the flip, unlike the "DoneButton" used further down, and the
    // game still moves on to player 2's topic.
    p.t.PressBack();
    EXPECT_FALSE(p.S().turnReview->IsActiveSelf());
    EXPECT_EQ(p.Marks(0, 0), (std::vector<bool>{true, true, false}));
    EXPECT_EQ(p.Heading(), p.HeadingFor(2));

    // Player 2 plays three right and would win 3 to 2; two wrong taps fixed in the review give
    // the game to player 1.
    p.PlayTurn("Fruit", {true, true, true});
    ASSERT_TRUE(p.S().turnReview->IsActiveSelf());
    EXPECT_FALSE(p.S().resultScreen->IsActiveSelf());
    // Two taps on a turn of three right answers leave 3 - 2 = 1.
    p.TapReviewRow(0);
    p.TapReviewRow(1);
    EXPECT_EQ(review.rows[0]->instanceMark->text, p.Text("Wrong"));
    EXPECT_EQ(review.instanceScoreText->text, "1");
    const auto& second = p.Board().rounds[0].subrounds[1].TotalWordsShown;
    // A flip has to change the points stored with the word as well as its mark, so both fields are
    // read.
    EXPECT_EQ(second[0].scoreAwarded, 0);
    EXPECT_FALSE(second[0].isCorrectlyAnswered);
    p.Press(p.S().turnReview, "DoneButton");

    // The last turn's review stands between the turn and the results, so the result screen may
    // open only once the review is done.
    ASSERT_TRUE(p.S().resultScreen->IsActiveSelf());
    auto& results = *p.S().resultScreenManager;
    // Index 0 is player 1, whose flip was dropped: 2 right and 1 wrong. Player 2 ends with 1 right
    // and 2 wrong after the two taps.
    EXPECT_EQ(results.tempScoreArray, (std::vector<int>{2, 1}));
    EXPECT_EQ(results.tempScoreWrongArray, (std::vector<int>{1, 2}));
    auto* rows = results.instancePlayerScoreViewHolder;
    ASSERT_EQ(rows->Children().size(), 2u);
    EXPECT_TRUE(rows->Child(0)->Find("Winner")->IsActiveSelf());
    EXPECT_FALSE(rows->Child(1)->Find("Winner")->IsActiveSelf());
}

// A tie on points settled by time says so under the winner's name; a win on points does not.
TEST(ResultsFlow, ATieOnPointsSettledOnTimeSaysWhy) {
    struct Case {
        const char* name;
        std::vector<bool> first, second;
        float secondPause;  // seconds player 2 takes before the first answer
        bool note;
    };
    const Case cases[] = {
        {"tie on points, player 2 slower", {true, false, true}, {true, true, false}, 5, true},
        {"player 1 ahead on points", {true, true, true}, {true, false, false}, 5, false},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Party p;
        WriteTopic(p.DataDir(), "Fruit", 12);
        p.Start(1, 3);
        p.StartTwoPlayers();
        p.PlayTurn("Fruit", c.first);
        p.ChooseAndPlay("Fruit");
        p.t.Run(c.secondPause);
        for (bool a : c.second) p.Answer(a);
        ASSERT_TRUE(p.S().resultScreen->IsActiveSelf());
        auto* rows = p.S().resultScreenManager->instancePlayerScoreViewHolder;
        ASSERT_TRUE(rows->Child(0)->Find("Winner")->IsActiveSelf());
        auto* note = p.S().resultScreen->Find<platform::Label>("Content/WinnerSpotlight/TieNote");
        ASSERT_NE(note, nullptr);
        EXPECT_EQ(note->IsActiveInHierarchy(), c.note);
        EXPECT_EQ(note->text, p.Text("Tie on points: least time wins"));
    }
}

// The review shows the words as the acting team read them: a Farsi team's words in Persian
// script under an English interface, the other team's in English.
TEST(TurnReview, EachTeamReviewsItsWordsInItsOwnWordLanguage) {
    Party p;
    p.Start(1, 3, /*review=*/true);
    p.Press(p.S().mainMenu, "TeamPlayButton");
    p.Press(p.S().teamGamePlaySettings, "NextButton");
    ASSERT_TRUE(p.S().languageSelection->IsActiveSelf());
    // Only the second team's language is changed. The first team stays on English, which gives the
    // loop below one team of each kind.
    p.Tap(p.S().languageSelection->Find<platform::Toggle>("Teams/Team2/Languages/FarsiToggle"));
    p.Press(p.S().languageSelection, "NextButton");
    // Shaped Persian: letters of the Arabic block or their presentation forms, nothing in ASCII.
    const auto persian = [](const std::string& s) {
        // The text is decoded to whole code points first, since the ranges below cannot be
        // compared with single UTF-8 bytes. An empty string is refused explicitly because all_of
        // is true for an empty range. 0x200C is the zero-width non-joiner, which Persian spelling
        // uses inside words.
        const std::u32string text = platform::Utf8ToUtf32(s);
        return !text.empty() && std::all_of(text.begin(), text.end(), [](char32_t c) {
            return c == U' ' || c == U'\n' || c == 0x200C || (c >= 0x0600 && c <= 0x06FF) ||
                   (c >= 0xFB50 && c <= 0xFEFF);
        });
    };
    for (int team = 0; team < 2; ++team) {
        p.PlayTurn("Food", {true, false, true});
        ASSERT_TRUE(p.S().turnReview->IsActiveSelf());
        EXPECT_EQ(p.Review().instanceHeading->text,
                  game::UILocalizationManager::ins->GetAppropriateText("Team", team + 1));
        const auto& played = p.Board().rounds[0].subrounds[team].TotalWordsShown;
        ASSERT_EQ(p.Review().rows.size(), 3u);
        for (size_t i = 0; i < 3; ++i) {
            const std::string shown = p.Review().rows[i]->instanceWord->text;
            // Works in both directions: the second team's words have to be in Persian script and
            // the first team's must not be.
            EXPECT_EQ(persian(shown), team == 1) << shown;
            // The exact word is compared for the English team only. The Farsi row holds shaped
            // text, so its script is what can be tested.
            if (team == 0) {
                EXPECT_EQ(shown, played[i].word);
            }
        }
        p.Press(p.S().turnReview, "DoneButton");
    }
}

TEST(TurnReview, AFreshInstallPlaysWithoutReviewAndOffersOnlyTheOptionsTheDeviceCanDo) {
    for (bool sensor : {false, true}) {
        SCOPED_TRACE(sensor ? "with a motion sensor" : "without a motion sensor");
        Party p;
        // Set before Start, so that the game finds the device as it is from the beginning.
        p.t.device.motionSensor = sensor;
        p.Start();
        p.Press(p.S().mainMenu, "BottomRow/SettingsButton");
        p.Press(p.S().settingsScreen, "GameOptionsButton");
        ASSERT_TRUE(p.S().gameOptions->IsActiveSelf());
        auto& options = *p.S().gameOptionsScreenManager;
        EXPECT_FALSE(options.m_Review_Toggle->IsOn());
        EXPECT_FALSE(options.m_History_Toggle->IsOn());
        EXPECT_FALSE(options.m_Tilt_Toggle->IsOn());
        EXPECT_EQ(options.m_Tilt_Card->IsActiveSelf(), sensor);
        EXPECT_FALSE(options.m_Forget_Button->interactable);  // nothing shown yet
        // Both screens are closed again so that the main menu is showing. Otherwise
        // ContinueOffered would be false merely because the menu is hidden.
        p.Press(p.S().gameOptions, "BackButton");
        p.Press(p.S().settingsScreen, "BackButton");

        EXPECT_FALSE(p.ContinueOffered());
        p.StartTwoPlayers();
        p.PlayTurn("Food", {true, false, true});
        // With the review off, the turn leads straight to the topic screen for player 2, and with
        // the history off, a finished turn leaves no history file.
        EXPECT_FALSE(p.S().turnReview->IsActiveSelf());
        EXPECT_EQ(p.Heading(), p.HeadingFor(2));
        EXPECT_FALSE(fs::exists(fs::path(p.DataDir()) / game::WordHistory::FILE_NAME));
    }
}

TEST(TurnReview, TheSwitchesAreRememberedAcrossRuns) {
    // Kept outside the block because the folder's name is still needed once the first Party is
    // gone.
    std::string dir;
    {
        Party p;
        p.t.device.motionSensor = true;
        p.Start();
        dir = p.DataDir();
        p.Press(p.S().mainMenu, "BottomRow/SettingsButton");
        p.Press(p.S().settingsScreen, "GameOptionsButton");
        auto& options = *p.S().gameOptionsScreenManager;
        p.Tap(options.m_Review_Toggle);
        p.Tap(options.m_Tilt_Toggle);
        // Switching tilt on asks the device for permission exactly once, and the review switch
        // adds no request.
        EXPECT_EQ(p.t.device.motionPermissionRequests, 1);
        // Copied while the first game is still running, so the switches have to be on disk already
        // and cannot wait for an orderly shutdown.
        fs::copy(dir, dir + "-kept", fs::copy_options::recursive);
    }
    Party again(dir + "-kept");
    again.t.device.motionSensor = true;
    // Called without review or history, so it writes neither switch, and the values below can only
    // come from the copied folder.
    again.Start();
    EXPECT_TRUE(game::PreferenceManager::GetReviewTurns());
    // The one switch that was not tapped must not have been turned on by storing the others.
    EXPECT_FALSE(game::PreferenceManager::GetWordHistory());
    EXPECT_TRUE(game::PreferenceManager::GetTiltAnswers());
    fs::remove_all(dir + "-kept");
}

// ---------------------------------------------------------------- resume

TEST(ResumeGame, AGameKilledMidTurnOrBetweenTurnsContinuesWithEveryFinishedTurnIntact) {
    // With two sides, the place to resume follows from the finished turns: round is finishedTurns
    // / 2 and side is finishedTurns % 2. One finished turn gives round 0, side 1, and two give
    // round 1, side 0.
    struct Case {
        const char* name;
        int finishedTurns;  // turns played to the end before the kill
        int answersInTurn;  // answers given in the turn that was killed
        int round, side;    // where the game must take up again
        bool announcement;  // the round is announced again
    } cases[] = {
        {"mid-turn of player 2", 1, 2, 0, 1, false},
        {"between turns, player 2 to choose", 1, 0, 0, 1, false},
        {"mid-turn, first turn of round 2", 2, 1, 1, 0, true},
    };
    // One list of answers per finished turn, so a case may have at most two finished turns. The
    // lists differ, so marks restored to the wrong turn would show.
    const std::vector<std::vector<bool>> turns = {{true, false, true}, {false, false, true}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        Party first;
        // Thirty words leave plenty after the turns before the kill, so a repeated word in the
        // replayed turn cannot be blamed on an exhausted topic.
        WriteTopic(first.DataDir(), "Fruit", 30);
        first.Start(2, 3);
        EXPECT_FALSE(first.ContinueOffered());
        first.StartTwoPlayers();
        for (int k = 0; k < c.finishedTurns; ++k) first.PlayTurn("Fruit", turns[k]);
        if (c.answersInTurn > 0) {
            first.ChooseAndPlay("Fruit");
            // Fewer answers than the three words of a turn, or the turn would finish and count as
            // completed.
            for (int a = 0; a < c.answersInTurn; ++a) first.Answer(true);
        }
        const std::vector<std::string> dealt = first.Dealt();
        const std::string dir = first.DataDir() + "-after-kill";
        // Copying the folder of a game that is still running stands for the kill: nothing is
        // closed or saved on the way out, so only what is already written comes along.
        fs::copy(first.DataDir(), dir, fs::copy_options::recursive);

        Party again(dir);
        again.Start(1, 5);  // settings moved since must not matter: the game keeps its own
        ASSERT_TRUE(again.ContinueOffered());
        again.Press(again.S().mainMenu, "ContinueButton");
        auto& board = again.Board();
        EXPECT_TRUE(board.gameInProgress);
        EXPECT_TRUE(board.IsGameOneVsOne());
        EXPECT_EQ(board.currentActiveRound, c.round);
        EXPECT_EQ(board.currentActiveSubRound, c.side);
        EXPECT_EQ(board.numberOfRounds, 2);
        // Start has just stored 5 words and 1 round. Continuing has to bring back the 3 words and
        // 2 rounds the game began with.
        EXPECT_EQ(game::PreferenceManager::GetNumberWords(), 3);
        for (int k = 0; k < c.finishedTurns; ++k) {
            // Turn k sits in round k / 2, side k % 2: turn 0 at [0][0] and turn 1 at [0][1].
            const auto& turn = board.rounds[k / 2].subrounds[k % 2];
            EXPECT_EQ(turn.isThisSubRoundCompleted, game::GAMECYCLE::COMPLETED);
            EXPECT_EQ(again.Marks(k / 2, k % 2), turns[k]);
        }
        // The answers of the interrupted turn are dropped, but its words still count as dealt.
        // That is why the dealt list has to match in full while this record is empty.
        EXPECT_TRUE(board.rounds[c.round].subrounds[c.side].TotalWordsShown.empty());
        EXPECT_EQ(again.Dealt(), dealt);
        ASSERT_TRUE(again.S().categorySelection->IsActiveSelf());
        EXPECT_EQ(again.Heading(), again.HeadingFor(c.side + 1));

        // The interrupted turn is played again in full, with none of the words shown before.
        again.ChooseAndPlay("Fruit");
        // The second of slack allows for time that has already run on the play screen.
        EXPECT_GT(again.S().playScreenManager->defaultDuration,
                  static_cast<float>(board.timerValueInSeconds) - 1.f)
            << "a turn starts with its full time";
        for (bool a : {true, true, true}) again.Answer(a);
        std::set<std::string> seen(dealt.begin(), dealt.end());
        for (const auto& r : board.rounds[c.round].subrounds[c.side].TotalWordsShown)
            EXPECT_EQ(seen.count(r.word), 0u) << r.word;
        fs::remove_all(dir);
    }
}

// Continue stands with the two modes, as big as they are, below the logo and above the bottom
// row, in either reading direction, and inside the device's safe area where a notch or a home bar
// reaches into the screen.
TEST(ResumeGame, ContinueStandsWithTheModesInsideTheSafeArea) {
    struct Case {
        const char* language;
        float notch, homeBar;  // canvas units the safe area leaves out at the top and the foot
    } cases[] = {{"English", 0, 0}, {"Farsi", 0, 0}, {"English", 150, 90}, {"Farsi", 150, 90}};
    Party first;
    WriteTopic(first.DataDir(), "Fruit", 12);
    first.Start(1, 3);
    first.StartTwoPlayers();
    first.ChooseAndPlay("Fruit");
    first.Answer(true);
    int run = 0;
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " notch " + std::to_string(c.notch));
        const std::string dir = first.DataDir() + "-" + std::to_string(run++);
        fs::copy(first.DataDir(), dir, fs::copy_options::recursive);
        Party again(dir);
        again.t.preferences.SetString("ACTIVELANGUAGE", c.language);
        // The screen in pixels of the canvas' own size, y up from the bottom.
        again.t.device.safeArea = {0, c.homeBar, platform::kCanvasSize.x,
                                   platform::kCanvasSize.y - c.notch};
        again.Start(1, 3);
        ASSERT_TRUE(again.ContinueOffered());
        platform::Element& menu = *again.S().mainMenu;
        const platform::Rect go = menu.Find("ContinueButton")->rect;
        const platform::Rect one = menu.Find("OneOnOneButton")->rect;
        const platform::Rect teams = menu.Find("TeamPlayButton")->rect;
        const platform::Rect brand = menu.Find("Brand")->rect;
        const platform::Rect bottom = menu.Find("BottomRow")->rect;
        // One of the ways to play: the same pill, straight above the first mode.
        EXPECT_EQ(go.w, one.w);
        EXPECT_EQ(go.h, one.h);
        EXPECT_EQ(go.x, one.x);
        EXPECT_GE(one.y - (go.y + go.h), 20);
        EXPECT_LE(one.y - (go.y + go.h), teams.y - (one.y + one.h));
        EXPECT_EQ(
            game::theme::ButtonLabel(*menu.Find<platform::Button>("ContinueButton"))->fontSize,
            game::theme::ButtonLabel(*menu.Find<platform::Button>("OneOnOneButton"))->fontSize);
        // Under the logo and its name, over the bottom row, and all inside the safe area.
        EXPECT_GE(go.y, brand.y + brand.h);
        EXPECT_LE(teams.y + teams.h, bottom.y - 40);
        EXPECT_GE(brand.y, std::max(100.f, c.notch));
        EXPECT_LE(bottom.y + bottom.h, platform::kCanvasSize.y - std::max(50.f, c.homeBar));
        EXPECT_GE(go.x, 60);
        EXPECT_LE(go.x + go.w, platform::kCanvasSize.x - 60);
    }
}

TEST(ResumeGame, FinishingOrQuittingLeavesNothingToContinue) {
    Party p;
    WriteTopic(p.DataDir(), "Fruit", 12);
    p.Start(1, 3);
    p.StartTwoPlayers();
    p.PlayTurn("Fruit", {true, true, true});
    EXPECT_TRUE(SavedFileExists(p.DataDir()));
    p.PlayTurn("Fruit", {true, true, true});
    ASSERT_TRUE(p.S().resultScreen->IsActiveSelf());
    EXPECT_FALSE(SavedFileExists(p.DataDir()));

    // A replayed game quit with the quit question's yes.
    p.Press(p.S().resultScreen, "Content/Ways/ReplayButton");
    p.ChooseAndPlay("Fruit");
    p.Answer(true);
    EXPECT_TRUE(SavedFileExists(p.DataDir()));
    p.Press(p.S().playScreen, "Controls/Top/QuitButton");
    p.Press(p.S().quitPopUp, "Card/YesButton");
    EXPECT_FALSE(SavedFileExists(p.DataDir()));
    EXPECT_FALSE(p.ContinueOffered());
}

TEST(ResumeGame, ADamagedOrForeignSaveIsSetAsideAndNoContinueIsOffered) {
    // The first text is not complete JSON. The second can be parsed but carries version 99. The
    // third has version 1 and all its brackets, yet its currentActiveRound is 4 where
    // numberOfRounds is 1, so 0 is the only round index that exists.
    const std::vector<std::pair<const char*, std::string>> files = {
        {"cut short", R"({"version":1,"oneVsOne":true,"numberOfTea)"},
        {"another version", R"({"version":99,"oneVsOne":true})"},
        {"cursor past the grid",
         R"({"version":1,"oneVsOne":true,"numberOfTeams":2,"numberOfRounds":1,)"
         R"("timerValueInSeconds":60,"numberOfWordsPerSubRound":3,"currentActiveRound":4,)"
         R"("currentActiveSubRound":0,"languagePreferred":["English","English","English"],)"
         R"("rounds":[],"shownWords":[]})"},
    };
    for (const auto& [name, text] : files) {
        SCOPED_TRACE(name);
        Party p;
        // Written before Start, because the save is examined while the game starts up.
        ASSERT_TRUE(p.t.folder.WriteText(game::SavedGame::FILE_NAME, text));
        p.Start();
        EXPECT_FALSE(p.ContinueOffered());
        EXPECT_FALSE(SavedFileExists(p.DataDir()));
        // The file is kept under another name and not deleted. With the original name free, the
        // next start does not stumble over it again.
        EXPECT_TRUE(
            fs::exists(fs::path(p.DataDir()) / (game::SavedGame::FILE_NAME + ".unreadable-1")));
    }
}

// ---------------------------------------------------------------- word history

TEST(WordHistoryFlow, ASecondGameDealsNoWordOfTheFirstUntilTheTopicRunsOut) {
    Party p;
    WriteTopic(p.DataDir(), "Fruit", 9);
    p.Start(1, 3, false, /*history=*/true);
    p.StartTwoPlayers();
    p.PlayTurn("Fruit", {true, true, true});
    p.PlayTurn("Fruit", {true, true, true});
    const std::vector<std::string> firstGame = p.Dealt();  // cleared at the results
    ASSERT_TRUE(p.S().resultScreen->IsActiveSelf());
    std::set<std::string> first;
    for (const auto& s : p.Board().rounds[0].subrounds)
        for (const auto& r : s.TotalWordsShown) first.insert(r.word);
    ASSERT_EQ(first.size(), 6u);

    // A new game from the menu, after a restart: the three words never shown come first.
    const std::string dir = p.DataDir() + "-next-run";
    fs::copy(p.DataDir(), dir, fs::copy_options::recursive);
    {
        Party next(dir);
        next.Start(1, 3, false, true);
        next.StartTwoPlayers();
        next.PlayTurn("Fruit", {true, true, true});
        for (const auto& r : next.Board().rounds[0].subrounds[0].TotalWordsShown)
            EXPECT_EQ(first.count(r.word), 0u) << r.word << " of the first game came back first";
        // Then the topic has run out: the words of the first game follow.
        next.PlayTurn("Fruit", {true, true, true});
        for (const auto& r : next.Board().rounds[0].subrounds[1].TotalWordsShown)
            EXPECT_EQ(first.count(r.word), 1u) << r.word;

        // Forgotten, the history is gone from the data folder.
        next.Press(next.S().resultScreen, "Content/Ways/MainMenuButton");
        next.Press(next.S().mainMenu, "BottomRow/SettingsButton");
        next.Press(next.S().settingsScreen, "GameOptionsButton");
        EXPECT_TRUE(next.S().gameOptionsScreenManager->m_Forget_Button->interactable);
        next.Press(next.S().gameOptions, "HistoryCard/ForgetButton");
        EXPECT_FALSE(fs::exists(fs::path(dir) / game::WordHistory::FILE_NAME));
        EXPECT_FALSE(next.S().gameOptionsScreenManager->m_Forget_Button->interactable);
        EXPECT_TRUE(next.S().playScreenManager->wordHistory.Empty());
    }
    fs::remove_all(dir);
}

// ---------------------------------------------------------------- tilt

TEST(TiltFlow, NodsThroughATurnMarkTheAnswersOnceEachWithASoundAndTheButtonsStillWork) {
    Party p;
    WriteTopic(p.DataDir(), "Fruit", 12);
    p.t.device.motionSensor = true;
    // Set directly since Start has no parameter for tilt, and before Start like the other
    // preferences.
    p.t.preferences.SetInt("TILTANSWERS", 1);
    p.Start(1, 4);
    p.StartTwoPlayers();
    p.ChooseAndPlay("Fruit");
    auto& effects = p.t.audio.effects.played;
    // Sets a reading and lets the game run on it. The reading stays until the next call, also
    // while a button is pressed in between. Positive degrees are a nod down, for correct, and
    // negative ones a nod up, for wrong.
    auto hold = [&](float degrees, float seconds) {
        p.t.device.motion = platform::MotionReading{degrees};
        p.t.Run(seconds);
    };
    const auto answers = [&] { return p.Marks(0, 0); };

    // Still tilted from picking the phone up: nothing counts before it has been upright.
    hold(70, 0.5f);
    EXPECT_TRUE(answers().empty());
    hold(0, 0.5f);
    // A long nod down is one correct answer, however long it is held.
    hold(60, 2.f);
    EXPECT_EQ(answers(), (std::vector<bool>{true}));
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "audio/tilt_correct"), 1);
    // Swinging back up past upright on the way back is no answer: the phone must settle first.
    hold(0, 0.1f);
    // A tenth of a second upright is too short to count as settled, so the swing to -60 adds
    // nothing. The following second at 10 degrees is what makes the next nod count.
    hold(-60, 0.1f);
    hold(10, 1.f);
    EXPECT_EQ(answers().size(), 1u);
    // Up is wrong; small movements around upright are nothing.
    hold(-50, 0.3f);
    // The rest at 15 makes the phone ready for another nod, so the -30 after it is ignored for
    // being too small and not for coming too soon.
    hold(15, 1.f);
    hold(-30, 1.f);
    EXPECT_EQ(answers(), (std::vector<bool>{true, false}));
    EXPECT_EQ(std::count(effects.begin(), effects.end(), "audio/tilt_wrong"), 1);
    // A button between the nods.
    p.Answer(true);
    hold(0, 1.f);
    // The fourth answer of a turn of four words, so this nod closes the turn, and the rest of the
    // half second must not mark anything for player 2.
    hold(80, 0.5f);
    EXPECT_EQ(answers(), (std::vector<bool>{true, false, true, true}));
    EXPECT_FALSE(p.S().playScreen->IsActiveSelf());
    EXPECT_EQ(p.Heading(), p.HeadingFor(2));
    // The sound of the last nod is heard after the turn closed.
    EXPECT_EQ(effects.back(), "audio/tilt_correct");
}

TEST(TiltFlow, ReadingsAreIgnoredWhenTiltIsOffOrTheTurnIsHalted) {
    Party p;
    WriteTopic(p.DataDir(), "Fruit", 12);
    p.t.device.motionSensor = true;
    p.Start(1, 4);
    p.StartTwoPlayers();
    p.ChooseAndPlay("Fruit");
    for (float degrees : {0.f, 70.f, 0.f, -70.f, 0.f}) {
        p.t.device.motion = platform::MotionReading{degrees};
        p.t.Run(1.f);
    }
    EXPECT_TRUE(p.Marks(0, 0).empty()) << "tilt is off on a fresh install";

    game::PreferenceManager::SetTiltAnswers(true);
    p.Press(p.S().playScreen, "Controls/Top/QuitButton");
    for (float degrees : {0.f, 70.f}) {
        p.t.device.motion = platform::MotionReading{degrees};
        p.t.Run(1.f);
    }
    EXPECT_TRUE(p.Marks(0, 0).empty()) << "no answers beneath the quit question";
    p.Press(p.S().quitPopUp, "Card/NoButton");
    p.t.Run(1.f);  // still held down from beneath the question
    EXPECT_TRUE(p.Marks(0, 0).empty());
    for (float degrees : {0.f, 70.f}) {
        p.t.device.motion = platform::MotionReading{degrees};
        p.t.Run(1.f);
    }
    EXPECT_EQ(p.Marks(0, 0), (std::vector<bool>{true}));
}

// ---------------------------------------------------------------- vibrate

TEST(VibrateFlow, TheSwitchShowsWhereTheDeviceCanVibrateAndIsOffOnAFreshInstall) {
    for (bool vibrator : {false, true}) {
        SCOPED_TRACE(vibrator ? "with a vibrator" : "without one");
        Party p;
        p.t.device.vibrator = vibrator;
        p.Start();
        p.Press(p.S().mainMenu, "BottomRow/SettingsButton");
        p.Press(p.S().settingsScreen, "GameOptionsButton");
        auto& options = *p.S().gameOptionsScreenManager;
        EXPECT_EQ(options.m_Vibrate_Card->IsActiveSelf(), vibrator);
        EXPECT_FALSE(options.m_Vibrate_Toggle->IsOn());
        EXPECT_FALSE(game::PreferenceManager::GetVibrate());
    }
}

TEST(VibrateFlow, EachAnswerAndTimesUpAreFeltOnlyWithTheSwitchOn) {
    using game::PlayScreenManager;
    for (bool on : {false, true}) {
        SCOPED_TRACE(on ? "switched on" : "left off");
        Party p;
        WriteTopic(p.DataDir(), "Fruit", 12);
        p.t.device.vibrator = true;
        p.Start(1, 6);
        auto& felt = p.t.device.vibrations;
        if (on) {
            p.Press(p.S().mainMenu, "BottomRow/SettingsButton");
            p.Press(p.S().settingsScreen, "GameOptionsButton");
            p.Tap(p.S().gameOptionsScreenManager->m_Vibrate_Toggle);
            // Turning it on is felt at once, as the answers will be.
            EXPECT_EQ(felt, (std::vector<std::vector<int>>{PlayScreenManager::kCorrectBuzz}));
            EXPECT_TRUE(game::PreferenceManager::GetVibrate());
            felt.clear();
            p.Press(p.S().gameOptions, "BackButton");
            p.Press(p.S().settingsScreen, "BackButton");
        }
        p.StartTwoPlayers();
        p.ChooseAndPlay("Fruit");
        p.Answer(true);
        p.Answer(false);
        p.t.Run(static_cast<float>(game::PreferenceManager::GetTimerDurationSeconds()) + 1);
        ASSERT_FALSE(p.S().playScreen->IsActiveSelf());
        const std::vector<std::vector<int>> expected{PlayScreenManager::kCorrectBuzz,
                                                     PlayScreenManager::kWrongBuzz,
                                                     PlayScreenManager::kTimesUpBuzz};
        EXPECT_EQ(felt, on ? expected : std::vector<std::vector<int>>{});
    }
}

// A turn cut short by a kill: the words it showed are in the history at the next start, as they
// are in the saved game, so a continued game and the next one still put them last.
TEST(WordHistoryFlow, WordsOfATurnKilledMidwayAreInTheHistoryAtTheNextStart) {
    Party p;
    WriteTopic(p.DataDir(), "Fruit", 12);
    p.Start(1, 4, false, /*history=*/true);
    p.StartTwoPlayers();
    p.ChooseAndPlay("Fruit");
    p.Answer(true);
    p.Answer(false);
    const std::vector<std::string> dealt = p.Dealt();
    ASSERT_EQ(dealt.size(), 3u);
    const std::string dir = p.DataDir() + "-after-kill";
    fs::copy(p.DataDir(), dir, fs::copy_options::recursive);
    {
        Party again(dir);
        again.Start(1, 4, false, true);
        game::WordHistory& history = again.S().playScreenManager->wordHistory;
        for (const std::string& word : dealt)
            EXPECT_NE(history.LastShown("Fruit", word), game::WordHistory::NEVER) << word;
    }
    fs::remove_all(dir);
}
