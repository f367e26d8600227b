/*
 * Runs the whole game through TestGame and checks what holds from launch to shutdown: which
 * services and screens are up, when topics and words are read, what the back key does, and what
 * outlives a game. A preference needed at launch is set between constructing TestGame and calling
 * Start, and S() then gives the scene to press and inspect. Start can be told how many frames to
 * run, which decides how much content has been read when the test takes over. The managers sit in
 * process-wide pointers, so where a test compares two games, the first goes out of scope before
 * the second is built.
 */
#include <gtest/gtest.h>

#include "app/GamePlayManager.h"
#include "content/DataManager.h"
#include "localisation/LanguageListenerRegistry.h"
#include "localisation/UILocalizationManager.h"
#include "localisation/UiKey.h"
#include "localisation/WordConversion.h"
#include "platform/Context.h"
#include "platform/ui/Element.h"
#include "platform/ui/Label.h"
#include "platform/ui/Toggle.h"
#include "preferences/PreferenceManager.h"
#include "preparation/CategoryManager.h"
#include "preparation/CategoryView.h"
#include "presentation/AlertBoxManager.h"
#include "presentation/Audio.h"
#include "session/ScoreBoardTwo.h"
#include "settings/MainScreenManager.h"
#include "test_support/ShippedTopics.h"
#include "test_support/TestGame.h"

using namespace game;

TEST(StartupFlow, ServicesComeUpInOrderAndTheMainMenuIsShownWithItsTexts) {
    test_support::TestGame t;
    // One frame and no more: the checks below that topics and dictionaries are still empty depend
    // on stopping this early.
    t.Start(1);
    Scene& s = t.S();
    EXPECT_EQ(GamePlayManager::ins, s.gamePlayManager);
    EXPECT_EQ(Audio::instance.get(), s.audio);
    EXPECT_EQ(UILocalizationManager::ins, s.localization);
    EXPECT_EQ(DataManager::ins, s.dataManager);
    EXPECT_TRUE(t.device.keepAwake);
    EXPECT_FALSE(t.device.logEnabled);
    EXPECT_TRUE(s.mainMenu->IsActiveInHierarchy());
    EXPECT_TRUE(s.mainScreenManager->isMainMenuScreenVisible());
    EXPECT_FALSE(s.loadingIndicator->IsActiveSelf());
    // NoValue is the answer that would mean the key has no text, so anything else shows the
    // interface texts are loaded.
    EXPECT_NE(UILocalizationManager::ins->GetAppropriateText("Round"), "NoValue");
    // The menu does not show topics or words: the first frame is drawn without reading them,
    // and the frames after it read them while the menu stands still.
    EXPECT_TRUE(DataManager::ins->loadedData.allCategoriesWithWords.listOfCategories.empty());
    EXPECT_TRUE(WordConversion::MasterDictionary().empty());
    // This is also the limit for the background reading: topics and all three dictionaries have to
    // be in within these 30 frames.
    for (int i = 0; i < 30; ++i) t.Frame();
    EXPECT_TRUE(DataManager::ins->ShippedLoaded());
    EXPECT_FALSE(DataManager::ins->loadedData.allCategoriesWithWords.listOfCategories.empty());
    for (const char* lang : {"English", "Farsi", "Finglish"})
        EXPECT_TRUE(WordConversion::MasterDictionary().count(lang)) << lang;
}

// A player quick enough to reach the topic screen before the idle frames have read everything
// sees the same screen: what it needs is read when it asks.
TEST(StartupFlow, TheTopicScreenOpenedAtOnceShowsEveryTopicInTheInterfaceLanguage) {
    for (const char* language : {"English", "Farsi"}) {
        SCOPED_TRACE(language);
        std::vector<std::string> names;
        // With 1 frame the topic screen is opened before the content is read, with 30 after it.
        // Both have to show the same names.
        for (const int idle : {1, 30}) {
            test_support::TestGame t;
            // Set before Start, so the game comes up in this language instead of switching to it
            // later.
            t.preferences.SetString("ACTIVELANGUAGE", language);
            t.Start(idle);
            Scene& s = t.S();
            ASSERT_TRUE(t.Press(s.mainMenu, "OneOnOneButton"));
            ASSERT_TRUE(t.Press(s.gamePlaySettings, "NextButton"));
            t.Frame();
            ASSERT_TRUE(s.categorySelection->IsActiveSelf());
            std::vector<std::string> shown;
            // Tiles without a topic or a name label are passed over, so the count below covers
            // just those that show one.
            for (CategoryView* tile : s.categoryManager->m_CategoryView_List)
                if (tile->category && tile->instanceTextCategoryName)
                    shown.push_back(tile->instanceTextCategoryName->text);
            EXPECT_EQ(shown.size(), test_support::ShippedTopicCount());
            // The first pass records the names and the second is compared with them, order
            // included.
            if (names.empty()) {
                names = shown;
            } else {
                EXPECT_EQ(shown, names);
            }
        }
        // Farsi names come from the Farsi dictionary, in Persian script.
        ASSERT_FALSE(names.empty());
        // In UTF-8 a Persian letter starts with a byte of 0x80 or more and an English one with a
        // byte below it. The cast is needed because plain char may be signed, which would make
        // such bytes negative. Comparing the two truths checks both languages in one line.
        EXPECT_EQ(static_cast<unsigned char>(names.front().front()) >= 0x80,
                  std::string(language) == "Farsi");
    }
}

TEST(StartupFlow, BackKeyAsksToLeaveOnlyFromTheBareMainMenuAndYesQuits) {
    test_support::TestGame t;
    t.Start();
    Scene& s = t.S();
    s.gamePlaySettings->SetActive(true);  // a screen above the menu
    t.PressBack();
    EXPECT_FALSE(s.exitPopUp->IsActiveSelf());
    s.gamePlaySettings->SetActive(false);

    t.PressBack();
    ASSERT_TRUE(s.exitPopUp->IsActiveSelf());
    t.PressBack();  // a dialog is on top now: the back key does nothing more
    EXPECT_TRUE(s.exitPopUp->IsActiveSelf());
    ASSERT_TRUE(t.Press(s.exitPopUp, "Card/NoButton"));
    EXPECT_FALSE(s.exitPopUp->IsActiveSelf());
    EXPECT_FALSE(t.device.quitRequested);

    // Answering No must not use the question up: the back key brings it again.
    t.PressBack();
    ASSERT_TRUE(t.Press(s.exitPopUp, "Card/YesButton"));
    EXPECT_TRUE(t.device.quitRequested);
}

TEST(StartupFlow, SettingsSurviveARestartOnTheSameDataFolder) {
    // Declared outside the inner scope so that the folder outlives the first game and the second
    // finds its files.
    test_support::TempDir data;
    {
        test_support::TestGame first(data.path);
        first.Start();
        PreferenceManager::SetActiveLanguage("Farsi");
        PreferenceManager::SetPlayerRounds(5);
    }
    test_support::TestGame second(data.path);
    second.Start();
    EXPECT_EQ(PreferenceManager::GetActiveLanguage(), "Farsi");
    EXPECT_EQ(PreferenceManager::GetPlayerRounds(), 5);
}

// Everything a game keeps process-wide ends with it: the next game starts as a fresh run does.
TEST(StartupFlow, AGameEndsItsProcessWideStateAndTheNextStartsFresh) {
    size_t listeners = 0;
    {
        test_support::TestGame first;
        first.Start();
        // Both values differ from what a fresh game has (2 rounds, updates on), so anything
        // carried over would show in the second game.
        ScoreBoardTwo::GetInstance().numberOfRounds = 5;
        PreferenceManager::SetShouldUpdate(false);
        listeners = LanguageListenerRegistry::BehaviourTrack().size();
        EXPECT_GT(listeners, 0u);
    }
    // Checked before the second game is built, whose own objects would otherwise fill these
    // pointers and hide a leftover.
    EXPECT_EQ(platform::Context::Current(), nullptr);
    EXPECT_FALSE(GamePlayManager::ins);
    EXPECT_FALSE(ScoreBoardTwo::ins);

    test_support::TestGame second;
    second.Start();
    EXPECT_EQ(ScoreBoardTwo::GetInstance().numberOfRounds, 2);
    EXPECT_TRUE(PreferenceManager::GetShouldUpdate());
    EXPECT_EQ(LanguageListenerRegistry::BehaviourTrack().size(), listeners);  // none of the first's
    EXPECT_EQ(GamePlayManager::ins, second.S().gamePlayManager);
}

TEST(StartupFlow, ASettingThatCannotBeSavedIsToldOnce) {
    test_support::TestGame t;
    t.Start();
    auto& s = t.S();
    // Set after Start so that launching uses up none of the failures. Ten leave room for the three
    // taps below; if they ran out early, a later tap could save normally and the last check would
    // prove nothing about repeated alerts.
    t.folder.failNextWrites = 10;
    ASSERT_TRUE(t.Press(s.mainMenu, "BottomRow/SettingsButton"));
    // A failed ASSERT in here ends the lambda and not the test.
    auto tap = [&](const char* toggle) {
        auto* sound = s.settingsScreen->Find<platform::Toggle>(
            std::string("SoundCard/SoundToggles/") + toggle);
        ASSERT_NE(sound, nullptr);
        ASSERT_TRUE(sound->Click());
        t.Frame();
    };
    tap("OffToggle");
    ASSERT_TRUE(s.alertBox->IsActiveSelf());
    EXPECT_EQ(s.alertBoxManager->instanceTitle->text, "Settings Not Saved");
    EXPECT_EQ(s.alertBoxManager->instanceMessage->text,
              "Your settings could not be saved. They stay as chosen until the game is closed.");
    EXPECT_EQ(PreferenceManager::GetSoundOnOff(), 0);  // kept for this run
    // The alert has to be closed first, or the last check would see this one and not a new one.
    ASSERT_TRUE(t.Press(s.alertBox, "Card/OkButton"));
    // Sound is already off, so going on and off again makes two real changes, each of which has to
    // be saved.
    tap("OnToggle");
    tap("OffToggle");
    EXPECT_FALSE(s.alertBox->IsActiveSelf());
}
