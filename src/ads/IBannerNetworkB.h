#pragma once
#include <functional>
#include <string>

namespace game {

// What the game needs of network B, the ad network with banner placements. A phone build
// implements it over the real SDK; the game ships a network that does nothing and a local test
// network. Every call comes from the game's thread; callbacks must be raised on it too.
class IBannerNetworkB {
  public:
    enum class BannerPosition {
        TOP_LEFT,
        TOP_CENTER,
        TOP_RIGHT,
        CENTER,
        BOTTOM_LEFT,
        BOTTOM_CENTER,
        BOTTOM_RIGHT
    };
    struct BannerOptions {
        std::function<void()> clickCallback;
        std::function<void()> showCallback;
        std::function<void()> hideCallback;
    };

    virtual ~IBannerNetworkB() = default;
    virtual bool IsInitialized() const = 0;
    virtual void Initialize(const std::string& gameId, bool testMode) = 0;
    virtual void LoadBanner(const std::string& placementId) = 0;
    virtual bool IsBannerLoaded() const = 0;
    virtual void SetBannerPosition(BannerPosition position) = 0;
    virtual void ShowBanner(const std::string& placementId, BannerOptions options) = 0;
    virtual void HideBanner() = 0;
};

}  // namespace game
