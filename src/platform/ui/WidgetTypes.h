#pragma once

// The element tree's classes by name, for headers that only point at them: a header that holds
// `Label*` fields need not rebuild with every change to the tree.
namespace platform {
class Element;
class Button;
class Dropdown;
class Image;
class InputField;
class Label;
class PageScrollList;
class ScrollList;
class Slider;
class Toggle;
class ToggleGroup;
}  // namespace platform
