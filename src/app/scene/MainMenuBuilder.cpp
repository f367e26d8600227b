#include <array>
#include <string>
#include <vector>

#include "app/GamePlayManager.h"
#include "app/scene/Describe.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "localisation/IChangeLanguage.h"
#include "localisation/LanguageListenerRegistry.h"
#include "localisation/UILocalizationManager.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "preferences/PreferenceManager.h"
#include "settings/GamePlaySettingsManager.h"
#include "settings/MainScreenManager.h"
#include "settings/SettingsScreenManager.h"
#include "settings/TeamGamePlaySettingsManager.h"

namespace game {

namespace {

using describe::Bold;
using describe::Centre;
using describe::Fill;
using describe::FromBottom;
using describe::Get;
using describe::Made;
using describe::Node;
using describe::Place;
using describe::Strip;
using describe::Styled;
using theme::Look;

const std::array<std::string, 3> kLanguages{"English", "Farsi", "Finglish"};

// A fixed size centred across the parent, `top` below its upper edge.
Place TopCentre(float top, float w, float h) {
    return {{0.5f, 0}, {0.5f, 0}, {-w / 2, top}, {w / 2, top + h}};
}

// A round button or toggle holding a picture.
Node Icon(Node n, const std::string& picture, float margin) {
    n.children.push_back(describe::Picture("Icon", picture, Fill(margin)));
    return Styled(std::move(n), Look::ROUND_ICON);
}

// The logo on its disc, the game's name and the two ways to play.
const std::vector<Node> kMenuTop{
    describe::Rounded(
        describe::Outlined(
            describe::Panel("LogoHalo", Centre(540, 560, 660, 660), Look::OUTLINED_CARD), 6),
        theme::kPill),
    describe::Picture("Logo", "pictures/logo", Centre(540, 560, 620, 620)),
    // The title keeps the name as text, unseen: the drawn name stands in front of it.
    describe::Displayed(Bold(describe::Caption("Title", "Charades", Centre(540, 1010, 1000, 220),
                                               150, platform::Color{255, 200, 61, 0}),
                             90)),
    describe::Picture("Wordmark", "pictures/wordmark/English", Centre(540, 1000, 1000, 333)),
    describe::Tapped(describe::Button("OneOnOneButton", "One vs One", Centre(540, 1280, 860, 210),
                                      Look::PRIMARY_BUTTON, 69)),
    describe::Tapped(
        describe::Filled(describe::Button("TeamPlayButton", "Team vs Team",
                                          Centre(540, 1530, 860, 210), Look::PRIMARY_BUTTON, 69),
                         theme::kGold)),
};

// Bottom row, in reach of a thumb: sound, the language in use (its flag), settings.
const Node kMenuBottom = describe::Row(
    "BottomRow", Centre(540, 1785, 830, 150), 160,
    {
        describe::Along(
            Styled(Made<platform::Toggle>(
                       "VolumeToggle", {},
                       {
                           describe::Picture("SoundOn", "pictures/sound_on", Fill(33)),
                           // While muted, this covers the sound-on picture with the sound-off one.
                           describe::Panel(
                               "Muted", Fill(), Look::ROUND_ICON,
                               {describe::Picture("SoundOff", "pictures/sound_off", Fill(33))}),
                       }),
                   Look::ROUND_ICON),
            150),
        describe::Along(
            describe::Tapped(describe::Rounded(
                Styled(Made<platform::Button>("LanguageButton", {},
                                              {describe::Picture("Flag", "", Fill(22))}),
                       Look::OUTLINED_CARD),
                36)),
            210),
        describe::Along(describe::Tapped(Icon(Made<platform::Button>("SettingsButton", {}),
                                              "pictures/settings", 33)),
                        150),
    });

// One half of an on/off pair: a dark pill that lights up in the accent colour while on.
Node SegmentToggle(const std::string& name, UiKey key) {
    return describe::Filled(
        Styled(
            Made<platform::Toggle>(
                name, {},
                {
                    describe::Panel("Selected", Fill(), Look::PRIMARY_BUTTON),
                    Bold(describe::Caption(
                             "Text", key,
                             describe::Inset(theme::kCaptionInset, 8, theme::kCaptionInset, 8), 45),
                         32),
                }),
            Look::PILL_TOGGLE),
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
                                   describe::Picture("Flag", "pictures/flags/" + lang,
                                                     Strip(16, 150, 18)),
                                   describe::Sized(describe::Caption("Name", UiKey::AtRunTime(lang),
                                                                     FromBottom(0, 1, 6, 62, 6, 8),
                                                                     40, theme::kTextDim),
                                                   theme::CaptionSize{40, 46}),
                               }),
                           Look::OUTLINED_CARD),
                    theme::kBackgroundDeep),
                28),
            3)),
        250);
}

std::vector<Node> SettingsScreen() {
    std::vector<Node> icons;
    for (const std::string& lang : kLanguages) icons.push_back(LanguageIcon(lang));
    // Exactly two icons show at a time, so the row is sized for two and centred.
    Node iconRow = describe::Row("Icons", TopCentre(470, 2 * 250 + 60, 220), 60, std::move(icons));

    Node pair = describe::Padded(
        describe::Aligned(
            Styled(Made<platform::ToggleGroup>(
                       "SoundToggles", TopCentre(160, 780, 140),
                       {SegmentToggle("OnToggle", "On"), SegmentToggle("OffToggle", "Off")}),
                   Look::TRACK),
            platform::BoxAlign::FILL),
        8);
    pair.layout = platform::LayoutKind::HORIZONTAL;
    pair.spacing = 8;

    return {
        describe::Displayed(
            Bold(describe::Caption("Heading", "Settings", Centre(540, 125, 700, 160), 100))),
        // Language: the active flag, the other languages as flags to tap, and the list.
        describe::Panel(
            "LanguageCard", Centre(540, 705, 960, 890), Look::CARD,
            {
                Bold(describe::Caption("LanguageText", "Language", Strip(24, 144), 66,
                                       theme::kTextDim)),
                describe::Filled(
                    describe::Rounded(
                        describe::Panel(
                            "FlagFrame", TopCentre(170, 400, 270), Look::CARD,
                            {describe::Picture("Flag", "pictures/flags/English", Fill(14))}),
                        32),
                    theme::kCardLight),
                std::move(iconRow),
            }),
        // Sound: an on/off pair of which one is always on.
        describe::Panel(
            "SoundCard", Centre(540, 1335, 960, 330), Look::CARD,
            {
                Bold(describe::Caption("SoundText", "Sound", Strip(24, 144), 66, theme::kTextDim)),
                std::move(pair),
            }),
        // The list goes last so that, opened, it lies over the sound card.
        describe::Rounded(
            describe::Filled(
                describe::Widget("LanguageDropdown", Centre(540, 1050, 640, 130),
                                 [](platform::Element& parent, const std::string& name) {
                                     auto* list = parent.Add<platform::Dropdown>(name);
                                     list->options.assign(kLanguages.begin(), kLanguages.end());
                                     list->fontSize = 60;
                                     list->listColor = theme::kBackgroundDeep;
                                     return list;
                                 }),
                theme::kCardLight),
            32),
    };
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

// A pill of a pair: its lit face shows only while on, and its caption reads on that face.
platform::Toggle& PillToggle(platform::ToggleGroup& group, const std::string& name,
                             platform::Label** caption) {
    auto& toggle = Get<platform::Toggle>(group, name);
    auto& lit = Get(toggle, "Selected");
    lit.SetActive(false);
    toggle.graphic = &lit;
    auto& label = Get<platform::Label>(toggle, "Text");
    theme::CaptionReadsOnFace(toggle, label, theme::kAccent);
    toggle.SetGroup(&group);
    if (caption) *caption = &label;
    return toggle;
}

}  // namespace

void BuildMainMenu(Scene& scene, platform::Element& panel) {
    // The localisation service shows this screen through the first controller on its panel.
    auto* menu = panel.AddBehaviour<MainScreenManager>();
    scene.mainScreenManager = menu;

    describe::Make(panel, kMenuTop);
    menu->m_Title_Text = &Get<platform::Label>(panel, "Title");
    menu->m_Wordmark_Image = &Get<platform::Image>(panel, "Wordmark");
    auto& oneOnOne = Get<platform::Button>(panel, "OneOnOneButton");
    menu->m_OneOnOne_Text = theme::ButtonLabel(oneOnOne);
    oneOnOne.onClick.Add([menu] { menu->OneVsOne(); });
    auto& teams = Get<platform::Button>(panel, "TeamPlayButton");
    menu->m_TeamPlay_Text = theme::ButtonLabel(teams);
    teams.onClick.Add([menu] { menu->TeamVsTeam(); });

    describe::Make(panel, kMenuBottom);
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
    auto* settings = panel.AddBehaviour<SettingsScreenManager>();
    scene.settingsScreenManager = settings;

    theme::BackButton(panel);  // what it does is wired with the rest of the screen
    describe::Make(panel, SettingsScreen());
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
    settings->OnToggle = &PillToggle(pair, "OnToggle", &settings->m_On_Text);
    settings->OffToggle = &PillToggle(pair, "OffToggle", &settings->m_Off_Text);
    // Sound is on until the store says otherwise; built that way, the first show changes nothing.
    settings->OnToggle->SetIsOnWithoutNotify(true);
    settings->OnToggle->onValueChanged.Add([settings](bool on) { settings->OnToggleValue(on); });
    settings->OffToggle->onValueChanged.Add([settings](bool on) { settings->OffToggleValue(on); });

    auto* list = &Get<platform::Dropdown>(panel, "LanguageDropdown");
    // Start on the stored language, before the handler is attached, so opening the screen does
    // not count as a pick.
    const std::string active = PreferenceManager::GetActiveLanguage();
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
    auto followSound = [menu] {
        if (menu->m_Volume_Toggle)
            menu->m_Volume_Toggle->SetIsOnWithoutNotify(PreferenceManager::GetSoundOnOff() == 0);
    };
    scene.settingsScreen->Find<platform::Button>("BackButton")
        ->onClick.Add([settings, menu, followSound] {
            settings->Hide();
            menu->OnSettingsCloseButtonClicked();
            followSound();
        });
    for (const std::string& lang : kLanguages)
        settings->m_ContentPanel->Find<platform::Button>(lang + "_icon")->onClick.Add(followSound);
}

}  // namespace game
