#include <algorithm>
#include <array>
#include <string>
#include <vector>

#include "app/GamePlayManager.h"
#include "app/scene/Describe.h"
#include "app/scene/Finishing.h"
#include "app/scene/Handed.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "app/scene/Widgets.h"
#include "localisation/IChangeLanguage.h"
#include "localisation/LanguageListenerRegistry.h"
#include "localisation/UILocalizationManager.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "settings/GamePlaySettingsManager.h"
#include "settings/MainScreenManager.h"
#include "settings/SettingsScreenManager.h"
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

const std::array<std::string, 3> kLanguages{"English", "Farsi", "Finglish"};

// A round button or toggle holding a picture.
Node Icon(Node n, const std::string& picture, float margin) {
    n.children.push_back(describe::Picture("Icon", picture, At({.inset = margin})));
    return Styled(std::move(n), Look::ROUND_ICON);
}

// The main menu is one column: the logo on its disc with the name over the disc's foot, the ways
// to play (Continue first, when a game was left unfinished), and the bottom row in reach of a
// thumb. The column is sized for three ways to play; with two, the spare room is shared out.
constexpr float kHaloSize = 580, kLogoSize = 545;
// The drawn name, in proportion to the disc; its centre below the disc's top.
constexpr float kBrandScale = kHaloSize / 660;
constexpr float kWordmarkWidth = 1000 * kBrandScale, kWordmarkHeight = 333 * kBrandScale;
constexpr float kWordmarkCentre = 770 * kBrandScale;
constexpr float kBrandHeight = kWordmarkCentre + kWordmarkHeight / 2;
// The mode captions' size, which the menu gives them at every show; Continue's matches it.
constexpr theme::CaptionSize kModeCaption{69, 90};
constexpr float kPlayHeight = 180, kPlayGap = 36, kPlayWidth = 860;
constexpr float kBottomRowHeight = 150, kBottomRowWidth = 830;
// Least room above the logo (clear of a notch), under the name, above the bottom row and below it.
constexpr float kTopRoom = 100, kBrandGap = kPlayGap, kBottomRowGap = 50, kFoot = 60;

// The logo on its disc and the name over its foot, in a band of their own.
Node Brand() {
    return describe::Stacked(
        finish::Group(
            "Brand", {},
            {
                describe::Overlapping(describe::Rounded(
                    describe::Outlined(
                        describe::Panel("LogoHalo",
                                        At({.top = 0, .width = kHaloSize, .height = kHaloSize}),
                                        Look::OUTLINED_CARD),
                        6),
                    theme::kPill)),
                describe::Picture("Logo", "pictures/logo",
                                  At({.top = (kHaloSize - kLogoSize) / 2,
                                      .width = kLogoSize,
                                      .height = kLogoSize})),
                // The title keeps the name as text, unseen: the drawn name stands in front of it.
                describe::Displayed(
                    Bold(describe::Caption("Title", "Charades",
                                           At({.top = kWordmarkCentre - 110 * kBrandScale,
                                               .width = 1000,
                                               .height = 220 * kBrandScale}),
                                           150, platform::Color{255, 200, 61, 0}),
                         90)),
                // In front of the title; its clear top margin runs over the foot of the disc.
                describe::Overlapping(
                    describe::Picture("Wordmark", "pictures/wordmark/English",
                                      At({.top = kWordmarkCentre - kWordmarkHeight / 2,
                                          .width = kWordmarkWidth,
                                          .height = kWordmarkHeight}))),
            }),
        kTopRoom, kBrandHeight, 0, 1000);
}

// Below the bottom row: the least room at the foot, and a share of what is left.
const Node kFootRoom = [] {
    Node n = describe::Margined(describe::Space(1), {.top = kFoot});
    n.name = "Foot";
    return n;
}();

// Keeps the logo below a notch and the bottom row above a home bar, where the device's safe area
// reaches into the canvas; the spare room of the column gives way first.
class SafeRoom : public platform::Screen {
  public:
    SafeRoom(const platform::IDevice& device, platform::Element& brand, platform::Element& foot)
        : device_(device), brand_(brand), foot_(foot) {}
    void onShow() override { onFrame(); }
    void onFrame() override {
        const platform::Vec2 screen = device_.ScreenSize();
        if (screen.y <= 0) return;
        // The safe area runs y up from the bottom, in the screen's pixels.
        const platform::Rect safe = device_.SafeArea();
        const float unit = platform::kCanvasSize.y / screen.y;
        const float top = std::max(0.f, (screen.y - safe.h) * unit);
        const float bottom = std::max(0.f, safe.y * unit);
        brand_.margin.top = std::max(kTopRoom, top);
        foot_.margin.top = std::max(kFoot, bottom);
    }

  private:
    const platform::IDevice& device_;
    platform::Element& brand_;
    platform::Element& foot_;
};

// A way to play: as wide and tall as the others, its caption the size of theirs.
Node WayToPlay(Node button, float top) {
    return describe::Stacked(describe::Tapped(std::move(button)), top, kPlayHeight, 0, kPlayWidth);
}

// Bottom row, in reach of a thumb: sound, the language in use (its flag), settings.
const Node kMenuBottom = describe::Stacked(
    describe::Row(
        "BottomRow", {}, 160,
        {
            describe::Along(
                Styled(
                    Made<platform::Toggle>(
                        "VolumeToggle", {},
                        {
                            describe::Picture("SoundOn", "pictures/sound_on", At({.inset = 33})),
                            // While muted, this covers the sound-on picture with the sound-off one.
                            describe::Overlapping(
                                describe::Panel("Muted", {}, Look::ROUND_ICON,
                                                {describe::Picture("SoundOff", "pictures/sound_off",
                                                                   At({.inset = 33}))})),
                        }),
                    Look::ROUND_ICON),
                150),
            describe::Along(describe::Tapped(describe::Rounded(
                                Styled(Made<platform::Button>(
                                           "LanguageButton", {},
                                           {describe::Picture("Flag", "", At({.inset = 22}))}),
                                       Look::OUTLINED_CARD),
                                36)),
                            210),
            describe::Along(describe::Tapped(Icon(Made<platform::Button>("SettingsButton", {}),
                                                  "pictures/settings", 33)),
                            150),
        }),
    kBottomRowGap, kBottomRowHeight, 0, kBottomRowWidth);

Node MainMenu() {
    return describe::Aligned(
        describe::Column(
            "", {}, 0,
            {
                describe::Space(2),
                Brand(),
                describe::Space(1),
                // Shown only when a game was left unfinished: the first way on, then.
                WayToPlay(describe::Sized(describe::Button("ContinueButton", "Continue", {},
                                                           Look::ALTERNATIVE_BUTTON, 69),
                                          kModeCaption),
                          kBrandGap),
                WayToPlay(
                    describe::Button("OneOnOneButton", "One vs One", {}, Look::PRIMARY_BUTTON, 69),
                    kBrandGap),
                WayToPlay(describe::Filled(describe::Button("TeamPlayButton", "Team vs Team", {},
                                                            Look::PRIMARY_BUTTON, 69),
                                           theme::kGold),
                          kPlayGap),
                describe::Space(1.5f),
                kMenuBottom,
                kFootRoom,
            }),
        platform::BoxAlign::START, platform::BoxAlign::CENTER);
}

// The settings screen's caption sizes as it shows, and after a pick from its language list,
// which holds the heading smaller in English and lets the sound pair's Farsi grow.
constexpr SettingsScreenManager::CaptionSizes kSettingsShown{
    .heading = {100, 100}, .onOff = {45, 45}, .rows = {66, 100}};
constexpr SettingsScreenManager::CaptionSizes kAfterListPick{
    .heading = {70, 100}, .onOff = {45, 81}, .rows = kSettingsShown.rows};
constexpr CaptionSize kSettingsHeading = kSettingsShown.heading,
                      kSoundChoice = kSettingsShown.onOff, kCardName = kSettingsShown.rows;

// One half of an on/off pair: a dark pill that lights up in the accent colour while on.
Node SegmentToggle(const std::string& name, UiKey key) {
    return describe::Filled(widgets::PillChoice(name, key, kSoundChoice.english, 32, kSoundChoice),
                            theme::kBackgroundDeep);
}

// A small flag with its language's name under it, to switch to that language.
Node LanguageIcon(const std::string& lang) {
    return describe::Along(
        describe::Tapped(describe::Outlined(
            describe::Rounded(
                describe::Filled(
                    Styled(Made<platform::Button>(
                               lang + "_icon", {},
                               {
                                   describe::Picture(
                                       "Flag", "pictures/flags/" + lang,
                                       At({.left = 18, .top = 16, .right = 18, .height = 134})),
                                   describe::Sized(
                                       describe::Caption(
                                           "Name", UiKey::AtRunTime(lang),
                                           At({.left = 6, .right = 6, .bottom = 8, .height = 54}),
                                           40, theme::kTextDim),
                                       theme::CaptionSize{40, 46}),
                               }),
                           Look::OUTLINED_CARD),
                    theme::kBackgroundDeep),
                28),
            3)),
        250);
}

// The settings screen is one column: the heading, a card for the language and one for the
// sound, the way to the game's options, and the player's topics to a file and back; each card a
// column of its name and its controls.
constexpr float kHeadingTop = 45, kHeadingHeight = 160, kHeadingWidth = 700;
constexpr float kCardWidth = 960, kCardGap = 30, kRowSide = 40;
constexpr float kLanguageCardTop = 65, kLanguageCardHeight = 880, kSoundCardHeight = 340;
// The list sits on the language card under its flags.
constexpr float kDropdownCentre = 1065;
constexpr float kOptionsGap = 30, kOptionsHeight = 150, kOptionsWidth = 860;
constexpr float kBackupGap = 25, kBackupHeight = 150, kExportWidth = 560, kBackupSpacing = 30;

// A card's name, along its top.
Node CardName(const std::string& name, UiKey key) {
    return describe::Stacked(
        Bold(describe::Sized(describe::Caption(name, key, {}, 66, theme::kTextDim), kCardName)), 24,
        120, kRowSide);
}

Node BackupButton(const std::string& name, UiKey key) {
    return describe::Tapped(describe::Shrinks(
        describe::Sized(describe::Button(name, key, {}, Look::SECONDARY_BUTTON, 52),
                        theme::CaptionSize{52, 64}),
        36));
}

Node SettingsCard(const std::string& name, float top, float height, std::vector<Node> rows) {
    return describe::Stacked(
        describe::Aligned(
            describe::Styled(describe::Column(name, {}, 0, std::move(rows)), Look::CARD),
            platform::BoxAlign::START, platform::BoxAlign::CENTER),
        top, height, 0, kCardWidth);
}

Node SettingsScreen() {
    std::vector<Node> icons;
    for (const std::string& lang : kLanguages) icons.push_back(LanguageIcon(lang));
    // Exactly two icons show at a time, so the row is sized for two and centred.
    Node iconRow = describe::Stacked(describe::Row("Icons", {}, 60, std::move(icons)), 45, 220, 0,
                                     2 * 250 + 60);

    Node pair = describe::Stacked(
        widgets::PillPair("SoundToggles", {}, 8,
                          {SegmentToggle("OnToggle", "On"), SegmentToggle("OffToggle", "Off")}),
        46, 150, 0, 780);

    return describe::Aligned(
        describe::Column(
            "", {}, 0,
            {
                describe::Stacked(
                    describe::Title(describe::Sized(
                        describe::Caption("Heading", "Settings", {}, 100), kSettingsHeading)),
                    kHeadingTop, kHeadingHeight, 0, kHeadingWidth),
                // Language: the active flag, the other languages as flags to tap, and the list.
                SettingsCard("LanguageCard", kLanguageCardTop, kLanguageCardHeight,
                             {
                                 CardName("LanguageText", "Language"),
                                 describe::Stacked(
                                     describe::Filled(
                                         describe::Rounded(
                                             describe::Panel("FlagFrame", {}, Look::CARD,
                                                             {describe::Picture(
                                                                 "Flag", "pictures/flags/English",
                                                                 At({.inset = 14}))}),
                                             32),
                                         theme::kCardLight),
                                     41, 270, 0, 400),
                                 std::move(iconRow),
                             }),
                // Sound: an on/off pair of which one is always on.
                SettingsCard("SoundCard", kCardGap, kSoundCardHeight,
                             {CardName("SoundText", "Sound"), std::move(pair)}),
                // Below the cards, the way to the game's options.
                describe::Stacked(describe::Tapped(describe::Sized(
                                      describe::Button("GameOptionsButton", "Game Options", {},
                                                       Look::SECONDARY_BUTTON, 60),
                                      theme::CaptionSize{60, 76})),
                                  kOptionsGap, kOptionsHeight, 0, kOptionsWidth),
                describe::Stacked(
                    describe::Row(
                        "BackupButtons", {}, kBackupSpacing,
                        {describe::Along(BackupButton("ExportButton", "Export All My Topics"),
                                         kExportWidth),
                         describe::Stretched(BackupButton("ImportButton", "Import"))}),
                    kBackupGap, kBackupHeight, 0, kOptionsWidth),
                // The list goes last so that, opened, it lies over the sound card; it sits on the
                // language card, under its flags.
                describe::Anchored(describe::Overlapping(describe::Rounded(
                    describe::Filled(
                        describe::Widget("LanguageDropdown",
                                         At({.width = 640,
                                             .height = 130,
                                             .centre = OnCanvas(540, kDropdownCentre)}),
                                         [](platform::Element& parent, const std::string& name) {
                                             auto* list = parent.Add<platform::Dropdown>(name);
                                             list->options.assign(kLanguages.begin(),
                                                                  kLanguages.end());
                                             list->fontSize = 60;
                                             list->listColor = theme::kBackgroundDeep;
                                             return list;
                                         }),
                        theme::kCardLight),
                    32))),
            }),
        platform::BoxAlign::START, platform::BoxAlign::CENTER);
}

// Shows the list's languages by their names in the interface language (انگلیسی in a Farsi
// interface), while the options stay the stored names the settings compare and store.
class LanguageNames : public platform::Screen, public IChangeLanguage {
  public:
    explicit LanguageNames(platform::Dropdown& list) : list_(list) {}
    ~LanguageNames() override { DeregisterListener(); }

    void onShow() override {
        RegisterListener();
        UpdateValues();
    }
    void onHide() override { DeregisterListener(); }

    void UpdateValues() override {
        list_.captions.clear();
        for (const std::string& option : list_.options)
            list_.captions.push_back(
                UILocalizationManager::ins->GetAppropriateText(UiKey::AtRunTime(option)));
    }
    void RegisterListener() override { LanguageListenerRegistry::AddListener(this); }
    void DeregisterListener() override { LanguageListenerRegistry::RemoveListener(this); }

  private:
    platform::Dropdown& list_;
};

}  // namespace

void BuildMainMenu(Scene& scene, platform::Element& panel) {
    // The localisation service shows this screen through the first controller on its panel.
    auto* menu = panel.AddBehaviour<MainScreenManager>(StoredSettings(), Board(),
                                                       *Platform().device, Platform().dataFolder);
    scene.mainScreenManager = menu;

    describe::MakeInto(panel, MainMenu());
    menu->m_Title_Text = &Get<platform::Label>(panel, "Brand/Title");
    menu->m_Wordmark_Image = &Get<platform::Image>(panel, "Brand/Wordmark");
    auto& oneOnOne = Get<platform::Button>(panel, "OneOnOneButton");
    menu->m_OneOnOne_Text = theme::ButtonLabel(oneOnOne);
    oneOnOne.onClick.Add([menu] { menu->OneVsOne(); });
    auto& teams = Get<platform::Button>(panel, "TeamPlayButton");
    menu->m_TeamPlay_Text = theme::ButtonLabel(teams);
    teams.onClick.Add([menu] { menu->TeamVsTeam(); });

    panel.AddBehaviour<SafeRoom>(*Platform().device, Get(panel, "Brand"), Get(panel, "Foot"));

    auto& volume = Get<platform::Toggle>(panel, "BottomRow/VolumeToggle");
    auto& muted = Get(volume, "Muted");
    muted.SetActive(false);
    volume.graphic = &muted;
    volume.onValueChanged.Add([menu](bool isOn) { menu->OnVolumeValueChanged(isOn); });
    menu->m_Volume_Toggle = &volume;
    menu->m_Language_Image = &Get<platform::Image>(panel, "BottomRow/LanguageButton/Flag");
    menu->m_Language_Image->picture = menu->languageSprites[0];
}

void WireMainMenu(Scene& scene) {
    MainScreenManager* menu = scene.mainScreenManager;
    menu->instanceGamePlaySettingsManager = scene.gamePlaySettingsManager;
    menu->instanceTeamGamePlaySettingsManager = scene.teamGamePlaySettingsManager;
    menu->onExitRequested.Add([] { GamePlayManager::ins->ShowExitGamePanel(); });
    platform::Element* settingsScreen = scene.settingsScreen;
    for (const char* opener : {"BottomRow/SettingsButton", "BottomRow/LanguageButton"})
        scene.mainMenu->Find<platform::Button>(opener)->onClick.Add(
            [settingsScreen] { settingsScreen->SetActive(true); });
}

void BuildSettingsScreen(Scene& scene, platform::Element& panel) {
    auto* settings = panel.AddBehaviour<SettingsScreenManager>(StoredSettings());
    scene.settingsScreenManager = settings;
    settings->asShown = kSettingsShown;
    settings->afterListPick = kAfterListPick;

    theme::BackButton(panel);  // what it does is wired with the rest of the screen
    describe::MakeInto(panel, SettingsScreen());
    settings->m_Heading_Text = &Get<platform::Label>(panel, "Heading");
    settings->m_Language_Text = &Get<platform::Label>(panel, "LanguageCard/LanguageText");
    settings->m_LanguageFlag_Image = &Get<platform::Image>(panel, "LanguageCard/FlagFrame/Flag");
    auto& icons = Get(panel, "LanguageCard/Icons");
    settings->m_ContentPanel = &icons;
    for (const std::string& lang : kLanguages) {
        auto* icon = &Get<platform::Button>(icons, lang + "_icon");
        icon->onClick.Add([settings, icon] { settings->OnLanguageIconClicked(icon); });
    }

    settings->m_SoundEffect_Text = &Get<platform::Label>(panel, "SoundCard/SoundText");
    auto& pair = Get<platform::ToggleGroup>(panel, "SoundCard/SoundToggles");
    settings->OnToggle = &widgets::WirePillChoice(pair, "OnToggle", &settings->m_On_Text);
    settings->OffToggle = &widgets::WirePillChoice(pair, "OffToggle", &settings->m_Off_Text);
    // Sound is on until the store says otherwise; built that way, the first show changes nothing.
    settings->OnToggle->SetIsOnWithoutNotify(true);
    settings->OnToggle->onValueChanged.Add([settings](bool on) { settings->OnToggleValue(on); });
    settings->OffToggle->onValueChanged.Add([settings](bool on) { settings->OffToggleValue(on); });

    auto* list = &Get<platform::Dropdown>(panel, "LanguageDropdown");
    // Start on the stored language, before the handler is attached, so opening the screen does
    // not count as a pick.
    const std::string active = StoredSettings().GetActiveLanguage();
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i] == active) list->SetValue(static_cast<int>(i));
    list->onValueChanged.Add([settings, list](int) { settings->OnDropdownValueChange(list); });
    list->AddBehaviour<LanguageNames>(*list);
    settings->languageDropDown = list;
}

void WireSettingsScreen(Scene& scene) {
    SettingsScreenManager* settings = scene.settingsScreenManager;
    MainScreenManager* menu = scene.mainScreenManager;
    // The menu beneath is never shown again, so its mute switch is brought in line with a sound
    // change made here whenever the settings screen closes. Only the switch: the sound itself
    // already follows the change, and the switch's handler would start the music over.
    auto followSound = [menu, stored = StoredSettings()] {
        if (menu->m_Volume_Toggle)
            menu->m_Volume_Toggle->SetIsOnWithoutNotify(stored.GetSoundOnOff() == 0);
    };
    scene.settingsScreen->Find<platform::Button>("BackButton")
        ->onClick.Add([settings, menu, followSound] {
            settings->Hide();
            menu->OnSettingsCloseButtonClicked();
            followSound();
        });
    for (const std::string& lang : kLanguages)
        settings->m_ContentPanel->Find<platform::Button>(lang + "_icon")->onClick.Add(followSound);
    platform::Element* options = scene.gameOptions;
    Get<platform::Button>(*scene.settingsScreen, "GameOptionsButton").onClick.Add([options] {
        options->SetActive(true);
    });
}

}  // namespace game
