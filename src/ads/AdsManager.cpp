/*
 * Picks one banner network of each kind from the loaded settings and drives both for the play
 * screen. New settings, adapters or a test maker all lead to SelectNetworks, which rebuilds the
 * pair and fills gaps with do-nothing networks, so the raw network pointers are never null after
 * construction. The first frame initialises what is configured; later frames drain results posted
 * by network A and poll network B for a finished load. Either result raises onBannerAdAvailable.
 * Network A's banner is a view owned here, while network B reports its banner through callbacks.
 */
#include "ads/AdsManager.h"

#include "ads/NoBannerNetworkA.h"
#include "ads/NoBannerNetworkB.h"
#include "platform/device/Log.h"

namespace game {

namespace {

// Mask returns an empty string for an empty identifier, which would leave a gap in the log line,
// so that case gets words of its own.
std::string Shown(const std::string& identifier) {
    return identifier.empty() ? "not set" : AdsSettings::Mask(identifier);
}

}  // namespace

// The setting is still NONE here, so this installs the do-nothing pair and NetworkA() and
// NetworkB() can be dereferenced before onCreate has loaded anything.
AdsManager::AdsManager(const platform::IDataFolder* dataFolder) : dataFolder_(dataFolder) {
    SelectNetworks();
}

AdsManager::~AdsManager() {
    // A banner view belongs to its network and must go before it.
    networkABannerView.reset();
}

void AdsManager::onCreate() { ApplySettings(AdsSettings::Load(dataFolder_)); }

void AdsManager::ApplySettings(const AdsSettings& settings) {
    network_ = settings.network;
    networkABannerAdUnitId = settings.networkABannerAdUnitId;
    gameId = settings.gameId;
    bannerPlacementId = settings.bannerPlacementId;
    isNetworkBInTestingMode = settings.isNetworkBInTestingMode;
    // Has to follow the assignment of network_, which decides the pair. Any banner view from the
    // previous pair is dropped on the way.
    SelectNetworks();

    // Identifiers are account details: the log only ever sees their last four characters.
    std::string line = std::string("ads: network ") + AdsSettings::NetworkName(network_);
    if (network_ != AdsSettings::Network::NONE) {
        line += "; network A banner unit " + Shown(networkABannerAdUnitId);
        line += "; network B game " + Shown(gameId) + ", placement " + Shown(bannerPlacementId) +
                ", test mode " + (isNetworkBInTestingMode ? "on" : "off");
        if (!NetworkAConfigured() && !NetworkBConfigured())
            line += "; no network has its identifiers, so no banner will show";
    }
    platform::Log(line);
    if (network_ == AdsSettings::Network::TEST && !makeTestNetworks_)
        platform::Log("ads: this build has no test networks");
    // One missing adapter is enough: with only network B handed in, the line names A, whose place
    // the do-nothing network has taken.
    if (network_ == AdsSettings::Network::SDK && (!sdkNetworkA_ || !sdkNetworkB_))
        platform::Log(std::string("ads: this build has no SDK adapter for network ") +
                      (!sdkNetworkA_ && !sdkNetworkB_ ? "A or B"
                       : !sdkNetworkA_                ? "A"
                                                      : "B"));
}

void AdsManager::UseNetworks(std::unique_ptr<IBannerNetworkA> networkA,
                             std::unique_ptr<IBannerNetworkB> networkB) {
    // The view goes before the assignments below destroy the adapter it came from; the reset
    // inside SelectNetworks would come too late for that.
    networkABannerView.reset();
    sdkNetworkA_ = std::move(networkA);
    sdkNetworkB_ = std::move(networkB);
    SelectNetworks();
}

void AdsManager::SelectNetworks() {
    // Views go before networks, as in the destructor. The two flags describe the old pair, so a
    // load still pending there is not announced for the new one.
    networkABannerView.reset();
    ownNetworkA_.reset();
    ownNetworkB_.reset();
    networkAInitialized_ = false;
    networkBLoadPending_ = false;

    if (network_ == AdsSettings::Network::TEST && makeTestNetworks_) {
        BannerNetworks test = makeTestNetworks_(bannerContainer_);
        ownNetworkA_ = std::move(test.a);
        ownNetworkB_ = std::move(test.b);
    }
    const bool sdk = network_ == AdsSettings::Network::SDK;
    // Each slot is filled separately, including one the test maker left null. With "sdk" and only
    // network A's adapter present, A uses that adapter and B gets a NoBannerNetworkB.
    if (!(sdk && sdkNetworkA_) && !ownNetworkA_)
        ownNetworkA_ = std::make_unique<NoBannerNetworkA>();
    if (!(sdk && sdkNetworkB_) && !ownNetworkB_)
        ownNetworkB_ = std::make_unique<NoBannerNetworkB>();
    // These pointers own nothing; they must be set again whenever one of the four owning pointers
    // changes.
    networkA_ = sdk && sdkNetworkA_ ? sdkNetworkA_.get() : ownNetworkA_.get();
    networkB_ = sdk && sdkNetworkB_ ? sdkNetworkB_.get() : ownNetworkB_.get();
}

void AdsManager::SetBannerContainer(platform::Element* container) {
    bannerContainer_ = container;
    // Wiring comes before the first frame: test networks made already start again there.
    if (network_ == AdsSettings::Network::TEST) SelectNetworks();
}

void AdsManager::UseTestNetworks(TestNetworkMaker make) {
    makeTestNetworks_ = std::move(make);
    SelectNetworks();
}

// Looks at the settings alone, not at the adapters: with "sdk", an identifier and no adapter this
// is still true, and the calls go to the do-nothing network.
bool AdsManager::NetworkAConfigured() const {
    return network_ != AdsSettings::Network::NONE && !networkABannerAdUnitId.empty();
}

bool AdsManager::NetworkBConfigured() const {
    return network_ != AdsSettings::Network::NONE && !gameId.empty() && !bannerPlacementId.empty();
}

void AdsManager::onFirstFrame() {
    if (NetworkAConfigured()) {
        networkA_->SetiOSAppPauseOnBackground(true);
        IBannerNetworkA::RequestConfiguration configuration;
        configuration.tagForChildDirectedTreatment =
            IBannerNetworkA::TagForChildDirectedTreatment::UNSPECIFIED;
        networkA_->SetRequestConfiguration(configuration);
        // The handler may run on the SDK's thread: it touches nothing of the game there, only
        // hands the status over to the frame loop. It keeps the queue alive by itself, so a
        // late call after this controller is gone is harmless.
        networkA_->Initialize(
            [queue = mainThread_, this](IBannerNetworkA::InitializationStatus status) {
                queue->Post([this, status] { OnNetworkAInitialized(status); });
            });
    }
    InitializeNetworkB();
}

void AdsManager::onFrame() {
    mainThread_->Drain();
    // Network B's load is found by polling. The flag is cleared before the event because a
    // listener may call ShowBannerAd, which can start another load and set the flag again;
    // clearing it afterwards would lose that load.
    if (networkBLoadPending_ && networkB_->IsBannerLoaded()) {
        networkBLoadPending_ = false;
        BannerAdIsAvailable();
    }
}

void AdsManager::OnNetworkAInitialized(const IBannerNetworkA::InitializationStatus& status) {
    networkAInitialized_ = status.ready;
    platform::Log(std::string("ads: network A ") + (status.ready ? "initialised" : "not ready") +
                  (status.description.empty() ? "" : ": " + status.description));
    if (status.ready) BannerAdIsAvailable();
}

void AdsManager::ShowBannerAd() {
    if (NetworkBConfigured()) ShowNetworkBBannerAd();
    if (NetworkAConfigured()) ShowNetworkABannerAd();
}

void AdsManager::HideBannerAd() {
    // Taken before DestroyBannerAd empties the view, otherwise hiding a banner of network A alone
    // would raise no event. BannerAdsActive covers network B, the view pointer network A.
    const bool wasShown = BannerAdsActive || networkABannerView != nullptr;
    if (NetworkBConfigured()) networkB_->HideBanner();
    DestroyBannerAd();
    BannerAdsActive = false;
    if (wasShown && onBannerAdHide.HasHandlers()) onBannerAdHide.Invoke();
}

void AdsManager::BannerAdIsAvailable() {
    if (onBannerAdAvailable.HasHandlers()) onBannerAdAvailable.Invoke();
}

void AdsManager::LoadBannerAds() {
    LoadNetworkABannerAd();
    LoadNetworkBBannerAds();
}

void AdsManager::LoadNetworkABannerAd() {
    // The old view is destroyed first, so two network A banners never exist side by side.
    DestroyBannerAd();
    networkABannerView = networkA_->CreateBannerView(networkABannerAdUnitId,
                                                     IBannerNetworkA::AdSize::AdaptiveFullWidth(),
                                                     IBannerNetworkA::AdPosition::BOTTOM);
    if (networkABannerView) networkABannerView->LoadAd(CreateAdRequest());
}

void AdsManager::ShowNetworkABannerAd() {
    // HideBannerAd destroys the view, so the first show after a hide takes the loading branch.
    if (networkABannerView)
        networkABannerView->Show();
    else
        LoadNetworkABannerAd();
}

void AdsManager::DestroyBannerAd() {
    if (!networkABannerView) return;
    networkABannerView->Destroy();
    networkABannerView.reset();
}

void AdsManager::LoadNetworkBBannerAds() {
    networkB_->LoadBanner(bannerPlacementId);
    networkBLoadPending_ = true;
}

void AdsManager::ShowNetworkBBannerAd() {
    // Without a loaded banner this only asks for one and returns. Nothing is shown later by
    // itself: onFrame raises onBannerAdAvailable once the load is done, and the show has to be
    // requested again.
    if (!networkB_->IsBannerLoaded()) {
        LoadNetworkBBannerAds();
        return;
    }
    networkB_->SetBannerPosition(networkBBannerAdPosition);
    IBannerNetworkB::BannerOptions options;
    options.clickCallback = [this] { BannerClickCallback(); };
    options.showCallback = [this] { BannerShowCallback(); };
    options.hideCallback = [this] { BannerHideCallback(); };
    networkB_->ShowBanner(bannerPlacementId, std::move(options));
}

void AdsManager::BannerShowCallback() {
    if (onBannerAdShow.HasHandlers()) onBannerAdShow.Invoke();
    BannerAdsActive = true;
}

void AdsManager::InitializeNetworkB() {
    // An adapter that already reports itself initialised is left alone.
    if (!NetworkBConfigured() || networkB_->IsInitialized()) return;
    networkB_->Initialize(gameId, isNetworkBInTestingMode);
}

}  // namespace game
