/*
 * Plays a placement network with a single banner: LoadBanner works only after Initialize, and
 * ShowBanner only once the delayed load has ended. Hiding removes the bar but keeps the banner
 * loaded, so it can be shown again without another load. The options of the latest successful show
 * supply the callbacks.
 */
#include "ads/testnetworks/TestBannerNetworkB.h"

#include "ads/AdsSettings.h"
#include "ads/testnetworks/TestBannerElement.h"
#include "platform/device/Log.h"
#include "platform/host/Scheduler.h"

namespace game {

namespace {

platform::Vec2 Anchor(IBannerNetworkB::BannerPosition position) {
    using P = IBannerNetworkB::BannerPosition;
    switch (position) {
        case P::TOP_LEFT:
            return {0, 0};
        case P::TOP_CENTER:
            return {0.5f, 0};
        case P::TOP_RIGHT:
            return {1, 0};
        case P::CENTER:
            return {0.5f, 0.5f};
        case P::BOTTOM_LEFT:
            return {0, 1};
        case P::BOTTOM_RIGHT:
            return {1, 1};
        case P::BOTTOM_CENTER:
            break;
    }
    // Shared by BOTTOM_CENTER and by values outside the enum, so that each path returns an anchor.
    return {0.5f, 1};
}

}  // namespace

// The delayed load captures this object and must not run after it is gone.
TestBannerNetworkB::~TestBannerNetworkB() { scheduler_.CancelOwner(this); }

void TestBannerNetworkB::Initialize(const std::string& gameId, bool testMode) {
    ++initializeCalls_;
    initialized_ = true;
    testMode_ = testMode;
    platform::Log("ads: test network B initialised for game " + AdsSettings::Mask(gameId) +
                  (testMode ? " in test mode" : ""));
}

void TestBannerNetworkB::LoadBanner(const std::string& placementId) {
    if (!initialized_) {
        platform::Log("ads: test network B asked to load before it was initialised");
        return;
    }
    if (loading_ || loaded_) return;
    loading_ = true;
    platform::Log("ads: test network B loading placement " + AdsSettings::Mask(placementId));
    scheduler_.Delay(this, kLoadSeconds, [this] {
        loading_ = false;
        loaded_ = true;
    });
}

void TestBannerNetworkB::ShowBanner(const std::string&, BannerOptions options) {
    if (!loaded_) return;
    options_ = std::move(options);
    // A bar already on screen stays where it is; a changed position counts only when the next bar
    // is made.
    if (!bar_ && container_)
        bar_ = MakeTestBanner(*container_, "TestBannerB", "TEST AD (network B)", Anchor(position_),
                              {kBannerWidth, kBannerHeight});
    if (!container_)
        platform::Log("ads: test network B has no banner container; its banner stays unseen");
    // Set even without a container, so that HideBanner still raises its callback.
    shown_ = true;
    // A copy: the callback may show or hide again and replace the stored options.
    const auto show = options_.showCallback;
    if (show) show();
}

void TestBannerNetworkB::HideBanner() {
    if (!shown_) return;
    if (bar_) bar_->Destroy();
    bar_ = nullptr;
    // Cleared before the callback runs, so the callback may show the banner again.
    shown_ = false;
    const auto hide = options_.hideCallback;
    if (hide) hide();
}

}  // namespace game
