/*
 * Drives the topic screen the way a player does and checks what follows: which tiles are selected
 * or dimmed, which topics are chosen, and which screens are active. A PrepScene is built for each
 * scene, given user topics before Start where a test needs them, and then taken to the topic
 * screen by OpenTopics. A tap goes through the tile to the screen's list of chosen topics, which
 * ChosenNames reads back and which the play button depends on. The score board is a singleton
 * holding the turn and the running game, so tests about a later turn hide the screen, set the turn
 * there and show the screen again.
 */
#include <gtest/gtest.h>

#include <optional>

#include "app/scene/Theme.h"
#include "content/DataManager.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "localisation/WordConversion.h"
#include "platform/Services.h"
#include "platform/storage/Resources.h"
#include "platform/ui/Image.h"
#include "preferences/PreferenceManager.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "preparation/PrepScene.h"
#include "presentation/AlertBoxManager.h"
#include "test_support/ShippedTopics.h"

using game::CategoryView;
using prep_test::ChosenNames;
using prep_test::PrepScene;
using prep_test::Topic;

namespace {

// An int, because it is compared with loop counters and topic numbers. It is also a boundary:
// shipped topics are numbered 0 to kShipped - 1, so the first entry of the user's file has the
// number kShipped.
const int kShipped = static_cast<int>(test_support::ShippedTopicCount());

// A tile counts as dimmed when its flag and its overlay agree. If a change sets one without the
// other, the tile is not counted and the CountDimmed checks come out short.
bool Dimmed(const CategoryView* v) {
    return v->isDisabledManually && v->selectionOverlay->IsActiveSelf();
}

int CountDimmed(game::CategoryManager& screen) {
    int n = 0;
    for (const CategoryView* v : screen.m_CategoryView_List) n += Dimmed(v) ? 1 : 0;
    return n;
}

// Reads the views' own flag, not the toggles or the list of chosen topics. Those can go out of
// step with it, so the tests check them separately.
int CountSelected(game::CategoryManager& screen) {
    int n = 0;
    for (const CategoryView* v : screen.m_CategoryView_List) n += v->isSelected ? 1 : 0;
    return n;
}

}  // namespace

TEST(CategorySelection, TilesAreTheCreateTileThenShippedThenUserTopicsNumberedByFilePosition) {
    PrepScene p;
    // A hidden entry (user words for a shipped topic) before a user topic: the user tile's number
    // counts the hidden entry.
    p.WriteUserTopics({Topic("Animals", 2, false), Topic("Our Street", 5)});
    p.Start();
    auto& screen = p.OpenTopics(true);

    auto* holder = screen.instanceCategoryViewHolder;
    // One create tile, the shipped tiles and one user tile. Two entries were written, but the one
    // for Animals adds no tile of its own.
    ASSERT_EQ(holder->ChildCount(), 1u + kShipped + 1u);
    auto* create = holder->Child(0);
    // The create tile has no CategoryView, which is why it is a child of the holder but not an
    // entry of m_CategoryView_List. The list is therefore one shorter than the holder.
    EXPECT_EQ(create->GetBehaviour<CategoryView>(), nullptr);
    EXPECT_EQ(create->Find<platform::Label>("Text")->text, p.Text("Create Your Own Topic"));
    EXPECT_TRUE(create->Find("Picture")->IsActiveSelf());
    // The loop below indexes the list up to kShipped - 1, so a wrong size has to stop the test
    // here.
    ASSERT_EQ(screen.m_CategoryView_List.size(), kShipped + 1u);
    for (int i = 0; i < kShipped; ++i) {
        const CategoryView* view = screen.m_CategoryView_List[i];
        EXPECT_EQ(view->referenceToCategory, i);
        // For shipped topics the list index, the topic's number and its position in the loaded
        // data are the same i. Pictures are matched by that index too, so the order of
        // imageCategories must follow the order of the topics.
        EXPECT_EQ(view->category, screen.data.allCategoriesWithWords.listOfCategories[i]);
        // Shipped tiles offer editing too: players add their own words to shipped topics.
        ASSERT_NE(view->instanceEditButtonHolder, nullptr);
        EXPECT_TRUE(view->instanceEditButtonHolder->IsActiveSelf());
        EXPECT_EQ(view->instanceUserImage->picture, screen.imageCategories.at(i));
        // Every shipped tile shows a picture that is there: its own, or the generic one.
        EXPECT_NE(platform::Services::Get().resources->Locate(view->instanceUserImage->picture, ".png"),
                  "")
            << view->instanceUserImage->picture;
    }
    // Fixed positions pin the shipped order: index 2 is Animals and index 10 has the food picture.
    // Reordering the shipped topics means changing these two lines.
    EXPECT_EQ(screen.m_CategoryView_List[2]->instanceTextCategoryName->text, "Animals");
    EXPECT_EQ(screen.m_CategoryView_List[10]->instanceUserImage->picture, "pictures/topics/food");

    CategoryView* user = screen.m_CategoryView_List.back();
    EXPECT_EQ(user->category->categoryName, "Our Street");
    // The number and the list index differ here. The tile is at index kShipped, right after the
    // shipped ones, but Our Street is entry 1 of the user's file, after the Animals entry 0, so
    // its number is kShipped + 1.
    EXPECT_EQ(user->referenceToCategory, kShipped + 1);
    EXPECT_TRUE(user->instanceEditButtonHolder->IsActiveSelf());
    EXPECT_EQ(user->instanceTextCategoryName->text, "Our Street");
    // CategoryAt takes the topic's number, not the tile's index in the list.
    EXPECT_EQ(screen.CategoryAt(kShipped + 1), user->category);

    // AddPlayCategory takes the same number. Counting visible tiles instead would give kShipped,
    // which belongs to the hidden Animals entry, and the wrong topic would be played.
    screen.AddPlayCategory(kShipped + 1);
    EXPECT_EQ(ChosenNames(), std::vector<std::string>{"Our Street"});
    // The user's words of a shipped topic count with it, as the same word objects.
    const auto& animals = p.Tile("Animals")->category->listOfWords;
    // Guards back() below. The two user words are appended after the shipped ones, so the last
    // word of the merged topic is word 1 of the user's Animals entry.
    ASSERT_GE(animals.size(), 2u);
    EXPECT_EQ(animals.back(),
              screen.userAdded.allCategoriesWithWords.listOfCategories[0]->listOfWords[1]);
}

TEST(CategorySelection, ChoiceIsSingleAndMovesToATappedDimmedTile) {
    PrepScene p;
    p.Start();
    auto& screen = p.OpenTopics(true);
    auto* play = screen.instancePlayButton;
    EXPECT_FALSE(play->interactable);

    CategoryView* a = p.Tile("Animals");
    CategoryView* b = p.Tile("Sports");
    ASSERT_TRUE(p.TapTile(a));
    EXPECT_TRUE(a->isSelected);
    EXPECT_FALSE(Dimmed(a));
    // No user topics were written in this test, so the shipped tiles are all there are, and one
    // choice dims the other kShipped - 1.
    EXPECT_EQ(CountDimmed(screen), kShipped - 1);
    EXPECT_EQ(ChosenNames(), std::vector<std::string>{"Animals"});
    EXPECT_TRUE(play->interactable);

    ASSERT_TRUE(p.TapTile(b));  // b is dimmed: the tap lands on its overlay
    EXPECT_TRUE(b->isSelected);
    // The flag, the toggle and the overlay are separate pieces of state, and moving the choice has
    // to change them on both tiles. Checking the flag alone would miss a toggle left on at the old
    // tile.
    EXPECT_TRUE(b->selectionToggle->IsOn());
    EXPECT_FALSE(b->selectionOverlay->IsActiveSelf());
    EXPECT_FALSE(a->isSelected);
    EXPECT_FALSE(a->selectionToggle->IsOn());
    EXPECT_TRUE(Dimmed(a));
    EXPECT_EQ(CountSelected(screen), 1);
    EXPECT_EQ(CountDimmed(screen), kShipped - 1);
    EXPECT_EQ(ChosenNames(), std::vector<std::string>{"Sports"});
    // This flag belongs to the class, not to one tile, so a value left true after the move would
    // outlast this tap. It must be down again once the tap is handled.
    EXPECT_FALSE(CategoryView::GetSwitchingSelection());
    EXPECT_TRUE(play->interactable);

    ASSERT_TRUE(p.TapTile(b));  // its own toggle again: nothing chosen, nothing dimmed
    // Tapping the chosen tile is the way back to no choice. The dimming must go from every tile
    // then, or the screen would look as if something were still chosen.
    EXPECT_EQ(CountSelected(screen), 0);
    EXPECT_EQ(CountDimmed(screen), 0);
    EXPECT_TRUE(ChosenNames().empty());
    EXPECT_FALSE(play->interactable);
}

TEST(CategorySelection, CreateTileClearsTheChoiceAndOpensTheNewTopicDialog) {
    PrepScene p;
    p.Start();
    auto& screen = p.OpenTopics(true);
    // A topic is chosen first so that the create tile has something to clear; otherwise the checks
    // below would hold even if it cleared nothing.
    ASSERT_TRUE(p.TapTile(p.Tile("Movies")));
    // The create tile is child 0 of the holder. The cast gives null if that child is not a button,
    // and the assertion then stops the test before the click.
    auto* create = dynamic_cast<platform::Button*>(screen.instanceCategoryViewHolder->Child(0));
    ASSERT_NE(create, nullptr);
    ASSERT_TRUE(create->Click());
    EXPECT_EQ(CountSelected(screen), 0);
    EXPECT_EQ(CountDimmed(screen), 0);
    EXPECT_TRUE(ChosenNames().empty());
    EXPECT_FALSE(screen.instancePlayButton->interactable);
    // The dialog opens on top: the topic screen stays active underneath.
    EXPECT_TRUE(p.S().newTopicDialog->IsActiveSelf());
    EXPECT_TRUE(p.S().categorySelection->IsActiveSelf());
}

// The side after the acting one chooses, wrapping round at the end. With 3 sides and turn 2, Team
// 3 acts and Team 1 chooses; with 3 sides and turn 1, Team 2 acts and Team 3 chooses. Two-player
// games say Player where the others say Team.
TEST(CategorySelection, HeadingNamesTheChoosingSideAndTheActingSide) {
    struct Case {
        bool oneVsOne;
        int sides;
        // Counted from 0, while the sides in the text are counted from 1: turn 0 is Player 1 or
        // Team 1.
        int turn;
        game::UiKey key;
    };
    const Case cases[] = {
        {true, 2, 0, "Player 2: Choose a Topic for Player 1"},
        {true, 2, 1, "Player 1: Choose a Topic for Player 2"},
        {false, 2, 0, "Team 2: Choose a Topic for Team 1"},
        {false, 2, 1, "Team 1: Choose a Topic for Team 2"},
        {false, 3, 1, "Team 3: Choose a Topic for Team 2"},
        {false, 3, 2, "Team 1: Choose a Topic for Team 3"},
    };
    for (const char* language : {"English", "Farsi"}) {
        PrepScene p;
        p.Start(language);
        for (const Case& c : cases) {
            SCOPED_TRACE(std::string(language) + " " + c.key.str());
            auto& board = game::ScoreBoardTwo::GetInstance();
            // The cases for one language share a scene and the score board, so the game left by
            // the previous case is marked as over before the next one is opened with its own mode
            // and sides.
            board.gameInProgress = false;
            auto& screen = p.OpenTopics(c.oneVsOne, c.sides);
            // The heading is expected to follow the turn at the time of showing, so the turn is
            // set while the screen is hidden. Setting it after Show would leave the heading of the
            // earlier turn.
            screen.Hide();
            board.currentActiveSubRound = c.turn;
            screen.Show();
            // Keeps the next check meaningful: if the key had no text, both sides of the
            // comparison could be the same placeholder and it would still pass.
            ASSERT_NE(p.Text(c.key), "NoValue");
            EXPECT_EQ(screen.instanceDisclaimer->text, p.Text(c.key));
            EXPECT_EQ(screen.instanceDisclaimer->fontSize,
                      std::string(language) == "Farsi" ? 75 : 69);
            screen.Hide();
        }
    }
}

TEST(CategorySelection, TileNamesFollowTheInterfaceLanguage) {
    for (const char* language : {"English", "Farsi"}) {
        SCOPED_TRACE(language);
        PrepScene p;
        p.WriteUserTopics({Topic("My Own", 4)});
        p.Start(language);
        p.OpenTopics(true);
        const CategoryView* shipped = p.Tile("Animals");
        const CategoryView* user = p.Tile("My Own");
        // The tiles' one name size, the same for a player's topic.
        const int size = std::string(language) == "Farsi" ? game::theme::kTileNameSize.farsi
                                                           : game::theme::kTileNameSize.english;
        EXPECT_EQ(shipped->instanceTextCategoryName->fontSize, size);
        EXPECT_EQ(user->instanceTextCategoryName->fontSize, size);
        // The expected name comes from the same conversion the tile should use, so a reworded
        // translation does not break the test.
        EXPECT_EQ(shipped->instanceTextCategoryName->text,
                  game::WordConversion::GetTranslation("Animals", language, "Animals").name);
        EXPECT_EQ(user->instanceTextCategoryName->text, "My Own");  // as typed, never translated
        // If the translation were missing, the check above could pass with the English name on
        // both sides. This one makes sure that Farsi really shows another name.
        if (std::string(language) == "Farsi") {
            EXPECT_NE(shipped->instanceTextCategoryName->text, "Animals");
        }
    }
}

// The word counts of the chosen topics are added up and compared with the minimum of 10. Four and
// Five give 9 and are refused, Four and Seven give 11 and pass, and Ten alone shows that exactly
// 10 is enough. The message differs between one topic and several.
TEST(CategorySelection, PlayRefusesTopicsWithTooFewWordsWithTheExactMessage) {
    struct Case {
        const char* language;
        std::vector<std::string> chosen;  // topics switched on, by name
        bool refused;
        // Empty for the cases that may play. It is read only after the loop has skipped those.
        std::optional<game::UiKey> key;  // of the refusal
    };
    const Case cases[] = {
        {"English",
         {"Seven"},
         true,
         game::UiKey("Please add at least 10 words in the selected topic to play game!")},
        {"Farsi",
         {"Seven"},
         true,
         game::UiKey("Please add at least 10 words in the selected topic to play game!")},
        {"English",
         {"Four", "Five"},
         true,
         game::UiKey("Please add at least 10 words in the selected topics to play game!")},
        {"English", {"Four", "Seven"}, false, {}},
        {"English", {"Ten"}, false, {}},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.language) + " " + c.chosen.front() + " " +
                     std::to_string(c.chosen.size()));
        PrepScene p;
        p.WriteUserTopics(
            {Topic("Four", 4), Topic("Five", 5), Topic("Seven", 7), Topic("Ten", 10)});
        p.Start(c.language);
        // The last argument is the minimum number of words, the same 10 that the refusal texts
        // name.
        auto& screen = p.OpenTopics(true, 2, 10);
        // The choice is single on screen; several topics reach the list through its operations.
        for (const std::string& name : c.chosen)
            screen.AddPlayCategory(p.Tile(name)->referenceToCategory);
        // The topics were added directly and not by tapping tiles, so the button is enabled by
        // hand. The test is about what the press does, not about when the button becomes
        // available.
        screen.instancePlayButton->interactable = true;
        ASSERT_TRUE(p.Press(p.S().categorySelection, "PlayButton"));

        auto* alert = p.S().alertBoxManager;
        // A refusal shows the alert and keeps the topic screen; an accepted press does the
        // opposite and moves on to the turn's announcements.
        EXPECT_EQ(p.S().alertBox->IsActiveSelf(), c.refused);
        EXPECT_EQ(p.S().categorySelection->IsActiveSelf(), c.refused);
        EXPECT_EQ(p.S().roundMenu->IsActiveSelf() || p.S().turnMenu->IsActiveSelf(), !c.refused);
        // The remaining checks read the refusal's key, and dereferencing an empty optional is
        // undefined, so accepted cases must leave here.
        if (!c.refused) continue;
        ASSERT_NE(p.Text(*c.key), "NoValue");
        EXPECT_EQ(alert->instanceTitle->text, p.Text("Not Enough Words"));
        const std::string message = p.Text(*c.key);
        EXPECT_EQ(alert->instanceMessage->text, message);  // the label wraps it
        // A refusal keeps the choice as it was, in the order the topics were added.
        EXPECT_EQ(ChosenNames(), c.chosen);
    }
}

TEST(CategorySelection, BackInTheFirstTurnReturnsToTheSetUpScreenWithoutAsking) {
    for (bool oneVsOne : {true, false}) {
        SCOPED_TRACE(oneVsOne ? "two players" : "teams");
        PrepScene p;
        p.Start();
        p.OpenTopics(oneVsOne);
        ASSERT_TRUE(p.Press(p.S().categorySelection, "BackButton"));
        EXPECT_FALSE(p.S().quitPopUp->IsActiveSelf());
        EXPECT_FALSE(p.S().categorySelection->IsActiveSelf());
        // The mode decides which of the two set-up screens comes back; the other must stay closed.
        EXPECT_EQ(p.S().gamePlaySettings->IsActiveSelf(), oneVsOne);
        EXPECT_EQ(p.S().teamGamePlaySettings->IsActiveSelf(), !oneVsOne);
        EXPECT_FALSE(game::ScoreBoardTwo::GetInstance().gameInProgress);
    }
}

TEST(CategorySelection, BackInALaterTurnAsksAndOnlyYesLeavesTheGame) {
    for (const char* answer : {"Card/YesButton", "Card/NoButton", "Card/CloseButton"}) {
        SCOPED_TRACE(answer);
        PrepScene p;
        p.Start();
        auto& board = game::ScoreBoardTwo::GetInstance();
        auto& screen = p.OpenTopics(false);
        screen.Hide();
        // Turns count from 0, so this is the second side's turn. That is what makes back ask
        // first, unlike in the first turn.
        board.currentActiveSubRound = 1;
        screen.Show();
        p.t.Frame();
        ASSERT_TRUE(p.Press(p.S().categorySelection, "BackButton"));
        ASSERT_TRUE(p.S().quitPopUp->IsActiveSelf());
        EXPECT_TRUE(p.S().categorySelection->IsActiveSelf());
        ASSERT_TRUE(p.Press(p.S().quitPopUp, answer));

        // Yes is the one answer that leaves. No and close both just shut the pop-up, with the
        // topic screen and the game still there.
        const bool yes = std::string(answer) == "Card/YesButton";
        EXPECT_FALSE(p.S().quitPopUp->IsActiveSelf());
        EXPECT_EQ(p.S().categorySelection->IsActiveSelf(), !yes);
        EXPECT_EQ(p.S().teamGamePlaySettings->IsActiveSelf(), yes);
        EXPECT_FALSE(p.S().gamePlaySettings->IsActiveSelf());
        EXPECT_EQ(board.gameInProgress, !yes);
        // Leaving ends the game but does not rewind the turn: it is still 1 after yes as well.
        EXPECT_EQ(board.currentActiveSubRound, 1);
    }
}

TEST(CategorySelection, ShowingTheScreenAgainStartsWithNothingChosen) {
    PrepScene p;
    p.Start();
    auto& screen = p.OpenTopics(true);
    ASSERT_TRUE(p.TapTile(p.Tile("Food")));
    ASSERT_TRUE(p.Press(p.S().categorySelection, "PlayButton"));
    ASSERT_FALSE(p.S().categorySelection->IsActiveSelf());
    EXPECT_EQ(ChosenNames(), std::vector<std::string>{"Food"});  // handed on to the turn

    // The turn screens come and go; the next turn shows the topic screen again.
    p.S().roundMenu->SetActive(false);
    p.S().turnMenu->SetActive(false);
    screen.Show();
    p.t.Frame();
    // The choice outlives the play press because the turn needs it, so the clearing belongs to
    // showing the screen and not to leaving it.
    EXPECT_TRUE(ChosenNames().empty());
    EXPECT_EQ(CountSelected(screen), 0);
    EXPECT_EQ(CountDimmed(screen), 0);
    for (const CategoryView* v : screen.m_CategoryView_List)
        EXPECT_FALSE(v->selectionToggle->IsOn());
    EXPECT_FALSE(screen.instancePlayButton->interactable);
}

TEST(CategorySelection, RefreshRebuildsEveryTileFromBothFilesAndTheEditButtonOpensTheEditor) {
    PrepScene p;
    p.Start();
    auto& screen = p.OpenTopics(true);
    game::CategoryPtr edited;
    // Starts as true, so the final check for false also proves that the callback ran and set it.
    bool editedAsDefault = true;
    // Stands in for the screen's own handler and records what the edit button passes on. It
    // captures locals by reference, so it must not be called after this test has ended.
    screen.categoryEditAssignData = [&](const game::CategoryPtr& cat, bool isDefault) {
        edited = cat;
        editedAsDefault = isDefault;
    };
    // Kept to compare the object from before the refresh with the one after it.
    const game::CategoryPtr oldAnimals = p.Tile("Animals")->category;

    game::DataManager::ins->AddNewCategory("Fresh");
    screen.RefreshUserAddedData();
    p.t.Frame();
    // The exact count shows that the old tiles are gone; a refresh that only added tiles would
    // leave more children than this.
    ASSERT_EQ(screen.instanceCategoryViewHolder->ChildCount(), 1u + kShipped + 1u);
    EXPECT_EQ(screen.instanceCategoryViewHolder->Child(0)->name, "CreateNewTopic");
    EXPECT_NE(p.Tile("Animals")->category, oldAnimals);  // a fresh load
    CategoryView* fresh = p.Tile("Fresh");
    ASSERT_NE(fresh, nullptr);
    // Fresh is the only entry in the user's file, at position 0, so its number is kShipped + 0.
    EXPECT_EQ(fresh->referenceToCategory, kShipped);

    ASSERT_TRUE(fresh->instanceEditButtonHolder->Find<platform::Button>("EditButton")->Click());
    EXPECT_TRUE(p.S().categoryEdit->IsActiveSelf());
    EXPECT_EQ(edited, fresh->category);
    EXPECT_FALSE(editedAsDefault);
}

// The tiles are built once, on the screen's first frame; a language changed later in the
// settings still shows on every tile the next time the screen opens, the create tile included.
TEST(CategorySelection, TilesFollowALanguageChangeMadeAfterTheyWereBuilt) {
    PrepScene p;
    p.Start("English");
    auto& screen = p.OpenTopics(true);
    // The label is looked up once and read again after the language change, so the create tile has
    // to update this same label.
    auto* create = screen.instanceCategoryViewHolder->Child(0)->Find<platform::Label>("Text");
    ASSERT_NE(create, nullptr);
    EXPECT_EQ(create->text, p.Text("Create Your Own Topic"));
    p.S().categorySelection->SetActive(false);
    game::PreferenceManager::SetActiveLanguage("Farsi");
    // The texts must be reloaded after the language is set and before the screen is shown; the
    // expected values below also come from the reloaded texts.
    game::UILocalizationManager::ins->ConstructDictionary();
    p.S().categorySelection->SetActive(true);
    p.t.Frame();
    EXPECT_EQ(create->text, game::UILocalizationManager::ins->AddNewline(p.Text("Create Your Own Topic"), 10));
    EXPECT_EQ(p.Tile("Animals")->instanceTextCategoryName->text,
              game::WordConversion::GetTranslation("Animals", "Farsi", "Animals").name);
}
