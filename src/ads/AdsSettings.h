#pragma once
#include <string>

namespace platform {
class IDataFolder;
}

namespace game {

// The deployment settings of the ad accounts. They are never compiled in: they come from
// "ads.json" in the writable data folder and from CHARADES_ADS_* environment variables, the
// environment winning. With nothing set no network is used and no banner ever shows.
struct AdsSettings {
    // Which networks serve the banners: "none" (default), "test" (the local test networks) or
    // "sdk" (the adapters a phone build hands to AdsManager::UseNetworks).
    enum class Network { NONE, TEST, SDK };

    static constexpr const char* kFileName = "ads.json";

    Network network = Network::NONE;
    std::string networkABannerAdUnitId;
    std::string gameId;
    std::string bannerPlacementId;
    bool isNetworkBInTestingMode = false;

    // Reads the file from the data folder (none: the environment only), then the environment.
    // Unreadable values are logged and ignored.
    static AdsSettings Load(const platform::IDataFolder* folder);

    // For the log: every character but the last four becomes '*'; identifiers of four
    // characters or fewer are masked whole.
    static std::string Mask(const std::string& identifier);
    static const char* NetworkName(Network network);
};

}  // namespace game
