/*
 * Checks how AdsSettings::Load builds one set of ad settings from layers: built-in defaults, then
 * the JSON file in the data folder, then the CHARADES_ADS_ environment variables, each overriding
 * the one before. A value that can't be read leaves what the lower layer gave. Every test case
 * loads through an AdsRig's folder and compares the resulting fields. The last test covers Mask,
 * which hides an identifier apart from its tail.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "ads/AdsSettings.h"
#include "ads/AdsTestRig.h"

using game::AdsSettings;
using Env = ads_test::ScopedAdsEnvironment;

namespace {

// Every field differs from its default (no network, empty text, false), so a field that Load
// skipped would show up in the first block of checks.
const char* kDeployed = R"({"network": "sdk", "networkABannerAdUnitId": "unit-from-file",
    "gameId": "game-from-file", "bannerPlacementId": "placement-from-file",
    "isNetworkBInTestingMode": true})";

}  // namespace

TEST(AdsSettings, FileFillsEveryFieldAndTheEnvironmentWinsWhereSet) {
    ads_test::AdsRig rig;
    rig.folder.WriteText(AdsSettings::kFileName, kDeployed);

    AdsSettings file = AdsSettings::Load(&rig.folder);
    EXPECT_EQ(file.network, AdsSettings::Network::SDK);
    EXPECT_EQ(file.networkABannerAdUnitId, "unit-from-file");
    EXPECT_EQ(file.gameId, "game-from-file");
    EXPECT_EQ(file.bannerPlacementId, "placement-from-file");
    EXPECT_TRUE(file.isNetworkBInTestingMode);

    // The banner unit variable is left unset here, so that field shows the file's value surviving
    // next to overridden ones.
    Env::Set("CHARADES_ADS_NETWORK", "test");
    Env::Set("CHARADES_ADS_B_GAME_ID", "game-from-env");
    // "0" has to turn the file's true into false; a set variable that says no is not the same as
    // an unset one.
    Env::Set("CHARADES_ADS_B_TEST_MODE", "0");
    Env::Set("CHARADES_ADS_B_PLACEMENT", "");  // empty counts as unset
    AdsSettings mixed = AdsSettings::Load(&rig.folder);
    EXPECT_EQ(mixed.network, AdsSettings::Network::TEST);
    EXPECT_EQ(mixed.networkABannerAdUnitId, "unit-from-file");
    EXPECT_EQ(mixed.gameId, "game-from-env");
    EXPECT_EQ(mixed.bannerPlacementId, "placement-from-file");
    EXPECT_FALSE(mixed.isNetworkBInTestingMode);

    // The environment alone is a full deployment too.
    rig.folder.WriteText(AdsSettings::kFileName, "{}");
    // The network and game id variables from the previous step are still set, which is why TEST is
    // expected below although the file is now an empty object.
    Env::Set("CHARADES_ADS_A_BANNER_UNIT", "unit-from-env");
    Env::Set("CHARADES_ADS_B_PLACEMENT", "placement-from-env");
    Env::Set("CHARADES_ADS_B_TEST_MODE", "true");
    AdsSettings env = AdsSettings::Load(&rig.folder);
    EXPECT_EQ(env.network, AdsSettings::Network::TEST);
    EXPECT_EQ(env.networkABannerAdUnitId, "unit-from-env");
    EXPECT_EQ(env.bannerPlacementId, "placement-from-env");
    EXPECT_TRUE(env.isNetworkBInTestingMode);
}

TEST(AdsSettings, UnreadableValuesAreIgnoredAndTheRestStands) {
    struct Case {
        const char* name;
        std::string file;
        std::vector<std::pair<const char*, const char*>> env;
        AdsSettings::Network network;
        std::string gameId;
        bool testMode;
    };
    // An empty file text means that no file is written. A file that doesn't parse is dropped
    // whole: the malformed one names "test" before it breaks off, yet the network stays NONE. In a
    // file that does parse, only the bad field is lost, so "g1" survives beside "admob". Names are
    // case-sensitive, so "Test" doesn't count.
    const std::vector<Case> cases = {
        {"no file", "", {}, AdsSettings::Network::NONE, "", false},
        {"malformed file", "{ \"network\": \"test\",", {}, AdsSettings::Network::NONE, "", false},
        {"file is not an object", "[\"test\"]", {}, AdsSettings::Network::NONE, "", false},
        {"wrong types in the file",
         R"({"network": 1, "gameId": 42, "isNetworkBInTestingMode": "yes"})",
         {},
         AdsSettings::Network::NONE,
         "",
         false},
        {"unknown network in the file keeps the default",
         R"({"network": "admob", "gameId": "g1"})",
         {},
         AdsSettings::Network::NONE,
         "g1",
         false},
        {"unknown network in the environment keeps the file's",
         R"({"network": "test", "isNetworkBInTestingMode": true})",
         {{"CHARADES_ADS_NETWORK", "Test"}, {"CHARADES_ADS_B_TEST_MODE", "maybe"}},
         AdsSettings::Network::TEST,
         "",
         true},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads_test::AdsRig rig;
        if (!c.file.empty()) rig.folder.WriteText(AdsSettings::kFileName, c.file);
        for (const auto& [name, value] : c.env) Env::Set(name, value);
        const AdsSettings s = AdsSettings::Load(&rig.folder);
        EXPECT_EQ(s.network, c.network);
        EXPECT_EQ(s.gameId, c.gameId);
        EXPECT_EQ(s.isNetworkBInTestingMode, c.testMode);
    }
}

TEST(AdsSettings, MaskKeepsOnlyTheLastFourCharacters) {
    // The masked text keeps its length: 20 characters become 16 stars and the last 4. At exactly 4
    // characters the tail would be the whole identifier, so all of it is starred.
    const std::vector<std::pair<std::string, std::string>> cases = {
        {"ca-app-pub-0000/1234", "****************1234"},
        {"12345", "*2345"},
        {"1234", "****"},  // too short to show any of it
        {"", ""},
    };
    for (const auto& [identifier, masked] : cases)
        EXPECT_EQ(AdsSettings::Mask(identifier), masked) << identifier;
}
