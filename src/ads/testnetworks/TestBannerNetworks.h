#pragma once
#include "ads/BannerNetworks.h"

namespace platform {
class Element;
class Scheduler;
}  // namespace platform

namespace game {

// The local test networks, for development only, both putting their banners into `container`
// once they have "loaded" on `scheduler`.
BannerNetworks MakeTestBannerNetworks(platform::Scheduler& scheduler, platform::Element* container);

}  // namespace game
