#pragma once
#include "ads/IBannerNetworkA.h"

namespace game {

// Network A when none is deployed: accepts every call and never shows anything.
class NoBannerNetworkA : public IBannerNetworkA {
  public:
    void SetiOSAppPauseOnBackground(bool) override {}
    void SetRequestConfiguration(const RequestConfiguration&) override {}
    void Initialize(std::function<void(InitializationStatus)>) override {}
    std::unique_ptr<IBannerView> CreateBannerView(const std::string&, AdSize, AdPosition) override {
        return std::make_unique<NoBannerView>();
    }

  private:
    class NoBannerView : public IBannerView {
      public:
        void LoadAd(const AdRequest&) override {}
        void Show() override {}
        void Destroy() override {}
    };
};

}  // namespace game
