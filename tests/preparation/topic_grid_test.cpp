#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Element.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PageScrollList.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "preparation/PrepScene.h"

using prep_test::PrepScene;
using prep_test::Topic;

namespace {

// Back from the editor the grid turns to the page of the player's topic: the tile must be in
// view there, in a page's last slot as in its first. Judged by where the layout puts the tile,
// not by the grid's own count of pages.
TEST(TopicGrid, ShowingAPlayersTopicTurnsToThePageWhereItsTileIsLaidOut) {
    PrepScene p;
    std::vector<game::CategoryPtr> topics;
    for (int i = 1; i <= 40; ++i) topics.push_back(Topic("Mine " + std::to_string(i), 3));
    p.WriteUserTopics(topics);
    p.Start();
    game::CategoryManager& screen = p.OpenTopics(true);
    platform::PageScrollList& grid = *screen.scrollSnap;
    const auto layOut = [&] {
        grid.Animate(1.f);  // settled on its page
        platform::LayoutTree(p.t.game->Root(), {0, 0, 1080, 1920});
    };
    layOut();
    const int perPage = grid.ItemsPerPage();
    ASSERT_GT(perPage, 1);

    struct Case {
        const char* slot;
        int remainder;  // of the tile's place in the grid by the page size
    } cases[] = {{"last slot", perPage - 1}, {"first slot", 0}};
    for (const Case& c : cases) {
        SCOPED_TRACE(c.slot);
        game::CategoryView* tile = nullptr;
        for (game::CategoryView* view : screen.m_CategoryView_List) {
            const int at = static_cast<int>(view->element()->SiblingIndex());
            if (view->category->isEditable && at >= perPage && at % perPage == c.remainder) {
                tile = view;
                break;
            }
        }
        ASSERT_NE(tile, nullptr);
        grid.GoToPage(0);
        layOut();
        screen.ShowPageOfUserTopic(tile->category->categoryName);
        layOut();
        ASSERT_GT(grid.CurrentPage(), 0);
        // Settled, the layout places (and draws) the tiles of one page only.
        const size_t at = tile->element()->SiblingIndex();
        EXPECT_TRUE(at >= grid.FirstItemInView() && at < grid.EndOfItemsInView())
            << tile->category->categoryName << " is not among the tiles laid out";
    }
}

}  // namespace
