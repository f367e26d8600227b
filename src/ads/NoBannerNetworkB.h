#pragma once
#include "ads/IBannerNetworkB.h"

namespace game {

// Network B when none is deployed: accepts every call, never loads and never shows anything.
class NoBannerNetworkB : public IBannerNetworkB {
  public:
    bool IsInitialized() const override { return false; }
    void Initialize(const std::string&, bool) override {}
    void LoadBanner(const std::string&) override {}
    bool IsBannerLoaded() const override { return false; }
    void SetBannerPosition(BannerPosition) override {}
    void ShowBanner(const std::string&, BannerOptions) override {}
    void HideBanner() override {}
};

}  // namespace game
