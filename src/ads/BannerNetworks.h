#pragma once
#include <memory>

#include "ads/IBannerNetworkA.h"
#include "ads/IBannerNetworkB.h"

namespace game {

// One adapter for each network, as a phone build's SDK adapters or the local test networks come.
struct BannerNetworks {
    std::unique_ptr<IBannerNetworkA> a;
    std::unique_ptr<IBannerNetworkB> b;
};

}  // namespace game
