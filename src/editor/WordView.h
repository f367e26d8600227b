#pragma once
#include "content/Word.h"
#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Preferences.h"

namespace game {

// One row of the edit screen: the word and its delete button.
class WordView : public platform::Screen {
  public:
    explicit WordView(Preferences preferences) : preferences_(preferences) {}

    platform::Label* instanceEnglishText = nullptr;
    // The delete button; its icon shows until the first tap, its "Delete" caption after it.
    platform::Button* deleteButton = nullptr;
    platform::Element* deleteIcon = nullptr;
    platform::Element* deleteConfirm = nullptr;
    float armedWidth = 300;
    // The stored word itself, not a copy.
    WordPtr word;

    // The label shows the word in the interface language; isDefault does not change the row.
    void SetData(const WordPtr& word, bool isDefault);
    // The delete button: the first tap asks, a second one after a moment deletes.
    void DeleteButtonClicked();
    // Shows the button asking (true) or at rest (false).
    void SetArmed(bool armed);
    bool IsArmed() const { return armed_; }
    ~WordView() override;

  private:
    bool armed_ = false;
    float restWidth_ = 0;
    Preferences preferences_;
};

}  // namespace game
