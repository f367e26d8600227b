#pragma once
#include <string>
#include <vector>

#include "platform/text/Shaper.h"

namespace mixed_script {

// Persian sentences, in reading order, naming Latin titles and numbers.
inline const std::vector<std::string> kPhrases = {
    "موضوع Star Wars و Harry Potter",
    "کلمه New York را بازی کن",
    "نوبت Player 2 است",
    "کلمه‌های Harry Potter را بدون حرف زدن نشان دهید!",
    "بازیکن ۲: برای بازیکن ۱ یک موضوع انتخاب کنید",
    "فیلم The Lord of the Rings 3 را با دست نشان دهید",
    "سریال Game of Thrones فصل 8 تمام شد",
    "Toy Story",
};

inline std::vector<std::string> Words(const std::string& text) {
    std::vector<std::string> words;
    for (size_t start = 0; start <= text.size();) {
        size_t space = text.find(' ', start);
        if (space == std::string::npos) space = text.size();
        if (space > start) words.push_back(text.substr(start, space - start));
        start = space + 1;
    }
    return words;
}

inline std::string Joined(const std::vector<std::string>& words, size_t begin, size_t end) {
    std::string s;
    for (size_t i = begin; i < end; ++i) s += (i > begin ? " " : "") + words[i];
    return s;
}

// "" when `lines` (first line first, each in display order) hold the sentence's words in reading
// order, each line exactly what the shaper gives for its part of the sentence alone: what a
// reader sees when the sentence is broken there. Otherwise what is out of order.
inline std::string ReadingOrderFault(const std::string& logical,
                                     const std::vector<std::string>& lines) {
    const std::vector<std::string> words = Words(logical);
    size_t at = 0;
    for (size_t i = 0; i < lines.size(); ++i) {
        std::string line = lines[i];
        while (!line.empty() && line.back() == ' ') line.pop_back();
        size_t count = 1;
        while (at + count <= words.size() &&
               platform::Shaper::ToDisplay(Joined(words, at, at + count)) != line)
            ++count;
        if (at + count > words.size())
            return "line " + std::to_string(i + 1) + " '" + line + "' is not what follows '" +
                   Joined(words, 0, at) + "'";
        at += count;
    }
    if (at != words.size()) return "words left out after '" + Joined(words, 0, at) + "'";
    return "";
}

inline std::vector<std::string> SplitLines(const std::string& text) {
    std::vector<std::string> lines;
    for (size_t start = 0;;) {
        const size_t nl = text.find('\n', start);
        lines.push_back(text.substr(start, nl == std::string::npos ? nl : nl - start));
        if (nl == std::string::npos) return lines;
        start = nl + 1;
    }
}

// The display forms of each line, for cases that name their breaks in reading order.
inline std::vector<std::string> Shown(const std::vector<std::string>& logicalLines) {
    std::vector<std::string> out;
    for (const std::string& l : logicalLines) out.push_back(platform::Shaper::ToDisplay(l));
    return out;
}

}  // namespace mixed_script
