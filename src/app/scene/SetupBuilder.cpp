#include <array>
#include <string>

#include "app/GamePlayManager.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "settings/GamePlaySettingsManager.h"
#include "settings/TeamGamePlaySettingsManager.h"

namespace game {

namespace {

using theme::At;
using theme::Look;
using theme::PlayTap;
using theme::Role;

constexpr float kCardW = 960;
constexpr float kCardH = 330;

// Slider ranges in the slider's own unit; every slider moves in whole steps.
struct Range {
    float min, max;
};
constexpr Range kTeams{2, 3};
constexpr Range kMinutes{1, 10};
constexpr Range kWords{3, GamePlaySettingsManager::MAX_WORDS};
constexpr Range kRounds{1, 10};

platform::Element* Card(platform::Element& panel, const std::string& name, float top,
                        float height = kCardH) {
    auto* card = panel.Add<platform::Element>(name);
    theme::Apply(*card, Look::CARD);
    At(*card, platform::kCanvasSize.x / 2, top + height / 2, kCardW, height);
    return card;
}

platform::Label* CardLabel(platform::Element& card, UiKey key) {
    auto* label =
        theme::Sized(theme::Caption(card, "Label", key, 56, theme::kTextDim), Role::SETTING_NAME);
    label->SetAnchors({0, 0}, {1, 0}, {40, 16}, {-40, 96});
    label->bold = true;
    label->minFontSize = 40;
    return label;
}

// The slider is built with its range before any handler is attached, so building stores
// nothing.
platform::Slider* MakeSlider(platform::Element& parent, Range range) {
    auto* slider = parent.Add<platform::Slider>("Slider");
    slider->SetWholeNumbers(true);
    slider->SetMaxValue(range.max);
    slider->SetMinValue(range.min);
    slider->color = theme::kBackgroundDeep;
    slider->fillColor = theme::kAccent;
    slider->handleColor = theme::kText;
    slider->cornerRadius = 40;
    return slider;
}

struct SettingCard {
    platform::Slider* slider;
    platform::Label* value;
};

// A card with the setting's name, its value in big type and a wide slider under it.
SettingCard SliderCard(platform::Element& panel, const std::string& name, UiKey key, float top,
                       Range range) {
    auto* card = Card(panel, name, top);
    CardLabel(*card, key);
    auto* value = theme::Display(theme::Text(*card, "Value", "", 96, theme::kGold));
    // Clear of the name above it, whose Farsi text runs large.
    value->SetAnchors({0, 0}, {1, 0}, {40, 100}, {-40, 196});
    value->bold = true;
    auto* slider = MakeSlider(*card, range);
    // Tall enough for a thumb-sized handle.
    slider->SetAnchors({0, 0}, {1, 0}, {50, 198}, {-50, 318});
    return {slider, value};
}

platform::Button* BackButton(platform::Element& panel) {
    auto* back = theme::BackButton(panel);
    back->onClick.Add([&panel] { panel.SetActive(false); });
    return back;
}

void Heading(platform::Element& panel, UiKey key) {
    auto* heading = theme::Display(
        theme::Sized(theme::Caption(panel, "Heading", key, 88), Role::SCREEN_HEADING));
    At(*heading, 540, 125, 640, 160);
    heading->bold = true;
    heading->minFontSize = 56;
}

platform::Button* NextButton(platform::Element& panel) {
    auto* next = theme::CaptionButton(panel, "NextButton", "Next", theme::kAccent, 76);
    theme::Apply(*next, Look::PRIMARY_BUTTON);
    At(*next, 540, 1750, 860, 180);
    theme::Sized(theme::ButtonLabel(*next), Role::PRIMARY_ACTION);
    PlayTap(*next);
    return next;
}

// One side of the two-teams / three-teams pair.
platform::Toggle* TeamToggle(platform::ToggleGroup& group, const std::string& name, UiKey key) {
    auto* toggle = group.Add<platform::Toggle>(name);
    theme::Apply(*toggle, Look::PILL_TOGGLE);
    auto* lit = theme::Panel(*toggle, "Selected", theme::kAccent, theme::kPill);
    lit->SetActive(false);
    toggle->graphic = lit;
    auto* label = theme::Sized(theme::Caption(*toggle, "Text", key, 56), Role::CHOICE);
    label->SetAnchors({0, 0}, {1, 1}, {theme::kCaptionInset, 8}, {-theme::kCaptionInset, -8});
    label->bold = true;
    label->minFontSize = 40;
    theme::CaptionReadsOnFace(*toggle, *label, theme::kAccent);
    toggle->SetGroup(&group);
    return toggle;
}

}  // namespace

namespace {

// The three cards both set-up screens share (turn length, words, rounds), at the given tops,
// wired to the screen's handlers.
void GameSliderCards(platform::Element& panel, GameSetupScreen& setup,
                     const std::array<float, 3>& tops) {
    const auto timer = SliderCard(panel, "TimerCard", "Turn Length (minutes)", tops[0], kMinutes);
    const auto words = SliderCard(panel, "WordsCard", "Words per Turn", tops[1], kWords);
    const auto rounds = SliderCard(panel, "RoundsCard", "Rounds", tops[2], kRounds);
    setup.instanceSliderTimer = timer.slider;
    setup.instanceTextTimer = timer.value;
    setup.instanceSliderWords = words.slider;
    setup.instanceTextWords = words.value;
    setup.instanceSliderRounds = rounds.slider;
    setup.instanceTextRounds = rounds.value;
    GameSetupScreen* screen = &setup;
    timer.slider->onValueChanged.Add([screen](float v) { screen->OnSliderTimerValueChange(v); });
    words.slider->onValueChanged.Add([screen](float v) { screen->OnSliderWordsValueChange(v); });
    rounds.slider->onValueChanged.Add([screen](float v) { screen->OnSliderRoundsValueChange(v); });
}

}  // namespace

void BuildGamePlaySettings(Scene& scene, platform::Element& panel) {
    auto* setup = panel.AddBehaviour<GamePlaySettingsManager>();
    scene.gamePlaySettingsManager = setup;
    BackButton(panel);
    Heading(panel, "One vs One");

    GameSliderCards(panel, *setup, {290, 690, 1090});

    NextButton(panel)->onClick.Add([setup] { setup->NextButton(); });
}

void BuildTeamGamePlaySettings(Scene& scene, platform::Element& panel) {
    auto* setup = panel.AddBehaviour<TeamGamePlaySettingsManager>();
    scene.teamGamePlaySettingsManager = setup;
    BackButton(panel);
    Heading(panel, "Team vs Team");

    // The number of teams is chosen with the pair. The teams slider and its count belong to the
    // same setting but stay out of sight: the pair does not move them, so both on screen would
    // disagree.
    auto* teamsCard = Card(panel, "TeamsCard", 250, 290);
    CardLabel(*teamsCard, "Number of Teams");
    auto* pair = teamsCard->Add<platform::ToggleGroup>("TeamToggles");
    pair->SetAnchors({0, 0}, {1, 0}, {40, 112}, {-40, 258});
    theme::Apply(*pair, Look::TRACK);
    setup->toggleTwoPlayers = TeamToggle(*pair, "TwoTeamsToggle", "Two Teams");
    setup->toggleTwoPlayers->SetAnchors({0, 0}, {0.5f, 1}, {10, 10}, {-5, -10});
    setup->toggleThreePlayers = TeamToggle(*pair, "ThreeTeamsToggle", "Three Teams");
    setup->toggleThreePlayers->SetAnchors({0.5f, 0}, {1, 1}, {5, 10}, {-10, -10});
    auto* hidden = teamsCard->Add<platform::Element>("TeamsSlider");
    hidden->SetActive(false);
    setup->instanceSliderTeams = MakeSlider(*hidden, kTeams);
    setup->instanceTextTeams = theme::Text(*hidden, "Value", "", 80);

    GameSliderCards(panel, *setup, {565, 920, 1275});

    setup->instanceSliderTeams->onValueChanged.Add(
        [setup](float v) { setup->OnSliderTeamsValueChange(v); });
    setup->toggleTwoPlayers->onValueChanged.Add([setup](bool) { setup->OnToggleClicked(); });
    setup->toggleThreePlayers->onValueChanged.Add([setup](bool) { setup->OnToggleClicked(); });

    NextButton(panel)->onClick.Add([setup] { setup->NextButton(); });
}

void WireSetupScreens(Scene& scene) {
    auto* two = scene.gamePlaySettingsManager;
    two->instancePlayScreenManager = scene.playScreenManager;
    two->instanceCategoryManager = scene.categorySelection;
    auto* teams = scene.teamGamePlaySettingsManager;
    teams->instancePlayScreenManager = scene.playScreenManager;
    teams->instanceCategoryManager = scene.categorySelection;
    teams->instanceLanguageSelectionScreen = scene.languageSelection;
}

}  // namespace game
