/*
 * Builds the screen shown for reviewing a turn's words and connects it to its manager. The layout
 * is first described as a tree of nodes, then made into real elements under the panel, and only
 * then looked up by name so the manager can hold pointers to its labels, list and button. Word
 * rows are not part of that tree: the manager gets a factory that makes one row at a time inside
 * the list. Building comes first and wiring second, because the link to the play screen needs both
 * managers to exist.
 */
#include "app/scene/Describe.h"
#include "app/scene/Finishing.h"
#include "app/scene/Handed.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "app/scene/Widgets.h"
#include "localisation/LanguageFontSize.h"
#include "platform/ui/ScrollList.h"
#include "session/PlayScreenManager.h"
#include "session/ReviewWordView.h"
#include "session/TurnReviewManager.h"

namespace game {

namespace {

using describe::Along;
using describe::At;
using describe::Bold;
using describe::Button;
using describe::Caption;
using describe::Filled;
using describe::Get;
using describe::Node;
using describe::Numeral;
using describe::OneLine;
using describe::Panel;
using describe::Place;
using describe::Rounded;
using describe::Shrinks;
using describe::Sized;
using describe::Tapped;
using describe::Text;
using describe::Title;
using describe::Widget;
using finish::Starting;
using theme::Look;

// A share of a row's width, from fraction x0 to x1, `left` and `right` in from those lines.
Place Span(float x0, float x1, float left = 0, float right = 0) {
    // The right inset is negated because offsets are added to the anchored edge: in a row 1000
    // wide, Span(0.62f, 1, 0, 20) runs from 620 to 980.
    return {{x0, 0}, {x1, 1}, {left, 0}, {-right, 0}};
}

// One row: the word on the reading side, its mark in the answer's colour on the other; the
// whole row takes the tap.
Node ReviewRow() {
    // The mark is anchored at mid-height and reaches 50 up and 50 down, so it is 100 high, and its
    // corner radius of 50 rounds the ends fully into a pill.
    Node row = Widget(
        "ReviewWord", {},
        [](platform::Element& parent, const std::string& name) {
            // The row's root has to be a platform::Button, as MakeReviewRow casts it to one
            // without a check.
            return parent.Add<platform::Button>(name);
        },
        {
            // Two lines at the one size, so a long word keeps the size of a short one.
            Starting(Shrinks(Text("Word", {{0, 0}, {0.66f, 1}, {36, 8}, {-10, -8}}, 60), 32)),
            Rounded(
                Filled(Panel("Mark", {{0.66f, 0.5f}, {1, 0.5f}, {10, -50}, {-20, 50}}, Look::CARD,
                             {Bold(Text("Text", At({.left = 8, .top = 0, .right = 8, .bottom = 0}),
                                        48),
                                   28)}),
                       theme::kCorrect),
                50),
        });
    row.look = Look::OUTLINED_CARD;
    return Along(Rounded(row, 40), 200);
}

ReviewWordView* MakeReviewRow(platform::Element& holder) {
    // The names looked up below are those given in ReviewRow, with "Mark/Text" being the label
    // inside the mark's panel. Rename them in both places together.
    auto& row = static_cast<platform::Button&>(*describe::Make(holder, ReviewRow()));
    auto* view = row.AddBehaviour<ReviewWordView>();
    view->instanceButton = &row;
    view->instanceWord = &Get<platform::Label>(row, "Word");
    view->instanceMarkPanel = &Get(row, "Mark");
    view->instanceMark = &Get<platform::Label>(row, "Mark/Text");
    return view;
}

// The turn's totals as they stand: the score follows every flip.
const Node kTotals =
    Panel("Totals", {}, Look::CARD,
          {
              Sized(Caption("ScoreCaption", "Score", Span(0, 0.25f, 20), 48, theme::kTextDim),
                    theme::CaptionSize{48, 60}),
              Numeral(Bold(Text("ScoreText", Span(0.25f, 0.45f), 90, theme::kGold))),
              Sized(Caption("TimeCaption", "Time", Span(0.45f, 0.62f), 48, theme::kTextDim),
                    theme::CaptionSize{48, 60}),
              Text("TimeText", Span(0.62f, 1, 0, 20), 64),
          });

// The review is one column: the heading and its hint, the words taking what is left, the
// totals under them and Done at the foot.
constexpr float kHeadingTop = 50, kHeadingHeight = 160, kTextWidth = 1000, kHintHeight = 110;
constexpr float kSide = 60, kListGap = 20, kTotalsGap = 40, kTotalsHeight = 180;
constexpr float kDoneGap = 25, kDoneHeight = 190, kDoneWidth = 760, kFoot = 45;

// The fixed parts take 50 + 160 + 110 + 20 + 40 + 180 + 25 + 190 + 45 = 820 units of height, so a
// column 1920 high leaves 1100 for the list. That shows five rows of 200 with gaps of 18 (1072);
// longer turns scroll.
Node TurnReview() {
    return describe::Aligned(
        describe::Column(
            "", {}, 0,
            {
                describe::Stacked(Title(Text("Heading", {}, 100, theme::kGold)), kHeadingTop,
                                  kHeadingHeight, 0, kTextWidth),
                // One line under the heading, smaller if it must.
                describe::Stacked(
                    OneLine(Shrinks(Sized(Caption("Hint", "Tap a word to change its mark", {}, 54,
                                                  theme::kTextDim),
                                          theme::CaptionSize{54, 62}),
                                    36)),
                    0, kHintHeight, 0, kTextWidth),
                describe::Stretched(describe::Stacked(
                    Widget("WordList", {},
                           [](platform::Element& parent, const std::string& name) {
                               auto* list = parent.Add<platform::ScrollList>(name);
                               list->content->spacing = 18;
                               list->content->padding = 6;
                               return list;
                           }),
                    kListGap, 0, kSide)),
                describe::Stacked(kTotals, kTotalsGap, kTotalsHeight, kSide),
                describe::Margined(describe::Along(Tapped(widgets::DoneButton(
                                                       {}, 80, theme::CaptionSize{80, 96}, 95)),
                                                   kDoneHeight, kDoneWidth),
                                   {.top = kDoneGap, .bottom = kFoot}),
            }),
        platform::BoxAlign::START, platform::BoxAlign::CENTER);
}

}  // namespace

void BuildTurnReview(Scene& scene, platform::Element& panel) {
    auto* review =
        panel.AddBehaviour<TurnReviewManager>(StoredSettings(), Board(), *Platform().device);
    // The elements must be made before the lookups below, which search the panel for them by name.
    describe::MakeInto(panel, TurnReview());
    review->instanceHeading = &Get<platform::Label>(panel, "Heading");
    // Rows go into the list's content, the element that carries the spacing and padding set in
    // TurnReview, not into the list itself.
    review->instanceWordViewHolder = Get<platform::ScrollList>(panel, "WordList").content;
    review->templateReviewWordView = [](platform::Element& holder) {
        return MakeReviewRow(holder);
    };
    review->instanceScoreText = &Get<platform::Label>(panel, "Totals/ScoreText");
    review->instanceTimeText = &Get<platform::Label>(panel, "Totals/TimeText");
    // The handler keeps a raw pointer to the manager, which sits on the same panel that holds the
    // button, so the two must be freed together.
    Get<platform::Button>(panel, "DoneButton").onClick.Add([review] { review->OnDoneButton(); });
    scene.turnReviewManager = review;
}

// Call this only after the builders of both screens have stored their managers in the scene: both
// pointers are dereferenced without a null check. The link goes both ways, so each manager can
// reach the other.
void WireTurnReview(Scene& scene) {
    scene.turnReviewManager->instancePlayScreenManager = scene.playScreenManager;
    scene.playScreenManager->instanceTurnReviewManager = scene.turnReviewManager;
}

}  // namespace game
