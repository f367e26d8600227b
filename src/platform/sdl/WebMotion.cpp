// The web build's motion: the browser's DeviceOrientationEvent. Safari on iOS sends no events
// until the page has asked DeviceOrientationEvent.requestPermission() from inside a tap, so the
// request waits for the player's next tap on the page.
#ifdef __EMSCRIPTEN__

#include <emscripten/emscripten.h>
#include <emscripten/html5.h>

#include <cmath>

#include "platform/sdl/MotionSensor.h"

namespace platform::sdl {

namespace {

// clang-format off
EM_JS(int, charades_motion_needs_permission, (), {
    return (typeof DeviceOrientationEvent !== 'undefined' &&
            typeof DeviceOrientationEvent.requestPermission === 'function') ? 1 : 0;
});

EM_JS(void, charades_motion_ask_on_next_tap, (), {
    if (typeof DeviceOrientationEvent === 'undefined' ||
        typeof DeviceOrientationEvent.requestPermission !== 'function') return;
    const ask = () => {
        document.removeEventListener('touchend', ask, true);
        document.removeEventListener('click', ask, true);
        DeviceOrientationEvent.requestPermission().catch(() => {});
    };
    document.addEventListener('touchend', ask, true);
    document.addEventListener('click', ask, true);
});
// clang-format on

class BrowserOrientation : public MotionSensor {
  public:
    BrowserOrientation() {
        emscripten_set_deviceorientation_callback(this, EM_TRUE, &BrowserOrientation::OnEvent);
    }
    ~BrowserOrientation() override {
        emscripten_set_deviceorientation_callback(nullptr, EM_TRUE, nullptr);
    }

    // A browser that asks first is a phone's; any other counts once its sensor has spoken.
    bool Available() const override { return reported_ || charades_motion_needs_permission(); }
    std::optional<MotionReading> Read() override {
        if (!reported_) return std::nullopt;
        return reading_;
    }
    void RequestPermission() override { charades_motion_ask_on_next_tap(); }

  private:
    static EM_BOOL OnEvent(int, const EmscriptenDeviceOrientationEvent* e, void* self) {
        auto* me = static_cast<BrowserOrientation*>(self);
        // beta turns about the screen's x axis, gamma about its y axis; the screen's normal
        // points up by cos(beta) * cos(gamma), which is the z a resting accelerometer reads.
        constexpr double kRad = 3.14159265358979 / 180.0;
        const double up = std::cos(e->beta * kRad) * std::cos(e->gamma * kRad);
        me->reading_.tiltDegrees =
            static_cast<float>(std::asin(std::fmax(-1.0, std::fmin(1.0, -up))) / kRad);
        me->reported_ = true;
        return EM_FALSE;
    }
    MotionReading reading_;
    bool reported_ = false;
};

}  // namespace

std::unique_ptr<MotionSensor> OpenMotionSensor() { return std::make_unique<BrowserOrientation>(); }

}  // namespace platform::sdl

#endif  // __EMSCRIPTEN__
