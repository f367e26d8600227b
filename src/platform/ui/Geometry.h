#pragma once
#include <cmath>
#include <cstdint>

namespace platform {

struct Vec2 {
    float x = 0, y = 0;
    bool operator==(const Vec2&) const = default;
};

struct Vec3 {
    float x = 0, y = 0, z = 0;
    bool operator==(const Vec3&) const = default;
    static float Distance(const Vec3& a, const Vec3& b) {
        return std::sqrt((a.x - b.x) * (a.x - b.x) + (a.y - b.y) * (a.y - b.y) +
                         (a.z - b.z) * (a.z - b.z));
    }
    static Vec3 Lerp(const Vec3& a, const Vec3& b, float t) {
        return {a.x + (b.x - a.x) * t, a.y + (b.y - a.y) * t, a.z + (b.z - a.z) * t};
    }
};

struct Color {
    uint8_t r = 0, g = 0, b = 0, a = 255;
    bool operator==(const Color&) const = default;
};

// Room kept round an element inside a row or column, in canvas units; `start` and `end` follow
// the reading order.
struct Margins {
    float start = 0, top = 0, end = 0, bottom = 0;
    bool operator==(const Margins&) const = default;
};

// The logical canvas every screen is laid out on (portrait), in canvas units; the backend scales
// it to the window.
inline constexpr Vec2 kCanvasSize{1080, 1920};

// Canvas rectangle: x to the right, y downwards from the top-left corner.
struct Rect {
    float x = 0, y = 0, w = 0, h = 0;
    bool Contains(float px, float py) const {
        return px >= x && py >= y && px < x + w && py < y + h;
    }
    bool operator==(const Rect&) const = default;
};

}  // namespace platform
