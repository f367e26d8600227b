/*
 * Drives the ads manager through simulated frames and checks the network calls, banner elements
 * and events that result. With the "sdk" setting recorders stand in for the networks and only log
 * what they are asked; with "test" the test networks put bars into the container once a load time
 * has passed. Networks and event handlers are put in place before the rig starts, because the
 * first frame already sets the networks up. The queue test and the last test work without the rig,
 * on the queue and on a bare scheduler.
 */
#include <gtest/gtest.h>

#include <atomic>
#include <functional>
#include <memory>
#include <string>
#include <thread>
#include <vector>

#include "ads/AdsManager.h"
#include "ads/AdsTestRig.h"
#include "ads/MainThreadQueue.h"
#include "ads/testnetworks/TestBannerNetworkA.h"
#include "ads/testnetworks/TestBannerNetworkB.h"
#include "platform/device/Log.h"
#include "platform/ui/Label.h"

using game::AdsManager;
using game::IBannerNetworkA;
using game::IBannerNetworkB;

namespace {

// Stand-ins for a phone build's SDK adapters that write every call into one shared log, so
// that the order across both networks shows.
class RecordingNetworkA : public IBannerNetworkA {
  public:
    explicit RecordingNetworkA(std::vector<std::string>& log) : log_(log) {}
    void SetiOSAppPauseOnBackground(bool pause) override {
        log_.push_back(std::string("A.pause(") + (pause ? "on" : "off") + ")");
    }
    void SetRequestConfiguration(const RequestConfiguration& c) override {
        log_.push_back(c.tagForChildDirectedTreatment == TagForChildDirectedTreatment::UNSPECIFIED
                           ? "A.config(unspecified)"
                           : "A.config(tagged)");
    }
    void Initialize(std::function<void(InitializationStatus)> onComplete) override {
        log_.push_back("A.initialize");
        // Kept, not called: a test decides when, and on which thread, the network reports that it
        // is ready.
        completion = std::move(onComplete);
    }
    std::unique_ptr<IBannerView> CreateBannerView(const std::string& unit, AdSize,
                                                  AdPosition) override {
        log_.push_back("A.create(" + unit + ")");
        return std::make_unique<View>(log_);
    }
    std::function<void(InitializationStatus)> completion;

  private:
    struct View : IBannerView {
        explicit View(std::vector<std::string>& log) : log(log) {}
        void LoadAd(const AdRequest&) override { log.push_back("A.load"); }
        void Show() override { log.push_back("A.show"); }
        void Destroy() override { log.push_back("A.destroy"); }
        std::vector<std::string>& log;
    };
    std::vector<std::string>& log_;
};

class RecordingNetworkB : public IBannerNetworkB {
  public:
    explicit RecordingNetworkB(std::vector<std::string>& log) : log_(log) {}
    bool IsInitialized() const override { return initialized_; }
    void Initialize(const std::string& gameId, bool testMode) override {
        log_.push_back("B.initialize(" + gameId + (testMode ? ",test)" : ")"));
        // Ready as soon as the call returns; unlike network A there is no completion to wait for.
        initialized_ = true;
    }
    void LoadBanner(const std::string& placement) override {
        log_.push_back("B.load(" + placement + ")");
    }
    // No load ever finishes here, so a request to show must end at the load call.
    bool IsBannerLoaded() const override { return false; }
    void SetBannerPosition(BannerPosition) override { log_.push_back("B.position"); }
    void ShowBanner(const std::string&, BannerOptions) override { log_.push_back("B.show"); }
    void HideBanner() override { log_.push_back("B.hide"); }

  private:
    std::vector<std::string>& log_;
    bool initialized_ = false;
};

// Counts the three banner events the way the play screen subscribes to them.
struct BannerEvents {
    // The handlers hold this object's address, so a copy would stay at its copied counts while the
    // original goes on counting.
    explicit BannerEvents(AdsManager& ads) {
        ads.onBannerAdAvailable.Add([this] { ++available; });
        ads.onBannerAdShow.Add([this, &ads] {
            ++shown;
            // Sampled inside the handler, because the flag has changed by the time the show call
            // returns to the test.
            activeWhenShown = ads.BannerAdsActive;
        });
        ads.onBannerAdHide.Add([this] { ++hidden; });
    }
    int available = 0, shown = 0, hidden = 0;
    bool activeWhenShown = false;
};

// Members without the enclosing braces, for Settings to wrap. The values are distinctive enough to
// be searched for in the log.
const char* kAllIdentifiers = R"("networkABannerAdUnitId": "unit-A-0001/98765",
    "gameId": "game-4242424", "bannerPlacementId": "Banner_Top_777")";

// Joins the two parts into one JSON object, with a comma only when both are there: "sdk" and no
// identifiers give {"network": "sdk"}, while no network leaves just the identifiers in braces.
// Nothing is escaped, so a network name must not hold quotes.
std::string Settings(const std::string& network, const std::string& identifiers) {
    std::string json = "{";
    if (!network.empty()) json += "\"network\": \"" + network + "\"";
    if (!network.empty() && !identifiers.empty()) json += ", ";
    return json + identifiers + "}";
}

}  // namespace

TEST(AdsManager, WithoutAConfiguredNetworkNothingIsInitialisedAndNoBannerShows) {
    struct Case {
        const char* name;
        std::string adsJson;
        const char* networkEnv;
    };
    // Each case lacks either a network choice or the identifiers. In the last one the file alone
    // would be complete, so it passes only if the environment outranks the file.
    const std::vector<Case> cases = {
        {"no settings at all", "", nullptr},
        {"network none, identifiers set", Settings("none", kAllIdentifiers), nullptr},
        {"identifiers without a network", Settings("", kAllIdentifiers), nullptr},
        {"sdk without identifiers", Settings("sdk", ""), nullptr},
        {"test without identifiers", Settings("test", ""), nullptr},
        {"environment switches a deployed file off", Settings("sdk", kAllIdentifiers), "none"},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.name);
        ads_test::AdsRig rig;
        // Set after the rig is built, since its construction clears these variables, and before
        // Start runs the first frame. The rig's end clears them again, so no case leaks into the
        // next.
        if (c.networkEnv) ads_test::ScopedAdsEnvironment::Set("CHARADES_ADS_NETWORK", c.networkEnv);
        std::vector<std::string> calls;
        rig.ads->UseNetworks(std::make_unique<RecordingNetworkA>(calls),
                             std::make_unique<RecordingNetworkB>(calls));
        BannerEvents events(*rig.ads);
        rig.Start(c.adsJson);
        // Asked twice with a second of frames between, because a first request may only load a
        // banner and the second would be the one to show it.
        rig.ads->ShowBannerAd();
        rig.Run(1);
        rig.ads->ShowBannerAd();
        rig.Frame();
        rig.ads->HideBannerAd();
        rig.Frame();

        // The streamed front() is evaluated only when the check fails, and then the log has an
        // entry.
        EXPECT_TRUE(calls.empty()) << calls.front();
        EXPECT_EQ(rig.banners->ChildCount(), 0u);
        // The counters only go up, so a sum of 0 means that none of the three events came.
        EXPECT_EQ(events.available + events.shown + events.hidden, 0);
        EXPECT_FALSE(rig.ads->IsBannerActive());
    }
}

TEST(AdsManager, FirstFrameSetsUpNetworkAThenInitialisesNetworkBOnce) {
    ads_test::AdsRig rig;
    std::vector<std::string> calls;
    rig.ads->UseNetworks(std::make_unique<RecordingNetworkA>(calls),
                         std::make_unique<RecordingNetworkB>(calls));
    rig.folder.WriteText("ads.json", Settings("sdk", std::string(kAllIdentifiers) +
                                                         R"(, "isNetworkBInTestingMode": true)"));
    // The host is started directly because the rig's own Start also runs a frame, which would
    // leave no moment to look at the log in between.
    rig.host.Start();
    EXPECT_TRUE(calls.empty());  // nothing before the first frame
    rig.Frame();
    // The recorder never answers A's initialise here, so this order also shows that network B does
    // not wait for A's completion.
    const std::vector<std::string> expected = {"A.pause(on)", "A.config(unspecified)",
                                               "A.initialize", "B.initialize(game-4242424,test)"};
    EXPECT_EQ(calls, expected);

    // The recorder reports itself initialised by now, so a repeated request must not reach it
    // again.
    rig.ads->InitializeNetworkB();
    rig.Frame();
    EXPECT_EQ(calls, expected);

    // Whatever the SDK would do with it, nothing is shown before a banner has loaded.
    calls.clear();
    rig.ads->ShowNetworkBBannerAd();
    EXPECT_EQ(calls, (std::vector<std::string>{"B.load(Banner_Top_777)"}));
}

TEST(AdsManager, NetworkBShowBeforeALoadOnlyLoadsThenShowsAtTheTopCentre) {
    ads_test::AdsRig rig;
    BannerEvents events(*rig.ads);
    // Only network B gets identifiers, so the bar and the events counted below are its own.
    rig.Start(Settings("test", R"("gameId": "game-4242424", "bannerPlacementId": "Banner_Top")"));
    // A cast to a reference throws if the setting brought up any other network, which ends the
    // test here.
    auto& network = dynamic_cast<game::TestBannerNetworkB&>(rig.ads->NetworkB());
    ASSERT_TRUE(network.IsInitialized());

    rig.ads->ShowBannerAd();
    rig.Frame();
    EXPECT_FALSE(network.IsBannerShown());
    EXPECT_EQ(rig.banners->ChildCount(), 0u);
    EXPECT_EQ(events.shown, 0);
    EXPECT_FALSE(rig.ads->IsBannerActive());

    // The rig steps a tenth of a second per frame, so the margin is about two frames beyond the
    // load time.
    rig.Run(game::TestBannerNetworkB::kLoadSeconds + 0.2f);
    EXPECT_EQ(events.available, 1);            // the finished load is announced, once
    EXPECT_EQ(rig.banners->ChildCount(), 0u);  // but only a new request shows it

    rig.ads->ShowBannerAd();
    // No frame runs between the request and these checks: the event, the flag and the position are
    // all settled inside the call.
    EXPECT_EQ(events.shown, 1);
    EXPECT_FALSE(events.activeWhenShown);  // the event comes first, then the flag
    EXPECT_TRUE(rig.ads->IsBannerActive());
    EXPECT_EQ(network.Position(), IBannerNetworkB::BannerPosition::TOP_CENTER);
    rig.Frame();  // lays the tree out
    // An assertion, because the next line dereferences the child.
    ASSERT_EQ(rig.banners->ChildCount(), 1u);
    const platform::Element& bar = *rig.banners->Child(0);
    EXPECT_EQ(bar.rect, (platform::Rect{0, 0, 1080, 160}));
    auto* caption = bar.FindDescendant("Caption");
    ASSERT_NE(dynamic_cast<platform::Label*>(caption), nullptr);
    EXPECT_NE(static_cast<platform::Label*>(caption)->text.find("TEST AD"), std::string::npos);

    rig.ads->HideBannerAd();
    EXPECT_EQ(events.hidden, 1);
    EXPECT_FALSE(rig.ads->IsBannerActive());
    rig.Frame();
    EXPECT_EQ(rig.banners->ChildCount(), 0u);
    rig.ads->HideBannerAd();  // nothing up any more: no second event
    EXPECT_EQ(events.hidden, 1);
    EXPECT_EQ(events.shown, 1);
}

TEST(AdsManager, LoadingNetworkATwiceLeavesExactlyOneBannerView) {
    ads_test::AdsRig rig;
    BannerEvents events(*rig.ads);
    rig.Start(Settings("test", R"("networkABannerAdUnitId": "unit-A-0001/98765")"));
    auto& network = dynamic_cast<game::TestBannerNetworkA&>(rig.ads->NetworkA());
    const float load = game::TestBannerNetworkA::kLoadSeconds + 0.2f;

    // Twice before the first has loaded: its pending load must not surface later.
    rig.ads->LoadNetworkABannerAd();
    rig.ads->LoadNetworkABannerAd();
    rig.Run(load);
    // Two views made and one alive: the second load destroyed the first view together with its
    // pending load.
    EXPECT_EQ(network.CreatedBannerViews(), 2);
    EXPECT_EQ(network.LiveBannerViews(), 1);
    ASSERT_EQ(rig.banners->ChildCount(), 1u);
    // The screen is 1080 by 1920 with y counted downwards, so a bar 160 high at the bottom starts
    // at 1760.
    EXPECT_EQ(rig.banners->Child(0)->rect, (platform::Rect{0, 1920 - 160, 1080, 160}));

    // Once more after it came on screen: the old bar goes at once.
    rig.ads->LoadNetworkABannerAd();
    rig.Frame();
    EXPECT_EQ(network.LiveBannerViews(), 1);
    // The new view exists but has not finished loading, so the container is empty for now.
    EXPECT_EQ(rig.banners->ChildCount(), 0u);
    rig.Run(load);
    EXPECT_EQ(rig.banners->ChildCount(), 1u);

    rig.ads->HideBannerAd();
    rig.Frame();
    EXPECT_EQ(network.LiveBannerViews(), 0);
    EXPECT_EQ(rig.banners->ChildCount(), 0u);
    // Two views were replaced along the way without an event; only the request to hide counts as
    // hiding.
    EXPECT_EQ(events.hidden, 1);
}

TEST(AdsManager, NetworkACompletionFromAnotherThreadRunsOnTheFrameLoopAtTheNextFrame) {
    ads_test::AdsRig rig;
    std::vector<std::string> calls;
    auto owned = std::make_unique<RecordingNetworkA>(calls);
    // Taken before ownership moves to the manager, which keeps the object alive, so the test can
    // still reach the stored completion.
    RecordingNetworkA& network = *owned;
    rig.ads->UseNetworks(std::move(owned), nullptr);
    int available = 0;
    std::thread::id ranOn;
    rig.ads->onBannerAdAvailable.Add([&] {
        ++available;
        ranOn = std::this_thread::get_id();
    });
    rig.Start(Settings("sdk", R"("networkABannerAdUnitId": "unit-A-0001/98765")"));
    // Calling an empty std::function throws, and on the thread below that would end the whole test
    // program.
    ASSERT_TRUE(network.completion);

    std::thread sdkThread([&] { network.completion({true, "ready"}); });
    // Joined before checking, so the completion has certainly been delivered and a count of 0
    // means it is waiting for a frame, not that it is late.
    sdkThread.join();
    EXPECT_EQ(available, 0);  // nothing of the game ran on the SDK's thread
    EXPECT_FALSE(rig.ads->IsNetworkAInitialized());

    rig.Frame();
    EXPECT_EQ(available, 1);
    EXPECT_EQ(ranOn, std::this_thread::get_id());
    EXPECT_TRUE(rig.ads->IsNetworkAInitialized());
    // A further frame must not run the same completion again.
    rig.Frame();
    EXPECT_EQ(available, 1);
}

TEST(AdsManager, MainThreadQueueLosesNothingPostedFromManyThreadsWhileDraining) {
    game::MainThreadQueue queue;
    const std::thread::id game = std::this_thread::get_id();
    int ran = 0;  // touched only by the draining thread
    bool allOnGameThread = true;
    // Atomic because four threads raise it while this one reads it.
    std::atomic<int> finished{0};
    std::vector<std::thread> posters;
    for (int t = 0; t < 4; ++t)
        posters.emplace_back([&] {
            for (int i = 0; i < 500; ++i)
                queue.Post([&] {
                    ++ran;
                    allOnGameThread = allOnGameThread && std::this_thread::get_id() == game;
                });
            // Raised only after a thread's last post, so a count of 4 means that everything has
            // been posted.
            ++finished;
        });
    while (finished < 4) queue.Drain();
    for (auto& p : posters) p.join();
    // The last posts may arrive after the loop's final drain has passed, so one more takes what is
    // left.
    queue.Drain();
    // Four threads with 500 posts each.
    EXPECT_EQ(ran, 2000);
    EXPECT_TRUE(allOnGameThread);
    EXPECT_TRUE(queue.Empty());
}

TEST(AdsManager, BothTestNetworksShowTheirBannersAndTheLogNeverHoldsAnIdentifier) {
    ads_test::AdsRig rig;
    BannerEvents events(*rig.ads);
    // Logging and capture begin before the start, so that lines written while the networks are set
    // up are searched too.
    platform::SetLogEnabled(true);
    testing::internal::CaptureStderr();
    rig.Start(Settings("test", kAllIdentifiers));
    // The test network A reports from a thread of its own; wait for the hand-over.
    for (int i = 0; i < 200 && !rig.ads->IsNetworkAInitialized(); ++i) {
        // A real pause, since that thread does not run on simulated time; 200 rounds of 5 ms allow
        // it about a second.
        std::this_thread::sleep_for(std::chrono::milliseconds(5));
        // A frame of zero length takes the hand-over without moving simulated time on.
        rig.Frame(0.f);
    }
    ASSERT_TRUE(rig.ads->IsNetworkAInitialized());

    rig.ads->ShowBannerAd();
    rig.Run(1);
    // Network B's first request only loaded its banner; this one puts it on screen.
    rig.ads->ShowBannerAd();
    rig.Frame();
    ASSERT_EQ(rig.banners->ChildCount(), 2u);
    EXPECT_EQ(rig.banners->FindChild("TestBannerB")->rect, (platform::Rect{0, 0, 1080, 160}));
    EXPECT_EQ(rig.banners->FindChild("TestBannerA")->rect, (platform::Rect{0, 1760, 1080, 160}));
    rig.ads->HideBannerAd();
    rig.Frame();
    EXPECT_EQ(rig.banners->ChildCount(), 0u);
    const std::string log = testing::internal::GetCapturedStderr();

    // Two bars were up, yet showing and hiding are each announced once for both.
    EXPECT_EQ(events.shown, 1);
    EXPECT_EQ(events.hidden, 1);
    for (const char* id : {"unit-A-0001/98765", "game-4242424", "Banner_Top_777"})
        EXPECT_EQ(log.find(id), std::string::npos) << id << " in:\n" << log;
    // Identifiers are logged with all but their last four characters starred: the 17 characters of
    // network A's unit become 13 stars and 8765, the 12 of the game id become 8 stars and 2424.
    EXPECT_NE(log.find("*************8765"), std::string::npos) << log;
    EXPECT_NE(log.find("********2424"), std::string::npos) << log;
}

// The test networks are a library of their own: a build without them takes the setting for none.
TEST(AdsManager, TheTestSettingInABuildWithoutTheTestNetworksShowsNoBanner) {
    ads_test::AdsRig rig;
    // Takes back the factory the rig's constructor installed, which leaves the manager as in a
    // build without that library.
    rig.ads->UseTestNetworks(nullptr);
    BannerEvents events(*rig.ads);
    platform::SetLogEnabled(true);
    testing::internal::CaptureStderr();
    // All identifiers are given, so only the absent factory can keep the banners away.
    rig.Start(Settings("test", kAllIdentifiers));
    rig.ads->ShowBannerAd();
    rig.Run(1);
    rig.ads->ShowBannerAd();
    rig.Run(1);
    const std::string log = testing::internal::GetCapturedStderr();
    // Pointer casts this time: another type gives null instead of throwing, and null is the
    // expected result.
    EXPECT_EQ(dynamic_cast<game::TestBannerNetworkA*>(&rig.ads->NetworkA()), nullptr);
    EXPECT_EQ(dynamic_cast<game::TestBannerNetworkB*>(&rig.ads->NetworkB()), nullptr);
    EXPECT_EQ(rig.banners->ChildCount(), 0u);
    EXPECT_EQ(events.shown, 0);
    EXPECT_NE(log.find("ads: this build has no test networks"), std::string::npos) << log;
}

// The test networks load on the scheduler they are given, with no services installed around them,
// and a network or banner view destroyed while its load is pending leaves no call behind on it.
TEST(TestBannerNetworks, LoadOnTheirOwnSchedulerAndLeaveNothingPendingWhenGone) {
    platform::Context context;  // for the elements; no services in it
    platform::Scheduler scheduler;
    platform::Element container;
    // Network B's load time is waited out for network A as well, so A's must not be longer than
    // this.
    const float wait = game::TestBannerNetworkB::kLoadSeconds + 0.1f;

    game::TestBannerNetworkB b(scheduler);
    b.SetContainer(&container);
    b.Initialize("game-0001", true);
    b.LoadBanner("banner-0001");
    EXPECT_FALSE(b.IsBannerLoaded());
    scheduler.Advance(wait);
    EXPECT_TRUE(b.IsBannerLoaded());

    game::TestBannerNetworkA a(scheduler);
    a.SetContainer(&container);
    auto shown = a.CreateBannerView("unit-0001", game::IBannerNetworkA::AdSize::AdaptiveFullWidth(),
                                    game::IBannerNetworkA::AdPosition::BOTTOM);
    shown->LoadAd({});
    scheduler.Advance(wait);
    // The bar is there without a call to Show: network A's view appears as soon as it has loaded.
    EXPECT_NE(container.FindChild("TestBannerA"), nullptr);

    // An address used only as the key the scheduler files pending calls under. It is never
    // dereferenced, so it can still be asked about once its object is gone.
    const void* owner = nullptr;
    {
        auto pending =
            a.CreateBannerView("unit-0001", game::IBannerNetworkA::AdSize::AdaptiveFullWidth(),
                               game::IBannerNetworkA::AdPosition::TOP);
        pending->LoadAd({});
        owner = pending.get();
        // Without this check the one after the block would also pass if nothing had ever been
        // scheduled.
        EXPECT_TRUE(scheduler.HasPending(owner));
    }
    EXPECT_FALSE(scheduler.HasPending(owner));
    {
        // No container is set, as loading alone does not need one.
        game::TestBannerNetworkB gone(scheduler);
        gone.Initialize("game-0001", true);
        gone.LoadBanner("banner-0001");
        // Network B files its load under itself, where network A's is filed under the banner view.
        owner = &gone;
        EXPECT_TRUE(scheduler.HasPending(owner));
    }
    EXPECT_FALSE(scheduler.HasPending(owner));
    shown->Destroy();
    shown.reset();
}
