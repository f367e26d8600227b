/*
 * Pins down the rectangles that LayoutTree gives to children packed in rows and columns, placed by
 * anchors or presets, or paged in a list, in both reading directions. The tests build a small
 * tree, set sizes, margins and directions, run a layout pass and compare the rects exactly. A rect
 * only holds its place once that pass has run, and a later change to the tree needs another pass.
 * Right to left mirrors x across the parent's width and leaves y alone.
 */
#include "platform/ui/Layout.h"

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "platform/ui/Label.h"
#include "platform/ui/PageScrollList.h"
#include "platform/ui/Slider.h"

using namespace platform;

namespace {

// A 1000 x 600 container at the canvas origin holding children of the given main-axis sizes.
struct Box {
    // The pointers below reach into this tree, so they are good only while the Box lives.
    Element root;
    Element* box = nullptr;
    std::vector<Element*> items;

    // The sizes run along the main axis: widths in a row, heights in a column. A cross of 0 sets
    // no breadth, and the child then takes the full breadth even under CENTER, as the 960-wide
    // children in the margin test show.
    Box(LayoutKind kind, std::vector<float> sizes, float cross = 0) {
        box = root.Add<Element>("Box");
        box->SetAnchors({0, 0}, {0, 0}, {0, 0}, {1000, 600});
        box->layout = kind;
        for (float size : sizes) {
            items.push_back(box->Add<Element>());
            items.back()->preferredSize = size;
            items.back()->preferredCross = cross;
        }
    }
    // The box is pinned by fixed offsets, so its 1000 x 600 does not depend on the larger canvas.
    // Tests set the direction on the box and not on the root, which keeps the box itself at x 0.
    void Layout() { LayoutTree(root, {0, 0, 1080, 1920}); }
};

}  // namespace

TEST(BoxLayout, RowsAndColumnsPackTheirChildrenByAlignmentSpacingAndPadding) {
    // Padding 20 leaves 960 x 560 inside, and the row uses 100 + 10 + 200 = 310 of it, so 650 is
    // spare. CENTER starts at 20 + 325 = 345, END at 980 - 310 = 670, and FILL adds 325 to each
    // child, giving 425 and 525. Right to left, START puts the first child at 980 - 100 = 880 and
    // the second at 880 - 10 - 200 = 670.
    const struct {
        const char* what;
        LayoutKind kind;
        BoxAlign main, cross;
        float cross_size;
        LayoutDirection direction;
        std::vector<Rect> expected;
    } cases[] = {
        {"row from the start, stretched across",
         LayoutKind::HORIZONTAL,
         BoxAlign::START,
         BoxAlign::FILL,
         0,
         LayoutDirection::INHERITED,
         {{20, 20, 100, 560}, {130, 20, 200, 560}}},
        {"row centred, children centred across",
         LayoutKind::HORIZONTAL,
         BoxAlign::CENTER,
         BoxAlign::CENTER,
         100,
         LayoutDirection::INHERITED,
         {{345, 250, 100, 100}, {455, 250, 200, 100}}},
        {"row at the end, children at the end across",
         LayoutKind::HORIZONTAL,
         BoxAlign::END,
         BoxAlign::END,
         100,
         LayoutDirection::INHERITED,
         {{670, 480, 100, 100}, {780, 480, 200, 100}}},
        {"row sharing the spare length",
         LayoutKind::HORIZONTAL,
         BoxAlign::FILL,
         BoxAlign::FILL,
         0,
         LayoutDirection::INHERITED,
         {{20, 20, 425, 560}, {455, 20, 525, 560}}},
        {"column from the start",
         LayoutKind::VERTICAL,
         BoxAlign::START,
         BoxAlign::START,
         300,
         LayoutDirection::INHERITED,
         {{20, 20, 300, 100}, {20, 130, 300, 200}}},
        {"column centred",
         LayoutKind::VERTICAL,
         BoxAlign::CENTER,
         BoxAlign::CENTER,
         300,
         LayoutDirection::INHERITED,
         {{350, 145, 300, 100}, {350, 255, 300, 200}}},
        // Right to left: the row reads from the right; a column's children keep their order
        // but start at the right edge.
        {"row from the start, right to left",
         LayoutKind::HORIZONTAL,
         BoxAlign::START,
         BoxAlign::FILL,
         0,
         LayoutDirection::RIGHT_TO_LEFT,
         {{880, 20, 100, 560}, {670, 20, 200, 560}}},
        {"row at the end, right to left",
         LayoutKind::HORIZONTAL,
         BoxAlign::END,
         BoxAlign::FILL,
         0,
         LayoutDirection::RIGHT_TO_LEFT,
         {{230, 20, 100, 560}, {20, 20, 200, 560}}},
        {"column from the start, right to left",
         LayoutKind::VERTICAL,
         BoxAlign::START,
         BoxAlign::START,
         300,
         LayoutDirection::RIGHT_TO_LEFT,
         {{680, 20, 300, 100}, {680, 130, 300, 200}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Box b(c.kind, {100, 200}, c.cross_size);
        b.box->padding = 20;
        b.box->spacing = 10;
        b.box->mainAlign = c.main;
        b.box->crossAlign = c.cross;
        b.box->direction = c.direction;
        b.Layout();
        // Stops on a mismatch, since the loop indexes both vectors with the same i.
        ASSERT_EQ(b.items.size(), c.expected.size());
        for (size_t i = 0; i < b.items.size(); ++i) EXPECT_EQ(b.items[i]->rect, c.expected[i]);
    }
}

// Two shown children and one gap make 250 of the 1000, so the group starts at 375 and its last
// child at 375 + 100 + 50 = 525. Were the hidden child's gap still counted, the group would be 300
// long and start at 350.
TEST(BoxLayout, AHiddenChildTakesNoRoomAndNoSpacing) {
    for (LayoutDirection direction :
         {LayoutDirection::LEFT_TO_RIGHT, LayoutDirection::RIGHT_TO_LEFT}) {
        Box b(LayoutKind::HORIZONTAL, {100, 100, 100});
        b.box->spacing = 50;
        b.box->mainAlign = BoxAlign::CENTER;
        b.box->direction = direction;
        b.items[1]->SetActive(false);
        b.Layout();
        const bool rtl = direction == LayoutDirection::RIGHT_TO_LEFT;
        EXPECT_EQ(b.items[0]->rect.x, rtl ? 525 : 375);
        // The hidden child ends with a default rect, not the place it would have had.
        EXPECT_EQ(b.items[1]->rect, Rect{});
        EXPECT_EQ(b.items[2]->rect.x, rtl ? 375 : 525);
    }
}

// A whole screen as a column: children with margins of their own, fixed ones and ones that
// stretch into what the fixed ones leave, in either reading direction.
TEST(BoxLayout, ChildMarginsAndStretchFactorsShareTheColumn) {
    // Stretch adds a share of the spare length on top of the preferred size. With factors 1, 0 and
    // 4 the 255 splits into fifths of 51: the first child grows to 100 + 51 = 151 and the third to
    // 60 + 204 = 264, while the second stays at 50.
    const struct {
        const char* what;
        LayoutDirection direction;
        BoxAlign cross;
        std::vector<float> stretch;
        std::vector<Rect> expected;
    } cases[] = {
        // 600 tall less padding 20 twice, spacing 10 twice, margins 30, 5 and 40: 255 spare.
        {"fixed sizes with margins",
         LayoutDirection::LEFT_TO_RIGHT,
         BoxAlign::FILL,
         {0, 0, 0},
         {{20, 50, 960, 100}, {70, 165, 780, 50}, {20, 225, 960, 60}}},
        {"one child filling the rest",
         LayoutDirection::LEFT_TO_RIGHT,
         BoxAlign::FILL,
         {0, 1, 0},
         {{20, 50, 960, 100}, {70, 165, 780, 305}, {20, 480, 960, 60}}},
        {"the rest shared one to four",
         LayoutDirection::LEFT_TO_RIGHT,
         BoxAlign::FILL,
         {1, 0, 4},
         {{20, 50, 960, 151}, {70, 216, 780, 50}, {20, 276, 960, 264}}},
        {"margins across follow the reading order",
         LayoutDirection::RIGHT_TO_LEFT,
         BoxAlign::FILL,
         {0, 1, 0},
         {{20, 50, 960, 100}, {150, 165, 780, 305}, {20, 480, 960, 60}}},
        {"a fixed breadth centred within its margins",
         LayoutDirection::LEFT_TO_RIGHT,
         BoxAlign::CENTER,
         {0, 0, 0},
         {{20, 50, 960, 100}, {260, 165, 400, 50}, {20, 225, 960, 60}}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        Box b(LayoutKind::VERTICAL, {100, 50, 60});
        b.box->padding = 20;
        b.box->spacing = 10;
        b.box->crossAlign = c.cross;
        b.box->direction = c.direction;
        b.items[0]->margin.top = 30;
        // The order is left, top, right, bottom, where left means the side reading starts from.
        // Left to right the child begins at 20 + 50 = 70; right to left it ends at 980 - 50 = 930
        // and so begins at 150.
        b.items[1]->margin = {50, 5, 50 + 80, 0};
        // Matters only in the CENTER case: FILL ignores it and gives 960 - 50 - 130 = 780.
        // Centred, 400 sits in the middle of 70 to 850, at 260.
        b.items[1]->preferredCross = 400;
        b.items[2]->margin.bottom = 40;
        for (size_t i = 0; i < c.stretch.size(); ++i) b.items[i]->stretch = c.stretch[i];
        // A child left to its anchors takes no room in the column.
        auto* corner = b.box->Add<Element>();
        corner->ignoreLayout = true;
        corner->preferredSize = 300;
        // Measured from the box's own right edge, not from its padded inside: 1000 - 50 = 950.
        // Right to left this mirrors to 1000 - 990 = 10.
        corner->SetAnchors({1, 0}, {1, 0}, {-50, 10}, {-10, 50});
        // A child left out takes its margins with it.
        auto* hidden = b.box->Add<Element>();
        hidden->preferredSize = 100;
        hidden->margin.top = 500;
        hidden->stretch = 3;
        hidden->SetActive(false);
        b.Layout();
        // Covers the three packed children; corner and hidden belong to the box but are not in
        // items.
        for (size_t i = 0; i < c.expected.size(); ++i) EXPECT_EQ(b.items[i]->rect, c.expected[i]);
        EXPECT_EQ(corner->rect,
                  (Rect{c.direction == LayoutDirection::RIGHT_TO_LEFT ? 10.f : 950.f, 10, 40, 40}));
    }
}

TEST(BoxLayout, ARowsMarginsRunAlongItInReadingOrder) {
    for (LayoutDirection direction :
         {LayoutDirection::LEFT_TO_RIGHT, LayoutDirection::RIGHT_TO_LEFT}) {
        const bool rtl = direction == LayoutDirection::RIGHT_TO_LEFT;
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        // With sizes of 0 the whole length is spare, so the equal factors alone decide the widths.
        Box b(LayoutKind::HORIZONTAL, {0, 0});
        b.box->direction = direction;
        b.box->spacing = 40;
        for (Element* item : b.items) item->stretch = 1;
        b.items[0]->margin = {60, 0, 0, 10};
        b.items[1]->margin = {0, 20, 60, 0};
        b.Layout();
        // 1000 less 60, 40 and 60: two halves of 420.
        EXPECT_EQ(b.items[0]->rect, (Rect{rtl ? 520.f : 60.f, 0, 420, 590}));
        // Both outer margins are 60, so the two x values simply swap with the direction. Heights
        // lose only the child's own margin: 600 - 10 = 590 and 600 - 20 = 580.
        EXPECT_EQ(b.items[1]->rect, (Rect{rtl ? 60.f : 520.f, 20, 420, 580}));
    }
}

TEST(AnchorPresets, PlaceBarsFillsAndCardsInTheParent) {
    // A bar takes its width from the parent less the margin on both sides, 1000 - 2 * 40 = 920, so
    // its size leaves x at 0. The bottom bar's top edge is 600 - 40 - 150 = 410, and the card sits
    // at (1000 - 400) / 2 = 300 and (600 - 200) / 2 = 200.
    const struct {
        const char* what;
        AnchorPreset preset;
        Vec2 size;
        float margin;
        Rect expected;
    } cases[] = {
        {"fill", AnchorPreset::FILL, {}, 0, {0, 0, 1000, 600}},
        {"fill with a margin", AnchorPreset::FILL, {}, 30, {30, 30, 940, 540}},
        {"top bar", AnchorPreset::TOP_BAR, {0, 120}, 0, {0, 0, 1000, 120}},
        {"top bar with a margin", AnchorPreset::TOP_BAR, {0, 120}, 40, {40, 40, 920, 120}},
        {"bottom bar", AnchorPreset::BOTTOM_BAR, {0, 150}, 0, {0, 450, 1000, 150}},
        {"bottom bar with a margin", AnchorPreset::BOTTOM_BAR, {0, 150}, 40, {40, 410, 920, 150}},
        {"centred card", AnchorPreset::CENTRED_CARD, {400, 200}, 0, {300, 200, 400, 200}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (LayoutDirection direction :
             {LayoutDirection::LEFT_TO_RIGHT, LayoutDirection::RIGHT_TO_LEFT}) {
            Element root;
            root.direction = direction;
            auto* parent = root.Add<Element>();
            parent->SetAnchors({0, 0}, {0, 0}, {0, 0}, {1000, 600});
            auto* e = parent->Add<Element>();
            e->SetPreset(c.preset, c.size, c.margin);
            // The canvas is exactly as wide as the parent, so a mirrored parent lands on itself
            // and only the preset decides where the child goes.
            LayoutTree(root, {0, 0, 1000, 600});
            // Every preset is symmetric: reading direction does not move it.
            EXPECT_EQ(e->rect, c.expected);
        }
    }
}

// A child at offset x with width w moves to the parent's width - x - w: the corner goes from 30 to
// 1080 - 30 - 250 = 800. InCard goes to 700 - 20 - 150 = 530 within the card, and the card's own x
// of 80 brings it to 610.
TEST(LayoutDirection, RightToLeftMirrorsAnchoredChildrenDownTheTreeUnlessMarked) {
    Element root;
    root.direction = LayoutDirection::RIGHT_TO_LEFT;
    auto* corner = root.Add<Element>("Corner");
    corner->SetAnchors({0, 0}, {0, 0}, {30, 50}, {280, 160});
    auto* card = root.Add<Element>("Card");
    card->SetAnchors({0, 0}, {0, 0}, {300, 0}, {1000, 200});
    auto* inCard = card->Add<Element>("InCard");
    inCard->SetAnchors({0, 0}, {0, 1}, {20, 0}, {170, 0});
    auto* clock = root.Add<Element>("Clock");
    clock->SetAnchors({0, 0}, {0, 0}, {300, 300}, {1000, 500});
    clock->direction = LayoutDirection::LEFT_TO_RIGHT;
    auto* digits = clock->Add<Element>("Digits");
    digits->SetAnchors({0, 0}, {0, 1}, {20, 0}, {170, 0});
    auto* label = clock->Add<Label>("Caption");
    label->align = HAlign::LEFT;
    auto* start = card->Add<Label>("Start");
    start->align = HAlign::LEFT;
    auto* centre = card->Add<Label>("Centre");

    LayoutTree(root, {0, 0, 1080, 1920});
    EXPECT_EQ(corner->rect, (Rect{800, 50, 250, 110}));
    EXPECT_EQ(card->rect, (Rect{80, 0, 700, 200}));
    EXPECT_EQ(inCard->rect, (Rect{610, 0, 150, 200}));    // mirrored within the mirrored card
    EXPECT_EQ(clock->rect, (Rect{80, 300, 700, 200}));    // placed by its right-to-left parent...
    EXPECT_EQ(digits->rect, (Rect{100, 300, 150, 200}));  // ...but its own row reads left to right
    // The align field keeps what was set, and ShownAlign works out the side from the direction in
    // force. CENTER has no side to swap.
    EXPECT_EQ(start->ShownAlign(), HAlign::RIGHT);
    EXPECT_EQ(centre->ShownAlign(), HAlign::CENTER);
    EXPECT_EQ(label->ShownAlign(), HAlign::LEFT);

    // Switching the root back restores every built place.
    root.direction = LayoutDirection::LEFT_TO_RIGHT;
    // Each pass works from the anchors, not from the previous rects, so a second pass does not
    // mirror a place already mirrored.
    LayoutTree(root, {0, 0, 1080, 1920});
    EXPECT_EQ(corner->rect, (Rect{30, 50, 250, 110}));
    EXPECT_EQ(inCard->rect, (Rect{320, 0, 150, 200}));
    EXPECT_EQ(start->ShownAlign(), HAlign::LEFT);
}

TEST(LayoutDirection, PagesAndSlidersFollowTheReadingDirection) {
    for (LayoutDirection direction :
         {LayoutDirection::LEFT_TO_RIGHT, LayoutDirection::RIGHT_TO_LEFT}) {
        const bool rtl = direction == LayoutDirection::RIGHT_TO_LEFT;
        SCOPED_TRACE(rtl ? "right to left" : "left to right");
        Element root;
        root.direction = direction;
        auto* pages = root.Add<PageScrollList>();
        // Two tiles and one gap take 400 + 100 + 400 = 900 of the 1000, and the 100 left over is
        // split into 50 at each side: hence 50 and 550.
        pages->SetAnchors({0, 0}, {0, 0}, {0, 0}, {1000, 400});
        pages->itemSize = {400, 400};
        pages->itemSpacing = 100;
        for (int i = 0; i < 3; ++i) pages->content->Add<Element>();
        LayoutTree(root, {0, 0, 1000, 1920});
        // Two a page: the first item leads in reading order, the third waits on the next page,
        // beyond the list's reading end.
        const auto& items = pages->content->Children();
        EXPECT_EQ(items[0]->rect.x, rtl ? 550 : 50);
        EXPECT_EQ(items[1]->rect.x, rtl ? 50 : 550);
        // Pages out of view are not laid out.
        EXPECT_EQ(ChildrenInView(*pages->content), (std::pair<size_t, size_t>{0, 2}));

        // A drag against the reading direction brings the next page in.
        pages->DragBy(rtl ? -600 : 600);
        pages->EndDrag(0);
        EXPECT_EQ(pages->CurrentPage(), 1);
        // Puts the list on page 1, one list width along, without running frames. The value is
        // positive in both directions.
        pages->scrollX = 1000;
        LayoutTree(root, {0, 0, 1000, 1920});
        EXPECT_EQ(items[2]->rect.x, rtl ? 550 : 50);

        // Added after the last layout pass: the slider finds its direction from the root without
        // one.
        auto* slider = root.Add<Slider>();
        EXPECT_EQ(slider->IsRightToLeft(), rtl);
    }
}
