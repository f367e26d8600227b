/*
 * Checks and removes a topic's words by exact name, and renders the topic as text. Null entries in
 * the word list are skipped throughout.
 */
#include "content/Category.h"

namespace game {

bool Category::IsValidEntry(const std::string& value) const {
    for (const WordPtr& word : listOfWords)
        if (word && word->name == value) return false;
    return true;
}

bool Category::RemoveWord(const std::string& value) {
    for (auto it = listOfWords.begin(); it != listOfWords.end(); ++it) {
        if (*it && (*it)->name == value) {
            // Erasing invalidates the iterator, so the loop ends here; a later duplicate stays.
            listOfWords.erase(it);
            return true;
        }
    }
    return false;
}

std::string Category::ToString() const {
    std::string words;
    for (const WordPtr& word : listOfWords)
        if (word) words += word->ToString();
    return "[Category: NAME: " + categoryName + " DESCRIPTION: " + description + "\n WORDS:\n" +
           words + "]\n";
}

}  // namespace game
