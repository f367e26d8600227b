/*
 * Builds small element trees from nested descriptions and checks the result against positions and
 * looks worked out by hand. Make hangs the described nodes under an element, MakeInto applies a
 * description to an element that already exists, and Get finds a made element by its
 * slash-separated path. Rects are filled in only by LayoutTree, so the tests that compare them
 * build first, lay out on a 1080 x 1920 canvas and then read; looks, fonts and alignment can be
 * read straight after the build. Several cases run in both reading directions, with the direction
 * set on the root alone and passed down from there.
 */
#include "app/scene/Describe.h"

#include <gtest/gtest.h>

#include "platform/Context.h"
#include "platform/ui/Button.h"
#include "platform/ui/Image.h"
#include "platform/ui/Layout.h"
#include "platform/ui/Toggle.h"

using namespace game::describe;

TEST(ScreenDescription, MakesTheNamedTreeWithItsPlacesLooksAndCaptionSizes) {
    platform::Context context;  // captions follow the language through it
    platform::Element root("Root");
    Make(root,
         {
             Panel("Card", At({.width = 800, .height = 600}), game::theme::Look::OUTLINED_CARD,
                   {
                       Bold(Text("Title", At({.left = 40, .top = 20, .right = 40, .height = 100}),
                                 60, game::theme::kGold),
                            40),
                       Sized(Button("Go", "Next",
                                    At({.left = 30, .right = 30, .bottom = 30, .height = 120}),
                                    game::theme::Look::PRIMARY_BUTTON, 10),
                             game::theme::Role::PRIMARY_ACTION),
                       Picture("Icon", "pictures/eye",
                               At({.left = 10, .top = 10, .right = 700, .bottom = 500})),
                   }),
         });
    // Positions exist only after this pass, so the rect checks below depend on it.
    platform::LayoutTree(root, {0, 0, 1080, 1920});

    // With a size but no edges the card is centred: x = (1080 - 800) / 2 = 140, y = (1920 - 600) /
    // 2 = 660.
    auto& card = Get(root, "Card");
    EXPECT_EQ(card.rect, (platform::Rect{140, 660, 800, 600}));
    EXPECT_EQ(card.color, game::theme::kCard);
    EXPECT_GT(card.outlineWidth, 0);
    auto& title = Get<platform::Label>(root, "Card/Title");
    // Child places count from the card, while rects are in canvas coordinates: x = 140 + 40, y =
    // 660 + 20, and the width is what both margins leave, 800 - 40 - 40 = 720.
    EXPECT_EQ(title.rect, (platform::Rect{180, 680, 720, 100}));
    EXPECT_TRUE(title.bold);
    // The 40 handed to Bold is the smallest size the text may shrink to, apart from its normal
    // size of 60.
    EXPECT_EQ(title.minFontSize, 40);
    EXPECT_EQ(title.textColor, game::theme::kGold);
    auto& go = Get<platform::Button>(root, "Card/Go");
    // Held by its bottom edge: the card ends at 660 + 600 = 1260, so y = 1260 - 30 - 120 = 1110.
    EXPECT_EQ(go.rect, (platform::Rect{170, 1110, 740, 120}));
    EXPECT_EQ(go.color, game::theme::kAccent);
    // The role's size, not the one written beside the key.
    EXPECT_EQ(game::theme::ButtonLabel(go)->fontSize,
              game::theme::SizeOf(game::theme::Role::PRIMARY_ACTION).english);
    EXPECT_EQ(Get<platform::Image>(root, "Card/Icon").picture, "pictures/eye");
}

TEST(ScreenDescriptionDeathTest, AMissingElementStopsTheBuildWithItsPath) {
    platform::Element root("Root");
    // Get ends the process instead of returning something empty, so callers use its reference
    // unchecked. The death test runs the call in a child process and matches the message, which
    // must carry the whole path asked for and the name of the element searched.
    EXPECT_DEATH(Get(root, "Card/Nothing"), "no element Card/Nothing under Root");
}

// A described row packs its children by their sizes in reading order, and a widget node is made
// by its own factory yet placed like any other node.
TEST(ScreenDescription, RowsPackTheirChildrenInReadingOrderAndWidgetsAreMadeByTheirFactory) {
    platform::Context context;
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        platform::Element root("Root");
        root.direction = rightToLeft ? platform::LayoutDirection::RIGHT_TO_LEFT
                                     : platform::LayoutDirection::LEFT_TO_RIGHT;
        // The factory only adds the element and sets no size or place; the 300 width checked below
        // comes from Along around the widget node.
        auto makeSlot = [](platform::Element& parent, const std::string& name) {
            return parent.Add<platform::Element>(name);
        };
        Make(root, {Row("Bar", At({.left = 40, .top = 100, .right = 40, .height = 200}), 20,
                        {Along(Widget("First", At({}), makeSlot), 300),
                         Along(Text("Second", At({}), 40), 200)})});
        platform::LayoutTree(root, {0, 0, 1080, 1920});
        // The bar covers x 40 to 1040. Left to right, First takes 40 to 340 and Second starts
        // after the gap of 20, at 360. Right to left, First takes 740 to 1040 and Second ends at
        // 720.
        const platform::Rect first = Get(root, "Bar/First").rect;
        const platform::Rect second = Get(root, "Bar/Second").rect;
        EXPECT_EQ(first.w, 300);
        EXPECT_EQ(second.w, 200);
        // Neither child is given a height; they take the bar's full 200.
        EXPECT_EQ(first.h, 200);
        if (rightToLeft) {
            EXPECT_EQ(first.x + first.w, 1040);
            EXPECT_EQ(second.x + second.w, first.x - 20);
        } else {
            EXPECT_EQ(first.x, 40);
            EXPECT_EQ(second.x, first.x + first.w + 20);
        }
    }
}

// A plain widget takes a look by name, and a text lettered from the reading start keeps to it on
// one line in either direction.
TEST(ScreenDescription, MadeWidgetsTakeLooksAndLetteredTextKeepsToTheReadingStart) {
    platform::Context context;
    for (const bool rightToLeft : {false, true}) {
        SCOPED_TRACE(rightToLeft ? "right to left" : "left to right");
        platform::Element root("Root");
        root.direction = rightToLeft ? platform::LayoutDirection::RIGHT_TO_LEFT
                                     : platform::LayoutDirection::LEFT_TO_RIGHT;
        Make(root, Styled(Made<platform::Toggle>(
                              "Switch", At({.width = 240, .height = 130}),
                              {OneLine(Lettered(Text("Name", At({}), 40), platform::HAlign::LEFT,
                                                platform::VAlign::TOP))}),
                          game::theme::Look::TRACK));
        auto& toggle = Get<platform::Toggle>(root, "Switch");
        EXPECT_EQ(toggle.color, game::theme::kBackgroundDeep);
        auto& name = Get<platform::Label>(root, "Switch/Name");
        EXPECT_FALSE(name.wrap);
        EXPECT_EQ(name.verticalAlign, platform::VAlign::TOP);
        // The text was lettered LEFT in both runs, which stands for the reading start; ShownAlign
        // turns it into the side actually used, so it becomes RIGHT under a right-to-left root.
        EXPECT_EQ(name.ShownAlign(),
                  rightToLeft ? platform::HAlign::RIGHT : platform::HAlign::LEFT);
    }
}

// Every measure the place helper names, on one 1000 x 600 parent at (40, 100), in either
// reading direction: both edges, an edge and a size, a size alone about its centre.
TEST(ScreenDescription, APlaceByNamedMeasuresLandsWhereItsMeasuresSay) {
    const struct {
        const char* what;
        Spot spot;
        // For example, the box in the end corner has x = 40 + 1000 - 30 - 120 = 890. The one
        // centred on {0.25, 0.1} has its middle at 40 + 250 = 290 across and 100 + 60 = 160 down,
        // so it starts at 190, 110.
        platform::Rect expected;  // left to right; right to left mirrors it
    } cases[] = {
        {"the whole parent", {}, {40, 100, 1000, 600}},
        {"a margin all round", {.inset = 30}, {70, 130, 940, 540}},
        {"every edge its own",
         {.left = 10, .top = 20, .right = 30, .bottom = 40},
         {50, 120, 960, 540}},
        {"a strip from the top",
         {.left = 40, .top = 24, .right = 40, .height = 120},
         {80, 124, 920, 120}},
        {"a strip above the foot",
         {.left = 6, .right = 6, .bottom = 8, .height = 54},
         {46, 638, 988, 54}},
        {"a box from the start corner",
         {.left = 30, .top = 45, .width = 250, .height = 120},
         {70, 145, 250, 120}},
        {"a box in the end corner",
         {.top = 30, .right = 30, .width = 120, .height = 120},
         {890, 130, 120, 120}},
        {"a box centred", {.width = 400, .height = 200}, {340, 300, 400, 200}},
        {"a box centred on a point of the parent",
         {.width = 200, .height = 100, .centre = {0.25f, 0.1f}},
         {190, 110, 200, 100}},
        {"centred across, hanging from the top",
         {.top = 190, .width = 780, .height = 150},
         {150, 290, 780, 150}},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(c.what);
        for (const bool rightToLeft : {false, true}) {
            platform::Element root("Root");
            if (rightToLeft) root.direction = platform::LayoutDirection::RIGHT_TO_LEFT;
            auto* parent = root.Add<platform::Element>("Parent");
            // Margins of 40 are left on both sides of the 1080 canvas, so the parent covers x 40
            // to 1040 in either direction and only its child moves.
            Put(*parent, At({.left = 40, .top = 100, .width = 1000, .height = 600}));
            auto* e = parent->Add<platform::Element>("E");
            Put(*e, At(c.spot));
            platform::LayoutTree(root, {0, 0, 1080, 1920});
            // Only x changes with the direction. The box from the start corner, at x 70 and 250
            // wide, moves to 40 + (1040 - 70 - 250) = 760, which leaves its 30 margin on the
            // right.
            platform::Rect expected = c.expected;
            // Mirrored about the parent, itself mirrored about the canvas.
            if (rightToLeft) expected.x = 1080 - 40 - 1000 + (1040 - expected.x - expected.w);
            EXPECT_EQ(e->rect, expected) << (rightToLeft ? "right to left" : "left to right");
        }
    }
}

// A screen described as a column: parts stacked with their own margins and sizes, the room left
// to a space, a part that keeps its own place, and a part taken out leaving no gap.
TEST(ScreenDescription, AScreenDescribedAsAColumnStacksItsParts) {
    platform::Context context;
    platform::Element root("Root");
    auto* screen = root.Add<platform::Element>("Screen");
    // The column settings go onto Screen itself with no element in between, so the parts are found
    // directly under it.
    MakeInto(*screen,
             Aligned(Column("", {}, 20,
                            {
                                Stacked(Text("Heading", {}, 60), 45, 160, 0, 700),
                                Stacked(Panel("Card", {}, game::theme::Look::CARD), 65, 400, 60),
                                Stacked(Panel("Gone", {}, game::theme::Look::CARD), 0, 300, 60),
                                Space(),
                                Margined(Along(Text("Foot", {}, 60), 180, 860), {.bottom = 80}),
                                Anchored(Text(
                                    "Corner",
                                    At({.top = 30, .right = 30, .width = 100, .height = 100}), 40)),
                            }),
                     platform::BoxAlign::START, platform::BoxAlign::CENTER));
    // Switched off after the build but before the layout, since the layout decides which parts
    // take up room when it runs.
    Get(*screen, "Gone").SetActive(false);
    platform::LayoutTree(root, {0, 0, 1080, 1920});
    EXPECT_EQ(screen->layout, platform::LayoutKind::VERTICAL);
    EXPECT_EQ(Get(*screen, "Heading").rect, (platform::Rect{190, 45, 700, 160}));
    // Below the heading come the gap of 20 and the card's own margin of 65: 45 + 160 + 20 + 65 =
    // 290. The side margins of 60 leave 1080 - 120 = 960 of width.
    EXPECT_EQ(Get(*screen, "Card").rect, (platform::Rect{60, 290, 960, 400}));
    // The space takes up the spare height and pushes the foot down to its bottom margin: 1920 - 80
    // - 180 = 1660.
    EXPECT_EQ(Get(*screen, "Foot").rect, (platform::Rect{110, 1660, 860, 180}));
    // Anchored keeps this part out of the stack, so it is placed from the screen's corner: x =
    // 1080 - 30 - 100 = 950.
    EXPECT_EQ(Get(*screen, "Corner").rect, (platform::Rect{950, 30, 100, 100}));
}
