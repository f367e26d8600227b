#include <string>
#include <vector>

#include "app/scene/Describe.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "platform/ui/Toggle.h"
#include "session/PlayScreenManager.h"
#include "settings/GameOptionsScreenManager.h"

namespace game {

namespace {

using describe::Bold;
using describe::Get;
using describe::Made;
using describe::Node;
using describe::Place;
using describe::Strip;
using theme::Look;

// A disc or pill of one colour.
Node Disc(const std::string& name, Place place, theme::Color colour,
          std::vector<Node> children = {}) {
    return describe::Filled(
        describe::Rounded(describe::Panel(name, place, Look::CARD, std::move(children)),
                          theme::kPill),
        colour);
}

// An on/off switch: a dark track with its knob on the left; on, the track lights up in the
// accent colour with the knob on the right.
Node Switch(Place place) {
    return describe::Filled(
        describe::Styled(
            Made<platform::Toggle>(
                "Switch", place,
                {
                    Disc("Knob", {{0, 0.5f}, {0, 0.5f}, {15, -45}, {105, 45}}, theme::kTextDim),
                    Disc("On", describe::Fill(), theme::kAccent,
                         {Disc("Knob", {{1, 0.5f}, {1, 0.5f}, {-105, -45}, {-15, 45}},
                               theme::kText)}),
                }),
            Look::ROUND_ICON),
        theme::kBackgroundDeep);
}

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
        Switch({{1, 0}, {1, 0}, {-280, 25}, {-40, 155}}),  // a finger wide and high
        describe::Shrinks(
            describe::Lettered(describe::Sized(describe::Caption("Text", textKey, Strip(160, 330),
                                                                 44, theme::kTextDim),
                                               theme::CaptionSize{44, 56}),
                               platform::HAlign::LEFT, platform::VAlign::TOP),
            30),
    };
    for (Node& n : more) children.push_back(std::move(n));
    return describe::Panel(name, Strip(top, top + height, 60), Look::CARD, std::move(children));
}

std::vector<Node> OptionsScreen() {
    return {
        Bold(describe::Sized(describe::Caption("Heading", "Game Options",
                                               describe::Centre(590, 125, 760, 160), 90),
                             theme::CaptionSize{90, 110}),
             56),
        OptionCard("ReviewCard", "Review After Each Turn",
                   "After each turn, see its words and tap one to fix its mark.", 250, 340),
        OptionCard("HistoryCard", "No Repeated Words", "Words shown in earlier games come last.",
                   614, 500,
                   {describe::Tapped(describe::Sized(
                       describe::Button("ForgetButton", "Forget Shown Words", Strip(345, 470),
                                        Look::SECONDARY_BUTTON, 52),
                       theme::CaptionSize{52, 64}))}),
        OptionCard("TiltCard", "Tilt to Answer",
                   "Hold the phone to your forehead: tilt it down for correct, up for wrong.", 1138,
                   340),
        OptionCard("VibrateCard", "Vibrate",
                   "A short buzz for each answer, and a long one at time's up.", 1502, 340),
    };
}

// The switch of an option card, its lit track shown only while on.
platform::Toggle* SwitchOf(platform::Element& card) {
    auto& toggle = Get<platform::Toggle>(card, "Switch");
    auto& lit = Get(toggle, "On");
    lit.SetActive(false);
    toggle.graphic = &lit;
    return &toggle;
}

}  // namespace

void BuildGameOptions(Scene& scene, platform::Element& panel) {
    auto* options = panel.AddBehaviour<GameOptionsScreenManager>();
    scene.gameOptionsScreenManager = options;

    theme::BackButton(panel)->onClick.Add([options] { options->Hide(); });
    describe::Make(panel, OptionsScreen());

    options->m_Review_Toggle = SwitchOf(Get(panel, "ReviewCard"));
    options->m_History_Toggle = SwitchOf(Get(panel, "HistoryCard"));
    auto& forget = Get<platform::Button>(panel, "HistoryCard/ForgetButton");
    forget.onClick.Add([options] { options->OnForgetButton(); });
    options->m_Forget_Button = &forget;
    options->m_Tilt_Toggle = SwitchOf(Get(panel, "TiltCard"));
    options->m_Tilt_Card = &Get(panel, "TiltCard");
    options->m_Vibrate_Toggle = SwitchOf(Get(panel, "VibrateCard"));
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
    // The settings screen opens the options from a button below its cards.
    platform::Element* options = scene.gameOptions;
    describe::Make(
        *scene.settingsScreen,
        describe::Tapped(describe::Sized(
            describe::Button("GameOptionsButton", "Game Options",
                             describe::Centre(540, 1805, 860, 150), Look::SECONDARY_BUTTON, 60),
            theme::CaptionSize{60, 76})));
    Get<platform::Button>(*scene.settingsScreen, "GameOptionsButton").onClick.Add([options] {
        options->SetActive(true);
    });
}

}  // namespace game
