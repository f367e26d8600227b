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
    if (Shaper::ContainsRtl(paragraph)) {
        size_t end = n;  // words [begin, end) still to place, taken from the right
        while (end > 0) {
            size_t begin = end - 1;
            std::string line = words[begin];
            while (begin > 0) {
                std::string wider = words[begin - 1] + " " + line;
                if (measure(wider) > width) break;
                line = std::move(wider);
                --begin;
            }
            lines.push_back(std::move(line));
            end = begin;
        }
        return;
    }
    size_t next = 0;
    while (next < n) {
        std::string line = words[next++];
        while (next < n) {
            std::string wider = line + " " + words[next];
            if (measure(wider) > width) break;
            line = std::move(wider);
            ++next;
        }
        lines.push_back(std::move(line));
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
