#pragma once
#include "platform/ui/Slider.h"

namespace game {

// Puts a stored setting on a set-up slider. The slider clamps it to its range and, when it moves,
// its handler stores the clamped value. A stored value that clamps to where the slider already
// stands raises nothing, so the handler is called here to store the correction just the same.
template <typename Handler>
void ShowStoredOnSlider(platform::Slider* slider, int stored, Handler&& handler) {
    if (!slider) return;
    const float before = slider->Value();
    slider->SetValue(static_cast<float>(stored));
    if (slider->Value() == before && static_cast<int>(slider->Value()) != stored)
        handler(slider->Value());
}

}  // namespace game
