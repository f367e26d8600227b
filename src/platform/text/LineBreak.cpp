#include "platform/text/LineBreak.h"

#include <algorithm>
#include <limits>
#include <unordered_set>

#include "platform/text/Shaper.h"

namespace platform {

namespace {

enum class Script { RTL, LTR, NUMBER, NEUTRAL };

bool IsDigit(char32_t c) {
    return (c >= U'0' && c <= U'9') || (c >= 0x0660 && c <= 0x0669) || (c >= 0x06F0 && c <= 0x06F9);
}

// Arabic-script punctuation reads with its neighbours, like any other mark.
bool IsRtlLetter(char32_t c) {
    if (IsDigit(c) || c == 0x060C || c == 0x061B || c == 0x061F || (c >= 0x066A && c <= 0x066D) ||
        c == 0x06D4)
        return false;
    return (c >= 0x0590 && c <= 0x08FF) || (c >= 0xFB1D && c <= 0xFDFF) ||
           (c >= 0xFE70 && c <= 0xFEFC);
}

bool IsLtrLetter(char32_t c) {
    return (c >= U'A' && c <= U'Z') || (c >= U'a' && c <= U'z') ||
           (c >= 0xC0 && c <= 0x2AF && c != 0xD7 && c != 0xF7) || (c >= 0x370 && c <= 0x58F) ||
           (c >= 0x900 && c <= 0x1FFF) || (c >= 0x3040 && c <= 0x9FFF) ||
           (c >= 0xAC00 && c <= 0xD7AF);
}

Script Classify(const std::u32string& word) {
    bool ltr = false, digit = false;
    for (char32_t c : word) {
        if (IsRtlLetter(c)) return Script::RTL;
        ltr = ltr || IsLtrLetter(c);
        digit = digit || IsDigit(c);
    }
    return ltr ? Script::LTR : digit ? Script::NUMBER : Script::NEUTRAL;
}

struct Word {
    std::string text;
    std::u32string chars;
    Script script = Script::NEUTRAL;
    int group = 0;  // the display item it belongs to: a run of the other direction is one item
};

// The paragraph's words in reading order. Display order puts a right-to-left paragraph's items
// from its end to its start, each run of the other direction in its own order inside.
std::vector<Word> Read(const std::string& paragraph, bool rtl) {
    std::vector<Word> display;
    for (size_t start = 0; start <= paragraph.size();) {
        size_t space = paragraph.find(' ', start);
        if (space == std::string::npos) space = paragraph.size();
        if (space > start) {
            Word w;
            w.text = paragraph.substr(start, space - start);
            w.chars = Utf8ToUtf32(w.text);
            w.script = Classify(w.chars);
            display.push_back(std::move(w));
        }
        start = space + 1;
    }
    const Script base = rtl ? Script::RTL : Script::LTR;
    const Script other = rtl ? Script::LTR : Script::RTL;
    // Items: each word of the paragraph's direction alone; a span of the other direction (with
    // the numbers and marks between its words) together.
    std::vector<std::pair<size_t, size_t>> items;
    for (size_t i = 0; i < display.size();) {
        if (display[i].script == base) {
            items.emplace_back(i, i + 1);
            ++i;
            continue;
        }
        size_t end = i;
        while (end < display.size() && display[end].script != base) ++end;
        size_t first = end, last = end;
        bool hasOther = false;
        for (size_t k = i; k < end; ++k) {
            if (display[k].script == Script::NEUTRAL) continue;
            if (first == end) first = k;
            last = k;
            hasOther = hasOther || display[k].script == other;
        }
        if (!hasOther) first = last = end;
        for (size_t k = i; k < end; ++k) {
            if (k == first) {
                items.emplace_back(first, last + 1);
                k = last;
            } else {
                items.emplace_back(k, k + 1);
            }
        }
        i = end;
    }
    if (rtl) std::reverse(items.begin(), items.end());
    std::vector<Word> reading;
    reading.reserve(display.size());
    for (size_t g = 0; g < items.size(); ++g) {
        const auto [b, e] = items[g];
        for (size_t k = 0; k < e - b; ++k) {
            // A right-to-left run inside a left-to-right paragraph reads from its right.
            Word& w = display[rtl ? b + k : e - 1 - k];
            w.group = static_cast<int>(g);
            reading.push_back(std::move(w));
        }
    }
    return reading;
}

// Reading-order words [begin, end) as one display-order line.
std::string DisplayLine(const std::vector<Word>& words, size_t begin, size_t end, bool rtl) {
    std::vector<std::pair<size_t, size_t>> groups;
    for (size_t i = begin; i < end; ++i) {
        if (groups.empty() || words[i].group != words[groups.back().first].group)
            groups.emplace_back(i, i + 1);
        else
            groups.back().second = i + 1;
    }
    if (rtl) std::reverse(groups.begin(), groups.end());
    std::string line;
    for (const auto& [b, e] : groups) {
        for (size_t k = 0; k < e - b; ++k) {
            if (!line.empty()) line += ' ';
            line += words[rtl ? b + k : e - 1 - k].text;
        }
    }
    return line;
}

std::u32string Core(const std::u32string& word) {
    static const std::u32string kMarks = U".!?\u061F\u060C,:;\u00AB\u00BB()\"'\u2026";
    size_t b = 0, e = word.size();
    while (b < e && kMarks.find(word[b]) != std::u32string::npos) ++b;
    while (e > b && kMarks.find(word[e - 1]) != std::u32string::npos) --e;
    return word.substr(b, e - b);
}

// Persian words that belong with the word before them (light verbs of compound verbs, the
// object marker, the copula) or with the word after them (prepositions, "a", "this", "and"),
// in their display forms.
struct Glue {
    std::unordered_set<std::u32string> toPrevious, toNext;
    Glue() {
        for (const char* w :
             {"کنید",  "کن",    "کنم",     "کنی",       "کند",     "کنیم",   "کنند",   "کرد",
              "کردن",  "کرده",  "بکنید",   "دهید",      "ده",      "دهد",    "دهیم",   "دهند",
              "داد",   "دادن",  "داده",    "بدهید",     "بده",     "زنید",   "زند",    "زدن",
              "زد",    "زده",   "بزنید",   "بزن",       "شوید",    "شود",    "شوند",   "شد",
              "شدن",   "شده",   "بشوید",   "گیرید",     "گرفتن",   "بگیرید", "بگیر",   "کشید",
              "بکشید", "آورید", "بیاورید", "دربیاورید", "درآورید", "خورید",  "بخورید", "است",
              "هست",   "نیست",  "هستند",   "باشد",      "باشید",   "را",     "ها",     "های"})
            toPrevious.insert(Utf8ToUtf32(Shaper::ToDisplay(w)));
        for (const char* w : {"یک", "به", "از",  "با", "در", "بر",  "برای", "بی", "بدون", "تا",
                              "و",  "یا", "این", "آن", "هر", "چند", "همه",  "می", "نمی",  "اگر"})
            toNext.insert(Utf8ToUtf32(Shaper::ToDisplay(w)));
    }
};

const Glue& PersianGlue() {
    static const Glue glue;
    return glue;
}

// How much a break before reading word i costs, in the units of one empty line.
constexpr float kBreakInRun = 4.0f;
constexpr float kBreakInPhrase = 2.0f;
// A number is named by the word before it ("Round 1") more often than it counts the one after.
constexpr float kBreakBeforeNumber = 1.0f;
constexpr float kBreakAfterNumber = 0.5f;
constexpr float kLoneLastWord = 1.0f;
constexpr float kTwoSentencesOnALine = 0.5f;
// Beyond this many words a paragraph is filled line by line (a pasted wall of text).
constexpr size_t kMostWordsToWeigh = 200;

float BreakCost(const std::vector<Word>& words, size_t i) {
    const Word& before = words[i - 1];
    const Word& after = words[i];
    if (before.group == after.group) return kBreakInRun;
    const Glue& glue = PersianGlue();
    if ((before.script == Script::RTL && glue.toNext.count(Core(before.chars))) ||
        (after.script == Script::RTL && glue.toPrevious.count(Core(after.chars))))
        return kBreakInPhrase;
    if (after.script == Script::NUMBER) return kBreakBeforeNumber;
    if (before.script == Script::NUMBER) return kBreakAfterNumber;
    return 0;
}

// Whether a sentence ends with this word: its last letter in reading order is a full stop or
// a question or exclamation mark (a right-to-left word shows it at its left).
bool EndsSentence(const Word& w) {
    static const std::u32string kMarks = U".!?\u061F";
    if (w.chars.empty()) return false;
    const char32_t end = w.script == Script::RTL ? w.chars.front() : w.chars.back();
    return kMarks.find(end) != std::u32string::npos;
}

// Line by line, each as full as it fits; a run of the other direction, or a number with the
// word before it, moves to the next line whole when it fits there.
std::vector<size_t> Fill(const std::vector<Word>& words, const std::vector<float>& widths,
                         float space, float width, bool keepTogether) {
    std::vector<size_t> starts;  // the first word of each line
    const size_t n = words.size();
    size_t i = 0;
    while (i < n) {
        starts.push_back(i);
        float used = widths[i++];
        while (i < n && used + space + widths[i] <= width) used += space + widths[i++];
        if (!keepTogether || i >= n) continue;
        // Back up to the start of a unit that was cut, when the unit fits on a line.
        size_t unit = i;
        while (unit > starts.back() && BreakCost(words, unit) > 0) --unit;
        if (unit == starts.back() || unit == i) continue;
        size_t unitEnd = i;
        while (unitEnd < n && BreakCost(words, unitEnd) > 0) ++unitEnd;
        float unitWidth = widths[unit];
        for (size_t k = unit + 1; k < unitEnd; ++k) unitWidth += space + widths[k];
        if (unitWidth <= width) i = unit;
    }
    return starts;
}

// The breaks that give the most even lines, no more of them than `most`, weighing the cost of
// every break; `most` is always enough for some breaking.
std::vector<size_t> Weigh(const std::vector<Word>& words, const std::vector<float>& widths,
                          float space, float width, size_t most) {
    const size_t n = words.size();
    std::vector<float> prefix(n + 1, 0);
    std::vector<int> sentences(n + 1, 0);
    for (size_t i = 0; i < n; ++i) {
        prefix[i + 1] = prefix[i] + widths[i];
        sentences[i + 1] = sentences[i] + (EndsSentence(words[i]) ? 1 : 0);
    }
    std::vector<float> breakCost(n + 1, 0);
    for (size_t i = 1; i < n; ++i) breakCost[i] = BreakCost(words, i);
    constexpr float kNone = std::numeric_limits<float>::infinity();
    // cost[j][i]: the first i words on j lines; from[j][i]: where the j-th line begins.
    std::vector<std::vector<float>> cost(most + 1, std::vector<float>(n + 1, kNone));
    std::vector<std::vector<size_t>> from(most + 1, std::vector<size_t>(n + 1, 0));
    cost[0][0] = 0;
    for (size_t j = 1; j <= most; ++j) {
        for (size_t i = 1; i <= n; ++i) {
            for (size_t k = i; k-- > 0;) {
                if (cost[j - 1][k] == kNone) continue;
                const size_t count = i - k;
                const float used = prefix[i] - prefix[k] + space * static_cast<float>(count - 1);
                if (used > width && count > 1) break;
                const float slack = std::max(0.0f, width - used) / width;
                float c = cost[j - 1][k] + slack * slack + breakCost[k];
                c += kTwoSentencesOnALine * static_cast<float>(sentences[i - 1] - sentences[k]);
                if (i == n && count == 1 && n >= 3) c += kLoneLastWord;
                // Walking k down, the later start wins a tie: fuller first lines.
                if (c < cost[j][i] - 1e-6f) {
                    cost[j][i] = c;
                    from[j][i] = k;
                }
            }
        }
    }
    size_t lines = 0;
    for (size_t j = 1; j <= most; ++j)
        if (cost[j][n] != kNone && (lines == 0 || cost[j][n] < cost[lines][n] - 1e-6f)) lines = j;
    std::vector<size_t> starts(lines);
    for (size_t j = lines, i = n; j > 0; i = from[j][i], --j) starts[j - 1] = from[j][i];
    return starts;
}

}  // namespace

std::vector<std::string> ReadingOrderWords(const std::string& paragraph, bool rtl) {
    std::vector<std::string> out;
    for (Word& w : Read(paragraph, rtl)) out.push_back(std::move(w.text));
    return out;
}

std::vector<std::string> BreakParagraph(const std::string& paragraph,
                                        const std::function<float(const std::string&)>& measure,
                                        const LineBreakRequest& request) {
    const std::vector<Word> words = Read(paragraph, request.rtl);
    if (words.empty()) return {std::string()};
    const size_t n = words.size();
    std::vector<float> widths(n);
    for (size_t i = 0; i < n; ++i) widths[i] = measure(words[i].text);
    std::vector<size_t> starts;
    if (request.even && n <= kMostWordsToWeigh) {
        size_t most = request.maxLines;
        if (most == 0) most = Fill(words, widths, request.space, request.width, false).size();
        starts = Weigh(words, widths, request.space, request.width, most);
    }
    if (starts.empty()) starts = Fill(words, widths, request.space, request.width, true);
    std::vector<std::string> lines;
    for (size_t j = 0; j < starts.size(); ++j)
        lines.push_back(
            DisplayLine(words, starts[j], j + 1 < starts.size() ? starts[j + 1] : n, request.rtl));
    return lines;
}

}  // namespace platform
