/*
 * On/off switches that can join a group, which switches the other members off when one comes on.
 * The group does this through the same SetIsOn, so the others raise their events before the toggle
 * that came on raises its own. Group and toggle hold plain pointers to each other, and each
 * destructor clears the other's side.
 */
#include "platform/ui/Toggle.h"

#include <algorithm>

namespace platform {

ToggleGroup::~ToggleGroup() {
    for (Toggle* t : toggles_) t->group_ = nullptr;
}

void ToggleGroup::Register(Toggle* t) {
    if (std::find(toggles_.begin(), toggles_.end(), t) == toggles_.end()) toggles_.push_back(t);
}

void ToggleGroup::Unregister(Toggle* t) { std::erase(toggles_, t); }

std::vector<Toggle*> ToggleGroup::ActiveToggles() const {
    std::vector<Toggle*> on;
    for (Toggle* t : toggles_)
        if (t->IsOn()) on.push_back(t);
    return on;
}

bool ToggleGroup::AnyTogglesOn() const {
    return std::any_of(toggles_.begin(), toggles_.end(), [](Toggle* t) { return t->IsOn(); });
}

void ToggleGroup::NotifyToggleOn(Toggle* t) {
    // Handlers raised in this loop may register or remove toggles, which would invalidate a walk
    // over toggles_ itself.
    const std::vector<Toggle*> snapshot = toggles_;
    for (Toggle* other : snapshot)
        if (other != t) other->SetIsOn(false);
}

Toggle::~Toggle() {
    if (group_) group_->Unregister(this);
}

void Toggle::SetGroup(ToggleGroup* g) {
    if (group_) group_->Unregister(this);
    group_ = g;
    if (group_) group_->Register(this);
}

void Toggle::SetIsOnWithoutNotify(bool on) {
    isOn_ = on;
    ApplyLook();
}

void Toggle::SetIsOn(bool on) {
    if (isOn_ == on) return;
    // Stored before the group is asked: AnyTogglesOn then already counts this toggle, so the
    // others can switch off even in a group that must keep one on.
    isOn_ = on;
    if (group_ && group_->IsActiveInHierarchy() && IsActiveInHierarchy()) {
        if (isOn_) {
            group_->NotifyToggleOn(this);
        } else if (!group_->allowSwitchOff && !group_->AnyTogglesOn()) {
            isOn_ = true;  // a group that must keep one on refuses to lose its last
            return;
        }
    }
    ApplyLook();
    onValueChanged.Invoke(isOn_);
}

bool Toggle::Click() {
    if (!interactable || !IsActiveInHierarchy()) return false;
    SetIsOn(!isOn_);
    return true;
}

void Toggle::ApplyLook() {
    if (graphic) graphic->SetActive(isOn_);
}

}  // namespace platform
