/*
 * Copies a word and gives its text form; the copy starts unticked, whatever the state of its
 * source.
 */
#include "content/Word.h"

namespace game {

Word::Word(const Word& word)
    : name(word.name),
      category(word.category),
      categoryLanguage(word.categoryLanguage),
      isSelected(false),
      isEditable(word.isEditable),
      otherKeys(word.otherKeys) {}

std::string Word::ToString() const {
    return "[Word -> NAME: " + name + " CATEGORY: " + category + "]\n";
}

}  // namespace game
