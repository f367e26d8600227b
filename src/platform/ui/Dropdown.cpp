/*
 * Keeps a dropdown's selection within its options and turns taps into changes of it. Click only
 * toggles the list; ChooseOption closes it and goes through SetValue, which notifies listeners.
 */
#include "platform/ui/Dropdown.h"

namespace platform {

// Out-of-range values are clamped: with three options, 7 selects index 2. With no options the
// stored value stays untouched.
void Dropdown::SetValue(int v) {
    if (options.empty()) return;
    if (v < 0) v = 0;
    if (v >= static_cast<int>(options.size())) v = static_cast<int>(options.size()) - 1;
    if (v == value_) return;
    value_ = v;
    onValueChanged.Invoke(value_);
}

const std::string& Dropdown::SelectedText() const {
    static const std::string empty;
    // The check is needed because `options` is public and can shrink after a value was stored.
    return value_ >= 0 && value_ < static_cast<int>(options.size()) ? options[value_] : empty;
}

const std::string& Dropdown::ShownText(int index) const {
    static const std::string empty;
    if (index < 0 || index >= static_cast<int>(options.size())) return empty;
    return index < static_cast<int>(captions.size()) ? captions[index] : options[index];
}

bool Dropdown::Click() {
    if (!interactable || !IsActiveInHierarchy()) return false;
    expanded = !expanded;
    return true;
}

bool Dropdown::ChooseOption(int index) {
    if (!interactable || !IsActiveInHierarchy()) return false;
    if (index < 0 || index >= static_cast<int>(options.size())) return false;
    // Closed before SetValue, so listeners see a closed list; picking the current option again
    // also closes it, without a notification.
    expanded = false;
    SetValue(index);
    return true;
}

}  // namespace platform
