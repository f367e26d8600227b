#include "platform/sdl/TextWrap.h"

#include <algorithm>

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

// Whether a paragraph reads from the right: decided by the letters most of it is written in, so
// an English sentence naming a player's Persian topic still wraps from its left, and a Farsi one
// naming a Latin topic from its right.
bool ReadsRightToLeft(const std::string& paragraph) {
    if (!Shaper::ContainsRtl(paragraph)) return false;
    int rtl = 0, latin = 0;
    for (char32_t c : Utf8ToUtf32(paragraph)) {
        if ((c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
            (c >= 0xFE70 && c <= 0xFEFC))
            ++rtl;
        else if ((c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') || (c >= 0xC0 && c <= 0x24F))
            ++latin;
    }
    return rtl >= latin;
}

// A run of words in the other direction (a Persian topic name in an English sentence) reads in
// its own order, which a line break in the middle would scramble: such a run stays whole when it
// fits on a line.
std::vector<std::string> KeepOtherDirectionRuns(
    std::vector<std::string> words, bool rtl, float width,
    const std::function<float(const std::string&)>& measure) {
    const auto other = [rtl](const std::string& word) {
        if (Shaper::ContainsRtl(word)) return !rtl;
        if (!rtl) return false;
        for (char c : word)
            if ((c >= 'A' && c <= 'Z') || (c >= 'a' && c <= 'z')) return true;
        return false;
    };
    std::vector<std::string> kept;
    for (size_t i = 0; i < words.size();) {
        size_t end = i + 1;
        if (other(words[i]))
            while (end < words.size() && other(words[end])) ++end;
        std::string run = Join(words, i, end);
        if (end - i > 1 && measure(run) <= width) {
            kept.push_back(std::move(run));
        } else {
            for (size_t k = i; k < end; ++k) kept.push_back(std::move(words[k]));
        }
        i = end;
    }
    return kept;
}

// Fills lines greedily, each as full as `width` allows; a right-to-left paragraph from its end.
std::vector<std::string> Fill(const std::vector<std::string>& words,
                              const std::vector<float>& widths, float space, float width,
                              bool rtl) {
    std::vector<std::string> lines;
    const size_t n = words.size();
    if (rtl) {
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
        return lines;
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
    return lines;
}

// The narrowest width that still needs no more than `count` lines gives lines of even length,
// instead of full lines and a last word left alone.
std::vector<std::string> Balanced(const std::vector<std::string>& words,
                                  const std::vector<float>& widths, float space, float width,
                                  bool rtl, size_t count) {
    float lo = 0, hi = width;
    for (float w : widths) lo = std::max(lo, w);
    lo = std::min(lo, hi);
    for (int step = 0; step < 24 && hi - lo > 0.5f; ++step) {
        const float mid = (lo + hi) / 2;
        if (Fill(words, widths, space, mid, rtl).size() <= count)
            hi = mid;
        else
            lo = mid;
    }
    return Fill(words, widths, space, hi, rtl);
}

// Whether a sentence ends between words[i - 1] and words[i]. In display order a right-to-left
// sentence's closing mark stands at the left of its last word, which begins the part after.
bool EndsSentenceBefore(const std::vector<std::string>& words, size_t i, bool rtl) {
    static const std::u32string kMarks = U".!?\u061F";
    const std::u32string word = Utf8ToUtf32(rtl ? words[i] : words[i - 1]);
    if (word.empty()) return false;
    return kMarks.find(rtl ? word.front() : word.back()) != std::u32string::npos;
}

// Every word is measured once and a line's width is the sum of its words and spaces, so a
// paragraph costs time in proportion to its length however long its lines may be (measuring
// each growing line again would be quadratic in a pasted wall of text).
void WrapParagraph(const std::string& paragraph, float width,
                   const std::function<float(const std::string&)>& measure, bool balanced,
                   std::vector<std::string>& lines) {
    if (width <= 0) {
        lines.push_back(paragraph);
        return;
    }
    const bool rtl = ReadsRightToLeft(paragraph);
    const std::vector<std::string> words =
        KeepOtherDirectionRuns(Words(paragraph), rtl, width, measure);
    if (words.empty()) {
        lines.emplace_back();
        return;
    }
    const size_t n = words.size();
    std::vector<float> widths(n);
    for (size_t i = 0; i < n; ++i) widths[i] = measure(words[i]);
    const float space = measure(" ");
    std::vector<std::string> filled = Fill(words, widths, space, width, rtl);
    if (balanced && filled.size() > 1) {
        filled = Balanced(words, widths, space, width, rtl, filled.size());
        // A line that ends one sentence and begins the next reads badly: where a sentence ends,
        // each sentence gets lines of its own, when that needs no more lines in all.
        for (size_t i = 1; i < n; ++i) {
            if (!EndsSentenceBefore(words, i, rtl)) continue;
            const auto part = [&](size_t begin, size_t end) {
                const std::vector<std::string> w(words.begin() + begin, words.begin() + end);
                const std::vector<float> ws(widths.begin() + begin, widths.begin() + end);
                const std::vector<std::string> one = Fill(w, ws, space, width, rtl);
                return one.size() > 1 ? Balanced(w, ws, space, width, rtl, one.size()) : one;
            };
            // The part read first: the left one, or in a right-to-left paragraph the right one.
            std::vector<std::string> first = rtl ? part(i, n) : part(0, i);
            const std::vector<std::string> second = rtl ? part(0, i) : part(i, n);
            if (first.size() + second.size() > filled.size()) continue;
            first.insert(first.end(), second.begin(), second.end());
            filled = std::move(first);
            break;
        }
    }
    for (std::string& line : filled) lines.push_back(std::move(line));
}

}  // namespace

std::vector<std::string> WrapText(const std::string& text, float width,
                                  const std::function<float(const std::string&)>& measure,
                                  bool balanced) {
    std::vector<std::string> lines;
    size_t start = 0;
    while (true) {
        const size_t nl = text.find('\n', start);
        WrapParagraph(text.substr(start, nl == std::string::npos ? nl : nl - start), width, measure,
                      balanced, lines);
        if (nl == std::string::npos) break;
        start = nl + 1;
    }
    return lines;
}

}  // namespace platform::sdl
