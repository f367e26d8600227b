/*
 * Plays the main menu and the settings screen of the real game as a user would, by tapping
 * controls and running frames. A test stores any preferences first, calls Start, and then looks
 * for the effects in the preferences, the audio services and the elements on screen. The language
 * can change by two routes: an icon closes the settings screen, while the list keeps it open. Much
 * of the code pins down which texts, font sizes, pictures and mirrored positions follow each
 * route, and which stay until the screen is closed or opened again.
 */
#include <gtest/gtest.h>

#include <map>
#include <set>
#include <string>
#include <vector>

#include "localisation/UiKey.h"
#include "platform/ui/Dropdown.h"
#include "platform/ui/Element.h"
#include "platform/ui/Image.h"
#include "platform/ui/Label.h"
#include "platform/ui/Slider.h"
#include "platform/ui/Toggle.h"
#include "settings/MainScreenManager.h"
#include "settings/MenuSceneFixture.h"
#include "settings/SettingsScreenManager.h"
#include "settings/TeamGamePlaySettingsManager.h"

using menu_test::MenuScene;

namespace {

// Goes through the menu's own button, so the screen's opening code runs. The returned panel stays
// the same object when the screen closes and reopens, and tests keep using it. The check is an
// EXPECT because gtest's ASSERT macros cannot be used in a function that returns a value.
platform::Element* OpenSettings(MenuScene& m) {
    m.Tap(m.S().mainMenu, "BottomRow/SettingsButton");
    EXPECT_TRUE(m.S().settingsScreen->IsActiveSelf());
    return m.S().settingsScreen;
}

// The sound setting is a pair of toggles, and the last path step, OnToggle or OffToggle, picks one
// of them.
platform::Toggle* Sound(MenuScene& m, const char* which) {
    return m.Get<platform::Toggle>(m.S().settingsScreen,
                                   std::string("SoundCard/SoundToggles/") + which);
}

// This one caption stands for the menu's texts: tests read it to see whether wording and font size
// followed a language change.
platform::Label* ModeCaption(MenuScene& m) {
    return m.Get<platform::Label>(m.S().mainMenu, "OneOnOneButton/Text");
}

}  // namespace

TEST(MainMenu, FreshInstallationStartsTheMusicAndShowsEnglish) {
    MenuScene m;
    m.Start();
    EXPECT_EQ(m.audio.music.current, "audio/music");
    EXPECT_TRUE(m.audio.music.IsPlaying());
    // The menu's switch means mute, so it is off while sound is on.
    EXPECT_FALSE(m.Get<platform::Toggle>(m.S().mainMenu, "BottomRow/VolumeToggle")->IsOn());
    EXPECT_EQ(m.Get<platform::Image>(m.S().mainMenu, "BottomRow/LanguageButton/Flag")->picture,
              "pictures/flags/English");
    EXPECT_EQ(ModeCaption(m)->fontSize, 69);
    EXPECT_EQ(m.Get<platform::Label>(m.S().mainMenu, "TeamPlayButton/Text")->fontSize, 69);
    EXPECT_EQ(ModeCaption(m)->text, "One vs One");
}

TEST(MainMenu, StoredSoundOffStartsSilentWithTheMuteSwitchOn) {
    MenuScene m;
    // Both values are stored before Start, so that the game finds them when it is built.
    m.preferences.SetInt("GAMESOUNDONOFF", 0);
    m.preferences.SetString("ACTIVELANGUAGE", "Finglish");
    m.Start();
    EXPECT_FALSE(m.audio.music.IsPlaying());
    EXPECT_TRUE(m.Get<platform::Toggle>(m.S().mainMenu, "BottomRow/VolumeToggle")->IsOn());
    EXPECT_EQ(m.Get<platform::Image>(m.S().mainMenu, "BottomRow/LanguageButton/Flag")->picture,
              "pictures/flags/Finglish");
    // Bringing the switch in line with the stored value must not act like a tap, which would store
    // 1 here.
    EXPECT_EQ(m.preferences.GetInt("GAMESOUNDONOFF", -1), 0);
}

TEST(MainMenu, MuteSwitchPausesTheSoundAndTheSettingsScreenFollowsIt) {
    MenuScene m;
    m.Start();
    // An effect is played first so that the effects channel, like the music, has something to
    // pause.
    m.audio.effects.PlayOneShot("audio/tap");
    m.TapToggle(m.S().mainMenu, "BottomRow/VolumeToggle");
    EXPECT_EQ(m.preferences.GetInt("GAMESOUNDONOFF", -1), 0);
    EXPECT_TRUE(m.audio.music.IsPaused());
    EXPECT_TRUE(m.audio.effects.IsPaused());

    OpenSettings(m);
    EXPECT_TRUE(Sound(m, "OffToggle")->IsOn());
    EXPECT_FALSE(Sound(m, "OnToggle")->IsOn());

    // Sound on from the settings starts the music again and, once the screen closes, the menu's
    // switch shows it.
    const size_t started = m.audio.music.played.size();
    m.TapToggle(m.S().settingsScreen, "SoundCard/SoundToggles/OnToggle");
    EXPECT_EQ(m.preferences.GetInt("GAMESOUNDONOFF", -1), 1);
    EXPECT_TRUE(m.audio.music.IsPlaying());
    // The music is started anew and not merely resumed, so the list of played pieces has to grow.
    EXPECT_GT(m.audio.music.played.size(), started);
    // Counted again before the screen closes, to tell the start made by the settings from one that
    // closing might cause.
    const size_t playing = m.audio.music.played.size();
    m.Tap(m.S().settingsScreen, "BackButton");
    EXPECT_FALSE(m.S().settingsScreen->IsActiveSelf());
    EXPECT_FALSE(m.Get<platform::Toggle>(m.S().mainMenu, "BottomRow/VolumeToggle")->IsOn());
    EXPECT_EQ(m.preferences.GetInt("GAMESOUNDONOFF", -1), 1);
    // Only the switch follows: the music playing since the settings does not start over.
    EXPECT_EQ(m.audio.music.played.size(), playing);

    // Two taps mute and unmute, so the menu's switch must still work in both directions after it
    // was changed from outside.
    m.TapToggle(m.S().mainMenu, "BottomRow/VolumeToggle");
    m.TapToggle(m.S().mainMenu, "BottomRow/VolumeToggle");
    EXPECT_EQ(m.preferences.GetInt("GAMESOUNDONOFF", -1), 1);
    EXPECT_TRUE(m.audio.music.IsPlaying());
}

TEST(SettingsScreen, OffTogglePausesAndSwitchingOffTheOnToggleAloneDoesNothing) {
    MenuScene m;
    m.Start();
    OpenSettings(m);
    // The handler is called directly with false, the value for a toggle going off. The fallback -1
    // comes back, so the key is still absent: nothing was stored. In the pair, only a toggle going
    // on changes the setting.
    m.S().settingsScreenManager->OnToggleValue(false);
    EXPECT_EQ(m.preferences.GetInt("GAMESOUNDONOFF", -1), -1);
    m.TapToggle(m.S().settingsScreen, "SoundCard/SoundToggles/OffToggle");
    EXPECT_EQ(m.preferences.GetInt("GAMESOUNDONOFF", -1), 0);
    EXPECT_TRUE(m.audio.music.IsPaused());
    // Only OffToggle was tapped, so the pair itself has to switch the other one off.
    EXPECT_FALSE(Sound(m, "OnToggle")->IsOn());
}

TEST(SettingsScreen, PickingTheFarsiIconChangesTheLanguageAndClosesTheScreen) {
    MenuScene m;
    m.Start();
    EXPECT_EQ(m.S().mainScreenManager->m_Wordmark_Image->picture, "pictures/wordmark/English");
    platform::Element* settings = OpenSettings(m);
    auto* icons = m.S().settingsScreenManager->m_ContentPanel;
    // The icon of the active language is hidden, since picking it would change nothing; the other
    // two are offered.
    EXPECT_FALSE(icons->FindChild("English_icon")->IsActiveSelf());
    EXPECT_TRUE(icons->FindChild("Farsi_icon")->IsActiveSelf());

    m.Tap(settings, "LanguageCard/Icons/Farsi_icon");
    EXPECT_EQ(m.preferences.GetString("ACTIVELANGUAGE", ""), "Farsi");
    EXPECT_FALSE(settings->IsActiveSelf());
    EXPECT_FALSE(icons->FindChild("Farsi_icon")->IsActiveSelf());
    EXPECT_TRUE(icons->FindChild("English_icon")->IsActiveSelf());
    EXPECT_TRUE(icons->FindChild("Finglish_icon")->IsActiveSelf());
    EXPECT_EQ(m.S().settingsScreenManager->m_LanguageFlag_Image->picture, "pictures/flags/Farsi");
    // The menu's drawn name follows its title's text into Farsi.
    m.Frame();
    EXPECT_EQ(m.S().mainScreenManager->m_Wordmark_Image->picture, "pictures/wordmark/Farsi");

    // Shown labels took the Farsi texts at once; they kept their sizes, and the menu's picture
    // still shows the language the run began in.
    EXPECT_EQ(ModeCaption(m)->text, m.Shown("One vs One"));
    // Guards the check before it, which would also hold if both sides had stayed English.
    EXPECT_NE(ModeCaption(m)->text, "One vs One");
    EXPECT_EQ(ModeCaption(m)->fontSize, 69);
    EXPECT_EQ(m.Get<platform::Image>(m.S().mainMenu, "BottomRow/LanguageButton/Flag")->picture,
              "pictures/flags/English");
    // The icon route leaves this flag set, whereas a plain opening of the settings leaves it
    // unset, as the list test checks.
    EXPECT_TRUE(game::PreferenceManager::GetShouldUpdate());

    // The close control's handler gives the menu the Farsi sizes.
    OpenSettings(m);
    // The icon closed the screen without changing the menu's caption size. Only leaving through
    // the back button takes it from 69 to 90.
    m.Tap(settings, "BackButton");
    EXPECT_EQ(ModeCaption(m)->fontSize, 90);
    EXPECT_EQ(m.Get<platform::Label>(m.S().mainMenu, "TeamPlayButton/Text")->fontSize, 90);
}

// The sizes belong to the list's own handler and not to the language alone: a fresh English
// opening has a heading of 100, while picking English from the list gives 70.
TEST(SettingsScreen, PickingFromTheListKeepsTheScreenOpenWithTheListSizes) {
    MenuScene m;
    m.Start();
    platform::Element* settings = OpenSettings(m);
    auto* manager = m.S().settingsScreenManager;
    EXPECT_EQ(manager->m_Heading_Text->fontSize, 100);
    EXPECT_EQ(manager->m_On_Text->fontSize, 45);
    EXPECT_EQ(manager->m_Language_Text->fontSize, 66);
    EXPECT_FALSE(game::PreferenceManager::GetShouldUpdate());
    // Taken once before the picks, so that each pass compares the menu caption with its size at
    // the start.
    const int modeSize = ModeCaption(m)->fontSize;

    // Expected font sizes after a pick: onOff covers both sound captions, and rows covers the two
    // card titles.
    struct Pick {
        const char* language;
        int heading, onOff, rows;
    };
    // English is already selected when the screen opens, so Farsi comes first and each pick is a
    // real change.
    const Pick picks[] = {
        {"Farsi", 100, 81, 100}, {"English", 70, 45, 66}, {"Finglish", 70, 45, 66}};
    auto* list = m.Get<platform::Dropdown>(settings, "LanguageDropdown");
    for (const Pick& pick : picks) {
        SCOPED_TRACE(pick.language);
        // The position is searched by the stored name, which keeps the test free of the list's
        // order. The name has to be among the options, as the search ends only on a match.
        int index = 0;
        while (list->options[index] != pick.language) ++index;
        // The first tap opens the list and the next call picks from it; both must be accepted.
        EXPECT_TRUE(list->Click());
        EXPECT_TRUE(list->ChooseOption(index));
        m.Frame();
        EXPECT_TRUE(settings->IsActiveSelf());
        EXPECT_EQ(m.preferences.GetString("ACTIVELANGUAGE", ""), pick.language);
        EXPECT_EQ(manager->m_Heading_Text->fontSize, pick.heading);
        EXPECT_EQ(manager->m_On_Text->fontSize, pick.onOff);
        EXPECT_EQ(manager->m_Off_Text->fontSize, pick.onOff);
        EXPECT_EQ(manager->m_Language_Text->fontSize, pick.rows);
        EXPECT_EQ(manager->m_SoundEffect_Text->fontSize, pick.rows);
        // Texts follow the language, sizes stay as they were.
        EXPECT_EQ(manager->m_Heading_Text->text, m.Shown("Settings"));
        EXPECT_EQ(ModeCaption(m)->text, m.Shown("One vs One"));
        EXPECT_EQ(ModeCaption(m)->fontSize, modeSize);
        // Every option shows in the interface language (فارسی, not "Farsi", in Farsi); the
        // options stay the names that are stored.
        EXPECT_EQ(list->options, (std::vector<std::string>{"English", "Farsi", "Finglish"}));
        // The option is a string known only while running, so it is turned into a key with
        // AtRunTime before its text is looked up.
        for (int i = 0; i < 3; ++i)
            EXPECT_EQ(list->ShownText(i), m.Shown(game::UiKey::AtRunTime(list->options[i])));
        // The list leaves the icons and the flag as they were.
        EXPECT_EQ(manager->m_LanguageFlag_Image->picture, "pictures/flags/English");
        // English stays the hidden icon even after Farsi was picked, unlike on the icon route,
        // which hides the icon of the new language.
        EXPECT_FALSE(manager->m_ContentPanel->FindChild("English_icon")->IsActiveSelf());
    }
    // The last pick was Finglish, so the caption ends with the Finglish text.
    EXPECT_EQ(ModeCaption(m)->text, "Yek be Yek");
}

TEST(SettingsScreen, OpeningSelectsTheActiveLanguageAndOffersTheOthers) {
    MenuScene m;
    m.preferences.SetString("ACTIVELANGUAGE", "Finglish");
    m.Start();
    OpenSettings(m);
    auto* manager = m.S().settingsScreenManager;
    EXPECT_EQ(manager->languageDropDown->SelectedText(), "Finglish");
    EXPECT_EQ(manager->m_LanguageFlag_Image->picture, "pictures/flags/Finglish");
    EXPECT_TRUE(manager->m_ContentPanel->FindChild("English_icon")->IsActiveSelf());
    EXPECT_TRUE(manager->m_ContentPanel->FindChild("Farsi_icon")->IsActiveSelf());
    EXPECT_FALSE(manager->m_ContentPanel->FindChild("Finglish_icon")->IsActiveSelf());

    // A language changed by icon is selected in the list at the next opening.
    m.Tap(m.S().settingsScreen, "LanguageCard/Icons/English_icon");
    // Tapping an icon closes the screen, so it has to be opened again before the list is checked.
    OpenSettings(m);
    EXPECT_EQ(manager->languageDropDown->SelectedText(), "English");
    EXPECT_EQ(manager->m_LanguageFlag_Image->picture, "pictures/flags/English");
    EXPECT_EQ(manager->m_Heading_Text->text, "Settings");
}

TEST(SettingsScreen, IconNamesGiveTheLanguageBeforeTheFirstUnderscore) {
    MenuScene m;
    m.Start();
    OpenSettings(m);
    // A loose element is enough, as the handler is given nothing but this icon. Its name starts
    // with underscores: cutting at the very first one would give an empty language, so the leading
    // ones have to be skipped to reach Farsi.
    platform::Element icon("__Farsi__flag");
    m.S().settingsScreenManager->OnLanguageIconClicked(&icon);
    EXPECT_EQ(m.preferences.GetString("ACTIVELANGUAGE", ""), "Farsi");
    EXPECT_FALSE(m.S().settingsScreen->IsActiveSelf());
}

TEST(SettingsScreen, AFarsiInterfaceMirrorsTheScreensAndEnglishPutsThemBack) {
    MenuScene m;
    m.Start();
    platform::Element* settings = OpenSettings(m);
    auto* back = m.Get(settings, "BackButton");
    // This button and the slider below belong to the team settings, which the test does not open;
    // they show that the direction reaches beyond the visible screen.
    auto* teams = m.Get(m.S().teamGamePlaySettings, "BackButton");
    auto* sliders = m.S().teamGamePlaySettingsManager;
    ASSERT_TRUE(back && teams && sliders);
    auto* slider = sliders->instanceSliderTimer;
    ASSERT_NE(slider, nullptr);
    // A copy, because the button's own rectangle changes with the direction. Mirroring on a width
    // of 1080 maps x to 1080 - x - w: a button at x 40 with width 100 would move to 940.
    const platform::Rect leftToRight = back->rect;
    // 540 is half the width, so the button starts in the left half.
    EXPECT_LT(leftToRight.x, 540);
    EXPECT_FALSE(slider->IsRightToLeft());

    m.Tap(settings, "LanguageCard/Icons/Farsi_icon");
    OpenSettings(m);
    // The back control stands at the right, pointing right; other screens mirror alike.
    EXPECT_FLOAT_EQ(back->rect.x, 1080 - leftToRight.x - leftToRight.w);
    EXPECT_FLOAT_EQ(back->rect.y, leftToRight.y);
    auto* arrow = dynamic_cast<platform::Image*>(back->FindDescendant("Icon"));
    ASSERT_NE(arrow, nullptr);
    // Both parts are needed for the arrow to turn: the picture has to opt in to mirroring, and the
    // direction it takes on has to be right to left.
    EXPECT_TRUE(arrow->mirrorWithDirection && arrow->IsRightToLeft());
    EXPECT_TRUE(slider->IsRightToLeft());
    // Exactly two icons show: English first in reading order, at the right.
    auto* icons = m.S().settingsScreenManager->m_ContentPanel;
    // The first item in right-to-left order has the larger x.
    EXPECT_GT(icons->FindChild("English_icon")->rect.x, icons->FindChild("Finglish_icon")->rect.x);

    m.Tap(settings, "LanguageCard/Icons/English_icon");
    OpenSettings(m);
    // The whole rectangle must be equal again, so a round trip through Farsi leaves no shift in
    // position or size.
    EXPECT_EQ(back->rect, leftToRight);
    EXPECT_FALSE(slider->IsRightToLeft());
    EXPECT_EQ(teams->IsRightToLeft(), false);
}

namespace {

// Every label on the settings screen by its path, with its font size.
void Sizes(const platform::Element& e, const std::string& path, std::map<std::string, int>& out) {
    // Walks the tree depth first. Siblings with the same name share a path, and the later one's
    // size replaces the earlier one's.
    for (const auto& child : e.Children()) {
        // The starting element's name is left out, so a path such as
        // SoundCard/SoundToggles/OnToggle can be passed straight to Get with the same panel.
        const std::string at = path.empty() ? child->name : path + "/" + child->name;
        if (const auto* label = dynamic_cast<const platform::Label*>(child.get()))
            out[at] = label->fontSize;
        // Runs for labels too, so a label nested in another label is also recorded.
        Sizes(*child, at, out);
    }
}

// Starts a second whole game with the language already stored, measures it and ends it, while the
// caller's game still exists and is used afterwards. The sizes are returned by value because the
// labels are gone once the function ends.
std::map<std::string, int> FreshSizes(const char* language) {
    MenuScene fresh;
    fresh.preferences.SetString("ACTIVELANGUAGE", language);
    fresh.Start();
    OpenSettings(fresh);
    std::map<std::string, int> sizes;
    Sizes(*fresh.S().settingsScreen, "", sizes);
    return sizes;
}

}  // namespace

// The language changes while the settings screen is shown. Its captions keep the sizes a fresh
// showing in the new language gives them: the language names under the flags used to drop to the
// standard caption size. (A hidden label shows no size.) The heading, the sound pair and the card
// titles take the list's sizes from the screen's own handler, as the test above shows.
TEST(SettingsScreen, CaptionsKeepTheirOwnSizesThroughALanguageChange) {
    MenuScene m;
    m.Start();
    platform::Element* settings = OpenSettings(m);
    auto* manager = m.S().settingsScreenManager;
    // These five labels are compared by address and left out below, since the list's handler gives
    // them sizes that differ from a fresh opening.
    const std::set<const platform::Label*> sizedByTheList{
        manager->m_Heading_Text, manager->m_On_Text, manager->m_Off_Text, manager->m_Language_Text,
        manager->m_SoundEffect_Text};
    auto* list = m.Get<platform::Dropdown>(settings, "LanguageDropdown");
    // English comes last, so returning to the starting language is checked as a change too.
    for (const char* language : {"Farsi", "Finglish", "English"}) {
        SCOPED_TRACE(language);
        int index = 0;
        while (list->options[index] != language) ++index;
        // ASSERT, because after a refused pick the sizes would be compared with those of the wrong
        // language.
        ASSERT_TRUE(list->Click());
        ASSERT_TRUE(list->ChooseOption(index));
        m.Frame();
        ASSERT_TRUE(settings->IsActiveSelf());
        std::map<std::string, int> shown;
        Sizes(*settings, "", shown);
        const std::map<std::string, int> fresh = FreshSizes(language);
        // The fresh screen supplies the paths, so a label missing from the changed screen makes
        // Get report a failure.
        for (const auto& [path, size] : fresh) {
            const auto* label = m.Get<platform::Label>(settings, path);
            if (sizedByTheList.count(label) || !label->IsActiveInHierarchy()) continue;
            EXPECT_EQ(shown[path], size) << path;
        }
    }
}
