/*
 * Carries values along with a text that has "{}" placeholders and later merges the two.
 * AppendVariables packs the values behind the text as one string, and GetFormattedString splits
 * that string, fills the placeholders in order and shapes the result for Farsi. A value must not
 * contain "##" itself, as it would be split into two pieces and the counts would no longer agree.
 */
#include "localisation/Converter.h"

#include "localisation/FarsiFormat.h"
#include "preferences/PreferenceManager.h"

namespace game {

namespace {

const std::string kPlaceholder = "{}";
const std::string kSeparator = "##";

size_t CountPlaceholders(const std::string& text) {
    size_t count = 0;
    for (size_t at = text.find(kPlaceholder); at != std::string::npos;
         at = text.find(kPlaceholder, at + kPlaceholder.size()))
        ++count;
    return count;
}

}  // namespace

std::string Converter::AppendVariables(const std::string& value,
                                       const std::vector<std::string>& variables) {
    const size_t count = CountPlaceholders(value);
    // For example "{} of {}" with the values 2 and 5 becomes "{} of {}##2##5"; with one value it
    // stays "{} of {}".
    if (count == 0 || count != variables.size()) return value;
    std::string out = value;
    for (const std::string& v : variables) out += kSeparator + v;
    return out;
}

std::string Converter::GetFormattedString(const std::string& value) {
    std::vector<std::string> pieces;
    size_t start = 0;
    for (size_t at = value.find(kSeparator); at != std::string::npos;
         at = value.find(kSeparator, start)) {
        pieces.push_back(value.substr(start, at - start));
        start = at + kSeparator.size();
    }
    // What follows the last separator, or the whole text when there is none, so pieces[0] always
    // exists.
    pieces.push_back(value.substr(start));

    std::string result = value;
    // "{} of {}##2##5" gives three pieces and two placeholders, so it is filled to "2 of 5". When
    // the numbers differ, the result stays the input, separators included.
    if (pieces.size() - 1 == CountPlaceholders(value)) {
        // One pass over the text, each value put in where its placeholder stands; values are
        // never searched again, so placeholders inside them stay as they are.
        const std::string& text = pieces[0];
        result.clear();
        size_t from = 0;
        for (size_t i = 1; i < pieces.size(); ++i) {
            const size_t at = text.find(kPlaceholder, from);
            if (at == std::string::npos) break;
            result.append(text, from, at - from);
            result += pieces[i];
            from = at + kPlaceholder.size();
        }
        // The text behind the last placeholder; without placeholders this copies the whole text.
        result.append(text, from, std::string::npos);
    }
    // Shaping comes after filling, so the values are put into display order together with the
    // words around them.
    if (IsFarsi())
        return FarsiFormat::ShapeForDisplay(result);
    return result;
}

}  // namespace game
