/*
 * Tests the search for shown siblings that cover the same ground. Trees are laid out first,
 * because the search compares the rects that layout left behind; it then looks down through the
 * tree and reports pairs that share a parent. Hidden elements, labels without text, elements
 * marked as lying over their siblings and list tiles out of view must not be reported.
 */
#include "platform/ui/Overlaps.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/Layout.h"
#include "platform/ui/PageScrollList.h"

using namespace platform;

namespace {

// Names of every overlapping pair, "first+second", after laying the tree out on the canvas.
std::vector<std::string> Overlaps(Element& root) {
    LayoutTree(root, {0, 0, 1080, 1920});
    std::vector<std::string> names;
    for (const Overlap& o : OverlappingSiblings(root))
        names.push_back(o.first->name + "+" + o.second->name);
    return names;
}

// The text is set as well as the name, because a label without text draws nothing and would not be
// reported. r is relative to the parent's top left corner.
Label* Text(Element& parent, const std::string& name, Rect r) {
    auto* label = parent.Add<Label>(name);
    label->text = name;
    label->SetAnchors({0, 0}, {0, 0}, {r.x, r.y}, {r.x + r.w, r.y + r.h});
    return label;
}

}  // namespace

TEST(OverlappingSiblings, FindsShownSiblingsOnTheSameGroundUnlessMarked) {
    // A covers y 100 to 200. A second label starting at 199.5 shares only half a unit with it and
    // is let through, while one at 150 shares 50. The last three cases reuse that overlapping
    // rect, so only their flag can make the result empty.
    const struct {
        const char* what;
        Rect second;
        bool hideSecond, markSecond, emptySecond;
        std::vector<std::string> expected;
    } cases[] = {
        {"apart", {0, 300, 500, 100}, false, false, false, {}},
        {"edges meeting", {0, 200, 500, 100}, false, false, false, {}},
        {"less than a unit into the other", {0, 199.5f, 500, 100}, false, false, false, {}},
        {"a caption run into a button", {100, 150, 500, 100}, false, false, false, {"A+B"}},
        {"one hidden", {100, 150, 500, 100}, true, false, false, {}},
        {"one laid over its siblings by design", {100, 150, 500, 100}, false, true, false, {}},
        {"one drawing nothing", {100, 150, 500, 100}, false, false, true, {}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Element root("Root");
        Text(root, "A", {0, 100, 500, 100});
        Label* b = Text(root, "B", c.second);
        b->SetActive(!c.hideSecond);
        b->overlapsSiblings = c.markSecond;
        if (c.emptySecond) b->text.clear();
        EXPECT_EQ(Overlaps(root), c.expected);
    }
}

TEST(OverlappingSiblings, LooksInsideEveryShownElementButNotAcrossParents) {
    Element root("Root");
    // Cousins on the same ground are not siblings: each card is its own group.
    auto* left = root.Add<Element>("Left");
    left->SetAnchors({0, 0}, {0, 0}, {0, 0}, {540, 600});
    auto* right = root.Add<Element>("Right");
    right->SetAnchors({0, 0}, {0, 0}, {540, 0}, {1080, 600});
    Text(*left, "Name", {0, 0, 540, 100});
    // Hint covers y 50 to 150 and Name 0 to 100, so they share 50: the one pair expected.
    Text(*left, "Hint", {0, 50, 540, 100});
    Text(*right, "Name", {0, 0, 540, 100});
    auto* hidden = root.Add<Element>("Hidden");
    Text(*hidden, "X", {0, 0, 100, 100});
    Text(*hidden, "Y", {0, 0, 100, 100});
    hidden->SetActive(false);
    LayoutTree(root, {0, 0, 1080, 1920});
    const auto found = OverlappingSiblings(root);
    ASSERT_EQ(found.size(), 1u);
    // Two labels are called Name, so the full path is needed to tell which card the pair is in.
    EXPECT_EQ(PathOf(*found[0].first), "Root/Left/Name");
    EXPECT_EQ(PathOf(*found[0].second), "Root/Left/Hint");
}

// Tiles of pages out of view keep the places they last had: only those in view count.
TEST(OverlappingSiblings, OnlyAPageListsTilesInViewCount) {
    Element root("Root");
    auto* pages = root.Add<PageScrollList>("Pages");
    pages->SetAnchors({0, 0}, {0, 0}, {0, 0}, {1000, 400});
    pages->itemSize = {400, 400};
    pages->itemSpacing = 100;
    for (int i = 0; i < 4; ++i) {
        auto* tile = pages->content->Add<Label>("Tile" + std::to_string(i));
        tile->text = "tile";
    }
    LayoutTree(root, {0, 0, 1080, 1920});
    // The second page's tiles, laid out once, then left where the first page's are now.
    pages->scrollX = 1000;
    LayoutTree(root, {0, 0, 1080, 1920});
    // No layout may run after this, or the places set by hand below would be lost; that rules out
    // the Overlaps helper, which lays the tree out again.
    pages->scrollX = 0;
    const auto& tiles = pages->content->Children();
    // Tile 2 now lies on tile 0 and tile 3 on tile 1, which would be two overlaps if tiles out of
    // view counted.
    tiles[2]->rect = tiles[0]->rect;
    tiles[3]->rect = tiles[1]->rect;
    pages->SetItemsInView(2, 0, 2);
    EXPECT_TRUE(OverlappingSiblings(root).empty());
}
