#pragma once
#include <memory>
#include <string>
#include <vector>

#include "content/Word.h"

namespace game {

// One topic. Its identity is categoryName, compared exactly.
class Category {
  public:
    std::string categoryName;
    std::string categoryLanguage;
    std::string description;
    bool isEditable = false;
    std::vector<WordPtr> listOfWords;
    // Keys of the topic the game does not know, as one compact JSON object ("" when none).
    std::string otherKeys;

    // True when no word of the topic is named exactly `value`.
    bool IsValidEntry(const std::string& value) const;
    // Removes the first word named exactly `value`; false when there is none.
    bool RemoveWord(const std::string& value);

    std::string ToString() const;
};

using CategoryPtr = std::shared_ptr<Category>;

}  // namespace game
