#include "platform/sdl/MotionSensor.h"

#include <SDL.h>

#include <algorithm>
#include <cmath>

#include "platform/device/Log.h"

namespace platform::sdl {

float TiltFromAcceleration(float x, float y, float z) {
    const float g = std::sqrt(x * x + y * y + z * z);
    if (g <= 0.f) return 0.f;
    // At rest the reading points away from the earth: a screen facing the floor reads -z.
    const float s = std::clamp(-z / g, -1.f, 1.f);
    return std::asin(s) * 180.f / 3.14159265f;
}

#ifndef __EMSCRIPTEN__

namespace {

class NoMotion : public MotionSensor {
  public:
    bool Available() const override { return false; }
    std::optional<MotionReading> Read() override { return std::nullopt; }
};

// The first accelerometer SDL knows of. SDL's event pump updates it with every frame.
class SdlAccelerometer : public MotionSensor {
  public:
    explicit SdlAccelerometer(SDL_Sensor* sensor) : sensor_(sensor) {}
    ~SdlAccelerometer() override {
        SDL_SensorClose(sensor_);
        SDL_QuitSubSystem(SDL_INIT_SENSOR);
    }
    bool Available() const override { return true; }
    std::optional<MotionReading> Read() override {
        float a[3] = {0, 0, 0};
        if (SDL_SensorGetData(sensor_, a, 3) != 0) return std::nullopt;
        if (a[0] == 0 && a[1] == 0 && a[2] == 0) return std::nullopt;  // nothing reported yet
        return MotionReading{TiltFromAcceleration(a[0], a[1], a[2])};
    }

  private:
    SDL_Sensor* sensor_;
};

}  // namespace

std::unique_ptr<MotionSensor> OpenMotionSensor() {
    if (SDL_InitSubSystem(SDL_INIT_SENSOR) != 0) return std::make_unique<NoMotion>();
    for (int i = 0; i < SDL_NumSensors(); ++i) {
        if (SDL_SensorGetDeviceType(i) != SDL_SENSOR_ACCEL) continue;
        if (SDL_Sensor* sensor = SDL_SensorOpen(i)) {
            Log(std::string("motion: reading ") + SDL_SensorGetDeviceName(i));
            return std::make_unique<SdlAccelerometer>(sensor);
        }
    }
    SDL_QuitSubSystem(SDL_INIT_SENSOR);
    return std::make_unique<NoMotion>();
}

#endif  // __EMSCRIPTEN__

}  // namespace platform::sdl
