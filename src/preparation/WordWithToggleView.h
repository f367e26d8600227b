#pragma once
#include "content/Word.h"
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Preferences.h"

namespace game {

// One row of the word selection screen: a tick box and the word. The tick is carried by the word
// itself (isSelected), which always follows the toggle.
class WordWithToggleView : public platform::Screen {
  public:
    // The word is shown in the interface language of `preferences`.
    explicit WordWithToggleView(Preferences preferences) : preferences_(preferences) {}

    platform::Toggle* toggle = nullptr;
    platform::Label* toggleLabel = nullptr;
    WordPtr recievedWord;

    void SetData(const WordPtr& word);
    void SetOnToggle();
    void SetOffToggle();
    void OnValueChange(bool isOn);

  private:
    Preferences preferences_;
};

}  // namespace game
