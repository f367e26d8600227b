#include "platform/sdl/TextWrap.h"

#include "platform/text/Shaper.h"

namespace platform::sdl {

namespace {

std::vector<std::string> Words(const std::string& paragraph) {
    std::vector<std::string> words;
    size_t start = 0;
    while (start <= paragraph.size()) {
        size_t space = paragraph.find(' ', start);
        if (space == std::string::npos) space = paragraph.size();
        if (space > start) words.push_back(paragraph.substr(start, space - start));
        start = space + 1;
    }
    return words;
}

// Joins words [begin, end) with single spaces.
std::string Join(const std::vector<std::string>& words, size_t begin, size_t end) {
    std::string line;
    for (size_t i = begin; i < end; ++i) {
        if (i > begin) line += ' ';
        line += words[i];
    }
    return line;
}

// Every word is measured once and a line's width is the sum of its words and spaces, so a
// paragraph costs time in proportion to its length however long its lines may be (measuring
// each growing line again would be quadratic in a pasted wall of text).
void WrapParagraph(const std::string& paragraph, float width,
                   const std::function<float(const std::string&)>& measure,
                   std::vector<std::string>& lines) {
    if (width <= 0) {
        lines.push_back(paragraph);
        return;
    }
    const std::vector<std::string> words = Words(paragraph);
    if (words.empty()) {
        lines.emplace_back();
        return;
    }
    const size_t n = words.size();
    std::vector<float> widths(n);
    for (size_t i = 0; i < n; ++i) widths[i] = measure(words[i]);
    const float space = measure(" ");
    if (Shaper::ContainsRtl(paragraph)) {
        size_t end = n;  // words [begin, end) still to place, taken from the right
        while (end > 0) {
            size_t begin = end - 1;
            float used = widths[begin];
            while (begin > 0 && used + space + widths[begin - 1] <= width) {
                used += space + widths[begin - 1];
                --begin;
            }
            lines.push_back(Join(words, begin, end));
            end = begin;
        }
        return;
    }
    size_t next = 0;
    while (next < n) {
        const size_t begin = next;
        float used = widths[next++];
        while (next < n && used + space + widths[next] <= width) {
            used += space + widths[next];
            ++next;
        }
        lines.push_back(Join(words, begin, next));
    }
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, float width,
                                  const std::function<float(const std::string&)>& measure) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t nl = text.find('\n', start);
        WrapParagraph(text.substr(start, nl == std::string::npos ? nl : nl - start), width, measure,
                      lines);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace platform::sdl
