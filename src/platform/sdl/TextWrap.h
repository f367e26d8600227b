#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform::sdl {

// Breaks display-order text into lines no wider than `width` (as `measure` says; width <= 0 keeps
// each paragraph on one line). "\n" always breaks. `rtl` is the paragraph direction, the
// interface's: a right-to-left paragraph's first line holds its first words in reading order, and
// a run in the other direction keeps its own order (see BreakParagraph). A word wider than the
// width gets a line of its own. Balanced lines, and every line of a paragraph with right-to-left
// letters, are as even as the same number of lines allows, phrases kept whole, rather than each
// as full as it can be.
std::vector<std::string> WrapText(const std::string& text, float width,
                                  const std::function<float(const std::string&)>& measure,
                                  bool balanced = false, bool rtl = false);

}  // namespace platform::sdl
