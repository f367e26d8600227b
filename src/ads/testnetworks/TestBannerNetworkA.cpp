/*
 * Plays an ad network locally: LoadAd books a delayed call on the scheduler, and that call marks
 * the view loaded and puts a bar into the network's container. Views hold a reference to the
 * network and count themselves in and out there, so the network has to outlive them. Initialize
 * answers from a separate thread, so its handler has to pass work on to the game's thread itself.
 */
#include "ads/testnetworks/TestBannerNetworkA.h"

#include "ads/AdsSettings.h"
#include "ads/testnetworks/TestBannerElement.h"
#include "platform/device/Log.h"
#include "platform/host/Scheduler.h"

namespace game {

class TestBannerNetworkA::TestBannerView : public IBannerView {
  public:
    TestBannerView(TestBannerNetworkA& network, AdSize size, AdPosition position)
        : network_(network), size_(size), position_(position) {
        ++network_.liveViews_;
        ++network_.createdViews_;
    }
    ~TestBannerView() override {
        // The booked call captures this view, so it has to be dropped before the view's memory
        // goes.
        CancelLoad();
        --network_.liveViews_;
    }

    void LoadAd(const AdRequest&) override {
        if (destroyed_) return;
        // A repeated call starts the wait again: asked at 0 s and at 0.3 s, the view loads at 0.8
        // s.
        CancelLoad();
        network_.scheduler_.Delay(this, kLoadSeconds, [this] {
            loaded_ = true;
            Place();
        });
    }
    void Show() override { Place(); }
    void Destroy() override {
        CancelLoad();
        destroyed_ = true;
        if (bar_) bar_->Destroy();
        bar_ = nullptr;
    }

  private:
    void CancelLoad() { network_.scheduler_.CancelOwner(this); }
    void Place() {
        // Reached from the load and from Show. Show before the load does nothing, and a second
        // Show finds the bar in place and makes no other.
        if (destroyed_ || !loaded_ || bar_) return;
        if (!network_.container_) {
            platform::Log("ads: test network A has no banner container; its banner stays unseen");
            return;
        }
        const float y = position_ == AdPosition::TOP ? 0.f : 1.f;
        const platform::Vec2 barSize =
            size_.adaptiveFullWidth
                ? platform::Vec2{0, kBannerHeight}
                : platform::Vec2{static_cast<float>(size_.width), static_cast<float>(size_.height)};
        bar_ = MakeTestBanner(*network_.container_, "TestBannerA", "TEST AD (network A)", {0.5f, y},
                              barSize);
    }

    TestBannerNetworkA& network_;
    AdSize size_;
    AdPosition position_;
    bool loaded_ = false;
    bool destroyed_ = false;
    platform::Element* bar_ = nullptr;
};

TestBannerNetworkA::~TestBannerNetworkA() {
    // Destroying a std::thread that is still joinable ends the process, hence the join.
    if (initThread_.joinable()) initThread_.join();
}

void TestBannerNetworkA::Initialize(std::function<void(InitializationStatus)> onComplete) {
    // Assigning over a joinable std::thread would end the process too, so a repeated call waits
    // for the earlier run first.
    if (initThread_.joinable()) initThread_.join();
    // The real SDK may finish on a thread of its own; so does this one, to keep the hand-off
    // onto the frame loop honest in development runs.
    initThread_ = std::thread([done = std::move(onComplete)] {
        if (done) done({true, "test network A ready"});
    });
}

std::unique_ptr<IBannerNetworkA::IBannerView> TestBannerNetworkA::CreateBannerView(
    const std::string& adUnitId, AdSize size, AdPosition position) {
    platform::Log("ads: test network A banner view for unit " + AdsSettings::Mask(adUnitId));
    return std::make_unique<TestBannerView>(*this, size, position);
}

}  // namespace game
