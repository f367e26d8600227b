#pragma once
#include <string>

#include "ads/IBannerNetworkB.h"
#include "platform/ui/Geometry.h"

namespace platform {
class Element;
class Scheduler;
}  // namespace platform

namespace game {

// A local stand-in for network B, for development only. Its banner "loads" after a short delay
// on the frame loop (`scheduler`); shown, it puts a marked 1080 x 160 test bar into the banner
// container at the banner position and raises the show callback; hidden, it takes the bar away and
// raises the hide callback.
class TestBannerNetworkB : public IBannerNetworkB {
  public:
    static constexpr float kLoadSeconds = 0.5f;
    static constexpr float kBannerWidth = platform::kCanvasSize.x;
    static constexpr float kBannerHeight = 160;

    explicit TestBannerNetworkB(platform::Scheduler& scheduler) : scheduler_(scheduler) {}
    TestBannerNetworkB(const TestBannerNetworkB&) = delete;
    TestBannerNetworkB& operator=(const TestBannerNetworkB&) = delete;
    ~TestBannerNetworkB() override;

    void SetContainer(platform::Element* container) { container_ = container; }

    bool IsInitialized() const override { return initialized_; }
    void Initialize(const std::string& gameId, bool testMode) override;
    void LoadBanner(const std::string& placementId) override;
    bool IsBannerLoaded() const override { return loaded_; }
    void SetBannerPosition(BannerPosition position) override { position_ = position; }
    void ShowBanner(const std::string& placementId, BannerOptions options) override;
    void HideBanner() override;

    int InitializeCalls() const { return initializeCalls_; }
    bool TestMode() const { return testMode_; }
    bool IsBannerShown() const { return shown_; }
    BannerPosition Position() const { return position_; }

  private:
    platform::Scheduler& scheduler_;
    platform::Element* container_ = nullptr;
    bool initialized_ = false;
    bool testMode_ = false;
    int initializeCalls_ = 0;
    bool loading_ = false;
    bool loaded_ = false;
    bool shown_ = false;
    BannerPosition position_ = BannerPosition::BOTTOM_CENTER;
    BannerOptions options_;
    platform::Element* bar_ = nullptr;
};

}  // namespace game
