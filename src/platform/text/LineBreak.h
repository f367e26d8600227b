#pragma once
#include <functional>
#include <string>
#include <vector>

namespace platform {

// Breaks one paragraph of display-order text (as the shaper gives it) into display-order lines,
// choosing the breaks by reading order. `rtl` is the paragraph's direction, the interface's:
// a run of words in the other direction (a Latin name in a Persian sentence, a Persian name in
// an English one) reads in its own order and is kept whole when it fits; a number stays with
// its neighbours. Each returned line is what the shaper would give for that part of the
// sentence alone.
struct LineBreakRequest {
    bool rtl = false;
    float width = 0;  // > 0
    float space = 0;  // the width of one space between words
    // Even lines of whole phrases (no verb parted from its light verb, no lone last word)
    // rather than each line as full as it can be.
    bool even = false;
    // Most lines allowed; 0 = the fewest that fit `width`. Even breaking never uses more.
    size_t maxLines = 0;
};

std::vector<std::string> BreakParagraph(const std::string& paragraph,
                                        const std::function<float(const std::string&)>& measure,
                                        const LineBreakRequest& request);

// The words of a display-order paragraph in reading order (the order in which they are read).
std::vector<std::string> ReadingOrderWords(const std::string& paragraph, bool rtl);

}  // namespace platform
