#pragma once
#include <memory>
#include <string>

namespace game {

// One word of a topic. Words are shared between lists (a user word added to a shipped topic sits
// in the user-file entry and in the shipped topic), so lists hold them through WordPtr.
class Word {
  public:
    Word() = default;
    // A private copy for a turn: everything but the tick is taken over.
    Word(const Word& word);
    Word(Word&&) = default;
    Word& operator=(const Word&) = default;
    Word& operator=(Word&&) = default;

    std::string name;
    std::string category;
    std::string categoryLanguage;
    bool isSelected = false;
    bool isEditable = false;
    // Keys of the word the game does not know (a newer version's), as one compact JSON object,
    // "" when none: written back as they came so the next save keeps them.
    std::string otherKeys;

    // Diagnostic text form.
    std::string ToString() const;
};

using WordPtr = std::shared_ptr<Word>;

}  // namespace game
