#include <array>
#include <string>
#include <vector>

#include "app/GamePlayManager.h"
#include "app/scene/Describe.h"
#include "app/scene/SceneBuilders.h"
#include "app/scene/Theme.h"
#include "localisation/LanguageFontSize.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Toggle.h"
#include "settings/GamePlaySettingsManager.h"
#include "settings/MainScreenManager.h"
#include "preferences/PreferenceManager.h"
#include "settings/SettingsScreenManager.h"
#include "settings/TeamGamePlaySettingsManager.h"

namespace game {

namespace {

using theme::At;
using theme::PlayTap;

const std::array<std::string, 3> kLanguages{"English", "Farsi", "Finglish"};

// A strip across the top of a card: from `top` to `bottom` below the card's upper edge.
void Strip(platform::Element& e, float top, float bottom, float inset = 40) {
    e.SetAnchors({0, 0}, {1, 0}, {inset, top}, {-inset, bottom});
}

platform::Image* Fill(platform::Element& parent, const std::string& name,
                      const std::string& picture, float margin) {
    auto* image = theme::Picture(parent, name, picture);
    image->SetAnchors({0, 0}, {1, 1}, {margin, margin}, {-margin, -margin});
    return image;
}

// A round button holding a picture.
platform::Button* IconButton(platform::Element& parent, const std::string& name,
                             const std::string& picture, float size) {
    auto* button = parent.Add<platform::Button>(name);
    theme::Apply(*button, theme::Look::ROUND_ICON);
    Fill(*button, "Icon", picture, size * 0.22f);
    return button;
}

// One half of an on/off pair: a dark pill that lights up in the accent colour while on.
platform::Toggle* SegmentToggle(platform::ToggleGroup& group, const std::string& name, UiKey key,
                                platform::Label** caption) {
    auto* toggle = group.Add<platform::Toggle>(name);
    theme::Apply(*toggle, theme::Look::PILL_TOGGLE);
    toggle->color = theme::kBackgroundDeep;
    auto* lit = theme::Panel(*toggle, "Selected", theme::kAccent, theme::kPill);
    lit->SetActive(false);
    toggle->graphic = lit;
    auto* label = theme::Caption(*toggle, "Text", key, 45);
    label->SetAnchors({0, 0}, {1, 1}, {theme::kCaptionInset, 8}, {-theme::kCaptionInset, -8});
    label->bold = true;
    label->minFontSize = 32;
    theme::CaptionReadsOnFace(*toggle, *label, theme::kAccent);
    toggle->SetGroup(&group);
    *caption = label;
    return toggle;
}

}  // namespace

namespace {

using describe::Bold;
using describe::Centre;
using describe::Node;
using theme::Look;

// The logo on its disc, the game's name and the two ways to play.
const std::vector<Node> kMenuTop{
    describe::Rounded(
        describe::Outlined(describe::Panel("LogoHalo", Centre(540, 560, 660, 660),
                                           Look::OUTLINED_CARD),
                           6),
        theme::kPill),
    describe::Picture("Logo", "pictures/logo", Centre(540, 560, 620, 620)),
    // The title keeps the name as text, unseen: the drawn name stands in front of it.
    describe::Displayed(Bold(describe::Caption("Title", "Charades", Centre(540, 1010, 1000, 220),
                                               150, platform::Color{255, 200, 61, 0}),
                             90)),
    describe::Picture("Wordmark", "pictures/wordmark/English", Centre(540, 1000, 1000, 333)),
    describe::Tapped(describe::Button("OneOnOneButton", "One vs One", Centre(540, 1280, 860, 210),
                                      Look::PRIMARY_BUTTON, 69)),
    describe::Tapped(describe::Filled(describe::Button("TeamPlayButton", "Team vs Team",
                                                       Centre(540, 1530, 860, 210),
                                                       Look::PRIMARY_BUTTON, 69),
                                      theme::kGold)),
};

}  // namespace

void BuildMainMenu(Scene& scene, platform::Element& panel) {
    // The localisation service shows this screen through the first controller on its panel.
    auto* menu = panel.AddBehaviour<MainScreenManager>();
    scene.mainScreenManager = menu;

    describe::Make(panel, kMenuTop);
    menu->m_Title_Text = &describe::Get<platform::Label>(panel, "Title");
    menu->m_Wordmark_Image = &describe::Get<platform::Image>(panel, "Wordmark");
    auto& oneOnOne = describe::Get<platform::Button>(panel, "OneOnOneButton");
    menu->m_OneOnOne_Text = theme::ButtonLabel(oneOnOne);
    oneOnOne.onClick.Add([menu] { menu->OneVsOne(); });
    auto& teams = describe::Get<platform::Button>(panel, "TeamPlayButton");
    menu->m_TeamPlay_Text = theme::ButtonLabel(teams);
    teams.onClick.Add([menu] { menu->TeamVsTeam(); });

    // Bottom row, in reach of a thumb: sound, the language in use, settings.
    auto* volume = panel.Add<platform::Toggle>("VolumeToggle");
    At(*volume, 200, 1785, 150, 150);
    theme::Apply(*volume, theme::Look::ROUND_ICON);
    Fill(*volume, "SoundOn", "pictures/sound_on", 33);
    // While muted, this covers the sound-on picture with the sound-off one.
    auto* muted = volume->Add<platform::Element>("Muted");
    theme::Apply(*muted, theme::Look::ROUND_ICON);
    Fill(*muted, "SoundOff", "pictures/sound_off", 33);
    muted->SetActive(false);
    volume->graphic = muted;
    volume->onValueChanged.Add([menu](bool isOn) { menu->OnVolumeValueChanged(isOn); });
    menu->m_Volume_Toggle = volume;

    auto* language = panel.Add<platform::Button>("LanguageButton");
    At(*language, 540, 1785, 210, 150);
    language->color = theme::kCard;
    language->outlineColor = theme::kCardLight;
    language->outlineWidth = 4;
    language->cornerRadius = 36;
    menu->m_Language_Image = Fill(*language, "Flag", menu->languageSprites[0], 22);
    PlayTap(*language);

    auto* settings = IconButton(panel, "SettingsButton", "pictures/settings", 150);
    At(*settings, 880, 1785, 150, 150);
    PlayTap(*settings);
}

void WireMainMenu(Scene& scene) {
    MainScreenManager* menu = scene.mainScreenManager;
    menu->instanceGamePlaySettingsManager = scene.gamePlaySettingsManager;
    menu->instanceTeamGamePlaySettingsManager = scene.teamGamePlaySettingsManager;
    menu->onExitRequested.Add([] { GamePlayManager::ins->ShowExitGamePanel(); });
    platform::Element* settingsScreen = scene.settingsScreen;
    for (const char* opener : {"SettingsButton", "LanguageButton"})
        scene.mainMenu->Find<platform::Button>(opener)->onClick.Add(
            [settingsScreen] { settingsScreen->SetActive(true); });
}

void BuildSettingsScreen(Scene& scene, platform::Element& panel) {
    auto* settings = panel.AddBehaviour<SettingsScreenManager>();
    scene.settingsScreenManager = settings;

    theme::BackButton(panel);  // what it does is wired with the rest of the screen

    settings->m_Heading_Text = theme::Display(theme::Caption(panel, "Heading", "Settings", 100));
    At(*settings->m_Heading_Text, 540, 125, 700, 160);
    settings->m_Heading_Text->bold = true;

    // Language: the active flag, the other languages as flags to tap, and the list.
    auto* languageCard = panel.Add<platform::Element>("LanguageCard");
    theme::Apply(*languageCard, theme::Look::CARD);
    At(*languageCard, 540, 750, 960, 960);
    settings->m_Language_Text =
        theme::Caption(*languageCard, "LanguageText", "Language", 66, theme::kTextDim);
    Strip(*settings->m_Language_Text, 24, 144);
    settings->m_Language_Text->bold = true;

    auto* frame = theme::Panel(*languageCard, "FlagFrame", theme::kCardLight, 32);
    frame->SetCentered({0.5f, 0}, {400, 270});
    frame->offsetMin.y += 320;
    frame->offsetMax.y += 320;
    settings->m_LanguageFlag_Image = Fill(*frame, "Flag", "pictures/flags/English", 14);

    // Exactly two icons show at a time, so the row is sized for two and centred.
    auto* icons = languageCard->Add<platform::Element>("Icons");
    icons->SetCentered({0.5f, 0}, {2 * 250 + 60, 220});
    icons->offsetMin.y += 610;
    icons->offsetMax.y += 610;
    icons->layout = platform::LayoutKind::HORIZONTAL;
    icons->spacing = 60;
    settings->m_ContentPanel = icons;
    for (const std::string& lang : kLanguages) {
        auto* icon = icons->Add<platform::Button>(lang + "_icon");
        icon->preferredSize = 250;
        icon->color = theme::kBackgroundDeep;
        icon->outlineColor = theme::kCardLight;
        icon->outlineWidth = 3;
        icon->cornerRadius = 28;
        auto* flag = theme::Picture(*icon, "Flag", "pictures/flags/" + lang);
        flag->SetAnchors({0, 0}, {1, 0}, {18, 16}, {-18, 150});
        auto* name = theme::Caption(*icon, "Name", UiKey::AtRunTime(lang), 40, theme::kTextDim);
        name->SetAnchors({0, 1}, {1, 1}, {6, -62}, {-6, -8});
        name->AddBehaviour<LanguageFontSize>(40, 46);
        PlayTap(*icon);
        icon->onClick.Add([settings, icon] { settings->OnLanguageIconClicked(icon); });
    }

    // Sound: an on/off pair of which one is always on.
    auto* soundCard = panel.Add<platform::Element>("SoundCard");
    theme::Apply(*soundCard, theme::Look::CARD);
    At(*soundCard, 540, 1490, 960, 400);
    settings->m_SoundEffect_Text =
        theme::Caption(*soundCard, "SoundText", "Sound", 66, theme::kTextDim);
    Strip(*settings->m_SoundEffect_Text, 24, 144);
    settings->m_SoundEffect_Text->bold = true;
    auto* pair = soundCard->Add<platform::ToggleGroup>("SoundToggles");
    pair->SetCentered({0.5f, 0}, {780, 150});
    pair->offsetMin.y += 265;
    pair->offsetMax.y += 265;
    theme::Apply(*pair, theme::Look::TRACK);
    settings->OnToggle = SegmentToggle(*pair, "OnToggle", "On", &settings->m_On_Text);
    settings->OnToggle->SetAnchors({0, 0}, {0.5f, 1}, {8, 8}, {-4, -8});
    settings->OffToggle = SegmentToggle(*pair, "OffToggle", "Off", &settings->m_Off_Text);
    settings->OffToggle->SetAnchors({0.5f, 0}, {1, 1}, {4, 8}, {-8, -8});
    // Sound is on until the store says otherwise; built that way, the first show changes nothing.
    settings->OnToggle->SetIsOnWithoutNotify(true);
    settings->OnToggle->onValueChanged.Add([settings](bool on) { settings->OnToggleValue(on); });
    settings->OffToggle->onValueChanged.Add([settings](bool on) { settings->OffToggleValue(on); });

    // The list goes last so that, opened, it lies over the sound card.
    auto* list = panel.Add<platform::Dropdown>("LanguageDropdown");
    At(*list, 540, 1120, 640, 130);
    list->options.assign(kLanguages.begin(), kLanguages.end());
    list->fontSize = 60;
    list->color = theme::kCardLight;
    list->listColor = theme::kBackgroundDeep;
    list->cornerRadius = 32;
    // Start on the stored language, before the handler is attached, so opening the screen does
    // not count as a pick.
    const std::string active = PreferenceManager::GetActiveLanguage();
    for (size_t i = 0; i < kLanguages.size(); ++i)
        if (kLanguages[i] == active) list->SetValue(static_cast<int>(i));
    list->onValueChanged.Add([settings, list](int) { settings->OnDropdownValueChange(list); });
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
