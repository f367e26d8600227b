#pragma once
#include <chrono>
#include <random>

namespace platform {

// Uniform random numbers.
class Random {
public:
    Random() : engine_(static_cast<unsigned>(
                   std::chrono::steady_clock::now().time_since_epoch().count())) {}
    explicit Random(unsigned seed) : engine_(seed) {}
    // Integer in [minInclusive, maxExclusive); minInclusive when the range is empty.
    int Range(int minInclusive, int maxExclusive) {
        if (maxExclusive <= minInclusive) return minInclusive;
        return std::uniform_int_distribution<int>(minInclusive, maxExclusive - 1)(engine_);
    }
    // Real in [0, 1).
    float Value() {
        float v = std::uniform_real_distribution<float>(0.f, 1.f)(engine_);
        return v >= 1.f ? 0.f : v;
    }
    void Seed(unsigned seed) { engine_.seed(seed); }

private:
    std::mt19937 engine_;
};

}  // namespace platform
