#include <gtest/gtest.h>

#include <algorithm>
#include <set>

#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "session/TurnFixture.h"

using namespace game;
using turn_test::Numbered;
using turn_test::Topic;
using turn_test::TurnGame;

TEST(WordDealer, TwoTopicsOfFiveDealEveryWordOnceAndTheTurnClosesAtTheDealAfterTheTenth) {
    TurnGame g(10);
    auto a = Topic("A", Numbered("a", 5)), b = Topic("B", Numbered("b", 5));
    g.OpenTurn({a, b});

    std::vector<std::string> dealt{g.Word()};
    for (int answer = 1; answer < 10; ++answer) {
        g.play().OnCorrectButton();
        dealt.push_back(g.Word());
    }
    std::vector<std::string> all = Numbered("a", 5);
    for (auto& w : Numbered("b", 5)) all.push_back(w);
    std::vector<std::string> sorted = dealt;
    std::sort(sorted.begin(), sorted.end());
    std::sort(all.begin(), all.end());
    EXPECT_EQ(sorted, all);
    EXPECT_TRUE(g.S().playScreen->IsActiveSelf());
    EXPECT_EQ(g.board().GetSubRoundStatus(), GAMECYCLE::NOTSTARTED);  // ten dealt, nine answered

    g.play().defaultDuration = 42.5f;
    g.play().OnWrongButton();
    const SubRound& turn = g.board().rounds[0].subrounds[0];
    EXPECT_EQ(turn.TotalWordsShown.size(), 10u);
    EXPECT_EQ(turn.isThisSubRoundCompleted, GAMECYCLE::COMPLETED);
    EXPECT_FLOAT_EQ(turn.timeToComplete, 60 - 42.5f);
    EXPECT_FALSE(g.S().playScreen->IsActiveSelf());
    EXPECT_EQ(g.board().currentActiveSubRound, 1);
    // The topics keep their words; the pool held copies.
    EXPECT_EQ(a->listOfWords.size(), 5u);
    EXPECT_EQ(b->listOfWords.size(), 5u);
}

// The shuffle draws on the game's random source: the same seed gives the same order.
TEST(WordDealer, ThePoolIsACopyNamedMixShuffledByTheGamesRandomSource) {
    TurnGame g;
    auto a = Topic("A", Numbered("w", 10), /*userMade=*/false, "");
    const auto names = [](const Category& pool) {
        std::vector<std::string> n;
        for (auto& w : pool.listOfWords) n.push_back(w ? w->name : "<null>");
        return n;
    };
    g.t.random.Seed(11);
    const Category pool = g.play().PassCategoryByValue({a});
    g.t.random.Seed(11);
    EXPECT_EQ(names(g.play().PassCategoryByValue({a})), names(pool));
    EXPECT_NE(names(pool), Numbered("w", 10));

    EXPECT_EQ(pool.categoryName, "Mix");
    ASSERT_EQ(pool.listOfWords.size(), 10u);
    for (auto& w : pool.listOfWords) {
        EXPECT_FALSE(w->isEditable);
        EXPECT_EQ(w->category, "A");
    }
    std::vector<std::string> sorted = names(pool), expected = Numbered("w", 10);
    std::sort(sorted.begin(), sorted.end());
    std::sort(expected.begin(), expected.end());
    EXPECT_EQ(sorted, expected);
    for (size_t i = 0; i < 10; ++i) EXPECT_NE(pool.listOfWords[i], a->listOfWords[i]);
}

// A player's word added to a shipped topic is shared with the user file: dealing it must not
// change the shared word, or the next save would write it as not the player's.
TEST(WordDealer, DealingAShippedTopicLeavesThePlayersSharedWordsAlone) {
    TurnGame g;
    auto shipped = Topic("A", Numbered("w", 3), /*userMade=*/false, "");
    auto mine = std::make_shared<Word>();
    mine->name = "My Word";
    mine->category = "A";
    mine->isEditable = true;
    shipped->listOfWords.push_back(mine);
    Category pool = g.play().PassCategoryByValue({shipped});
    EXPECT_TRUE(mine->isEditable);
    // The turn's copy of the player's word stays theirs (shown as typed); shipped words not.
    for (auto& w : pool.listOfWords) EXPECT_EQ(w->isEditable, w->name == "My Word") << w->name;
}

TEST(WordDealer, AWordInTwoTopicsIsInThePoolTwiceButDealtOnce) {
    TurnGame pairs;
    Category two =
        pairs.play().PassCategoryByValue({Topic("A", {"x", "y"}), Topic("B", {"x", "z"})});
    EXPECT_EQ(std::count_if(two.listOfWords.begin(), two.listOfWords.end(),
                            [](const WordPtr& w) { return w->name == "x"; }),
              2);
    // Half of a pool of twenty is dealt, so at least ten words stay beside the copy: the memory
    // reset (more refusals in a row than words left) cannot come within reach.
    std::vector<std::string> aWords{"x"}, bWords{"x"};
    for (const std::string& w : Numbered("a", 9)) aWords.push_back(w);
    for (const std::string& w : Numbered("b", 9)) bWords.push_back(w);
    int turnsWithX = 0;
    for (unsigned seed = 1; seed <= 12; ++seed) {
        TurnGame g(10, 60, true, 1, 2, seed);
        g.OpenTurn({Topic("A", aWords), Topic("B", bWords)});
        std::multiset<std::string> dealt{g.Word()};
        for (int answer = 1; answer < 10; ++answer) {
            g.play().OnCorrectButton();
            dealt.insert(g.Word());
        }
        ASSERT_EQ(dealt.size(), 10u);
        EXPECT_EQ(std::set<std::string>(dealt.begin(), dealt.end()).size(), 10u)
            << "a word dealt twice, seed " << seed;
        turnsWithX += dealt.count("x") > 0;
    }
    EXPECT_GT(turnsWithX, 0);  // the copy did come up against its twin
    TurnGame g;
    g.play().shownWords = {Topic("A", {"x"})->listOfWords[0]};
    EXPECT_FALSE(g.play().CheckPreviousOccurrence(*Topic("B", {"x"})->listOfWords[0]));
    EXPECT_TRUE(g.play().CheckPreviousOccurrence(*Topic("B", {"X"})->listOfWords[0]));
    g.play().ResetShownWords({Topic("C", {"x", "q"})->listOfWords});
    EXPECT_TRUE(g.play().shownWords.empty());
}

// Each pick is fair over the whole pool as it stands: the word in its last place can be dealt
// while others remain, with the history of earlier games off and on.
TEST(WordDealer, EveryWordOfThePoolCanComeFirst) {
    for (const bool history : {false, true}) {
        SCOPED_TRACE(history ? "word history on" : "word history off");
        TurnGame g;
        PreferenceManager::SetWordHistory(history);
        auto topic = Topic("Four", Numbered("w", 4));
        g.OpenTurn({topic});
        std::set<std::string> first;
        for (unsigned seed = 1; seed <= 40; ++seed) {
            g.t.random.Seed(seed);
            g.play().wordHistory.Forget();
            g.play().shownWords.clear();
            g.play().userOptionsAvailable.clear();
            for (const WordPtr& w : topic->listOfWords)
                g.play().userOptionsAvailable.push_back(std::make_shared<Word>(*w));
            g.play().noOfWordsShown = 0;
            g.play().DisplayWord();
            first.insert(g.Word());
            EXPECT_EQ(g.play().userOptionsAvailable.size(), 3u);
        }
        EXPECT_EQ(first, (std::set<std::string>{"w1", "w2", "w3", "w4"}));
    }
}

TEST(WordDealer, MemoryOfTheGameIsForgottenAfterTheEleventhRejectionInARow) {
    TurnGame g(10);
    auto topic = Topic("Twelve", Numbered("w", 12));
    g.OpenTurn({topic});
    for (int answer = 0; answer < 10; ++answer) g.play().OnCorrectButton();
    ASSERT_EQ(g.board().currentActiveSubRound, 1);
    std::set<std::string> first;
    for (const WordRecords& r : g.board().rounds[0].subrounds[0].TotalWordsShown)
        first.insert(r.word);
    ASSERT_EQ(first.size(), 10u);

    // Second turn: a word dealt in the first is refused while a fresh one is in the pool (the
    // memory is forgotten only after more refusals in a row than the pool holds).
    g.OpenTurn({topic});
    const bool forgotten = g.play().shownWords.size() == 1;
    EXPECT_TRUE(forgotten || (g.play().shownWords.size() == 11 && !first.count(g.Word())))
        << g.Word();

    // Ten words left, all dealt before: every pick is refused until the eleventh refusal in a
    // row forgets them. Count the refusals by the eye each one switches on.
    g.play().shownWords.clear();
    g.play().userOptionsAvailable.clear();
    for (const std::string& w : Numbered("w", 10)) {
        g.play().shownWords.push_back(std::make_shared<Word>(*topic->listOfWords[0]));
        g.play().shownWords.back()->name = w;
        g.play().userOptionsAvailable.push_back(
            std::make_shared<Word>(*g.play().shownWords.back()));
    }
    g.play().shownWords.push_back(std::make_shared<Word>(*topic->listOfWords[11]));  // w12
    g.play().noOfWordsShown = 2;
    platform::Toggle& eye = *g.play().showHidePassword_Toggle;
    eye.SetIsOn(false);
    int rejections = 0;
    eye.onValueChanged.Add([&](bool on) {
        if (!on) return;
        ++rejections;
        eye.SetIsOn(false);
    });
    g.play().DisplayWord();
    EXPECT_EQ(rejections, 11);
    EXPECT_EQ(g.play().loopCounter, 0);
    EXPECT_EQ(g.play().noOfWordsShown, 3);
    EXPECT_EQ(g.play().userOptionsAvailable.size(), 9u);
    // The ten were forgotten; w12 and the new pick are remembered.
    ASSERT_EQ(g.play().shownWords.size(), 2u);
    EXPECT_EQ(g.play().shownWords[0]->name, "w12");
    EXPECT_EQ(g.play().shownWords[1]->name, g.Word());
}

TEST(WordDealer, TheTurnEndsRatherThanWaitWhenThePoolRunsDry) {
    TurnGame g(5);
    g.OpenTurn({Topic("Short", {"only", "two"})});
    g.play().OnCorrectButton();
    g.play().OnCorrectButton();
    EXPECT_EQ(g.board().rounds[0].subrounds[0].isThisSubRoundCompleted, GAMECYCLE::COMPLETED);
    EXPECT_FALSE(g.S().playScreen->IsActiveSelf());
}

TEST(WordDealer, WrapLengthsOfBothFarsiTables) {
    struct Case {
        int length, a, b;
    } cases[] = {{1, 7, 7},    {11, 7, 7},   {12, 15, 6},  {18, 15, 6},  {19, 15, 15},
                 {20, 8, 8},   {21, 8, 8},   {22, 10, 10}, {31, 10, 10}, {32, 20, 20},
                 {39, 20, 20}, {40, 21, 21}, {90, 21, 21}};
    for (const Case& c : cases) {
        EXPECT_EQ(PlayScreenManager::WrapLength(c.length, true), c.a) << c.length;
        EXPECT_EQ(PlayScreenManager::WrapLength(c.length, false), c.b) << c.length;
    }
}

TEST(WordDealer, WordsAreFormattedForTheirTopicAndTheTurnLanguage) {
    TurnGame g;
    struct Case {
        const char* name;
        bool userMade;
        const char* topicLanguage;
        Language turnLanguage;
        const char* shown;
        bool toggles;
    } cases[] = {
        // A user's word is shown as stored, toggles hidden.
        {"Ice (cream)", true, "English", Language::FARSI, "Ice (cream)", false},
        {"Ice (cream)", true, "Finglish", Language::ENGLISH, "Ice (cream)", false},
        // ... but Persian typed into a topic of another language gets its display form.
        {"سلام", true, "English", Language::ENGLISH, "\uFEE1\uFEFC\uFEB3", false},
        // Shipped words without a translation: the stored word, by the same rules.
        {"Ice (cream)", false, "", Language::ENGLISH, "Ice \n(cream)", true},
        {"(cream) ice", false, "", Language::FINGLISH, "(cream) ice", true},
        {"ab_cd_ef", false, "", Language::FARSI, "ab\n(cd)ef", true},
        {"ab_cd", false, "", Language::FARSI, "ab\n(cd", true},
        {"_abc", false, "", Language::FARSI, "_abc", true},
        {"ab_cd_ef", false, "Farsi", Language::ENGLISH, "ab\n(cd)ef", true},
    };
    for (const Case& c : cases) {
        auto topic = Topic("No Such Topic", {c.name}, c.userMade, c.topicLanguage);
        g.play().language = c.turnLanguage;
        g.play().AssignCategory({topic}, 0);
        EXPECT_EQ(g.play().instanceUserOption->text, c.shown) << c.name << " / " << c.turnLanguage;
        EXPECT_EQ(g.play().instanceLanguageSelectionBox->IsActiveSelf(), c.toggles) << c.name;
    }
}
