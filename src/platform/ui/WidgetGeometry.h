#pragma once
#include "platform/ui/Dropdown.h"
#include "platform/ui/PageScrollList.h"
#include "platform/ui/Slider.h"

namespace platform {

// Where the parts of the drawn widgets are, in canvas units of the widget's own (unscaled)
// rectangle. Drawing and input both use these, so a thumb lands where the handle is drawn.

struct SliderParts {
    Rect track;
    Rect fill;
    Vec2 handle;
    float handleRadius = 0;
    float travelMin = 0, travelMax = 0;  // x range of the handle's centre
};
SliderParts SliderLayout(const Slider& slider);
// Normalised value for a pointer at canvas x.
float SliderValueAt(const Slider& slider, float x);

// The open list of a dropdown: rows as tall as the box, below it, or above when there is no room.
Rect DropdownListRect(const Dropdown& dropdown, Vec2 canvas);
Rect DropdownOptionRect(const Dropdown& dropdown, int index, Vec2 canvas);
int DropdownOptionAt(const Dropdown& dropdown, Vec2 point, Vec2 canvas);  // -1 outside

// Centre of the page dot under a page list.
Vec2 PageDotCentre(const PageScrollList& pages, int page);
inline constexpr float kPageDotRadius = 10;

inline constexpr float kWidgetPadding = 28;  // text inset in input fields and dropdowns

}  // namespace platform
