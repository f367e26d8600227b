#pragma once

namespace platform {

// Seconds since the last frame and since start. The host advances it; tests drive it by hand.
class FrameClock {
public:
    float DeltaTime() const { return delta_; }
    double Time() const { return time_; }
    void Advance(float seconds) {
        delta_ = seconds;
        time_ += seconds;
    }

private:
    float delta_ = 0;
    double time_ = 0;
};

}  // namespace platform
