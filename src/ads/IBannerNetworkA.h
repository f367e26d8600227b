#pragma once
#include <functional>
#include <map>
#include <memory>
#include <string>
#include <vector>

namespace game {

// What the game needs of network A, the ad network with banner views. A phone build implements
// it over the real SDK; the game ships a network that does nothing and a local test network.
class IBannerNetworkA {
  public:
    enum class TagForChildDirectedTreatment { UNSPECIFIED, CHILD_DIRECTED, NOT_CHILD_DIRECTED };
    struct RequestConfiguration {
        TagForChildDirectedTreatment tagForChildDirectedTreatment =
            TagForChildDirectedTreatment::UNSPECIFIED;
    };
    // Handed to the completion handler of Initialize.
    struct InitializationStatus {
        bool ready = false;
        std::string description;
    };
    struct AdRequest {
        std::vector<std::string> keywords;
        std::map<std::string, std::string> extras;
    };
    struct AdSize {
        // The SDK's adaptive banner: as wide as the screen, height chosen by the SDK.
        bool adaptiveFullWidth = false;
        int width = 0;
        int height = 0;
        static AdSize AdaptiveFullWidth() { return {true, 0, 0}; }
    };
    enum class AdPosition { TOP, BOTTOM };

    // One banner view. Like the SDK's, it comes on screen by itself once loaded.
    class IBannerView {
      public:
        virtual ~IBannerView() = default;
        virtual void LoadAd(const AdRequest& request) = 0;
        virtual void Show() = 0;
        // Takes the banner off the screen for good; the object may then only be deleted.
        virtual void Destroy() = 0;
    };

    virtual ~IBannerNetworkA() = default;
    virtual void SetiOSAppPauseOnBackground(bool pause) = 0;
    virtual void SetRequestConfiguration(const RequestConfiguration& configuration) = 0;
    // onComplete may be called on a thread of the SDK's own, not on the game's thread.
    virtual void Initialize(std::function<void(InitializationStatus)> onComplete) = 0;
    virtual std::unique_ptr<IBannerView> CreateBannerView(const std::string& adUnitId, AdSize size,
                                                          AdPosition position) = 0;
};

}  // namespace game
