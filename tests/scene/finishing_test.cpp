#include "app/scene/Finishing.h"

#include <gtest/gtest.h>

#include "platform/Context.h"
#include "platform/ui/Layout.h"

using namespace game::describe;
using namespace game::finish;

// A finish wraps a described node in a factory of its own: what the description said must still
// be made, once, where it said, with the finish on top.
TEST(ScreenFinishing, AFinishedNodeIsMadeOnceAsDescribedWithItsTouchOnTop) {
    platform::Context context;
    platform::Element root("Root");
    Make(root,
         {
             Hidden(Edged(
                 Rounded(Panel("Card", At({.left = 40, .top = 100, .right = 40, .bottom = 1000}),
                               game::theme::Look::OUTLINED_CARD,
                               {Starting(OneLine(Bold(Text("Name", At({.inset = 20}), 60), 30)))}),
                         70),
                 game::theme::kGold, 8)),
             LitToggle("Eye", At({.top = 1315, .width = 300, .height = 170}), game::theme::kSky, 85,
                       {Picture("Icon", "pictures/eye", At({.width = 130, .height = 130}))}),
         });
    platform::LayoutTree(root, {0, 0, 1080, 1920});

    ASSERT_EQ(root.Children().size(), 2u);
    auto& card = Get(root, "Card");
    EXPECT_FALSE(card.IsActiveSelf());
    EXPECT_EQ(card.Children().size(), 1u);  // the children are made by the inner node only
    EXPECT_EQ(card.color, game::theme::kCard);
    EXPECT_EQ(card.cornerRadius, 70);
    EXPECT_EQ(card.outlineColor, game::theme::kGold);
    EXPECT_EQ(card.outlineWidth, 8);
    card.SetActive(true);  // a hidden element is not laid out
    platform::LayoutTree(root, {0, 0, 1080, 1920});
    EXPECT_EQ(card.rect, (platform::Rect{40, 100, 1000, 820}));
    auto& name = Get<platform::Label>(card, "Name");
    EXPECT_TRUE(name.bold);
    EXPECT_EQ(name.minFontSize, 30);
    EXPECT_FALSE(name.wrap);
    EXPECT_EQ(name.align, platform::HAlign::LEFT);

    auto& eye = Get<platform::Toggle>(root, "Eye");
    EXPECT_EQ(eye.rect, (platform::Rect{390, 1315, 300, 170}));
    ASSERT_EQ(eye.Children().size(), 2u);
    EXPECT_EQ(eye.graphic, &Get(eye, "On"));  // the lit face, drawn under the picture
    EXPECT_EQ(eye.Children().front()->name, "On");
    EXPECT_EQ(Get(eye, "On").color, game::theme::kSky);
    eye.SetIsOn(true);
    EXPECT_TRUE(Get(eye, "On").IsActiveSelf());
}
