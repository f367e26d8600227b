/*
 * Plays one two-player game of a single round, from choosing a topic through both turns to the
 * results and a replay. The first turn ends because its words are used up and the second because
 * its time is, so both ways out of the play screen are covered. ScoreBoardTwo holds the state
 * shared by the screens, and the test reads it between steps. The helpers carry the game over the
 * topic screen and the countdown, and each expects its screen to be open already.
 */
#include <gtest/gtest.h>

#include "platform/ui/Element.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "preferences/PreferenceManager.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "session/PlayScreenManager.h"
#include "session/PlayerScoreView.h"
#include "session/ResultScreenManager.h"
#include "session/RoundManager.h"
#include "session/ScoreBoardTwo.h"
#include "session/TurnManager.h"
#include "test_support/TestGame.h"

using namespace game;

namespace {

// On the topic screen: switch tile `tile` on and press play.
void ChooseTopicAndPlay(test_support::TestGame& t, size_t tile) {
    // These checks end just the helper, so the test wraps its calls in ASSERT_NO_FATAL_FAILURE to
    // stop with it.
    Scene& s = t.S();
    ASSERT_TRUE(s.categorySelection->IsActiveSelf());
    auto& tiles = s.categoryManager->m_CategoryView_List;
    ASSERT_GT(tiles.size(), tile);
    ASSERT_TRUE(tiles[tile]->selectionToggle->Click());
    t.Frame();
    ASSERT_TRUE(t.Press(s.categorySelection, "PlayButton"));
}

// Turn announcement to the open play screen: start, and the three seconds of 3-2-1.
void StartTurn(test_support::TestGame& t) {
    Scene& s = t.S();
    ASSERT_TRUE(s.turnMenu->IsActiveSelf());
    ASSERT_TRUE(t.PressAfterPause(s.turnMenu, "StartButton"));
    t.Run(3);
    ASSERT_TRUE(s.playScreen->IsActiveSelf());
}

}  // namespace

TEST(TurnFlow, ATwoPlayerGameOfOneRoundFromTopicToResultsAndReplay) {
    test_support::TestGame t;
    t.Start();
    Scene& s = t.S();
    // Three words and 60 seconds decide how each turn below ends. They are set before
    // InitializeGamePlay, which is handed the current preferences.
    PreferenceManager::SetNumberWords(3);
    PreferenceManager::SetTimerDurationSeconds(60);
    PreferenceManager::SetPlayerRounds(1);
    // What the two-player set-up screen's next does.
    ScoreBoardTwo::GetInstance().IsGameOneVsOne(true);
    s.playScreenManager->StartGame();
    ScoreBoardTwo::GetInstance().InitializeGamePlay(true, game::PreferenceManager::Current());
    s.categorySelection->SetActive(true);
    t.Frame();

    ASSERT_NO_FATAL_FAILURE(ChooseTopicAndPlay(t, 0));
    ASSERT_TRUE(s.roundMenu->IsActiveSelf());
    EXPECT_TRUE(t.audio.music.muted);
    EXPECT_EQ(s.roundManager->instanceMiddleText->text, "Round 1");
    ASSERT_TRUE(t.PressAfterPause(s.roundMenu, "TapArea"));
    EXPECT_EQ(s.turnManager->instanceTurnNumberTop->text, "Player 1 turn");
    const CategoryPtr firstTopic = s.categoryManager->SelectedCategories.at(0);
    // The announcement shows the chosen topic as its tile does: name and picture.
    const auto* tile = s.categoryManager->m_CategoryView_List.at(0);
    auto* topicName = s.turnMenu->Find<platform::Label>("Topic/Name");
    auto* topicPicture = s.turnMenu->Find<platform::Image>("Topic/Picture");
    ASSERT_TRUE(topicName && topicPicture);
    EXPECT_TRUE(topicName->IsActiveInHierarchy());
    EXPECT_EQ(topicName->text, tile->instanceTextCategoryName->text);
    EXPECT_EQ(topicPicture->picture, tile->instanceUserImage->picture);
    // Without this check two empty pictures would pass as equal.
    EXPECT_FALSE(topicPicture->picture.empty());
    EXPECT_EQ(s.turnManager->instanceTurnNumberMiddle->text, firstTopic->description);
    // Without the topic (as for one with no tile), Start stays where the thumb expects it.
    platform::Element& topicRow = *s.turnMenu->Find("Topic");
    const float startTop = s.turnMenu->Find("StartButton")->rect.y;
    topicRow.SetActive(false);
    // Positions are compared after a frame, which gives the layout the chance to move the button
    // if hiding the row affected it.
    t.Frame();
    EXPECT_FLOAT_EQ(s.turnMenu->Find("StartButton")->rect.y, startTop);
    topicRow.SetActive(true);

    ASSERT_NO_FATAL_FAILURE(StartTurn(t));
    EXPECT_FALSE(s.turnMenu->IsActiveSelf());
    // Two correct and one wrong make three answers, the number of words set above, so the turn
    // ends long before the clock does.
    for (const char* answer : {"CorrectButton", "CorrectButton", "WrongButton"})
        ASSERT_TRUE(t.PressAfterPause(s.playScreen, std::string("Controls/Answers/") + answer));
    EXPECT_FALSE(s.playScreen->IsActiveSelf());
    ASSERT_TRUE(s.categorySelection->IsActiveSelf());
    // Counted from 0, so 1 is the second player's turn.
    EXPECT_EQ(ScoreBoardTwo::GetInstance().currentActiveSubRound, 1);

    // The second turn of the round skips the round announcement.
    ASSERT_NO_FATAL_FAILURE(ChooseTopicAndPlay(t, 1));
    EXPECT_FALSE(s.roundMenu->IsActiveSelf());
    EXPECT_EQ(s.turnManager->instanceTurnNumberTop->text, "Player 2 turn");
    ASSERT_NO_FATAL_FAILURE(StartTurn(t));
    t.Run(2);
    ASSERT_TRUE(t.PressAfterPause(s.playScreen, "Controls/Answers/CorrectButton"));
    // 2 seconds before the answer and 58.5 after it make at least 60.5, just past the 60 of the
    // turn. One answer of three was given, so it is the clock that ends it.
    t.Run(58.5f);  // time runs out
    ASSERT_TRUE(s.resultScreen->IsActiveSelf());
    EXPECT_FALSE(s.playScreen->IsActiveSelf());
    EXPECT_FALSE(ScoreBoardTwo::GetInstance().gameInProgress);
    EXPECT_TRUE(s.playScreenManager->shownWords.empty());

    // The rows stand in playing order: the first is player one.
    const auto& rows = s.resultScreenManager->instancePlayerScoreViewHolder->Children();
    ASSERT_EQ(rows.size(), 2u);
    auto* one = rows[0]->GetBehaviour<PlayerScoreView>();
    auto* two = rows[1]->GetBehaviour<PlayerScoreView>();
    EXPECT_EQ(one->instanceCorrectWord->text, "2");
    EXPECT_EQ(one->instanceWrongWord->text, "1");
    EXPECT_EQ(two->instanceCorrectWord->text, "1");
    // The turn that ran out shows its full 60 seconds, as one minute.
    EXPECT_EQ(two->instanceTimerText->text, "01:00:00");
    // Two correct words against one make player one the winner.
    EXPECT_TRUE(one->instanceWinner->IsActiveSelf());
    EXPECT_FALSE(two->instanceWinner->IsActiveSelf());

    ASSERT_TRUE(t.Press(s.resultScreen, "Content/Ways/ReplayButton"));
    EXPECT_TRUE(s.categorySelection->IsActiveSelf());
    EXPECT_TRUE(ScoreBoardTwo::GetInstance().gameInProgress);
    // Replay keeps the structure of rounds but has to empty it: the first turn had shown words
    // before.
    EXPECT_EQ(ScoreBoardTwo::GetInstance().rounds[0].subrounds[0].TotalWordsShown.size(), 0u);
}
