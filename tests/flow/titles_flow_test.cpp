/*
 * Checks the typefaces of the game's headings and numbers from two tables. A row names a panel of
 * the scene and a label below it; LabelOf turns the row into the label, and the test compares its
 * face with the theme's. The labels are read right after Start, without opening their screens.
 */
#include <gtest/gtest.h>

#include <string>

#include "app/scene/Theme.h"
#include "platform/ui/Label.h"
#include "test_support/TestGame.h"

namespace {

struct Case {
    const char* what;
    // A pointer to member, so the tables can be written before a scene exists; LabelOf applies it
    // to the scene it is given.
    platform::Element* game::Scene::*panel;
    const char* path;  // below the panel; a bare name is looked for anywhere under it
};

platform::Label* LabelOf(game::Scene& scene, const Case& c) {
    platform::Element* panel = scene.*c.panel;
    if (!panel) return nullptr;
    const std::string path = c.path;
    // A path with a slash is followed from the panel. The set-up screens need this: TimerCard,
    // WordsCard and RoundsCard each have a label named Value, so the bare name would not say which
    // is meant.
    if (path.find('/') != std::string::npos) return panel->Find<platform::Label>(path);
    // The search by name can return an element of another kind; the cast turns that, or nothing
    // found, into null for the caller to assert on.
    return dynamic_cast<platform::Label*>(panel->FindDescendant(path));
}

}  // namespace

// Every screen's and dialog's title is drawn in the one title face, bold; the counts and scores
// in the one numeral face. A title set in another face makes the screens look like two games.
TEST(Titles, EveryTitleTakesTheTitleFaceAndEveryCountTheNumeralFace) {
    using game::Scene;
    // Written by hand, so a new screen's title is covered once it gets a row here.
    const Case titles[] = {
        {"settings", &Scene::settingsScreen, "Heading"},
        {"game options", &Scene::gameOptions, "Heading"},
        {"one-vs-one set-up", &Scene::gamePlaySettings, "Heading"},
        {"team set-up", &Scene::teamGamePlaySettings, "Heading"},
        {"word selection", &Scene::wordSelection, "Heading"},
        {"topic selection", &Scene::categorySelection, "Heading"},
        {"team languages", &Scene::languageSelection, "Heading"},
        {"one-on-one language", &Scene::oneOnOneLanguage, "PlayerName"},
        {"round", &Scene::roundMenu, "RoundName"},
        {"turn", &Scene::turnMenu, "TurnNumberTop"},
        {"results", &Scene::resultScreen, "Content/Title"},
        {"turn review", &Scene::turnReview, "Heading"},
        {"topic editor", &Scene::categoryEdit, "TopicName"},
        {"share", &Scene::shareScreen, "TopicName"},
        {"new topic", &Scene::newTopicDialog, "Title"},
        {"quit question", &Scene::quitPopUp, "Heading"},
        {"exit question", &Scene::exitPopUp, "Heading"},
        {"alert", &Scene::alertBox, "Title"},
        {"question", &Scene::questionBox, "Heading"},
    };
    const Case counts[] = {
        {"turn length", &Scene::gamePlaySettings, "TimerCard/Value"},
        {"words", &Scene::gamePlaySettings, "WordsCard/Value"},
        {"rounds", &Scene::gamePlaySettings, "RoundsCard/Value"},
        {"team turn length", &Scene::teamGamePlaySettings, "TimerCard/Value"},
        {"team words", &Scene::teamGamePlaySettings, "WordsCard/Value"},
        {"team rounds", &Scene::teamGamePlaySettings, "RoundsCard/Value"},
        {"turn score", &Scene::turnReview, "ScoreText"},
    };
    test_support::TestGame t;
    t.Start();
    for (const Case& c : titles) {
        SCOPED_TRACE(c.what);
        platform::Label* title = LabelOf(t.S(), c);
        // A missing label ends the test at this row, while a wrong face is reported and the loop
        // goes on.
        ASSERT_NE(title, nullptr);
        EXPECT_EQ(title->face, game::theme::kTitleFace);
        EXPECT_TRUE(title->bold);
    }
    for (const Case& c : counts) {
        SCOPED_TRACE(c.what);
        platform::Label* count = LabelOf(t.S(), c);
        ASSERT_NE(count, nullptr);
        EXPECT_EQ(count->face, game::theme::kNumeralFace);
    }
}
