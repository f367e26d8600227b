#pragma once
#include "ads/BannerNetworks.h"

namespace platform {
class Element;
}

namespace game {

// The local test networks, for development only, both putting their banners into `container`.
BannerNetworks MakeTestBannerNetworks(platform::Element* container);

}  // namespace game
