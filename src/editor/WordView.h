#pragma once
#include "content/Word.h"
#include "platform/host/Screen.h"
#include "platform/ui/Label.h"

namespace game {

// One row of the edit screen: the word and its delete button.
class WordView : public platform::Screen {
  public:
    platform::Label* instanceEnglishText = nullptr;
    // The stored word itself, not a copy.
    WordPtr word;

    // The label shows the word in the interface language; isDefault does not change the row.
    void SetData(const WordPtr& word, bool isDefault);
    // The delete button.
    void DeleteButtonClicked();
};

}  // namespace game
