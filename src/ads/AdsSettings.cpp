/*
 * Builds the ad settings in layers: the defaults of the struct, then the JSON file, then the
 * environment. Both readers write into the same AdsSettings and skip values they cannot use, so a
 * bad entry leaves the earlier layer's value standing. The order of the calls in Load is all that
 * gives the environment its precedence. Mask and NetworkName turn settings into text fit for the
 * log.
 */
#include "ads/AdsSettings.h"

#include <cstdlib>
#include <nlohmann/json.hpp>
#include <optional>

#include "platform/device/Log.h"
#include "platform/storage/DataFolder.h"

namespace game {

namespace {

// The match is exact and case-sensitive: "sdk" is accepted, "SDK" gives nullopt, which SetNetwork
// logs and ignores.
std::optional<AdsSettings::Network> ParseNetwork(const std::string& value) {
    if (value == "none") return AdsSettings::Network::NONE;
    if (value == "test") return AdsSettings::Network::TEST;
    if (value == "sdk") return AdsSettings::Network::SDK;
    return std::nullopt;
}

std::optional<bool> ParseFlag(const std::string& value) {
    if (value == "1" || value == "true" || value == "yes" || value == "on") return true;
    if (value == "0" || value == "false" || value == "no" || value == "off") return false;
    return std::nullopt;
}

void SetNetwork(AdsSettings& s, const std::string& value, const std::string& source) {
    if (auto network = ParseNetwork(value))
        s.network = *network;
    else
        platform::Log("ads: " + source + ": unknown network \"" + value +
                      "\" (use none, test or sdk), ignored");
}

void ReadFile(AdsSettings& s, const platform::IDataFolder* folder) {
    // A missing file is a normal setup and passes without a log line, unlike one that exists but
    // cannot be read.
    if (!folder || !folder->FileExists(AdsSettings::kFileName)) return;
    const std::string source = AdsSettings::kFileName;
    const auto text = folder->ReadText(source, platform::IDataFolder::MAX_SETTINGS_BYTES);
    // The last argument turns exceptions off, so malformed text yields a discarded value, caught
    // below. The object check also rejects valid JSON such as [1, 2], where looking up keys makes
    // no sense.
    const nlohmann::json j = text ? nlohmann::json::parse(*text, nullptr, false) : nlohmann::json();
    if (!text || j.is_discarded() || !j.is_object()) {
        platform::Log("ads: " + source + " unreadable, ignored");
        return;
    }
    const auto readString = [&](const char* key, std::string& into) {
        // This check must come first: j is const, and operator[] on a const object requires the
        // key to exist.
        if (!j.contains(key)) return;
        if (j[key].is_string())
            into = j[key].get<std::string>();
        else
            platform::Log("ads: " + source + ": \"" + key + "\" is not a string, ignored");
    };
    // Read into a local string because the name still has to be parsed; a missing, empty or
    // non-string entry leaves s.network as it was.
    std::string network;
    readString("network", network);
    if (!network.empty()) SetNetwork(s, network, source);
    readString("networkABannerAdUnitId", s.networkABannerAdUnitId);
    readString("gameId", s.gameId);
    readString("bannerPlacementId", s.bannerPlacementId);
    // Only a JSON boolean counts here: 1 or "true" in quotes is logged and ignored, although the
    // environment variable accepts such text.
    if (j.contains("isNetworkBInTestingMode")) {
        if (j["isNetworkBInTestingMode"].is_boolean())
            s.isNetworkBInTestingMode = j["isNetworkBInTestingMode"].get<bool>();
        else
            platform::Log("ads: " + source +
                          ": \"isNetworkBInTestingMode\" is not true/false, "
                          "ignored");
    }
}

// An empty variable counts as unset.
std::optional<std::string> Env(const char* name) {
    const char* value = std::getenv(name);
    if (!value || !*value) return std::nullopt;
    return std::string(value);
}

void ReadEnvironment(AdsSettings& s) {
    if (auto v = Env("CHARADES_ADS_NETWORK")) SetNetwork(s, *v, "CHARADES_ADS_NETWORK");
    if (auto v = Env("CHARADES_ADS_A_BANNER_UNIT")) s.networkABannerAdUnitId = *v;
    if (auto v = Env("CHARADES_ADS_B_GAME_ID")) s.gameId = *v;
    if (auto v = Env("CHARADES_ADS_B_PLACEMENT")) s.bannerPlacementId = *v;
    if (auto v = Env("CHARADES_ADS_B_TEST_MODE")) {
        if (auto flag = ParseFlag(*v))
            s.isNetworkBInTestingMode = *flag;
        else
            platform::Log("ads: CHARADES_ADS_B_TEST_MODE \"" + *v +
                          "\" is not 1/0, true/false, yes/no or on/off, ignored");
    }
}

}  // namespace

AdsSettings AdsSettings::Load(const platform::IDataFolder* folder) {
    AdsSettings s;
    ReadFile(s, folder);
    ReadEnvironment(s);
    return s;
}

std::string AdsSettings::Mask(const std::string& identifier) {
    // Short identifiers are handled first also because size() is unsigned: 3 - 4 would wrap to a
    // huge count below. A longer one such as "ab12cd34" becomes "****cd34".
    if (identifier.size() <= 4) return std::string(identifier.size(), '*');
    return std::string(identifier.size() - 4, '*') + identifier.substr(identifier.size() - 4);
}

// Gives back the same words ParseNetwork accepts, so a logged name can be used as a setting.
const char* AdsSettings::NetworkName(Network network) {
    switch (network) {
        case Network::TEST:
            return "test";
        case Network::SDK:
            return "sdk";
        case Network::NONE:
            break;
    }
    return "none";
}

}  // namespace game
