#include <string>
#include <vector>

#include "app/scene/Describe.h"
#include "app/scene/Handed.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "app/scene/Widgets.h"
#include "platform/ui/Toggle.h"
#include "session/PlayScreenManager.h"
#include "settings/GameOptionsScreenManager.h"

namespace game {

namespace {

using describe::At;
using describe::Bold;
using describe::Get;
using describe::Made;
using describe::Node;
using describe::Title;
using theme::Look;

// The options screen is one column: the heading clear of the back button, then a card per
// option, each its own column of name, what it does and any action, the switch in its corner.
constexpr float kHeadingTop = 45, kHeadingHeight = 160, kHeadingWidth = 760, kHeadingStart = 100;
// Four cards and the heading fill the screen to 65 units above its foot.
constexpr float kFirstCardGap = 45, kCardGap = 25, kCardSide = 60, kRowSide = 40;
constexpr float kTitleHeight = 140, kTextHeight = 150;
// A card of a name and what it does; the history card holds a button more.
constexpr float kCardHeight = 30 + kTitleHeight + 10 + kTextHeight + 10;

Node OptionCard(const std::string& name, UiKey titleKey, UiKey textKey, float height,
                std::vector<Node> more = {}) {
    std::vector<Node> children{
        // Beside the switch at the one size of every card's name, in two lines where one is not
        // enough; smaller only if two are not.
        describe::Margined(
            describe::Along(describe::Lettered(
                                Bold(describe::Sized(describe::Caption("Title", titleKey, {}, 58),
                                                     theme::CaptionSize{58, 72}),
                                     36),
                                platform::HAlign::LEFT),
                            kTitleHeight),
            {.start = kRowSide, .top = 30, .end = 310}),
        // A finger wide and high, level with a name of one line.
        describe::Anchored(widgets::Switch(
            At({.top = 30 + (kTitleHeight - 130) / 2, .right = 40, .width = 240, .height = 130}))),
        describe::Stacked(
            describe::Shrinks(
                describe::Lettered(
                    describe::Sized(describe::Caption("Text", textKey, {}, 44, theme::kTextDim),
                                    theme::CaptionSize{44, 56}),
                    platform::HAlign::LEFT, platform::VAlign::TOP),
                30),
            10, kTextHeight, kRowSide),
    };
    for (Node& n : more) children.push_back(std::move(n));
    return describe::Stacked(
        describe::Styled(describe::Column(name, {}, 0, std::move(children)), Look::CARD), kCardGap,
        height, kCardSide);
}

Node OptionsScreen() {
    Node first =
        OptionCard("ReviewCard", "Review After Each Turn",
                   "After each turn, see its words and tap one to fix its mark.", kCardHeight);
    first.margin.top = kFirstCardGap;
    return describe::Aligned(
        describe::Column(
            "", {}, 0,
            {
                describe::Margined(
                    describe::Along(
                        Title(describe::Sized(describe::Caption("Heading", "Game Options", {}, 90),
                                              theme::CaptionSize{90, 110}),
                              56),
                        kHeadingHeight, kHeadingWidth),
                    {.start = kHeadingStart, .top = kHeadingTop}),
                std::move(first),
                OptionCard(
                    "HistoryCard", "No Repeated Words", "Words shown in earlier games come last.",
                    kCardHeight + 170,
                    {describe::Stacked(describe::Tapped(describe::Sized(
                                           describe::Button("ForgetButton", "Forget Shown Words",
                                                            {}, Look::SECONDARY_BUTTON, 52),
                                           theme::CaptionSize{52, 64})),
                                       40, 130, kRowSide)}),
                OptionCard(
                    "TiltCard", "Tilt to Answer",
                    "Hold the phone to your forehead: tilt it down for correct, up for wrong.",
                    kCardHeight),
                // Last, so that where a phone cannot vibrate its card leaves no gap.
                OptionCard("VibrateCard", "Vibrate",
                           "A short buzz for each answer, and a long one at time's up.",
                           kCardHeight),
            }),
        platform::BoxAlign::START, platform::BoxAlign::CENTER);
}

}  // namespace

void BuildGameOptions(Scene& scene, platform::Element& panel) {
    auto* options = panel.AddBehaviour<GameOptionsScreenManager>(StoredSettings(), Platform());
    scene.gameOptionsScreenManager = options;

    theme::BackButton(panel)->onClick.Add([options] { options->Hide(); });
    describe::MakeInto(panel, OptionsScreen());

    options->m_Review_Toggle = widgets::WireSwitch(Get(panel, "ReviewCard"));
    options->m_History_Toggle = widgets::WireSwitch(Get(panel, "HistoryCard"));
    auto& forget = Get<platform::Button>(panel, "HistoryCard/ForgetButton");
    forget.onClick.Add([options] { options->OnForgetButton(); });
    options->m_Forget_Button = &forget;
    options->m_Tilt_Toggle = widgets::WireSwitch(Get(panel, "TiltCard"));
    options->m_Tilt_Card = &Get(panel, "TiltCard");
    options->m_Vibrate_Toggle = widgets::WireSwitch(Get(panel, "VibrateCard"));
    options->m_Vibrate_Card = &Get(panel, "VibrateCard");

    options->m_Review_Toggle->onValueChanged.Add(
        [options](bool on) { options->OnReviewValueChanged(on); });
    options->m_History_Toggle->onValueChanged.Add(
        [options](bool on) { options->OnHistoryValueChanged(on); });
    options->m_Tilt_Toggle->onValueChanged.Add(
        [options](bool on) { options->OnTiltValueChanged(on); });
    options->m_Vibrate_Toggle->onValueChanged.Add(
        [options](bool on) { options->OnVibrateValueChanged(on); });
}

void WireGameOptions(Scene& scene) {
    scene.gameOptionsScreenManager->instanceWordHistory = &scene.playScreenManager->wordHistory;
}

}  // namespace game
