#pragma once
#include <string>
#include <vector>

namespace game {

// Fills the "{}" placeholders of a looked-up text. The values travel behind the text, each
// after "##", until GetFormattedString puts them in place.
class Converter {
  public:
    // Appends "##" + value for each value when their number equals the number of "{}" (and is
    // not 0); otherwise returns `value` unchanged.
    static std::string AppendVariables(const std::string& value,
                                       const std::vector<std::string>& variables);
    // Puts the packed values into the placeholders (when the numbers agree) and shapes the
    // result when the interface language is Farsi.
    static std::string GetFormattedString(const std::string& value);
};

}  // namespace game
