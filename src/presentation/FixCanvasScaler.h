#pragma once
#include <functional>

#include "platform/device/Device.h"
#include "platform/host/Screen.h"

namespace game {

// Fits a panel (or the whole canvas) to very wide screens, each time it is shown.
class FixCanvasScaler : public platform::Screen {
  public:
    explicit FixCanvasScaler(const platform::IDevice& device) : device_(device) {}

    static constexpr float WIDE_RATIO = 2.f;
    static constexpr float WIDE_PANEL_SCALE = 0.85f;

    bool isForCanvas = false;
    float canvasScaleValue = 0.5f;
    // Where a canvas-wide scaler sends its width-or-height match (the backend's canvas scaler).
    std::function<void(float)> setMatchWidthOrHeight;
    // The match last applied on a canvas.
    float matchWidthOrHeight = 0.5f;

    void onShow() override;
    // Applies the fit for a screen of the given pixel size.
    void Fit(float width, float height);

  private:
    const platform::IDevice& device_;
};

}  // namespace game
