#pragma once
#include "platform/host/Screen.h"
#include "platform/ui/Geometry.h"

namespace game {

// The loading indicator shown while a translation dictionary is prepared; its picture spins
// whenever it is shown. It hides itself as soon as it is created.
class LoadingIconRotator : public platform::Screen {
  public:
    static inline LoadingIconRotator* ins = nullptr;
    static void ResetStatics() { ins = nullptr; }

    platform::Element* loadingIcon = nullptr;
    platform::Vec3 zPosition{0, 0, 1};
    float speed = -350;

    ~LoadingIconRotator() override;
    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void EnableIndicator(bool value);
};

}  // namespace game
