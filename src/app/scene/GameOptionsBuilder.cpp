#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "localisation/LanguageFontSize.h"
#include "platform/ui/Toggle.h"
#include "session/PlayScreenManager.h"
#include "settings/GameOptionsScreenManager.h"

namespace game {

namespace {

using theme::At;

// An on/off switch: a dark track with its knob on the left; on, the track lights up in the
// accent colour with the knob on the right.
platform::Toggle* Switch(platform::Element& parent, const std::string& name) {
    auto* toggle = parent.Add<platform::Toggle>(name);
    toggle->color = theme::kBackgroundDeep;
    toggle->outlineColor = theme::kCardLight;
    toggle->outlineWidth = 4;
    toggle->cornerRadius = 65;
    auto* knobOff = theme::Panel(*toggle, "Knob", theme::kTextDim, 45);
    knobOff->SetAnchors({0, 0.5f}, {0, 0.5f}, {15, -45}, {105, 45});
    auto* lit = theme::Panel(*toggle, "On", theme::kAccent, 65);
    auto* knobOn = theme::Panel(*lit, "Knob", theme::kText, 45);
    knobOn->SetAnchors({1, 0.5f}, {1, 0.5f}, {-105, -45}, {-15, 45});
    lit->SetActive(false);
    toggle->graphic = lit;
    return toggle;
}

// A card for one option: its name and switch on one line, what it does below.
platform::Toggle* OptionCard(platform::Element& panel, const std::string& name, UiKey titleKey,
                             UiKey textKey, float top, float height, platform::Element** card) {
    auto* c = theme::Panel(panel, name, theme::kCard, 48);
    c->SetAnchors({0, 0}, {1, 0}, {60, top}, {-60, top + height});
    auto* title = theme::Sized(theme::Caption(*c, "Title", titleKey, 58), {58, 72});
    title->SetAnchors({0, 0}, {1, 0}, {40, 30}, {-310, 150});
    title->align = platform::HAlign::LEFT;
    title->bold = true;
    title->wrap = false;  // one line beside the switch, smaller if it must
    title->minFontSize = 36;
    auto* toggle = Switch(*c, "Switch");
    toggle->SetAnchors({1, 0}, {1, 0}, {-280, 25}, {-40, 155});  // a finger wide and high
    auto* text = theme::Sized(theme::Caption(*c, "Text", textKey, 44, theme::kTextDim), {44, 56});
    text->SetAnchors({0, 0}, {1, 0}, {40, 160}, {-40, 330});
    text->align = platform::HAlign::LEFT;
    text->verticalAlign = platform::VAlign::TOP;
    text->minFontSize = 30;
    if (card) *card = c;
    return toggle;
}

}  // namespace

void BuildGameOptions(Scene& scene, platform::Element& panel) {
    auto* options = panel.AddBehaviour<GameOptionsScreenManager>();
    scene.gameOptionsScreenManager = options;

    theme::BackButton(panel)->onClick.Add([options] { options->Hide(); });
    auto* heading = theme::Sized(theme::Caption(panel, "Heading", "Game Options", 90), {90, 110});
    At(heading, 590, 125, 760, 160);
    heading->bold = true;
    heading->minFontSize = 56;

    platform::Element* card = nullptr;
    options->m_Review_Toggle =
        OptionCard(panel, "ReviewCard", "Review After Each Turn",
                   "After each turn, see its words and tap one to fix its mark.", 280, 380, &card);
    options->m_History_Toggle =
        OptionCard(panel, "HistoryCard", "No Repeated Words",
                   "Words shown in earlier games come last.", 700, 540, &card);
    auto* forget =
        theme::CaptionButton(*card, "ForgetButton", "Forget Shown Words", theme::kCardLight, 52);
    forget->SetAnchors({0, 0}, {1, 0}, {40, 370}, {-40, 500});
    forget->cornerRadius = 65;
    theme::ButtonLabel(*forget)->AddBehaviour<LanguageFontSize>(52, 64);
    theme::PlayTap(*forget);
    forget->onClick.Add([options] { options->OnForgetButton(); });
    options->m_Forget_Button = forget;
    options->m_Tilt_Toggle =
        OptionCard(panel, "TiltCard", "Tilt to Answer",
                   "Hold the phone to your forehead: tilt it down for correct, up for wrong.", 1280,
                   380, &card);
    options->m_Tilt_Card = card;

    options->m_Review_Toggle->onValueChanged.Add(
        [options](bool on) { options->OnReviewValueChanged(on); });
    options->m_History_Toggle->onValueChanged.Add(
        [options](bool on) { options->OnHistoryValueChanged(on); });
    options->m_Tilt_Toggle->onValueChanged.Add(
        [options](bool on) { options->OnTiltValueChanged(on); });
}

void WireGameOptions(Scene& scene) {
    scene.gameOptionsScreenManager->instanceWordHistory = &scene.playScreenManager->wordHistory;
    // The settings screen opens the options from a button below its cards.
    platform::Element* options = scene.gameOptions;
    auto* opener = theme::CaptionButton(*scene.settingsScreen, "GameOptionsButton", "Game Options",
                                        theme::kCardLight, 60);
    At(opener, 540, 1805, 860, 150);
    opener->cornerRadius = 75;
    theme::ButtonLabel(*opener)->AddBehaviour<LanguageFontSize>(60, 76);
    theme::PlayTap(*opener);
    opener->onClick.Add([options] { options->SetActive(true); });
}

}  // namespace game
