#pragma once
#include "platform/host/CallbackList.h"
#include "platform/host/Screen.h"

namespace game {

// The one controller that talks to the ad networks. (The networks themselves arrive with the ad
// work; until then no banner ever shows and the events are never raised.)
class AdsManager : public platform::Screen {
public:
    bool BannerAdsActive = false;
    platform::CallbackList<> onBannerAdAvailable;
    platform::CallbackList<> onBannerAdShow;
    platform::CallbackList<> onBannerAdHide;

    void ShowBannerAd() {}
    void HideBannerAd() {}
    bool IsBannerActive() const { return BannerAdsActive; }
    void BannerAdIsAvailable() {
        if (onBannerAdAvailable.HasHandlers()) onBannerAdAvailable.Invoke();
    }
};

}  // namespace game
