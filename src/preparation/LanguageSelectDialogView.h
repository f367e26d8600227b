#pragma once
#include <optional>
#include <string>
#include <vector>

#include "platform/host/Screen.h"
#include "platform/ui/WidgetTypes.h"
#include "preferences/Language.h"

namespace game {

class ScoreBoardTwo;

// One side's word-language picker on the teams' language screen: a group of language toggles,
// each with, as its second child, a label whose ChangeLanguageComponent key is the language.
class LanguageSelectDialogView : public platform::Screen {
  public:
    explicit LanguageSelectDialogView(ScoreBoardTwo& board) : board_(board) {}

    int index = 0;
    platform::ToggleGroup* toggleGroup = nullptr;
    std::vector<platform::Toggle*> languageToggle;
    // Set by the screen before it shows the picker: true shows the side's current language
    // (a game under way), false starts on the first toggle (a new game).
    bool showCurrentChoice = false;

    void onShow() override;
    void onHide() override;

    void OnValueChanged(bool isOn);
    void SelectedToggle();
    void UpdateToggleState();

    // The language a toggle stands for: the key on its second child; empty when there is none.
    static std::string LanguageKey(const platform::Toggle* toggle);
    // The same as a language; none when the key names none.
    static std::optional<Language> ToggleLanguage(const platform::Toggle* toggle);

  private:
    ScoreBoardTwo& board_;
};

}  // namespace game
