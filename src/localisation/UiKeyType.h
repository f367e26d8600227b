#pragma once
#include <string>
#include <string_view>

namespace game {

// A key of the interface text table. One written in the code as a literal is checked when the
// code compiles: a key the table lacks (a typo, a text not added to tools/ui_texts.py) fails
// the build instead of showing "NoValue". A key known only while the game runs (a topic's
// instruction, a text composed from numbers) is named as such with AtRunTime and looked up
// unchecked; the lookup shows "NoValue" for one the table lacks.
//
// A view, like std::string_view: a parameter type, not for keeping. A literal lives for ever;
// a run-time key lives as long as the string it was made from.
class UiKey {
  public:
    // Not explicit, so that every call written with a literal key is checked as it stands.
    // Defined with the table in "localisation/UiKey.h": include that where a key is written.
    consteval UiKey(const char* literal);

    static UiKey AtRunTime(const std::string& key) { return UiKey(std::string_view(key), 0); }
    // A temporary string would be gone before the key is used.
    static UiKey AtRunTime(std::string&&) = delete;

    constexpr std::string_view view() const { return text_; }
    std::string str() const { return std::string(text_); }

    friend constexpr bool operator==(UiKey a, UiKey b) { return a.text_ == b.text_; }

    static constexpr bool InTable(std::string_view key);

  private:
    constexpr UiKey(std::string_view text, int) : text_(text) {}
    // Not constexpr: reaching it at compile time is the error the compiler reports, by this name.
    static void NotAKeyOfTheInterfaceTextTable() {}

    std::string_view text_;
};

}  // namespace game
