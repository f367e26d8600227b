#pragma once
#include <thread>

#include "ads/IBannerNetworkA.h"

namespace platform {
class Element;
class Scheduler;
}  // namespace platform

namespace game {

// A local stand-in for network A, for development only. It reports the end of its
// initialisation from a thread of its own, as the real SDK may; its banner views "load" after
// a short delay on the frame loop (`scheduler`) and then put a marked test bar into the banner
// container.
class TestBannerNetworkA : public IBannerNetworkA {
  public:
    static constexpr float kLoadSeconds = 0.5f;
    static constexpr float kBannerHeight = 160;

    explicit TestBannerNetworkA(platform::Scheduler& scheduler) : scheduler_(scheduler) {}
    TestBannerNetworkA(const TestBannerNetworkA&) = delete;
    TestBannerNetworkA& operator=(const TestBannerNetworkA&) = delete;
    // Waits for the initialisation thread. Every banner view must be gone before.
    ~TestBannerNetworkA() override;

    void SetContainer(platform::Element* container) { container_ = container; }

    void SetiOSAppPauseOnBackground(bool pause) override { pauseOnBackground_ = pause; }
    void SetRequestConfiguration(const RequestConfiguration& configuration) override {
        configuration_ = configuration;
    }
    void Initialize(std::function<void(InitializationStatus)> onComplete) override;
    std::unique_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                  AdPosition position) override;

    // Banner views made and not yet deleted.
    int LiveBannerViews() const { return liveViews_; }
    int CreatedBannerViews() const { return createdViews_; }
    bool PauseOnBackground() const { return pauseOnBackground_; }
    const RequestConfiguration& Configuration() const { return configuration_; }

  private:
    class TestBannerView;
    platform::Scheduler& scheduler_;
    platform::Element* container_ = nullptr;
    bool pauseOnBackground_ = false;
    RequestConfiguration configuration_;
    int liveViews_ = 0;
    int createdViews_ = 0;
    std::thread initThread_;
};

}  // namespace game
