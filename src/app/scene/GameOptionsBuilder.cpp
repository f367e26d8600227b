#include <string>
#include <vector>

#include "app/scene/Describe.h"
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
using describe::OnCanvas;
using describe::Place;
using theme::Look;

// A card for one option: its name and switch on one line, what it does below.
Node OptionCard(const std::string& name, UiKey titleKey, UiKey textKey, float top, float height,
                std::vector<Node> more = {}) {
    std::vector<Node> children{
        // One line beside the switch, smaller if it must.
        describe::OneLine(describe::Lettered(
            Bold(describe::Sized(describe::Caption("Title", titleKey,
                                                   {{0, 0}, {1, 0}, {40, 30}, {-310, 150}}, 58),
                                 theme::CaptionSize{58, 72}),
                 36),
            platform::HAlign::LEFT)),
        // A finger wide and high.
        widgets::Switch(At({.top = 25, .right = 40, .width = 240, .height = 130})),
        describe::Shrinks(
            describe::Lettered(
                describe::Sized(
                    describe::Caption("Text", textKey,
                                      At({.left = 40, .top = 160, .right = 40, .height = 170}), 44,
                                      theme::kTextDim),
                    theme::CaptionSize{44, 56}),
                platform::HAlign::LEFT, platform::VAlign::TOP),
            30),
    };
    for (Node& n : more) children.push_back(std::move(n));
    return describe::Panel(name, At({.left = 60, .top = top, .right = 60, .height = height}),
                           Look::CARD, std::move(children));
}

std::vector<Node> OptionsScreen() {
    return {
        Bold(describe::Sized(
                 describe::Caption(
                     "Heading", "Game Options",
                     describe::At({.width = 760, .height = 160, .centre = OnCanvas(590, 125)}), 90),
                 theme::CaptionSize{90, 110}),
             56),
        OptionCard("ReviewCard", "Review After Each Turn",
                   "After each turn, see its words and tap one to fix its mark.", 280, 380),
        OptionCard("HistoryCard", "No Repeated Words", "Words shown in earlier games come last.",
                   700, 540,
                   {describe::Tapped(describe::Sized(
                       describe::Button("ForgetButton", "Forget Shown Words",
                                        At({.left = 40, .top = 370, .right = 40, .height = 130}),
                                        Look::SECONDARY_BUTTON, 52),
                       theme::CaptionSize{52, 64}))}),
        OptionCard("TiltCard", "Tilt to Answer",
                   "Hold the phone to your forehead: tilt it down for correct, up for wrong.", 1280,
                   380),
    };
}

}  // namespace

void BuildGameOptions(Scene& scene, platform::Element& panel) {
    auto* options = panel.AddBehaviour<GameOptionsScreenManager>();
    scene.gameOptionsScreenManager = options;

    theme::BackButton(panel)->onClick.Add([options] { options->Hide(); });
    describe::Make(panel, OptionsScreen());

    options->m_Review_Toggle = widgets::WireSwitch(Get(panel, "ReviewCard"));
    options->m_History_Toggle = widgets::WireSwitch(Get(panel, "HistoryCard"));
    auto& forget = Get<platform::Button>(panel, "HistoryCard/ForgetButton");
    forget.onClick.Add([options] { options->OnForgetButton(); });
    options->m_Forget_Button = &forget;
    options->m_Tilt_Toggle = widgets::WireSwitch(Get(panel, "TiltCard"));
    options->m_Tilt_Card = &Get(panel, "TiltCard");

    options->m_Review_Toggle->onValueChanged.Add(
        [options](bool on) { options->OnReviewValueChanged(on); });
    options->m_History_Toggle->onValueChanged.Add(
        [options](bool on) { options->OnHistoryValueChanged(on); });
    options->m_Tilt_Toggle->onValueChanged.Add(
        [options](bool on) { options->OnTiltValueChanged(on); });
}

void WireGameOptions(Scene& scene) {
    scene.gameOptionsScreenManager->instanceWordHistory = &scene.playScreenManager->wordHistory;
}

}  // namespace game
