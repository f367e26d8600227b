/*
 * Checks how a finished game is judged and shown: who wins, how times are written, and what the
 * result and round screens draw. Record fills the board side by side as play would, and switching
 * the result screen on then ends the game and builds a row for each side from those totals. Rows
 * fetches the row views, which are replaced when the results are shown again. The celebration
 * tests step the confetti through time and compare each visible piece with the elements it must
 * keep clear of.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <functional>
#include <string>

#include "localisation/LanguageListenerRegistry.h"
#include "localisation/UILocalizationManager.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "session/PlayerScoreView.h"
#include "session/ResultScreenManager.h"
#include "session/RoundManager.h"
#include "session/TimeText.h"
#include "session/TurnFixture.h"
#include "session/WinnerCalculator.h"

using namespace game;
using turn_test::TurnGame;

TEST(Winner, GreatestScoreThenLeastTimeWithTheFixedTieOrder) {
    // Time decides only between the top scorers: with scores 4, 4, 2 and times 50, 40, 10 the
    // winner is side 1, although side 2 was quickest. When times tie as well, the order is not
    // simply first come: 5, 5, 3 gives side 1, but 5, 3, 5 and 5, 5, 5 give side 0.
    struct Case {
        std::vector<int> scores;
        std::vector<float> times;
        int winner;
    } cases[] = {
        {{7, 5}, {10, 90}, 0},        {{5, 7}, {10, 90}, 1},        {{6, 6}, {95.5f, 80.25f}, 1},
        {{6, 6}, {120, 120}, 0},      {{0, 0}, {40, 30}, 1},        {{5, 5, 3}, {60, 60, 60}, 1},
        {{5, 3, 5}, {60, 60, 60}, 0}, {{3, 5, 5}, {60, 60, 60}, 1}, {{5, 5, 5}, {60, 60, 60}, 0},
        {{4, 4, 2}, {50, 40, 10}, 1}, {{4, 2, 4}, {50, 10, 40}, 2}, {{1, 2, 3}, {1, 1, 1}, 2},
    };
    for (const Case& c : cases) {
        // The calculator takes the sides' indices beside their scores, here 0, 1, 2 and so on, and
        // its answer is one of them.
        std::vector<int> index;
        for (size_t i = 0; i < c.scores.size(); ++i) index.push_back(static_cast<int>(i));
        WinnerCalculator calculator(c.scores, index, c.times);
        EXPECT_EQ(calculator.GetWinner(), c.winner)
            << ::testing::PrintToString(c.scores) << " " << ::testing::PrintToString(c.times);
    }
    EXPECT_EQ(WinnerCalculator::RemoveLastIndex({4, 5, 6}), (std::vector<int>{4, 5}));
}

TEST(Winner, TimesAreRoundedToTheMillisecondAndShownAsMinutesSecondsHundredths) {
    // The hundredths are cut, not rounded: 0.0149 becomes 15 milliseconds and shows 01. The
    // minutes start again at each hour, so 3600 seconds reads as zero and 3659.999 as 59 seconds
    // and 99 hundredths.
    struct Case {
        float seconds;
        const char* shown;
    } cases[] = {{61.5f, "01:01:50"},     {80.25f, "01:20:25"},  {60, "01:00:00"},
                 {10.004f, "00:10:00"},   {0.0149f, "00:00:01"}, {0, "00:00:00"},
                 {3659.999f, "00:59:99"}, {3600, "00:00:00"}};
    for (const Case& c : cases) EXPECT_EQ(TimeText(c.seconds), c.shown) << c.seconds;
}

namespace {

// A finished two-side game of one round, recorded as the play screen records it.
void Record(ScoreBoardTwo& board, int side, int correct, int wrong, float seconds) {
    // Set first, because the scores, the time and the status that follow are written to the active
    // sub-round. Each correct word brings one point, so a side's total equals its correct count.
    board.currentActiveSubRound = side;
    for (int i = 0; i < correct; ++i) board.EnterScore("c" + std::to_string(i), true, 1);
    for (int i = 0; i < wrong; ++i) board.EnterScore("w" + std::to_string(i), false, 0);
    board.SetSubRoundTime(seconds);
    board.SetSubRoundStatus(GAMECYCLE::COMPLETED);
}

// The pointers belong to the screen's elements. Showing the results again replaces the rows, so
// call this anew and do not keep an earlier list.
std::vector<PlayerScoreView*> Rows(Scene& s) {
    std::vector<PlayerScoreView*> rows;
    for (const auto& child : s.resultScreenManager->instancePlayerScoreViewHolder->Children())
        rows.push_back(child->GetBehaviour<PlayerScoreView>());
    return rows;
}

// The elements under `e` in the order they are drawn: each before its children, children in order.
void DrawOrder(const platform::Element& e, std::vector<const platform::Element*>& order) {
    // A later place in the list means drawn on top, so comparing two positions tells which element
    // covers the other.
    order.push_back(&e);
    for (const auto& child : e.Children()) DrawOrder(*child, order);
}

}  // namespace

TEST(Results, TheConfettiFallsBehindTheRowsAndTheRoundsTitle) {
    TurnGame g(10, 60);
    Record(g.board(), 0, 6, 2, 95.5f);
    Record(g.board(), 1, 4, 3, 80.25f);
    // Both screens are opened together so that one frame lays out both celebrations.
    g.S().roundMenu->SetActive(true);
    g.S().resultScreen->SetActive(true);
    g.t.Frame();
    const auto rows = Rows(g.S());
    ASSERT_FALSE(rows.empty());
    // Each celebration, and what must be drawn over every piece of it.
    const struct {
        platform::Element* screen;
        const platform::Element* over;
    } cases[] = {
        {g.S().resultScreen, rows.front()->element()},
        {g.S().roundMenu, g.S().roundManager->instanceMiddleText},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.screen->name);
        std::vector<const platform::Element*> order;
        DrawOrder(*c.screen, order);
        const platform::Element* confetti = nullptr;
        // The search does not stop at the first match: with several of that name, the one drawn
        // last is kept.
        for (const platform::Element* e : order)
            if (e->name == "Confetti") confetti = e;
        ASSERT_NE(confetti, nullptr);
        EXPECT_TRUE(confetti->IsActiveInHierarchy());
        // Without pieces there would be nothing to compare, and no last child to take below.
        ASSERT_FALSE(confetti->Children().empty());
        const auto at = [&](const platform::Element* e) {
            return std::find(order.begin(), order.end(), e) - order.begin();
        };
        // The last piece is drawn after its siblings, so if even that one comes before the row or
        // the title, the others do too.
        EXPECT_LT(at(confetti->Children().back().get()), at(c.over));
    }
}

// Steps a celebration `steps` times by `seconds`, handing `check` the place of every piece shown
// after each step (laid out where it was drawn), while it lasts; how many were shown.
int EachShownPiece(TurnGame& g, const platform::Element& confetti, int steps, float seconds,
                   const std::function<void(const platform::Rect&)>& check) {
    int shown = 0;
    for (int step = 0; step < steps; ++step) {
        // The first frame moves the pieces and the second, of no length, lays them out where they
        // now are without moving them on.
        g.t.Frame(seconds);
        g.t.Frame(0);
        // The celebration switches itself off when it is over; the remaining steps would have
        // nothing to show.
        if (!confetti.IsActiveInHierarchy()) break;
        SCOPED_TRACE("step " + std::to_string(step));
        for (const auto& piece : confetti.Children()) {
            // Fully transparent pieces are still children but cannot be seen, so they are neither
            // checked nor counted.
            if (piece->color.a == 0) continue;
            ++shown;
            check(piece->rect);
        }
    }
    // Sightings are added over all steps: a piece visible in five steps counts five times.
    return shown;
}

TEST(Results, TheConfettiStaysAboveTheColumnCaptionsAndOffTheTitleThroughout) {
    TurnGame g(10, 60);
    Record(g.board(), 0, 6, 2, 95.5f);
    Record(g.board(), 1, 4, 3, 80.25f);
    g.S().resultScreen->SetActive(true);
    const platform::Element* header = g.S().resultScreen->Find("Content/Header");
    const platform::Element* title = g.S().resultScreen->Find("Content/Title");
    const platform::Element* confetti = g.S().resultScreen->Find("Content/Celebration/Confetti");
    ASSERT_NE(header, nullptr);
    ASSERT_NE(title, nullptr);
    ASSERT_NE(confetti, nullptr);
    // Across the whole celebration, long after the first burst would have reached the rows.
    const int shown = EachShownPiece(g, *confetti, 16, 0.3f, [&](const platform::Rect& r) {
        // The vertical axis runs down, so a piece's lower edge has to stay at or above the top of
        // the captions, with half a unit for rounding. The 16 steps of 0.3 cover 4.8 seconds.
        EXPECT_LE(r.y + r.h, header->rect.y + 0.5f);
        // A piece's box may graze the title's corner; its centre never lies on the title.
        const float cx = r.x + r.w / 2, cy = r.y + r.h / 2;
        const platform::Rect& t = title->rect;
        EXPECT_FALSE(cx > t.x && cx < t.x + t.w && cy > t.y && cy < t.y + t.h);
    });
    // Also keeps the test from passing emptily: a celebration that showed nothing would meet every
    // check above.
    EXPECT_GT(shown, 200);  // the band is still full of falling pieces
}

// The round's celebration falls around its disc, never over it: a piece between the number and
// the word closed the gap of "دور ۱" into "دور۱". Nor over the title above or the hint below.
TEST(Results, TheRoundsConfettiKeepsOffItsDiscAndItsWords) {
    TurnGame g(10, 60);
    g.S().roundMenu->SetActive(true);
    const platform::Element* disc = g.S().roundMenu->Find("Halo");
    const platform::Element* confetti = g.S().roundMenu->Find("Celebration/Confetti");
    ASSERT_NE(disc, nullptr);
    ASSERT_NE(confetti, nullptr);
    std::vector<const platform::Element*> words;
    for (const char* name : {"RoundName", "TapHint"}) {
        words.push_back(g.S().roundMenu->Find(name));
        ASSERT_NE(words.back(), nullptr) << name;
    }
    // Fourteen steps of a quarter second follow the pieces for up to 3.5 seconds.
    const int shown = EachShownPiece(g, *confetti, 14, 0.25f, [&](const platform::Rect& r) {
        const float radius = disc->rect.w / 2;
        // A disc that has not been laid out would have no radius, and the distance check would
        // then ask for almost nothing.
        ASSERT_GT(radius, 100);
        const float cx = disc->rect.x + radius, cy = disc->rect.y + disc->rect.h / 2;
        // Half the diagonal is the farthest a corner can be from the centre, however the piece is
        // turned: a 30 by 40 piece reaches 25.
        const float reach = std::hypot(r.w, r.h) / 2;
        const float px = r.x + r.w / 2, py = r.y + r.h / 2;
        // The distance between the centres must cover the disc's radius and the piece's reach
        // together, less half a unit for rounding.
        EXPECT_GE(std::hypot(px - cx, py - cy), radius + reach - 0.5f);
        for (const platform::Element* w : words) {
            const platform::Rect& t = w->rect;
            EXPECT_FALSE(px > t.x && px < t.x + t.w && py > t.y && py < t.y + t.h) << w->name;
        }
    });
    EXPECT_GT(shown, 150);  // the rest of the screen still celebrates
}

TEST(Results, RowsShowEverySidesTotalsAndMarkTheWinnerOnly) {
    TurnGame g(10, 60);
    // Both sides have six correct words, so the winner mark falls to the second only through its
    // shorter time.
    Record(g.board(), 0, 6, 2, 95.5f);
    Record(g.board(), 1, 6, 3, 80.25f);
    g.S().resultScreen->SetActive(true);
    // Opening the results is what ends the game; nothing else in the test has touched that flag.
    EXPECT_FALSE(g.board().gameInProgress);

    auto rows = Rows(g.S());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_EQ(rows[0]->instancePlayerName->text, "Player 1");
    EXPECT_EQ(rows[1]->instancePlayerName->text, "Player 2");
    EXPECT_EQ(rows[0]->instanceCorrectWord->text, "6");
    EXPECT_EQ(rows[0]->instanceWrongWord->text, "2");
    EXPECT_EQ(rows[1]->instanceWrongWord->text, "3");
    EXPECT_EQ(rows[1]->instanceTotalScore->text, "6");
    // 95.5 seconds are one minute, 35 seconds and 50 hundredths.
    EXPECT_EQ(rows[0]->instanceTimerText->text, "01:35:50");
    EXPECT_EQ(rows[1]->instanceTimerText->text, "01:20:25");
    EXPECT_FALSE(rows[0]->instanceWinner->IsActiveSelf());
    EXPECT_TRUE(rows[1]->instanceWinner->IsActiveSelf());
    EXPECT_EQ(rows[1]->instanceWinnerText->text, "Winner !");
    // The winner's name in lights below the rows, clear of the buttons.
    auto* spotlight = g.S().resultScreen->Find("Content/WinnerSpotlight");
    ASSERT_NE(spotlight, nullptr);
    // The spotlight and the rows need a frame before their rectangles can be compared.
    g.t.Frame();
    EXPECT_TRUE(spotlight->IsActiveSelf());
    EXPECT_EQ(spotlight->Find<platform::Label>("WinnerName")->text, "Player 2");
    EXPECT_GT(spotlight->rect.y, rows[1]->element()->rect.y + rows[1]->element()->rect.h);
    EXPECT_LE(spotlight->rect.y + spotlight->rect.h,
              g.S().resultScreen->Find("Content/Ways/ReplayButton")->rect.y);

    // Replay: a new game at the topic screen; showing the results again replaces the rows.
    ASSERT_TRUE(g.t.Press(g.S().resultScreen, "Content/Ways/ReplayButton"));
    EXPECT_TRUE(g.board().gameInProgress);
    EXPECT_FALSE(g.S().resultScreen->IsActiveSelf());
    if (g.S().categoryManager) {
        EXPECT_TRUE(g.S().categorySelection->IsActiveSelf());
    }
    // Now the first side wins on score, with equal times, so a mark or a name left over from the
    // first game would show.
    Record(g.board(), 0, 1, 0, 30);
    Record(g.board(), 1, 0, 0, 30);
    g.S().resultScreen->SetActive(true);
    g.t.Frame();
    // Fetched again because the earlier pointers belong to the replaced rows. A count of two also
    // shows that the new rows were not added to the old.
    rows = Rows(g.S());
    ASSERT_EQ(rows.size(), 2u);
    EXPECT_TRUE(rows[0]->instanceWinner->IsActiveSelf());
    EXPECT_EQ(rows[1]->instanceCorrectWord->text, "0");
    // The spotlight, unlike the rows, is the same element as before and only takes a new name.
    EXPECT_EQ(spotlight->Find<platform::Label>("WinnerName")->text, "Player 1");

    ASSERT_TRUE(g.t.Press(g.S().resultScreen, "Content/Ways/MainMenuButton"));
    EXPECT_FALSE(g.S().resultScreen->IsActiveSelf());
}

TEST(Results, FarsiRowsUseFarsiDigitsAndTheWinnerTextLeadsWithItsMark) {
    TurnGame g(10, 60, /*oneVsOne=*/false);
    PreferenceManager::SetActiveLanguage("Farsi");
    UILocalizationManager::ins->ConstructDictionary();
    // The first side is slower here but has 14 correct words against 3, so score decides before
    // time. A two-digit count also shows the order of the digits.
    Record(g.board(), 0, 14, 0, 61.5f);
    Record(g.board(), 1, 3, 1, 50);
    g.S().resultScreen->SetActive(true);
    auto rows = Rows(g.S());
    ASSERT_EQ(rows.size(), 2u);
    // The expected digits come from two Unicode ranges, the 1 from Arabic-Indic (U+0661) and the 4
    // from the extended set (U+06F4). They can look alike on screen, but a digit from the other
    // range would not compare equal.
    EXPECT_EQ(rows[0]->instanceCorrectWord->text, "\u0661\u06F4");
    EXPECT_EQ(rows[0]->instanceTotalScore->text, "\u0661\u06F4");
    // The time keeps its Latin digits in Farsi, unlike the counts beside it.
    EXPECT_EQ(rows[0]->instanceTimerText->text, "01:01:50");
    EXPECT_TRUE(rows[0]->instanceWinner->IsActiveSelf());
    EXPECT_EQ(rows[0]->instanceWinnerText->text.rfind("!", 0), 0u);  // "!" moved to the front
    EXPECT_NE(rows[0]->instancePlayerName->text.find("\u0661"), std::string::npos);
}

// The captions and every row's numbers share their columns, in both reading orders: in Farsi the
// columns run from the right, and each number still sits under its own caption.
TEST(Results, EveryNumberSitsUnderItsColumnCaptionInEitherReadingOrder) {
    for (const char* language : {"English", "Farsi"}) {
        SCOPED_TRACE(language);
        // Each language gets a fresh game, so rows and layout from the first pass cannot affect
        // the second.
        TurnGame g(10, 60);
        PreferenceManager::SetActiveLanguage(language);
        UILocalizationManager::ins->ConstructDictionary();
        LanguageListenerRegistry::CallUpdateText();  // the interface turns its reading direction
        Record(g.board(), 0, 6, 2, 95.5f);
        Record(g.board(), 1, 4, 3, 80.25f);
        g.S().resultScreen->SetActive(true);
        g.t.Frame();
        const platform::Element& header = *g.S().resultScreen->Find("Content/Header");
        // Captions are found by the same key that names their column in the table below, so a
        // number is always compared with its own caption.
        const auto caption = [&](const char* key) { return header.FindChild(key)->rect; };
        for (PlayerScoreView* row : Rows(g.S())) {
            const struct {
                const char* key;
                const platform::Label* number;
            } columns[] = {{"Correct", row->instanceCorrectWord},
                           {"Wrong", row->instanceWrongWord},
                           {"Score", row->instanceTotalScore},
                           {"Time", row->instanceTimerText}};
            for (const auto& c : columns) {
                // The left edge and the width are both compared, which ties the whole column and
                // not just one side of it, whatever the length of the number.
                EXPECT_FLOAT_EQ(c.number->rect.x, caption(c.key).x) << c.key;
                EXPECT_FLOAT_EQ(c.number->rect.w, caption(c.key).w) << c.key;
            }
        }
        const bool farsi = std::string(language) == "Farsi";
        // One check serves both orders: "Correct" lies to the right of "Time" in Farsi and must
        // not in English. Without it, columns that never turned would still pass the checks above.
        EXPECT_EQ(caption("Correct").x > caption("Time").x, farsi);
    }
}
