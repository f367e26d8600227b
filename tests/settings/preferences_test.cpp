/*
 * Checks how settings are kept, at two levels: the key/value store that reads and writes
 * preferences.json, and the typed static accessors above it. The accessors find their store
 * through the installed Services, so a test that uses them makes a Context, points the preferences
 * member at a store and calls Install before the first access. A restart is imitated by building a
 * second store over the same folder. Tests of damaged or unusual content put the file in place
 * before the store is built.
 */
#include <gtest/gtest.h>

#include <cstdint>
#include <filesystem>
#include <fstream>
#include <limits>
#include <nlohmann/json.hpp>

#include "platform/Context.h"
#include "platform/Services.h"
#include "platform/storage/DataFolder.h"
#include "platform/storage/PreferenceStore.h"
#include "preferences/PreferenceManager.h"
#include "test_support/TempDir.h"

using namespace game;

// The inner block ends the first store's life, so the second one can learn the values only from
// the folder.
TEST(Preferences, FreshDefaultsThenEveryValueSurvivesARestart) {
    test_support::TempDir dir;
    platform::DiskDataFolder folder(dir.path);
    platform::Context context;
    {
        platform::PreferenceStore store(folder, "preferences.json");
        platform::Services s;
        s.preferences = &store;
        platform::Services::Install(s);
        EXPECT_EQ(PreferenceManager::GetTotalPlayers(), 2);
        EXPECT_EQ(PreferenceManager::GetPlayerRounds(), 2);
        EXPECT_EQ(PreferenceManager::GetNumberWords(), 2);
        EXPECT_EQ(PreferenceManager::GetTimerDurationSeconds(), 180);
        EXPECT_EQ(PreferenceManager::GetSoundOnOff(), 1);
        EXPECT_EQ(PreferenceManager::GetActiveLanguage(), "English");
        EXPECT_FALSE(folder.FileExists("preferences.json"));  // defaults are never written
        // Each value differs from its default (3 against 2, 240 against 180, 0 against 1), so a
        // value lost on the way to the disk would show up as the default after the restart.
        PreferenceManager::SetTotalPlayers(3);
        PreferenceManager::SetPlayerRounds(4);
        PreferenceManager::SetNumberWords(12);
        PreferenceManager::SetTimerDurationSeconds(240);
        PreferenceManager::SetSoundOnOff(0);
        PreferenceManager::SetActiveLanguage("Farsi");
        EXPECT_EQ(PreferenceManager::GetNumberWords(), 12);
    }
    platform::PreferenceStore restarted(folder, "preferences.json");
    platform::Services s;
    s.preferences = &restarted;
    // The store installed inside the block is gone by now, so the new one has to be installed
    // before any accessor runs.
    platform::Services::Install(s);
    EXPECT_EQ(PreferenceManager::GetTotalPlayers(), 3);
    EXPECT_EQ(PreferenceManager::GetPlayerRounds(), 4);
    EXPECT_EQ(PreferenceManager::GetNumberWords(), 12);
    EXPECT_EQ(PreferenceManager::GetTimerDurationSeconds(), 240);
    EXPECT_EQ(PreferenceManager::GetSoundOnOff(), 0);
    EXPECT_EQ(PreferenceManager::GetActiveLanguage(), "Farsi");
}

TEST(Preferences, AWriteInterruptedMidwayLeavesThePreviousFileWhole) {
    test_support::TempDir dir;
    platform::DiskDataFolder folder(dir.path);
    {
        platform::PreferenceStore store(folder, "preferences.json");
        store.SetInt("NUMBEROFROUNDS", 5);
        // Only the second save fails: 5 has reached the disk, while 7 exists in memory alone. The
        // fallback passed to GetInt is 2, so neither result can be mistaken for a missing key.
        folder.failNextWrites = 1;
        store.SetInt("NUMBEROFROUNDS", 7);
        EXPECT_FALSE(store.LastWriteOk());
        EXPECT_EQ(store.GetInt("NUMBEROFROUNDS", 2), 7);  // this run keeps the new value
    }
    platform::PreferenceStore restarted(folder, "preferences.json");
    EXPECT_EQ(restarted.GetInt("NUMBEROFROUNDS", 2), 5);
    // A failed save must not leave its temporary file beside the real one.
    EXPECT_FALSE(std::filesystem::exists(dir.path + "/preferences.json.tmp"));
}

TEST(Preferences, AnUnreadableStoreIsMovedAsideAndReadsAsDefaults) {
    test_support::TempDir dir;
    platform::DiskDataFolder folder(dir.path);
    // Without the broken file the rest would prove nothing, hence ASSERT and not EXPECT.
    ASSERT_TRUE(folder.WriteText("preferences.json", "{ not json"));
    platform::PreferenceStore store(folder, "preferences.json");
    EXPECT_EQ(store.GetString("ACTIVELANGUAGE", "English"), "English");
    EXPECT_TRUE(folder.FileExists("preferences.json.unreadable-1"));
    // Saving after the damaged file was moved aside must leave that copy as it was, which the next
    // check reads back.
    store.SetString("ACTIVELANGUAGE", "Farsi");
    EXPECT_EQ(*folder.ReadText("preferences.json.unreadable-1"), "{ not json");
}

// The file is written directly, so the values bypass the setters and only the checks made on
// reading can reject them. 4294967299 is 2^32 + 3: cut to 32 bits it would become 3, a believable
// number of rounds that differs from the default of 2.
TEST(Preferences, AStoredValueOutsideItsRangeReadsAsTheDefault) {
    test_support::TempDir dir;
    std::ofstream(std::filesystem::path(dir.path) / "preferences.json")
        << R"({"NUMBEROFROUNDS": 4294967299, "GAMESOUNDONOFF": 77, "NUMBEROFPLAYER": 5,
              "ACTIVELANGUAGE": "Klingon", "TIMERDURATIONSECONDS": -60, "NUMBEROFWORDS": 12})";
    platform::Context context;
    platform::DiskDataFolder folder(dir.path);
    platform::PreferenceStore store(folder, "preferences.json");
    platform::Services s;
    s.preferences = &store;
    platform::Services::Install(s);
    EXPECT_EQ(PreferenceManager::GetPlayerRounds(), 2);  // not wrapped to 3
    EXPECT_EQ(PreferenceManager::GetSoundOnOff(), 1);
    EXPECT_EQ(PreferenceManager::GetTotalPlayers(), 2);
    EXPECT_EQ(PreferenceManager::GetLanguage(), Language::ENGLISH);
    EXPECT_EQ(PreferenceManager::GetTimerDurationSeconds(), 180);
    EXPECT_EQ(PreferenceManager::GetNumberWords(), 12);  // in range: kept
}

// This store has no folder behind it, as only the mapping between names and languages matters
// here.
TEST(Preferences, TheStoredLanguageNameReadsAsALanguageAndAnUnknownOneAsEnglish) {
    platform::Context context;
    platform::PreferenceStore store;
    platform::Services s;
    s.preferences = &store;
    platform::Services::Install(s);
    struct Case {
        const char* stored;
        Language language;
        bool farsi;
    };
    // The match is exact: "farsi" in lower case counts as unknown and reads as English, as does
    // the empty name.
    for (const Case& c :
         {Case{"English", Language::ENGLISH, false}, Case{"Farsi", Language::FARSI, true},
          Case{"Finglish", Language::FINGLISH, false}, Case{"farsi", Language::ENGLISH, false},
          Case{"", Language::ENGLISH, false}}) {
        PreferenceManager::SetActiveLanguage(c.stored);
        EXPECT_EQ(PreferenceManager::GetLanguage(), c.language) << c.stored;
        EXPECT_EQ(IsFarsi(), c.farsi) << c.stored;
        EXPECT_EQ(PreferenceManager::GetActiveLanguage(), c.stored);  // stored unchanged
    }
    // Converting each language to its name and back must give the same language.
    for (Language language : kAllLanguages)
        EXPECT_EQ(LanguageFromName(LanguageName(language)), language);
}

// Settings the game does not understand (a newer version's, or a hand edit) survive its saves,
// and a whole number beyond any int never wraps into one.
TEST(Preferences, ValuesOfOtherTypesAreKeptByTheNextSaveAndNeverRead) {
    test_support::TempDir dir;
    std::ofstream(std::filesystem::path(dir.path) / "preferences.json")
        << R"({"NEWFLAG": true, "RATIO": 0.5, "LIST": [1, "a", null], "OBJ": {"x": {"y": 1}},
              "BIG": 4294967299, "HUGE": 18446744073709551615, "NEG": -9223372036854775808,
              "NUMBEROFROUNDS": 3})";
    platform::DiskDataFolder folder(dir.path);
    {
        platform::PreferenceStore store(folder, "preferences.json");
        // The fallback 2 comes back for a boolean, a fraction, a list, an object and whole numbers
        // outside the range of int alike.
        for (const char* key : {"NEWFLAG", "RATIO", "LIST", "OBJ", "BIG", "HUGE", "NEG"})
            EXPECT_EQ(store.GetInt(key, 2), 2) << key;
        EXPECT_EQ(store.GetString("NEWFLAG", "x"), "x");
        store.SetInt("NUMBEROFROUNDS", 4);
        // An explicit set does replace a value that could not be read: BIG goes from 4294967299 to
        // 5, while the untouched keys stay.
        store.SetInt("BIG", 5);
    }
    const auto saved = nlohmann::json::parse(*folder.ReadText("preferences.json"));
    EXPECT_EQ(saved["NEWFLAG"], true);
    EXPECT_EQ(saved["RATIO"], 0.5);
    EXPECT_EQ(saved["LIST"], nlohmann::json::parse(R"([1, "a", null])"));
    EXPECT_EQ(saved["OBJ"], nlohmann::json::parse(R"({"x": {"y": 1}})"));
    // This is 2^64 - 1, which fits only an unsigned 64-bit number, while NEG is the lowest signed
    // one. Saving therefore has to keep the kind of each number; a detour through double would
    // round this one up.
    EXPECT_EQ(saved["HUGE"], 18446744073709551615u);
    EXPECT_EQ(saved["NEG"], std::numeric_limits<std::int64_t>::min());
    EXPECT_EQ(saved["BIG"], 5);
    EXPECT_EQ(saved["NUMBEROFROUNDS"], 4);
    // Valid JSON with unexpected types is not damage, so the file is not moved aside.
    EXPECT_FALSE(folder.FileExists("preferences.json.unreadable-1"));
}
