#include <gtest/gtest.h>

#include <functional>
#include <string>

#include "SdlGame.h"
#include "platform/sdl/SdlRenderer.h"
#include "platform/ui/Label.h"
#include "platform/ui/PageScrollList.h"

namespace {

using platform::sdl::SdlPagePictures;
using platform::sdl::SdlRenderer;

// The topic screen of a real game, its page list and its drawer.
struct TopicPages {
    testsdl::SdlGame g;
    SdlRenderer& drawer;
    platform::PageScrollList* list = nullptr;
    explicit TopicPages(const char* window, const std::string& language = "English")
        : g(window), drawer(const_cast<SdlRenderer&>(*g.app.Drawer())) {
        if (!g.Opened()) return;
        g.Frames(3);
        if ((language != "English" && !g.PickLanguage(language)) || !g.IntoTopics()) return;
        list = g.S().categoryManager->scrollSnap;
        g.Frames(10);
    }
    // What a move did: pages drawn into pictures, frames it took, frames that copied pictures,
    // and frames drawn whole.
    struct Move {
        size_t drawn = 0;
        int frames = 0, copying = 0, whole = 0;
    };
    // Starts a move, then frames until the list rests, each compared with the same frame drawn
    // from the elements.
    Move MoveComparing(const std::string& what, const std::function<void()>& start) {
        Move m;
        const size_t drawn = drawer.PagePicturesDrawn();
        size_t copied = drawer.PagePicturesCopied();
        const auto compare = [&](const std::string& when) {
            EXPECT_LE(drawer.PagePictureBytes(), SdlPagePictures::kBytes) << when;
            EXPECT_EQ(drawer.StalePixels(g.game->Root()), 0) << when;
            ++m.frames;
            if (drawer.PagePicturesCopied() > copied) ++m.copying;
            const platform::Rect& canvas = g.game->Root().rect;
            if (drawer.LastPaintedArea() >= canvas.w * canvas.h) ++m.whole;
            copied = drawer.PagePicturesCopied();
        };
        start();
        for (int i = 0; i < 60 && list->Moving(); ++i) {
            g.Frames(1);
            compare(what + ", frame " + std::to_string(i));
        }
        EXPECT_FALSE(list->Moving()) << what;
        g.Frames(1);
        m.drawn = drawer.PagePicturesDrawn() - drawn;
        return m;
    }
    // A finger dragging the list by `by` a frame towards the next page in reading order (back
    // when negative), then letting go.
    void Swipe(float by = 90) {
        const float towardsNext = list->IsRightToLeft() ? -1 : 1;
        for (int i = 0; i < 4; ++i) {
            list->DragBy(towardsNext * by);
            g.Frames(1);
            EXPECT_EQ(drawer.StalePixels(g.game->Root()), 0) << "dragging, frame " << i;
        }
        list->EndDrag(towardsNext * (by > 0 ? 1500 : 0));
    }
};

// While the pages move (an arrow, a swipe, the easing after it), every frame shows exactly what
// drawing the pages' tiles would, at the phone's canvas and at a half-size window, left to right
// and right to left; each page in view is drawn once, and kept while the screen shows, so moving
// back to a page drawn before draws nothing; leaving the screen frees the pictures.
TEST(PagePictures, MovingPagesShowWhatTheirTilesDraw) {
    const struct {
        const char* window;
        const char* language;
    } cases[] = {{"1080x1920", "English"}, {"540x960", "English"}, {"1080x1920", "Farsi"}};
    for (const auto& c : cases) {
        SCOPED_TRACE(std::string(c.window) + " " + c.language);
        TopicPages t(c.window, c.language);
        ASSERT_NE(t.list, nullptr);
        ASSERT_GT(t.list->PageCount(), 2);
        const auto moved = [](const TopicPages::Move& m, size_t least, size_t most) {
            EXPECT_GE(m.drawn, least);
            EXPECT_LE(m.drawn, most) << "each page once, not every frame";
            EXPECT_GT(m.copying, m.frames / 2) << "the frames copy the pictures";
            EXPECT_EQ(m.whole, 0) << "what the pictures cover is no reason to draw everything";
        };
        const auto arrow = [&] {
            EXPECT_TRUE(t.g.Press(t.g.S().categorySelection, "Pages/NextPage"));
        };
        moved(t.MoveComparing("arrow", arrow), 2, 2);
        EXPECT_GT(t.drawer.PagePictureBytes(), 0u) << "kept at rest";
        // Back and forth between the two pages: both are copied as they were drawn.
        moved(t.MoveComparing("back", [&] { t.list->GoToPage(0); }), 0, 0);
        moved(t.MoveComparing("forth", [&] { t.list->GoToPage(1); }), 0, 0);
        moved(t.MoveComparing("swipe", [&] { t.Swipe(); }), 1, 1);
        EXPECT_EQ(t.list->CurrentPage(), 2);
        // From there back to the first page: the first page again at most (the byte cap may
        // have let it go; at the phone's canvas it holds two pages).
        moved(t.MoveComparing("back to the first", [&] { t.list->GoToPage(0); }), 0, 1);
        EXPECT_EQ(t.list->CurrentPage(), 0);
        // Pulled back past the first page, the list shows bare ground beside it.
        moved(t.MoveComparing("past the first", [&] { t.Swipe(-60); }), 0, 1);
        EXPECT_EQ(t.list->CurrentPage(), 0);
        EXPECT_LE(t.drawer.PagePictureBytes(), SdlPagePictures::kBytes);
        ASSERT_TRUE(t.g.Press(t.g.S().categorySelection, "BackButton"));
        t.g.Frames(2);
        EXPECT_EQ(t.drawer.PagePictureBytes(), 0u) << "freed with the screen";
    }
}

// The first label shown with text under `e`, depth first.
platform::Label* FirstCaption(platform::Element& e) {
    if (!e.IsActiveSelf()) return nullptr;
    if (auto* label = dynamic_cast<platform::Label*>(&e); label && !label->text.empty())
        return label;
    for (size_t i = 0; i < e.ChildCount(); ++i)
        if (platform::Label* found = FirstCaption(*e.Child(i))) return found;
    return nullptr;
}

// A tile whose caption changes while its page moves is drawn again, not shown as it was.
TEST(PagePictures, ATileChangingWhileItsPageMovesIsDrawnAgain) {
    TopicPages t("540x960");
    ASSERT_NE(t.list, nullptr);
    t.list->GoToPage(1);
    t.g.Frames(2);
    ASSERT_GT(t.drawer.PagePictureBytes(), 0u);
    const size_t per = static_cast<size_t>(t.list->ItemsPerPage());
    platform::Label* caption = FirstCaption(*t.list->content->Child(per + 1));  // on page 1
    ASSERT_NE(caption, nullptr);
    const TopicPages::Move m = t.MoveComparing("caption changed", [&] { caption->text = "Kites"; });
    EXPECT_EQ(m.drawn, 1u);
    EXPECT_GT(m.copying, m.frames / 2);
}

// Where the pictures could not show the same pixels the pages are drawn as before: something
// under the list, or a tile turned.
TEST(PagePictures, PagesThatCannotMoveAsPicturesAreDrawn) {
    const struct {
        const char* what;
        void (*change)(platform::PageScrollList&);
    } cases[] = {
        {"a tinted list",
         [](platform::PageScrollList& l) {
             l.color = {255, 255, 255, 30};
         }},
        {"a turned tile",
         [](platform::PageScrollList& l) { l.content->Child(1)->localEulerAngles.z = 8; }},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        TopicPages t("540x960");
        ASSERT_NE(t.list, nullptr);
        c.change(*t.list);
        t.g.Frames(1);
        const TopicPages::Move m = t.MoveComparing(c.what, [&] { t.list->GoToPage(1); });
        EXPECT_EQ(m.drawn, 0u);
        EXPECT_EQ(m.copying, 0);
    }
}

}  // namespace
