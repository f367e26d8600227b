/*
 * Checks the screen on which each team, or each of two players, picks the language of its words. A
 * new game is set up on the score board first and then the screen is shown, which resets the shown
 * sides to English; the toggles and the next button then write the choices back to the board's
 * languagePreferred. Since that array has three places whatever the number of sides, several
 * checks are about the third place staying untouched. Sides are counted from 0 in code and from 1
 * in element names and captions.
 */
#include <gtest/gtest.h>

#include "localisation/UiKey.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "preparation/LanguageSelectDialogView.h"
#include "preparation/LanguageSelectionScreenManager.h"
#include "preparation/PrepScene.h"

using game::LanguageSelectDialogView;
using prep_test::PrepScene;

namespace {

// The teams' language screen of a new game of `sides`, entered as the set-up's next does.
game::LanguageSelectionScreenManager& OpenLanguages(PrepScene& p, bool oneVsOne, int sides) {
    // The player count, the mode and the new game come before the screen is activated, because
    // showing it already writes languages to the board for the sides in play.
    game::PreferenceManager::SetTotalPlayers(sides);
    auto& board = game::ScoreBoardTwo::GetInstance();
    board.IsGameOneVsOne(oneVsOne);
    board.InitializeGamePlay(true, game::PreferenceManager::Current());
    p.S().languageSelection->SetActive(true);
    p.t.Frame();
    return *p.S().languageSelectionScreenManager;
}

// Takes a side counted from 0 and builds a path counted from 1: team 1 with Farsi gives
// Teams/Team2/Languages/FarsiToggle.
platform::Toggle* LanguageToggle(PrepScene& p, int team, const std::string& language) {
    return p.S().languageSelection->Find<platform::Toggle>("Teams/Team" + std::to_string(team + 1) +
                                                           "/Languages/" + language + "Toggle");
}

LanguageSelectDialogView* Picker(game::LanguageSelectionScreenManager& screen, int team) {
    return screen.teamUI[team]->GetBehaviour<LanguageSelectDialogView>();
}

}  // namespace

TEST(TeamLanguages, ShowsOnlyTheGamesSidesAndNextWritesOnlyThem) {
    PrepScene p;
    p.Start();
    auto& board = game::ScoreBoardTwo::GetInstance();
    // The screen was last shown with three sides; now two are stored.
    auto& screen = OpenLanguages(p, false, 3);
    screen.Hide();
    game::PreferenceManager::SetTotalPlayers(2);
    // Finglish is neither the starting language nor the one clicked below, so a place still
    // holding it was not written.
    board.languagePreferred = {game::Language::FINGLISH, game::Language::FINGLISH,
                               game::Language::FINGLISH};
    screen.Show();
    EXPECT_EQ(screen.m_Heading_Text->text, p.Text("Language Selection"));
    EXPECT_EQ(screen.m_Heading_Text->fontSize, 80);
    EXPECT_TRUE(screen.teamUI[0]->IsActiveSelf());
    EXPECT_TRUE(screen.teamUI[1]->IsActiveSelf());
    EXPECT_FALSE(screen.teamUI[2]->IsActiveSelf());
    for (int i = 0; i < 3; ++i)  // the hidden side's caption too
        EXPECT_EQ(screen.teamNames[i]->text,
                  game::UILocalizationManager::ins->GetAppropriateText("Team", i + 1));

    // Showing wrote the shown sides only.
    EXPECT_EQ(board.languagePreferred[2], game::Language::FINGLISH);
    ASSERT_TRUE(LanguageToggle(p, 1, "Farsi")->Click());
    // The toggles of one side exclude each other: turning Farsi on turns English off.
    EXPECT_FALSE(LanguageToggle(p, 1, "English")->IsOn());
    ASSERT_TRUE(p.Press(p.S().languageSelection, "NextButton"));
    // Side 0 was never touched, so it has the English that showing the screen gave it, and next
    // keeps that.
    EXPECT_EQ(board.languagePreferred[0], game::Language::ENGLISH);
    EXPECT_EQ(board.languagePreferred[1], game::Language::FARSI);
    EXPECT_EQ(board.languagePreferred[2], game::Language::FINGLISH);
    EXPECT_FALSE(p.S().languageSelection->IsActiveSelf());
    EXPECT_TRUE(p.S().categorySelection->IsActiveSelf());

    // Shown again: every side starts on the first language.
    p.S().categorySelection->SetActive(false);
    p.S().languageSelection->SetActive(true);
    EXPECT_TRUE(LanguageToggle(p, 1, "English")->IsOn());
    EXPECT_FALSE(LanguageToggle(p, 1, "Farsi")->IsOn());
    EXPECT_EQ(board.languagePreferred[1], game::Language::ENGLISH);
}

TEST(TeamLanguages, SidesAndCaptionsFollowTheMode) {
    struct Case {
        bool oneVsOne;
        int shown;  // a two-player game always has two sides, whatever was stored
        game::UiKey caption;
    };
    for (const Case& c : {Case{true, 2, "Player"}, Case{false, 3, "Team"}}) {
        SCOPED_TRACE(c.caption.str());
        PrepScene p;
        p.Start("Farsi");
        // Three players are stored in both cases, so the two-player case shows that the mode
        // outranks the stored number.
        auto& screen = OpenLanguages(p, c.oneVsOne, 3);
        EXPECT_EQ(screen.m_Heading_Text->fontSize, 83);
        for (int i = 0; i < 3; ++i) {
            EXPECT_EQ(screen.teamUI[i]->IsActiveSelf(), i < c.shown);
            EXPECT_EQ(screen.teamNames[i]->text,
                      game::UILocalizationManager::ins->GetAppropriateText(c.caption, i + 1));
        }
        auto& board = game::ScoreBoardTwo::GetInstance();
        // Set after the screen was shown, so that what next does to the third place can be seen.
        // With three teams it is overwritten by that side's English; with two players it stays
        // Farsi.
        board.languagePreferred[2] = game::Language::FARSI;
        ASSERT_TRUE(LanguageToggle(p, 1, "Finglish")->Click());
        ASSERT_TRUE(p.Press(p.S().languageSelection, "NextButton"));
        EXPECT_EQ(board.languagePreferred,
                  (std::array<game::Language, 3>{
                      game::Language::ENGLISH, game::Language::FINGLISH,
                      c.shown == 3 ? game::Language::ENGLISH : game::Language::FARSI}));
    }
}

TEST(TeamLanguages, UpdateToggleStateFollowsTheSidesLanguage) {
    // The screen opens on English, so English comes last: each case then differs from the state
    // before it, and an update that did nothing would fail.
    const game::Language cases[] = {game::Language::FINGLISH, game::Language::FARSI,
                                    game::Language::ENGLISH};
    PrepScene p;
    p.Start();
    auto& screen = OpenLanguages(p, false, 2);
    for (const game::Language stored : cases) {
        SCOPED_TRACE(game::LanguageName(stored));
        // Written straight to the board, past the toggles, so they have to be brought in line by
        // UpdateToggleState.
        game::ScoreBoardTwo::GetInstance().languagePreferred[0] = stored;
        Picker(screen, 0)->UpdateToggleState();
        // Goes through every language, so it also fails if the old toggle stays on beside the new
        // one.
        for (const game::Language language : game::kAllLanguages) {
            const std::string name = game::LanguageName(language);
            EXPECT_EQ(LanguageToggle(p, 0, name.c_str())->IsOn(), language == stored) << name;
        }
    }
}

TEST(TeamLanguages, BackReturnsToTheTeamsSetUpAndEndsTheUnplayedGame) {
    PrepScene p;
    p.Start();
    OpenLanguages(p, false, 3);
    ASSERT_TRUE(p.Press(p.S().languageSelection, "BackButton"));
    EXPECT_FALSE(p.S().languageSelection->IsActiveSelf());
    EXPECT_TRUE(p.S().teamGamePlaySettings->IsActiveSelf());
    // A new next of the set-up starts the game afresh, with the sides it then shows.
    EXPECT_FALSE(game::ScoreBoardTwo::GetInstance().gameInProgress);
}
