#pragma once
#include "platform/Current.h"
#include "platform/host/FrameClock.h"
#include "platform/host/Screen.h"
#include "platform/ui/Geometry.h"

namespace game {

// The loading indicator shown while a translation dictionary is prepared; its picture spins
// whenever it is shown. It hides itself as soon as it is created.
class LoadingIconRotator : public platform::Screen,
                           public platform::CurrentInstance<LoadingIconRotator> {
  public:
    explicit LoadingIconRotator(const platform::FrameClock& clock) : clock_(clock) {}

    platform::Element* loadingIcon = nullptr;
    platform::Vec3 zPosition{0, 0, 1};
    float speed = -350;

    void onCreate() override;
    void onFirstFrame() override;
    void onFrame() override;

    void EnableIndicator(bool value);

  private:
    const platform::FrameClock& clock_;
};

}  // namespace game
