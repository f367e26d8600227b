/*
 * Plays turns on the play screen and checks its clock, word card, language switch and layout.
 * OpenTurn starts a turn with the given topic, after which time passes only through Frame, Run and
 * the button presses. The remaining time, defaultDuration, drives the timer text, the last-seconds
 * warning and the time stored on the board, and a test can also set it to jump near the end.
 * Positions are compared after a frame has laid the elements out. Sounds go to a silent channel
 * whose log of clips and count of stops stand in for hearing them.
 */
#include <gtest/gtest.h>

#include <algorithm>

#include "ads/AdsManager.h"
#include "content/DataManager.h"
#include "localisation/LanguageListenerRegistry.h"
#include "localisation/WordConversion.h"
#include "platform/ui/Element.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "presentation/ButtonSizeHandler.h"
#include "session/TurnFixture.h"

using namespace game;
using turn_test::Numbered;
using turn_test::Topic;
using turn_test::TurnGame;

namespace {

// The log keeps every clip played so far, so a result of 1 late in a test also proves that the
// clip was not repeated. Names are compared by content with the strings in the log.
int Played(const platform::SilentChannel& effects, const char* clip) {
    return static_cast<int>(std::count(effects.played.begin(), effects.played.end(), clip));
}

int ClockSounds(const platform::SilentChannel& effects) { return Played(effects, "audio/clock"); }

}  // namespace

TEST(PlayScreen, CountdownShowsTheTimeBeforeEachFrameAndWarnsOnceInTheLastTenSeconds) {
    TurnGame g(10, 60);
    g.OpenTurn({Topic("A", Numbered("w", 10))});
    EXPECT_TRUE(g.t.audio.music.muted);
    PlayScreenManager& play = g.play();
    g.t.Frame(0.25f);
    // The label is written before the frame's time is taken off, so it still shows the full minute
    // while 59.75 seconds remain.
    EXPECT_EQ(play.instanceTimerText->text, "01:00:00");
    EXPECT_FLOAT_EQ(play.defaultDuration, 59.75f);

    const platform::Color plain = play.instanceTimerText->textColor;
    auto* card = g.S().playScreen->Find("Controls/Dummy");
    ASSERT_NE(card, nullptr);
    // Kept from before the warning, to check at the end that the card gets its own edge colour
    // back.
    const platform::Color edge = card->outlineColor;
    auto* tint = g.S().playScreen->Find("Tint");
    ASSERT_NE(tint, nullptr);
    EXPECT_FALSE(tint->IsActiveSelf());
    // Jumps close to the threshold. A frame of 0.003 leaves 10.001, still without a warning; the
    // next, of 0.002, leaves 9.999 and starts it.
    play.defaultDuration = 10.004f;
    g.t.Frame(0.003f);
    EXPECT_EQ(play.instanceTimerText->text, "00:10:00");
    EXPECT_EQ(ClockSounds(g.t.audio.effects), 0);
    EXPECT_EQ(play.instanceTimerText->textColor, plain);
    g.t.Frame(0.002f);  // the first frame that ends below 10 seconds starts the warning
    EXPECT_EQ(ClockSounds(g.t.audio.effects), 1);
    EXPECT_EQ(Played(g.t.audio.effects, "audio/warning"), 1);
    EXPECT_TRUE(play.instanceTimerText->GetBehaviour<ButtonSizeHandler>()->m_ShouldAnimate);
    // Some thirty more frames below ten seconds must not play the clock again: the warning starts
    // on crossing the limit, not on being under it.
    g.t.Run(0.5f);
    EXPECT_EQ(ClockSounds(g.t.audio.effects), 1);
    EXPECT_NE(play.instanceClock->localEulerAngles.z, 0);
    // The digits and the card's edge turn red, and the edge beats.
    EXPECT_NE(play.instanceTimerText->textColor, plain);
    // The edge follows the digits' colour at the same moment, so the two are compared with each
    // other and not with a fixed red.
    EXPECT_EQ(card->outlineColor, play.instanceTimerText->textColor);
    // Two samples 0.2 seconds apart are enough to show that the width is moving.
    const float width = card->outlineWidth;
    g.t.Run(0.2f);
    EXPECT_NE(card->outlineWidth, width);
    // The whole screen warms, faintly, under every control.
    EXPECT_TRUE(tint->IsActiveInHierarchy());
    // The tint covers the screen itself, not just the controls' panel, which can be smaller when a
    // banner shows.
    EXPECT_EQ(tint->rect, g.S().playScreen->rect);
    EXPECT_GT(tint->color.a, 0);
    EXPECT_LT(tint->color.a, 64);
    // Children are drawn in order, so the tint has to come before the controls to lie beneath
    // them.
    const auto& siblings = g.S().playScreen->Children();
    const auto controls = std::find_if(siblings.begin(), siblings.end(),
                                       [](const auto& e) { return e->name == "Controls"; });
    const auto tinted = std::find_if(siblings.begin(), siblings.end(),
                                     [&](const auto& e) { return e.get() == tint; });
    EXPECT_LT(tinted, controls);

    // Time out: the full turn is stored, the warning stops, the next side chooses its topic.
    const int stopsBefore = g.t.audio.effects.stops;
    // About 9.3 seconds are left, so the turn ends during this run with roughly 0.7 to spare, and
    // the flash is still up when it is checked below.
    g.t.Run(10);
    const SubRound& turn = g.board().rounds[0].subrounds[0];
    EXPECT_EQ(turn.isThisSubRoundCompleted, GAMECYCLE::COMPLETED);
    // Exactly the length of the turn: the last frame may cross zero, but what it overshoots is not
    // added.
    EXPECT_FLOAT_EQ(turn.timeToComplete, 60);
    EXPECT_FALSE(g.S().playScreen->IsActiveSelf());
    EXPECT_GT(g.t.audio.effects.stops, stopsBefore);
    // The time's-up cue is the last sound, after the stop that silences the clock.
    ASSERT_FALSE(g.t.audio.effects.played.empty());
    EXPECT_EQ(g.t.audio.effects.played.back(), "audio/timesup");
    EXPECT_EQ(Played(g.t.audio.effects, "audio/timesup"), 1);
    EXPECT_EQ(Played(g.t.audio.effects, "audio/warning"), 1);
    // From here the warning must have left nothing behind: scale, rotation, edge colour and tint
    // are all back, ready for the next turn.
    EXPECT_EQ(play.instanceTimerText->localScale, (platform::Vec3{1, 1, 1}));
    EXPECT_EQ(play.instanceClock->localEulerAngles.z, 0);
    EXPECT_EQ(card->outlineColor, edge);
    EXPECT_FALSE(tint->IsActiveSelf());
    // "Time's up" flashes over what comes next, then goes.
    ASSERT_NE(g.S().timesUpFlash, nullptr);
    EXPECT_TRUE(g.S().timesUpFlash->IsActiveSelf());
    g.t.Run(2);
    EXPECT_FALSE(g.S().timesUpFlash->IsActiveSelf());
    EXPECT_FALSE(g.t.audio.music.muted);
    // The topic screen can be checked only when the scene has a category manager.
    if (g.S().categoryManager) {
        EXPECT_TRUE(g.S().categorySelection->IsActiveSelf());
    }
}

TEST(PlayScreen, AWordCountEndStoresTheTimeTheTurnTook) {
    // Three words end the turn although the topic holds five, so it is the word limit that ends it
    // and not an exhausted topic.
    TurnGame g(3, 60);
    g.OpenTurn({Topic("A", Numbered("w", 5))});
    g.t.Run(12.5f);
    ASSERT_TRUE(g.t.Press(g.S().playScreen, "Controls/Answers/CorrectButton"));
    ASSERT_TRUE(g.t.PressAfterPause(g.S().playScreen, "Controls/Answers/WrongButton"));
    // Waits out the tap hold by hand instead of using PressAfterPause, so the remaining time can
    // be read between the wait and the closing press.
    g.t.Run(static_cast<float>(game::TapHold::SECONDS) + 0.05f);
    const float left = g.play().defaultDuration;
    ASSERT_TRUE(g.t.Press(g.S().playScreen, "Controls/Answers/CorrectButton"));
    EXPECT_FALSE(g.S().timesUpFlash->IsActiveSelf());  // the words ran out, not the time
    const SubRound& turn = g.board().rounds[0].subrounds[0];
    ASSERT_EQ(turn.TotalWordsShown.size(), 3u);
    EXPECT_TRUE(turn.TotalWordsShown[0].isCorrectlyAnswered);
    EXPECT_EQ(turn.TotalWordsShown[0].scoreAwarded, 1);
    EXPECT_FALSE(turn.TotalWordsShown[1].isCorrectlyAnswered);
    EXPECT_EQ(turn.TotalWordsShown[1].scoreAwarded, 0);
    // The closing press stores the time as it stood before the press, so the frame that comes with
    // the press is not counted.
    EXPECT_NEAR(turn.timeToComplete, 60 - left, 1e-4f);
    // 12.5 seconds of play, 0.8 of waiting between taps and three frames of a sixtieth. The
    // tolerance is a little over one frame.
    EXPECT_NEAR(turn.timeToComplete, 12.5f + 0.8f + 3.f / 60, 0.02f);
}

TEST(PlayScreen, TheQuitConfirmationFreezesTheCountdownAndNoOrCloseResumesIt) {
    TurnGame g(10, 60);
    g.OpenTurn({Topic("A", Numbered("w", 10))});
    g.t.Run(5);
    // Both ways of declining must resume the clock, and the second pass also shows that it can be
    // frozen again.
    for (const char* answer : {"Card/NoButton", "Card/CloseButton"}) {
        ASSERT_TRUE(g.t.Press(g.S().playScreen, "Controls/Top/QuitButton"));
        ASSERT_TRUE(g.S().quitPopUp->IsActiveSelf());
        const float frozen = g.play().defaultDuration;
        const std::string shown = g.play().instanceTimerText->text;
        g.t.Run(3);
        // Compared exactly, since a frozen clock subtracts nothing at all, not even a rounding
        // error.
        EXPECT_EQ(g.play().defaultDuration, frozen);
        EXPECT_EQ(g.play().instanceTimerText->text, shown);
        ASSERT_TRUE(g.t.Press(g.S().quitPopUp, answer)) << answer;
        EXPECT_FALSE(g.S().quitPopUp->IsActiveSelf());
        // The press runs one frame, and the clock already counts in it, so exactly a sixtieth of a
        // second is gone.
        EXPECT_NEAR(g.play().defaultDuration, frozen - 1.f / 60, 1e-4f) << answer;
    }
}

TEST(PlayScreen, TheWordShowsForThreeSecondsAndTheEyeShowsItAgain) {
    TurnGame g(10, 60);
    g.OpenTurn({Topic("A", Numbered("w", 10))});
    platform::Element* card = g.S().playScreen->Find("Controls/WordCard");
    platform::Element* dummy = g.S().playScreen->Find("Controls/Dummy");
    ASSERT_TRUE(card && dummy);
    // 2.9 and then 3.1 seconds, one on each side of the three-second limit.
    g.t.Run(2.9f);
    EXPECT_TRUE(card->IsActiveSelf());
    EXPECT_FALSE(dummy->IsActiveSelf());
    g.t.Run(0.2f);
    EXPECT_FALSE(card->IsActiveSelf());
    EXPECT_TRUE(dummy->IsActiveSelf());

    // An answer deals the next word and shows it for three seconds more.
    g.t.Run(2);
    ASSERT_TRUE(g.t.PressAfterPause(g.S().playScreen, "Controls/Answers/CorrectButton"));
    // 2.5 and 0.6 make 3.1 seconds from the answer, which shows that the new word got a full three
    // seconds of its own.
    g.t.Run(2.5f);
    EXPECT_TRUE(card->IsActiveSelf());
    g.t.Run(0.6f);
    EXPECT_FALSE(card->IsActiveSelf());
    auto* eye = g.S().playScreen->Find<platform::Toggle>("Controls/EyeToggle");
    ASSERT_TRUE(eye && eye->Click());
    EXPECT_TRUE(card->IsActiveSelf());
    EXPECT_TRUE(g.play().instanceUserOption->IsActiveSelf());
}

TEST(PlayScreen, SwitchingAShippedWordToFarsiShowsTheSameWordInFarsi) {
    TurnGame g(10, 60);
    // A shipped topic is used because the translation is looked up by the word's name and
    // category.
    const auto shipped =
        DataManager::ins->LoadDefaultFile().allCategoriesWithWords.listOfCategories;
    ASSERT_FALSE(shipped.empty());
    g.OpenTurn({shipped.front()});
    ASSERT_EQ(g.play().language, game::Language::ENGLISH);
    // The pointer is kept so that the check after the switch compares the word itself and not
    // merely its text; a new deal would also raise the count of words shown.
    const WordPtr word = g.play().currentWordShownAtPresent;
    const std::string english = g.play().instanceUserOption->text;
    EXPECT_FALSE(g.play().instanceUserOption->IsRightToLeft());
    // Stays inside the three seconds, so the card is still open when it is checked at the end.
    g.t.Run(1);

    auto* farsi = g.S().playScreen->Find<platform::Toggle>("Controls/LanguageBox/Farsi");
    ASSERT_TRUE(farsi && farsi->Click());
    EXPECT_EQ(g.play().currentWordShownAtPresent, word);
    EXPECT_EQ(g.play().noOfWordsShown, 1);
    EXPECT_EQ(g.play().language, game::Language::FARSI);
    const std::string t = WordConversion::GetTranslation(word->name, "Farsi", word->category).name;
    // The label holds the translation after FarsiLayout, not the raw translation, so the expected
    // text has to go through the same step.
    EXPECT_EQ(g.play().instanceUserOption->text, PlayScreenManager::FarsiLayout(t, false));
    EXPECT_NE(g.play().instanceUserOption->text, english);
    // Shaped right to left in an English interface: the card breaks its lines that way too.
    EXPECT_TRUE(g.play().instanceUserOption->IsRightToLeft());
    EXPECT_FALSE(g.S().playScreen->Find<platform::Toggle>("Controls/LanguageBox/English")->IsOn());
    EXPECT_TRUE(g.S().playScreen->Find("Controls/WordCard")->IsActiveSelf());
}

TEST(PlayScreen, TheSafeAreaArithmeticFitsTheControlsOnBannerEvents) {
    TurnGame g(10, 60);
    // The screen and its safe area are set before the turn opens, with a height of 2000 that makes
    // the fractions below easy to follow.
    g.t.device.screenSize = {1000, 2000};
    g.t.device.safeArea = {0, 100, 1000, 1900};  // xMin, yMin, xMax, yMax; y up
    g.OpenTurn({Topic("A", Numbered("w", 10))});
    platform::Element& controls = *g.play().m_ControlsPanelParent;
    EXPECT_EQ(controls.anchorMin, (platform::Vec2{0, 0}));  // no banner event yet
    EXPECT_EQ(controls.anchorMax, (platform::Vec2{1, 1}));

    g.S().adsManager->onBannerAdShow.Invoke();
    // Up from the bottom: min (0, 0.05), max (1, 1 clamped); in canvas terms y runs down.
    EXPECT_FLOAT_EQ(controls.anchorMin.y, 0);
    // The safe area starts at 100 of 2000, or 0.05 from the bottom. Turned over for the canvas,
    // that edge becomes 1 - 0.05 = 0.95.
    EXPECT_FLOAT_EQ(controls.anchorMax.y, 0.95f);
    EXPECT_EQ(controls.offsetMin, (platform::Vec2{0, 0}));
    g.S().adsManager->onBannerAdHide.Invoke();
    // Hiding the banner does not restore the full panel: the lower edge goes to 1 - 0.06 = 0.94.
    EXPECT_FLOAT_EQ(controls.anchorMax.y, 1 - 120.f / 2000);
    EXPECT_FLOAT_EQ(controls.anchorMax.x, 1);

    g.play().Hide();
    g.S().adsManager->onBannerAdShow.Invoke();  // nobody listens while hidden
    // A listener would have set 0.95 again, so the unchanged 0.94 shows that Hide gave up the
    // subscription.
    EXPECT_FLOAT_EQ(controls.anchorMax.y, 1 - 120.f / 2000);
}

TEST(PlayScreen, AFarsiInterfaceMirrorsTheAnswersAndQuitButNotTheClockReading) {
    TurnGame g(10, 60);
    g.OpenTurn({Topic("A", Numbered("w", 10))});
    // The rectangles are known only after a frame has laid the screen out.
    g.t.Frame();
    platform::Element* controls = g.S().playScreen->Find("Controls");
    ASSERT_NE(controls, nullptr);
    auto place = [&](const char* path) { return controls->Find(path)->rect; };
    const platform::Rect quit = place("Top/QuitButton"), correct = place("Answers/CorrectButton");
    const platform::Rect clock = place("Top/TimerCard/Clock"),
                         digits = place("Top/TimerCard/TimerText");
    // The canvas is 1080 wide, so 540 is its middle. These checks make sure the buttons start on
    // opposite sides, without which mirroring would prove little.
    ASSERT_LT(quit.x, 540);
    ASSERT_GT(correct.x, 540);
    ASSERT_LT(clock.x, digits.x);

    game::PreferenceManager::SetActiveLanguage("Farsi");
    // Setting the language alone does not turn the screen: the listeners must be told, and a frame
    // must then lay it out again.
    game::LanguageListenerRegistry::CallUpdateText();
    g.t.Frame();
    // A mirrored element's new left edge is the width less its old right edge: one at 40 and 100
    // wide would land at 1080 - 40 - 100 = 940.
    EXPECT_FLOAT_EQ(place("Top/QuitButton").x, 1080 - quit.x - quit.w);
    EXPECT_FLOAT_EQ(place("Answers/CorrectButton").x, 1080 - correct.x - correct.w);
    // The timer card moves to the other side, but still reads clock, then digits.
    EXPECT_LT(place("Top/TimerCard/Clock").x, place("Top/TimerCard/TimerText").x);
    EXPECT_LT(place("Top/TimerCard").x, place("Top/QuitButton").x);
}

// The word's card and the card that hides it take turns in one room, and a banner's band at the
// top comes out of that room alone: the rows above move down with it, the eye and the answers
// below stay where they are.
TEST(PlayScreen, TheHiddenWordTakesTheWordsRoomAndABannerBandComesOutOfIt) {
    TurnGame g(10, 60);
    g.OpenTurn({Topic("A", Numbered("w", 10))});
    g.t.Frame();
    platform::Element& screen = *g.S().playScreen;
    // Returns a copy, so a position noted earlier keeps its value when the layout changes. It uses
    // EXPECT because a fatal assertion cannot leave a lambda that returns a value.
    auto rect = [&](const char* path) {
        const platform::Element* e = screen.Find(path);
        EXPECT_NE(e, nullptr) << path;
        return e ? e->rect : platform::Rect{};
    };
    auto same = [](const platform::Rect& a, const platform::Rect& b) {
        return a.x == b.x && a.y == b.y && a.w == b.w && a.h == b.h;
    };
    const platform::Rect word = rect("Controls/WordCard"), quit = rect("Controls/Top/QuitButton");
    const platform::Rect eye = rect("Controls/EyeToggle");
    const platform::Rect correct = rect("Controls/Answers/CorrectButton");
    ASSERT_GT(word.h, 0);

    // Just past the three seconds for which a word is shown.
    g.t.Run(3.1f);  // the word hides itself
    ASSERT_TRUE(screen.Find("Controls/Dummy")->IsActiveSelf());
    EXPECT_TRUE(same(rect("Controls/Dummy"), word));
    EXPECT_TRUE(same(rect("Controls/EyeToggle"), eye));

    g.S().adsManager->onBannerAdShow.Invoke();
    g.t.Frame();
    // The band's height is measured from how far the top row moved, so the test does not depend on
    // a fixed banner size.
    const float band = rect("Controls/Top/QuitButton").y - quit.y;
    EXPECT_GT(band, 0);
    const platform::Rect shorter = rect("Controls/Dummy");
    // The top edge moves down by the band while the bottom edge stays, so the card loses exactly
    // the band's height.
    EXPECT_FLOAT_EQ(shorter.y, word.y + band);
    EXPECT_FLOAT_EQ(shorter.y + shorter.h, word.y + word.h);
    EXPECT_TRUE(same(rect("Controls/EyeToggle"), eye));
    EXPECT_TRUE(same(rect("Controls/Answers/CorrectButton"), correct));

    ASSERT_TRUE(screen.Find<platform::Toggle>("Controls/EyeToggle")->Click());
    g.t.Frame();
    // The word comes back into the shortened room, not into the one it had before the banner.
    EXPECT_TRUE(same(rect("Controls/WordCard"), shorter));

    // Gone, the band is given back (the controls themselves may move with the safe area).
    g.S().adsManager->onBannerAdHide.Invoke();
    g.t.Frame();
    const platform::Rect back = rect("Controls/WordCard");
    // Only distances to the neighbours are compared, first to the row above and then to the eye
    // below, so a shift of the whole panel does not matter.
    EXPECT_FLOAT_EQ(back.y - rect("Controls/Top/QuitButton").y, word.y - quit.y);
    EXPECT_FLOAT_EQ(rect("Controls/EyeToggle").y - (back.y + back.h), eye.y - (word.y + word.h));
}
