#pragma once
#include "platform/host/CallbackList.h"
#include "platform/ui/Element.h"

namespace platform {

class Slider : public Element {
public:
    explicit Slider(std::string n = "") : Element(std::move(n)) { raycastTarget = true; }
    float Value() const { return value_; }
    float MinValue() const { return min_; }
    float MaxValue() const { return max_; }
    // A set value is clamped to the range (and rounded with whole numbers); onValueChanged is
    // raised only when the stored value changes.
    void SetValue(float v);
    // Changing a limit re-clamps the value, raising onValueChanged when that moves it.
    void SetMinValue(float v);
    void SetMaxValue(float v);
    void SetWholeNumbers(bool whole);
    bool WholeNumbers() const { return whole_; }
    // 0..1 position of the value within the range; used by drawing and dragging. Under a
    // right-to-left direction the slider fills from the right and grows to the left.
    float NormalizedValue() const;
    void SetNormalizedValue(float t);

    bool interactable = true;
    CallbackList<float> onValueChanged;
    Color fillColor{255, 255, 255, 255};
    Color handleColor{255, 255, 255, 255};

private:
    float Clamp(float v) const;
    float value_ = 0, min_ = 0, max_ = 1;
    bool whole_ = false;
};

}  // namespace platform
