#pragma once
#include "ads/BannerNetworks.h"
#include "platform/ui/Element.h"

namespace game {

// The local test networks, for development only, both putting their banners into `container`.
BannerNetworks MakeTestBannerNetworks(platform::Element* container);

}  // namespace game
