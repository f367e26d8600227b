#pragma once
#include <cstdlib>
#include <string>

#include "ads/AdsManager.h"
#include "ads/testnetworks/TestBannerNetworks.h"
#include "platform/Context.h"
#include "platform/HeadlessServices.h"
#include "platform/ui/Host.h"
#include "test_support/TempDir.h"

namespace ads_test {

// The deployment variables start and end every test unset, whatever the shell had.
struct ScopedAdsEnvironment {
    static constexpr const char* kNames[] = {"CHARADES_ADS_NETWORK", "CHARADES_ADS_A_BANNER_UNIT",
                                             "CHARADES_ADS_B_GAME_ID", "CHARADES_ADS_B_PLACEMENT",
                                             "CHARADES_ADS_B_TEST_MODE"};
    ScopedAdsEnvironment() { Clear(); }
    ~ScopedAdsEnvironment() { Clear(); }
    static void Clear() {
        for (const char* name : kNames) ::unsetenv(name);
    }
    static void Set(const char* name, const std::string& value) {
        ::setenv(name, value.c_str(), 1);
    }
};

inline std::string AssetsDir() {
    if (const char* env = std::getenv("CHARADES_ASSETS")) return env;
    return CHARADES_SOURCE_ASSETS;
}

// An AdsManager on a small live tree of its own, with a full-size banner container beside it,
// on headless services over a fresh data folder.
struct AdsRigFolders {
    ScopedAdsEnvironment environment;
    test_support::TempDir dir;
    platform::Context context;
};

class AdsRig : public AdsRigFolders, public platform::HeadlessServices {
  public:
    AdsRig() : HeadlessServices(AssetsDir(), dir.path, 7, Preferences::IN_MEMORY) {
        platform::Services::Install(Bundle());
        ads = root.Add<platform::Element>("Services")->AddBehaviour<game::AdsManager>(&folder);
        banners = root.Add<platform::Element>("Banners");
        ads->UseTestNetworks([this](platform::Element* container) {
            return game::MakeTestBannerNetworks(scheduler, container);
        });
        ads->SetBannerContainer(banners);
    }
    AdsRig(const AdsRig&) = delete;
    AdsRig& operator=(const AdsRig&) = delete;

    // Writes ads.json (unless empty), starts the tree and runs the first frame.
    void Start(const std::string& adsJson = "") {
        if (!adsJson.empty()) folder.WriteText("ads.json", adsJson);
        host.Start();
        Frame();
    }
    void Frame(float seconds = 0.1f) { host.Frame(seconds); }
    void Run(float seconds) {
        for (float t = 0; t < seconds - 1e-4f; t += 0.1f) Frame();
    }

    // Declared after the services it uses, so that it goes first.
    platform::Element root{"Root"};
    platform::Host host{root, clock, scheduler};
    game::AdsManager* ads = nullptr;
    platform::Element* banners = nullptr;
};

}  // namespace ads_test
