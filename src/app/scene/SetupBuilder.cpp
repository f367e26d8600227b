#include <array>
#include <string>

#include "app/GamePlayManager.h"
#include "app/scene/Describe.h"
#include "app/scene/Handed.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "app/scene/Widgets.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "settings/GamePlaySettingsManager.h"
#include "settings/TeamGamePlaySettingsManager.h"

namespace game {

namespace {

using describe::Bold;
using describe::Get;
using describe::Made;
using describe::Node;
using theme::Look;
using theme::Role;

using widgets::Range;
constexpr Range kTeams{2, 3};
constexpr Range kMinutes{1, 10};
// The upper end is the controller's own constant, so the slider follows when that limit changes.
constexpr Range kWords{3, GamePlaySettingsManager::MAX_WORDS};
constexpr Range kRounds{1, 10};

// A set-up screen is one column: its heading, its cards the stage's margin in from the sides,
// and Next at the foot, in reach of a thumb.
constexpr float kHeadingTop = 45, kHeadingHeight = 160, kHeadingWidth = 640;
// The cards run nearly the width of the screen, so the pair's longest choice ("Three Teams")
// keeps its designed size.
constexpr float kCardSide = 30;
constexpr float kTeamsCardHeight = 276;
constexpr float kNextHeight = 180, kNextWidth = 860, kFoot = 80;

// A card of the column: its rows one under another, the room they leave shared above and below.
Node Card(const std::string& name, float height, std::vector<Node> children) {
    return describe::Along(
        describe::Margined(describe::Aligned(describe::Column(name, {}, 0, std::move(children)),
                                             platform::BoxAlign::CENTER),
                           {.start = kCardSide, .end = kCardSide}),
        height);
}
Node Carded(Node card) { return describe::Styled(std::move(card), Look::CARD); }

// The rows of a card keep this far from its sides; the slider's handle, at either end, as far.
constexpr float kRowSide = 40, kSliderSide = 72;

Node CardLabel(UiKey key) {
    return describe::Stacked(
        Bold(describe::Sized(describe::Caption("Label", key, {}, 56, theme::kTextDim),
                             Role::SETTING_NAME),
             40),
        0, 80, kRowSide);
}

// A card with the setting's name, its value in big type and a wide slider under it.
Node SliderCard(const std::string& name, UiKey key, Range range, float height) {
    return Carded(Card(name, height,
                       {
                           CardLabel(key),
                           // Clear of the name above it, whose Farsi text runs large.
                           describe::Stacked(describe::Numeral(Bold(
                                                 describe::Text("Value", {}, 96, theme::kGold))),
                                             4, 96, kRowSide),
                           // Tall enough for a thumb-sized handle.
                           describe::Stacked(widgets::Slider({}, range), 2, 120, kSliderSide),
                       }));
}

Node Heading(UiKey key) {
    return describe::Margined(
        describe::Along(describe::Title(describe::Sized(describe::Caption("Heading", key, {}, 88),
                                                        Role::SCREEN_HEADING),
                                        56),
                        kHeadingHeight, kHeadingWidth),
        {.top = kHeadingTop});
}

const Node kNextButton = describe::Margined(
    describe::Along(describe::Tapped(describe::Sized(
                        describe::Button("NextButton", "Next", {}, Look::PRIMARY_BUTTON, 76),
                        Role::PRIMARY_ACTION)),
                    kNextHeight, kNextWidth),
    {.bottom = kFoot});

// The three cards both set-up screens share.
std::vector<Node> GameSliderCards(float height) {
    return {
        SliderCard("TimerCard", "Turn Length (minutes)", kMinutes, height),
        SliderCard("WordsCard", "Words per Turn", kWords, height),
        SliderCard("RoundsCard", "Rounds", kRounds, height),
    };
}

// The pair runs nearly the card's width: each choice at its designed size, clear of its ends.
constexpr float kPairSide = 16;

// The number of teams is chosen with the pair. The teams slider and its count belong to the
// same setting but stay out of sight: the pair does not move them, so both on screen would
// disagree.
Node TeamsCard() {
    Node pair = widgets::PillPair(
        "TeamToggles", {}, 8,
        {widgets::PillChoice("TwoTeamsToggle", "Two Teams", 56, 40, theme::SizeOf(Role::CHOICE)),
         widgets::PillChoice("ThreeTeamsToggle", "Three Teams", 56, 40,
                             theme::SizeOf(Role::CHOICE))});
    return Carded(Card(
        "TeamsCard", kTeamsCardHeight,
        {
            CardLabel("Number of Teams"),
            describe::Stacked(std::move(pair), 14, 146, kPairSide),
            describe::Anchored(Made<platform::Element>(
                "TeamsSlider", {}, {widgets::Slider({}, kTeams), describe::Text("Value", {}, 80)})),
        }));
}

// A set-up screen's column: the heading, `firstGap` down to the cards, `gap` between them, and
// Next at the foot; the cards take the height, so little is left over above Next.
Node SetupScreen(UiKey heading, float firstGap, float gap, std::vector<Node> cards) {
    std::vector<Node> column{Heading(heading)};
    cards.front() = describe::Margined(
        cards.front(), {.start = kCardSide, .top = firstGap - gap, .end = kCardSide});
    for (Node& card : cards) column.push_back(std::move(card));
    column.push_back(describe::Space());
    column.push_back(kNextButton);
    return describe::Aligned(describe::Column("", {}, gap, std::move(column)),
                             platform::BoxAlign::START, platform::BoxAlign::CENTER);
}

std::vector<Node> WithSliderCards(std::vector<Node> cards, float height) {
    for (Node& card : GameSliderCards(height)) cards.push_back(std::move(card));
    return cards;
}

// Wires the back button, shown on the screen.
void BackButton(platform::Element& panel) {
    // The theme's button already plays the tap effect, so just the hiding is added here. The
    // handler may hold the panel by reference because the button is the panel's child.
    theme::BackButton(panel)->onClick.Add([&panel] { panel.SetActive(false); });
}

// Wires the three shared cards to the screen's handlers.
void WireSliderCards(platform::Element& panel, GameSetupScreen& setup) {
    // The cards must already be made on this panel, since every pointer is looked up by path. All
    // six pointers are set before the first handler is added, so a handler cannot meet a
    // controller that lacks a slider or label.
    setup.instanceSliderTimer = &Get<platform::Slider>(panel, "TimerCard/Slider");
    setup.instanceTextTimer = &Get<platform::Label>(panel, "TimerCard/Value");
    setup.instanceSliderWords = &Get<platform::Slider>(panel, "WordsCard/Slider");
    setup.instanceTextWords = &Get<platform::Label>(panel, "WordsCard/Value");
    setup.instanceSliderRounds = &Get<platform::Slider>(panel, "RoundsCard/Slider");
    setup.instanceTextRounds = &Get<platform::Label>(panel, "RoundsCard/Value");
    // The handlers copy this pointer; the controller is a behaviour of the same panel that holds
    // the sliders.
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
    auto* setup = panel.AddBehaviour<GamePlaySettingsManager>(StoredSettings(), Board());
    scene.gamePlaySettingsManager = setup;
    BackButton(panel);
    describe::MakeInto(panel, SetupScreen("One vs One", 60, 50, GameSliderCards(398)));
    WireSliderCards(panel, *setup);
    Get<platform::Button>(panel, "NextButton").onClick.Add([setup] { setup->NextButton(); });
}

void BuildTeamGamePlaySettings(Scene& scene, platform::Element& panel) {
    auto* setup = panel.AddBehaviour<TeamGamePlaySettingsManager>(StoredSettings(), Board());
    scene.teamGamePlaySettingsManager = setup;
    BackButton(panel);
    describe::MakeInto(panel,
                       SetupScreen("Team vs Team", 24, 24, WithSliderCards({TeamsCard()}, 345)));
    auto& pair = Get<platform::ToggleGroup>(panel, "TeamsCard/TeamToggles");
    setup->toggleTwoPlayers = &widgets::WirePillChoice(pair, "TwoTeamsToggle");
    setup->toggleThreePlayers = &widgets::WirePillChoice(pair, "ThreeTeamsToggle");
    auto& hidden = Get(panel, "TeamsCard/TeamsSlider");
    hidden.SetActive(false);
    setup->instanceSliderTeams = &Get<platform::Slider>(hidden, "Slider");
    setup->instanceTextTeams = &Get<platform::Label>(hidden, "Value");

    WireSliderCards(panel, *setup);

    setup->instanceSliderTeams->onValueChanged.Add(
        [setup](float v) { setup->OnSliderTeamsValueChange(v); });
    setup->toggleTwoPlayers->onValueChanged.Add([setup](bool) { setup->OnToggleClicked(); });
    setup->toggleThreePlayers->onValueChanged.Add([setup](bool) { setup->OnToggleClicked(); });

    Get<platform::Button>(panel, "NextButton").onClick.Add([setup] { setup->NextButton(); });
}

// Runs after every screen is built, because it copies the pointers. The play screen is handed over
// as its controller, while the category and language screens are handed over as panels. Just the
// team screen gets the language screen.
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
