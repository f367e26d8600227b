/*
 * Flips an element between listed orientations while rotation is switched on. SetRotationState
 * picks the first target and onFrame does the rest, using AngleBetween to tell whether the current
 * target has been reached. Showing or hiding the element switches the motion off and zeroes its
 * angles.
 */
#include "presentation/ButtonRotationHandler.h"

#include <algorithm>
#include <cmath>
#include <numbers>

#include "platform/ui/Element.h"

namespace game {

namespace {

struct Quaternion {
    double w, x, y, z;
};

// Hamilton product: the result applies b first, then a, so the order of the arguments matters.
Quaternion Multiply(const Quaternion& a, const Quaternion& b) {
    return {a.w * b.w - a.x * b.x - a.y * b.y - a.z * b.z,
            a.w * b.x + a.x * b.w + a.y * b.z - a.z * b.y,
            a.w * b.y - a.x * b.z + a.y * b.w + a.z * b.x,
            a.w * b.z + a.x * b.y - a.y * b.x + a.z * b.w};
}

Quaternion AxisAngle(double ax, double ay, double az, double degrees) {
    // A quaternion holds half the rotation angle, hence 360 rather than 180: 8 degrees becomes 4
    // degrees in radians, about 0.07.
    const double half = degrees * std::numbers::pi / 360.0;
    const double s = std::sin(half);
    return {std::cos(half), ax * s, ay * s, az * s};
}

// Euler angles are applied z first, then x, then y.
Quaternion FromEuler(const platform::Vec3& e) {
    return Multiply(AxisAngle(0, 1, 0, e.y),
                    Multiply(AxisAngle(1, 0, 0, e.x), AxisAngle(0, 0, 1, e.z)));
}

}  // namespace

float ButtonRotationHandler::AngleBetween(const platform::Vec3& a, const platform::Vec3& b) {
    const Quaternion qa = FromEuler(a), qb = FromEuler(b);
    // A quaternion and its negative describe the same orientation, so the sign is dropped. The cap
    // at 1 stops rounding from pushing acos out of its domain and yielding NaN.
    const double dot =
        std::min(1.0, std::fabs(qa.w * qb.w + qa.x * qb.x + qa.y * qb.y + qa.z * qb.z));
    return static_cast<float>(2.0 * std::acos(dot) * 180.0 / std::numbers::pi);
}

void ButtonRotationHandler::onCreate() {
    counter = 0;
    if (!m_RotateValues_VectorArray.empty()) m_EndRotate_Vector = m_RotateValues_VectorArray[0];
    m_ShouldRotate = false;
}

void ButtonRotationHandler::onShow() { SetRotationState(false); }

void ButtonRotationHandler::onHide() {
    SetRotationState(false);
    if (element()) element()->localScale = {1, 1, 1};
}

void ButtonRotationHandler::SetRotationState(bool value) {
    if (value && !m_RotateValues_VectorArray.empty()) {
        counter = 0;
        m_EndRotate_Vector = m_RotateValues_VectorArray[0];
        m_ShouldRotate = true;
        return;
    }
    m_ShouldRotate = false;
    if (element()) element()->localEulerAngles = {0, 0, 0};
}

void ButtonRotationHandler::onFrame() {
    if (!m_ShouldRotate || !element() || m_RotateValues_VectorArray.empty()) return;
    // The pose jumps to its target in one frame, and the next frame only selects the following
    // target. With the default values, frame 1 shows 8 degrees, frame 2 picks -8 and frame 3 shows
    // it.
    if (AngleBetween(element()->localEulerAngles, m_EndRotate_Vector) > 0.05f) {
        element()->localEulerAngles = m_EndRotate_Vector;
        return;
    }
    counter = (counter + 1) % static_cast<int>(m_RotateValues_VectorArray.size());
    m_EndRotate_Vector = m_RotateValues_VectorArray[counter];
}

}  // namespace game
