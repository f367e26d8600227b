#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform::sdl {

// Breaks display-order text into lines no wider than `width` (as `measure` says; width <= 0 keeps
// each paragraph on one line). "\n" always breaks. A paragraph that holds right-to-left letters
// reads from the right, so it is filled from its end: its rightmost words make the first line;
// a paragraph mixing scripts reads in the direction of the letters most of it is written in.
// A word wider than the width gets a line of its own. Balanced lines are as even as the same
// number of lines allows, rather than each as full as it can be.
std::vector<std::string> WrapText(const std::string& text, float width,
                                  const std::function<float(const std::string&)>& measure,
                                  bool balanced = false);

}  // namespace platform::sdl
