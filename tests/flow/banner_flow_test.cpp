/*
 * Plays one turn with two test banners showing and compares screen rectangles. The banner settings
 * go into the data folder before the game starts, then a turn is set up by calling the score board
 * and the play screen manager directly. Once both banners are up, each is checked against six
 * controls, and ending the turn has to remove them.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/scene/Scene.h"
#include "platform/ui/Layout.h"
#include "preferences/PreferenceManager.h"
#include "session/PlayScreenManager.h"
#include "session/ScoreBoardTwo.h"
#include "session/TurnFixture.h"
#include "test_support/TestGame.h"

using namespace game;

namespace {

// The comparisons are strict, so rectangles that only share an edge do not overlap: with x 0 and
// width 10 against x 10, the test 10 < 10 fails.
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    return a.x < b.x + b.w && b.x < a.x + a.w && a.y < b.y + b.h && b.y < a.y + a.h;
}

}  // namespace

// With both test networks on, the top banner and the bottom banner show during a turn and
// neither covers the word, the timer, the eye or the answer buttons; after the turn they go.
TEST(BannerFlow, BannersDuringATurnLeaveTheWordAndTheAnswersUncovered) {
    test_support::TestGame t;
    ASSERT_TRUE(t.folder.WriteText(
        "ads.json",
        R"({"network":"test","networkABannerAdUnitId":"unit-0001","gameId":"game-0001",)"
        R"("bannerPlacementId":"banner-0001"})"));
    t.Start();
    // Three words a turn from a topic of five: the third correct answer ends the turn while words
    // are still left.
    PreferenceManager::SetNumberWords(3);
    auto& board = ScoreBoardTwo::GetInstance();
    board.IsGameOneVsOne(true);
    Scene& s = t.S();
    s.playScreenManager->StartGame();
    board.InitializeGamePlay(true, game::PreferenceManager::Current());
    s.playScreenManager->AssignCategory({turn_test::Topic("Mine", turn_test::Numbered("w", 5))}, 0);
    s.playScreen->SetActive(true);
    // Waits at most 120 frames and stops as soon as two banners exist, so a missing banner fails
    // the assertion below instead of hanging the test.
    for (int i = 0; i < 120 && s.adBanners->ChildCount() < 2; ++i) t.Frame();
    t.Frame();
    ASSERT_EQ(s.adBanners->ChildCount(), 2u) << "both test banners should be up";

    platform::Element* controls = s.playScreenManager->m_ControlsPanelParent;
    for (size_t b = 0; b < s.adBanners->ChildCount(); ++b) {
        const platform::Rect banner = s.adBanners->Child(b)->rect;
        for (const char* name : {"WordCard", "Top/TimerCard", "EyeToggle", "Answers/CorrectButton",
                                 "Answers/WrongButton", "Top/QuitButton"}) {
            platform::Element* e = controls->Find(name);
            ASSERT_NE(e, nullptr) << name;
            EXPECT_FALSE(Overlap(banner, e->rect)) << name << " under banner " << b;
        }
    }
    s.playScreenManager->OnCorrectButton();
    s.playScreenManager->OnCorrectButton();
    s.playScreenManager->OnCorrectButton();  // the turn's last word closes it
    t.Frame();
    EXPECT_FALSE(s.playScreen->IsActiveSelf());
    EXPECT_EQ(s.adBanners->ChildCount(), 0u);
}
