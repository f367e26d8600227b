#pragma once
#include <string>
#include <vector>

#include "platform/host/CallbackList.h"
#include "platform/ui/Element.h"

namespace platform {

// A closed box showing the chosen option; a tap opens the list of options below it.
class Dropdown : public Element {
public:
    explicit Dropdown(std::string n = "") : Element(std::move(n)) { raycastTarget = true; }
    std::vector<std::string> options;
    int Value() const { return value_; }
    // Selects an option; raises onValueChanged only when the selection changes.
    void SetValue(int v);
    const std::string& SelectedText() const;
    bool expanded = false;
    bool interactable = true;
    // What taps do: one on the box opens or closes the list, one on an option picks it.
    bool Click();
    bool ChooseOption(int index);
    CallbackList<int> onValueChanged;
    int fontSize = 56;
    // What each option shows, where given: `options` stay the values the game compares and
    // stores, `captions` their names in the interface language.
    std::vector<std::string> captions;
    const std::string& ShownText(int index) const;
    Color textColor{255, 255, 255, 255};
    Color listColor{40, 40, 60, 255};

private:
    int value_ = 0;
};

}  // namespace platform
