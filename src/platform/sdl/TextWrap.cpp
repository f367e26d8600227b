/*
 * Cuts the text at each newline and passes every paragraph to BreakParagraph, gathering the lines
 * in order. One request serves all paragraphs, with only `even` set anew for each.
 */
#include "platform/sdl/TextWrap.h"

#include "platform/text/LineBreak.h"
#include "platform/text/Shaper.h"

namespace platform::sdl {

std::vector<std::string> WrapText(const std::string& text, float width,
                                  const std::function<float(const std::string&)>& measure,
                                  bool balanced, bool rtl) {
    std::vector<std::string> lines;
    LineBreakRequest request;
    request.rtl = rtl;
    request.width = width;
    if (width > 0) request.space = measure(" ");
    size_t start = 0;
    while (true) {
        const size_t nl = text.find('\n', start);
        std::string paragraph = text.substr(start, nl == std::string::npos ? nl : nl - start);
        if (width <= 0) {
            lines.push_back(std::move(paragraph));
        } else {
            request.even = balanced || rtl || Shaper::ContainsRtl(paragraph);
            for (std::string& line : BreakParagraph(paragraph, measure, request))
                lines.push_back(std::move(line));
        }
        // Tested after the push, so text ending in a newline yields a last empty paragraph: "a\n"
        // at width 0 gives "a" and "".
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace platform::sdl
