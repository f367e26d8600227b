#include "presentation/LoadingIconRotator.h"

#include <cmath>

#include "platform/ui/Element.h"

namespace game {

void LoadingIconRotator::onCreate() {
    if (element()) element()->SetActive(false);
}

void LoadingIconRotator::onFirstFrame() {
    zPosition = {0, 0, 1};
    speed = -350;
}

void LoadingIconRotator::onFrame() {
    if (!loadingIcon) return;
    const float step = speed * clock_.DeltaTime();
    platform::Vec3& e = loadingIcon->localEulerAngles;
    // Kept within one turn so a long wait does not lose float precision.
    e.x = std::fmod(e.x + step * zPosition.x, 360.f);
    e.y = std::fmod(e.y + step * zPosition.y, 360.f);
    e.z = std::fmod(e.z + step * zPosition.z, 360.f);
}

void LoadingIconRotator::EnableIndicator(bool value) {
    if (element()) element()->SetActive(value);
}

}  // namespace game
