#pragma once
#include <functional>
#include <memory>
#include <string>

#include "ads/AdsSettings.h"
#include "ads/BannerNetworks.h"
#include "ads/MainThreadQueue.h"
#include "platform/host/CallbackList.h"
#include "platform/host/Screen.h"

namespace platform {
class Element;
class IDataFolder;
}  // namespace platform

namespace game {

// The one controller that talks to the ad networks. It reads the deployment settings when
// created, initialises the configured networks on its first frame and offers the play screen
// its banner entry points and events. A network is configured when the "network" setting is not
// "none" and the network's identifiers are set; with nothing configured no banner ever shows.
class AdsManager : public platform::Screen {
  public:
    // The current network A banner; replaced whenever a new one is loaded.
    std::unique_ptr<IBannerNetworkA::IBannerView> networkABannerView;
    std::string networkABannerAdUnitId;
    std::string gameId;
    bool isNetworkBInTestingMode = false;
    std::string bannerPlacementId;
    IBannerNetworkB::BannerPosition networkBBannerAdPosition =
        IBannerNetworkB::BannerPosition::TOP_CENTER;
    // True while a network B banner is on screen. (Cleared again when the banner is hidden: a
    // hidden banner that still counted as active would leave the play screen's layout wrong.)
    bool BannerAdsActive = false;
    platform::CallbackList<> onBannerAdAvailable;
    platform::CallbackList<> onBannerAdShow;
    platform::CallbackList<> onBannerAdHide;

    // The deployment settings come from ads.json in `dataFolder` (and the environment).
    explicit AdsManager(const platform::IDataFolder* dataFolder);
    ~AdsManager() override;

    // Reads the deployment settings (ads.json in the data folder, then the environment).
    void onCreate() override;
    // Initialises the configured networks.
    void onFirstFrame() override;
    // Runs what the networks handed over from other threads, and notices a finished network B
    // load.
    void onFrame() override;

    // --- wiring, before the scene starts ---
    // Where the local test networks put their banners; the scene gives an element above the
    // screens that holds nothing else.
    void SetBannerContainer(platform::Element* container);
    // Makes the local test networks, a development option of the deployment settings, for the
    // "network" setting "test". They live in a library of their own: a build that hands in none
    // shows no banner for that setting.
    using TestNetworkMaker = std::function<BannerNetworks(platform::Element* container)>;
    void UseTestNetworks(TestNetworkMaker make);
    // A phone build's adapters over the real SDKs (either may be null), used when the "network"
    // setting is "sdk".
    void UseNetworks(std::unique_ptr<IBannerNetworkA> networkA,
                     std::unique_ptr<IBannerNetworkB> networkB);
    // Takes over the identifiers and picks the networks; onCreate calls it with the loaded
    // settings.
    void ApplySettings(const AdsSettings& settings);

    bool NetworkAConfigured() const;
    bool NetworkBConfigured() const;
    bool IsNetworkAInitialized() const { return networkAInitialized_; }
    // The networks in use (the do-nothing ones when none is configured).
    IBannerNetworkA& NetworkA() const { return *networkA_; }
    IBannerNetworkB& NetworkB() const { return *networkB_; }

    // --- entry points of the play screen ---
    // Shows the banner of each configured network; does nothing when none is configured.
    void ShowBannerAd();
    // Takes down what ShowBannerAd put up; raises onBannerAdHide when a banner was shown.
    void HideBannerAd();
    bool IsBannerActive() const { return BannerAdsActive; }
    void BannerAdIsAvailable();

    // --- banner routines ---
    void LoadBannerAds();
    void LoadNetworkABannerAd();
    void ShowNetworkABannerAd();
    void DestroyBannerAd();
    void LoadNetworkBBannerAds();
    void ShowNetworkBBannerAd();
    void BannerShowCallback();
    void BannerHideCallback() {}
    void BannerClickCallback() {}
    IBannerNetworkA::AdRequest CreateAdRequest() const { return {}; }
    void InitializeNetworkB();

  private:
    void SelectNetworks();
    void OnNetworkAInitialized(const IBannerNetworkA::InitializationStatus& status);

    const platform::IDataFolder* dataFolder_;
    AdsSettings::Network network_ = AdsSettings::Network::NONE;
    platform::Element* bannerContainer_ = nullptr;

    // Adapters given by UseNetworks, and the do-nothing or test networks made here.
    std::unique_ptr<IBannerNetworkA> sdkNetworkA_, ownNetworkA_;
    std::unique_ptr<IBannerNetworkB> sdkNetworkB_, ownNetworkB_;
    IBannerNetworkA* networkA_ = nullptr;
    IBannerNetworkB* networkB_ = nullptr;
    TestNetworkMaker makeTestNetworks_;

    // Shared with network A's completion handler, which may outlive a frame on another thread.
    std::shared_ptr<MainThreadQueue> mainThread_ = std::make_shared<MainThreadQueue>();
    bool networkAInitialized_ = false;
    // A network B load was asked for and has not been seen to finish.
    bool networkBLoadPending_ = false;
};

}  // namespace game
