/*
 * Builds both test networks on one scheduler and one container and passes their ownership to the
 * caller; the scheduler is held by reference and must outlive them.
 */
#include "ads/testnetworks/TestBannerNetworks.h"

#include "ads/testnetworks/TestBannerNetworkA.h"
#include "ads/testnetworks/TestBannerNetworkB.h"

namespace game {

BannerNetworks MakeTestBannerNetworks(platform::Scheduler& scheduler,
                                      platform::Element* container) {
    auto a = std::make_unique<TestBannerNetworkA>(scheduler);
    auto b = std::make_unique<TestBannerNetworkB>(scheduler);
    a->SetContainer(container);
    b->SetContainer(container);
    return {std::move(a), std::move(b)};
}

}  // namespace game
