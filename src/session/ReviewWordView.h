#pragma once
#include <string>

#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"

namespace game {

// One answered word on the turn review: the word as the actor saw it and its mark; the whole
// row is the button that flips the mark.
class ReviewWordView : public platform::Screen {
  public:
    platform::Button* instanceButton = nullptr;
    platform::Label* instanceWord = nullptr;
    platform::Label* instanceMark = nullptr;
    // Drawn in the answer's colour behind the mark.
    platform::Element* instanceMarkPanel = nullptr;

    void SetData(const std::string& word, bool isCorrect);
    void SetMark(bool isCorrect);
    bool IsMarkedCorrect() const { return isCorrect_; }

  private:
    bool isCorrect_ = false;
};

}  // namespace game
