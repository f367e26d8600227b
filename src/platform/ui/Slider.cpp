/*
 * Keeps a value inside its limits, sending every change through SetValue so that clamping,
 * rounding and the event happen in one place. Changing a limit or the whole-number mode sends the
 * current value through again. A limit set past the other one drags it along.
 */
#include "platform/ui/Slider.h"

#include <algorithm>
#include <cmath>

namespace platform {

float Slider::Clamp(float v) const {
    v = std::clamp(v, min_, max_);
    if (whole_) v = std::round(v);
    return v;
}

void Slider::SetValue(float v) {
    const float next = Clamp(v);
    if (next == value_) return;
    value_ = next;
    onValueChanged.Invoke(value_);
}

void Slider::SetMinValue(float v) {
    min_ = v;
    if (max_ < min_) max_ = min_;
    SetValue(value_);
}

void Slider::SetMaxValue(float v) {
    max_ = v;
    if (min_ > max_) min_ = max_;
    SetValue(value_);
}

void Slider::SetWholeNumbers(bool whole) {
    whole_ = whole;
    SetValue(value_);
}

// An empty range reads as 0, which avoids a division by zero.
float Slider::NormalizedValue() const { return max_ > min_ ? (value_ - min_) / (max_ - min_) : 0; }

void Slider::SetNormalizedValue(float t) { SetValue(min_ + std::clamp(t, 0.f, 1.f) * (max_ - min_)); }

}  // namespace platform
