#include <array>
#include <string>

#include "app/GamePlayManager.h"
#include "app/scene/Describe.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "app/scene/Widgets.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "settings/GamePlaySettingsManager.h"
#include "settings/TeamGamePlaySettingsManager.h"

namespace game {

namespace {

using describe::At;
using describe::Bold;
using describe::Get;
using describe::Made;
using describe::Node;
using describe::OnCanvas;
using describe::Styled;
using theme::Look;
using theme::Role;

using widgets::Range;
constexpr Range kTeams{2, 3};
constexpr Range kMinutes{1, 10};
constexpr Range kWords{3, GamePlaySettingsManager::MAX_WORDS};
constexpr Range kRounds{1, 10};

// The cards of a set-up screen are stacked down the screen, the stage's margin in from its sides.
constexpr float kCardH = 330;
constexpr float kCardSide = 60;

Node Card(const std::string& name, float top, float height, std::vector<Node> children) {
    return describe::Panel(
        name, At({.left = kCardSide, .top = top, .right = kCardSide, .height = height}), Look::CARD,
        std::move(children));
}

Node CardLabel(UiKey key) {
    return Bold(
        describe::Sized(
            describe::Caption("Label", key, At({.left = 40, .top = 16, .right = 40, .height = 80}),
                              56, theme::kTextDim),
            Role::SETTING_NAME),
        40);
}

// A card with the setting's name, its value in big type and a wide slider under it.
Node SliderCard(const std::string& name, UiKey key, float top, Range range) {
    return Card(
        name, top, kCardH,
        {
            CardLabel(key),
            // Clear of the name above it, whose Farsi text runs large.
            describe::Displayed(Bold(
                describe::Text("Value", At({.left = 40, .top = 100, .right = 40, .height = 96}), 96,
                               theme::kGold))),
            // Tall enough for a thumb-sized handle.
            widgets::Slider(At({.left = 50, .top = 198, .right = 50, .height = 120}), range),
        });
}

Node Heading(UiKey key) {
    return describe::Displayed(
        Bold(describe::Sized(
                 describe::Caption(
                     "Heading", key,
                     describe::At({.width = 640, .height = 160, .centre = OnCanvas(540, 125)}), 88),
                 Role::SCREEN_HEADING),
             56));
}

const Node kNextButton = describe::Tapped(describe::Sized(
    describe::Button("NextButton", "Next",
                     describe::At({.width = 860, .height = 180, .centre = OnCanvas(540, 1750)}),
                     Look::PRIMARY_BUTTON, 76),
    Role::PRIMARY_ACTION));

// The three cards both set-up screens share, at the given tops.
std::vector<Node> GameSliderCards(const std::array<float, 3>& tops) {
    return {
        SliderCard("TimerCard", "Turn Length (minutes)", tops[0], kMinutes),
        SliderCard("WordsCard", "Words per Turn", tops[1], kWords),
        SliderCard("RoundsCard", "Rounds", tops[2], kRounds),
    };
}

// The number of teams is chosen with the pair. The teams slider and its count belong to the
// same setting but stay out of sight: the pair does not move them, so both on screen would
// disagree.
Node TeamsCard() {
    Node pair = widgets::PillPair(
        "TeamToggles", At({.left = 40, .top = 112, .right = 40, .height = 146}), 10,
        {widgets::PillChoice("TwoTeamsToggle", "Two Teams", 56, 40, theme::SizeOf(Role::CHOICE)),
         widgets::PillChoice("ThreeTeamsToggle", "Three Teams", 56, 40,
                             theme::SizeOf(Role::CHOICE))});
    return Card("TeamsCard", 250, 290,
                {
                    CardLabel("Number of Teams"),
                    std::move(pair),
                    Made<platform::Element>("TeamsSlider", describe::At({}),
                                            {widgets::Slider(describe::At({}), kTeams),
                                             describe::Text("Value", describe::At({}), 80)}),
                });
}

// Wires the back button, shown on the screen.
void BackButton(platform::Element& panel) {
    theme::BackButton(panel)->onClick.Add([&panel] { panel.SetActive(false); });
}

// Wires the three shared cards to the screen's handlers.
void WireSliderCards(platform::Element& panel, GameSetupScreen& setup) {
    setup.instanceSliderTimer = &Get<platform::Slider>(panel, "TimerCard/Slider");
    setup.instanceTextTimer = &Get<platform::Label>(panel, "TimerCard/Value");
    setup.instanceSliderWords = &Get<platform::Slider>(panel, "WordsCard/Slider");
    setup.instanceTextWords = &Get<platform::Label>(panel, "WordsCard/Value");
    setup.instanceSliderRounds = &Get<platform::Slider>(panel, "RoundsCard/Slider");
    setup.instanceTextRounds = &Get<platform::Label>(panel, "RoundsCard/Value");
    GameSetupScreen* screen = &setup;
    setup.instanceSliderTimer->onValueChanged.Add(
        [screen](float v) { screen->OnSliderTimerValueChange(v); });
    setup.instanceSliderWords->onValueChanged.Add(
        [screen](float v) { screen->OnSliderWordsValueChange(v); });
    setup.instanceSliderRounds->onValueChanged.Add(
        [screen](float v) { screen->OnSliderRoundsValueChange(v); });
}

}  // namespace

void BuildGamePlaySettings(Scene& scene, platform::Element& panel) {
    auto* setup = panel.AddBehaviour<GamePlaySettingsManager>();
    scene.gamePlaySettingsManager = setup;
    BackButton(panel);
    describe::Make(panel, Heading("One vs One"));
    describe::Make(panel, GameSliderCards({290, 690, 1090}));
    WireSliderCards(panel, *setup);
    describe::Make(panel, kNextButton);
    Get<platform::Button>(panel, "NextButton").onClick.Add([setup] { setup->NextButton(); });
}

void BuildTeamGamePlaySettings(Scene& scene, platform::Element& panel) {
    auto* setup = panel.AddBehaviour<TeamGamePlaySettingsManager>();
    scene.teamGamePlaySettingsManager = setup;
    BackButton(panel);
    describe::Make(panel, Heading("Team vs Team"));
    describe::Make(panel, TeamsCard());
    auto& pair = Get<platform::ToggleGroup>(panel, "TeamsCard/TeamToggles");
    setup->toggleTwoPlayers = &widgets::WirePillChoice(pair, "TwoTeamsToggle");
    setup->toggleThreePlayers = &widgets::WirePillChoice(pair, "ThreeTeamsToggle");
    auto& hidden = Get(panel, "TeamsCard/TeamsSlider");
    hidden.SetActive(false);
    setup->instanceSliderTeams = &Get<platform::Slider>(hidden, "Slider");
    setup->instanceTextTeams = &Get<platform::Label>(hidden, "Value");

    describe::Make(panel, GameSliderCards({565, 920, 1275}));
    WireSliderCards(panel, *setup);

    setup->instanceSliderTeams->onValueChanged.Add(
        [setup](float v) { setup->OnSliderTeamsValueChange(v); });
    setup->toggleTwoPlayers->onValueChanged.Add([setup](bool) { setup->OnToggleClicked(); });
    setup->toggleThreePlayers->onValueChanged.Add([setup](bool) { setup->OnToggleClicked(); });

    describe::Make(panel, kNextButton);
    Get<platform::Button>(panel, "NextButton").onClick.Add([setup] { setup->NextButton(); });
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
