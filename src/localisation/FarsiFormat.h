#pragma once
#include <string>

namespace game {

// Farsi display helpers. Every operation works on code points, never on bytes.
class FarsiFormat {
  public:
    // Display-order text with contextual letter forms, then ConvertStringToFormat.
    static std::string ShapeForDisplay(const std::string& text);
    // A text a player typed, as a label must be given it: Persian letters typed in reading order
    // are shaped for display; anything else is shown as stored.
    static std::string TypedForDisplay(const std::string& typed);
    // Moves one trailing "!" or "?" to the front, where it belongs in display order.
    static std::string ConvertStringToFormat(const std::string& message);
    // " <digits> " for 0 to 10, "" for anything else.
    static std::string GetDigitValue(int number);
    // Farsi digits of a non-negative number, most significant first, without spaces.
    static std::string ToFarsiDigits(int number);
    // Replaces the first "_" with `ch`, unless there is none or it is the first character.
    static std::string ReplaceFirstUnderscoreWith(const std::string& textMessage,
                                                  const std::string& ch);
};

}  // namespace game
