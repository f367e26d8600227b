#include <gtest/gtest.h>

#include <set>
#include <string>

#include "SdlGame.h"
#include "app/scene/Theme.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Affine.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "test_support/ShippedTopics.h"

// In each interface language the tile names are set at the designed size (69, Farsi 81), and
// drawn at it wherever the name's words fit two lines of the tile: the names of this table never
// shrink, and a long word shrinks only its own name, never to the small size of old.
TEST(TopicTiles, NamesShowAtTheDesignedSizeAndOnlyALongOneShrinks) {
    // Shipped topics whose names fit two lines at the designed size in every language.
    const std::set<std::string> shortNames{"Animals", "Places", "Sports",
                                           "Food",    "Movies", "At Home"};
    // And in Persian, names of two lines, which stand at the designed size only when the lines
    // step by their letters rather than by the face's tall line.
    std::set<std::string> persianNames = shortNames;
    persianNames.insert({"TV and Cartoons", "Music and Instruments", "Poets and Persian Classics",
                         "School and Konkur"});
    struct Case {
        const char* language;
        int designed;
        int smallestShown;
        const std::set<std::string>& unshrunk;
    };
    const Case cases[] = {{"English", 69, 44, shortNames},
                          {"Finglish", 69, 44, shortNames},
                          {"Farsi", 81, 56, persianNames}};
    testsdl::SdlGame g;
    ASSERT_TRUE(g.Opened());
    g.Frames(3);
    for (const Case& c : cases) {
        SCOPED_TRACE(c.language);
        game::Scene& s = g.S();
        // The first language is the default.
        if (std::string(c.language) != "English") {
            ASSERT_TRUE(g.PickLanguage(c.language));
        }
        ASSERT_TRUE(g.IntoTopics());
        const auto& tiles = s.categoryManager->m_CategoryView_List;
        ASSERT_EQ(tiles.size(), test_support::ShippedTopicCount());
        std::set<const game::CategoryView*> seen;
        std::set<std::string> shortSeen;
        // Six tiles a page, the create tile first.
        const int pages = static_cast<int>(tiles.size() + 1 + 5) / 6;
        // Back on the first page, wherever the last visit left the list.
        for (int page = 0; page + 1 < pages; ++page)
            ASSERT_TRUE(g.Press(s.categorySelection, "Pages/PreviousPage"));
        for (int page = 0; page < pages; ++page) {
            if (page > 0) {
                ASSERT_TRUE(g.Press(s.categorySelection, "Pages/NextPage"));
            }
            g.Frames(40);  // the page eases in
            for (game::CategoryView* tile : tiles) {
                platform::Label& name = *tile->instanceTextCategoryName;
                if (name.rect.w <= 0 || !name.IsActiveInHierarchy() || seen.count(tile)) continue;
                const float x = name.rect.x;
                if (x < 0 || x > platform::kCanvasSize.x) continue;  // on another page
                seen.insert(tile);
                const std::string& topic = tile->category->categoryName;
                SCOPED_TRACE(topic);
                EXPECT_EQ(name.fontSize, c.designed);
                const int shown = g.app.Drawer()->ShownFontSize(name);
                EXPECT_GE(shown, c.smallestShown);
                if (c.unshrunk.count(topic)) {
                    shortSeen.insert(topic);
                    EXPECT_EQ(shown, c.designed) << "a name that fits two lines shrinks";
                }
            }
        }
        EXPECT_EQ(seen.size(), tiles.size());
        EXPECT_EQ(shortSeen, c.unshrunk);
        ASSERT_TRUE(g.Press(s.categorySelection, "BackButton"));
        ASSERT_TRUE(g.Press(s.gamePlaySettings, "BackButton"));
    }
}

namespace {
bool Overlap(const platform::Rect& a, const platform::Rect& b) {
    const platform::Rect both = platform::Intersect(a, b);
    return both.w > 0 && both.h > 0;
}
}  // namespace

// The chosen tile's tick stands in the tile's own corner, in either reading direction: clear of
// its picture and of the play and edit buttons, inside the tile.
TEST(TopicTiles, TheChosenTilesTickCoversNeitherItsPictureNorItsButtons) {
    testsdl::SdlGame g;
    ASSERT_TRUE(g.Opened());
    g.Frames(3);
    for (const char* language : {"English", "Farsi"}) {
        SCOPED_TRACE(language);
        game::Scene& s = g.S();
        if (std::string(language) == "Farsi") {
            ASSERT_TRUE(g.PickLanguage("Farsi"));
        }
        ASSERT_TRUE(g.IntoTopics());
        game::CategoryView* view = s.categoryManager->m_CategoryView_List[0];
        ASSERT_TRUE(view->selectionToggle->Click());
        g.Frames(2);
        platform::Element& tick = *view->selectionToggle->Find("Selected/Tick");
        ASSERT_TRUE(tick.IsActiveInHierarchy());
        const platform::Element& tile = *view->selectionToggle->Parent();
        EXPECT_FALSE(Overlap(tick.rect, view->instanceUserImage->rect));
        EXPECT_FALSE(Overlap(tick.rect, tile.Find("PlayButton")->rect));
        EXPECT_FALSE(Overlap(tick.rect, tile.Find("EditButtonHolder/EditButton")->rect));
        EXPECT_TRUE(tick.rect.x >= tile.rect.x &&
                    tick.rect.x + tick.rect.w <= tile.rect.x + tile.rect.w);
        ASSERT_TRUE(g.Press(s.categorySelection, "BackButton"));
        ASSERT_TRUE(g.Press(s.gamePlaySettings, "BackButton"));
    }
}
