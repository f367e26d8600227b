#pragma once
// Where an interface key is written as a literal: the table it is checked against. Headers that
// only pass keys on include "localisation/UiKeyType.h", so that a new key rebuilds only the
// files that write keys.
#include <string_view>

#include "localisation/UiKeyTable.h"
#include "localisation/UiKeyType.h"

namespace game {

consteval UiKey::UiKey(const char* literal) : text_(literal) {
    if (!InTable(text_)) NotAKeyOfTheInterfaceTextTable();
}

constexpr bool UiKey::InTable(std::string_view key) {
    for (std::string_view known : kUiKeyTable)
        if (known == key) return true;
    return false;
}

}  // namespace game
