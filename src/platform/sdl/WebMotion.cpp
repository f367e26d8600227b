// The web build's motion: the browser's DeviceOrientationEvent. Safari on iOS sends no events
// until the page has asked DeviceOrientationEvent.requestPermission() from inside a tap, so the
// request waits for the player's next tap on the page. A browser without a sensor (Chrome on a
// desktop) sends one event with no angles, which says so.
#ifdef __EMSCRIPTEN__

#include <emscripten/emscripten.h>

#include <algorithm>
#include <cmath>

#include "platform/sdl/MotionSensor.h"

namespace platform::sdl {

namespace {

// clang-format off
EM_JS(void, charades_motion_listen, (), {
    if (typeof window === 'undefined' || Module.charadesMotion) return;
    Module.charadesMotion = { seen: false, none: false, beta: 0, gamma: 0 };
    window.addEventListener('deviceorientation', (e) => {
        if (e.beta === null || e.gamma === null) {
            Module.charadesMotion.none = true;
            return;
        }
        Module.charadesMotion.seen = true;
        Module.charadesMotion.beta = e.beta;
        Module.charadesMotion.gamma = e.gamma;
    });
});

EM_JS(int, charades_motion_seen, (), {
    return Module.charadesMotion && Module.charadesMotion.seen ? 1 : 0;
});

// 0 for beta, 1 for gamma, in degrees.
EM_JS(double, charades_motion_angle, (int which), {
    const m = Module.charadesMotion;
    return m ? (which === 0 ? m.beta : m.gamma) : 0;
});

// A phone's browser that will not send angles before it is asked: it asks (Safari on iOS), it is
// a touch screen, and it has not said it has no sensor.
EM_JS(int, charades_motion_maybe_after_asking, (), {
    return (typeof DeviceOrientationEvent !== 'undefined' &&
            typeof DeviceOrientationEvent.requestPermission === 'function' &&
            navigator.maxTouchPoints > 0 &&
            !(Module.charadesMotion && Module.charadesMotion.none)) ? 1 : 0;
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
    BrowserOrientation() { charades_motion_listen(); }

    bool Available() const override {
        return charades_motion_seen() || charades_motion_maybe_after_asking();
    }
    std::optional<MotionReading> Read() override {
        if (!charades_motion_seen()) return std::nullopt;
        // beta turns about the screen's x axis, gamma about its y axis; the screen's normal
        // points up by cos(beta) * cos(gamma), which is the z a resting accelerometer reads.
        constexpr double kRad = 3.14159265358979 / 180.0;
        const double up = std::cos(charades_motion_angle(0) * kRad) *
                          std::cos(charades_motion_angle(1) * kRad);
        return MotionReading{static_cast<float>(std::asin(std::clamp(-up, -1.0, 1.0)) / kRad)};
    }
    void RequestPermission() override { charades_motion_ask_on_next_tap(); }
};

}  // namespace

std::unique_ptr<MotionSensor> OpenMotionSensor() {
    return std::make_unique<BrowserOrientation>();
}

}  // namespace platform::sdl

#endif  // __EMSCRIPTEN__
