#pragma once
#include <vector>

#include "platform/host/CallbackList.h"
#include "platform/ui/Element.h"

namespace platform {

class Toggle;

// Keeps at most one of its toggles on. It owns nothing; toggles register with it.
class ToggleGroup : public Element {
public:
    explicit ToggleGroup(std::string n = "") : Element(std::move(n)) {}
    // Toggles may outlive their group (a group above them in the tree is freed first).
    ~ToggleGroup() override;
    bool allowSwitchOff = false;
    // Its toggles' captions (their label children) show at one size: the largest at which every
    // one of them fits, never above their own, so a row of choices reads as one control.
    bool oneCaptionSize = true;
    void Register(Toggle* t);
    void Unregister(Toggle* t);
    const std::vector<Toggle*>& Toggles() const { return toggles_; }
    // The toggles that are on, in registration order.
    std::vector<Toggle*> ActiveToggles() const;
    bool AnyTogglesOn() const;
    // Switches every other toggle off (raising their events) because t came on.
    void NotifyToggleOn(Toggle* t);

private:
    std::vector<Toggle*> toggles_;
};

class Toggle : public Element {
public:
    explicit Toggle(std::string n = "") : Element(std::move(n)) { raycastTarget = true; }
    ~Toggle() override;
    bool IsOn() const { return isOn_; }
    // Sets the state and raises onValueChanged only when it changes. In a group that is shown,
    // switching on switches the others off first; the last toggle of a group that does not allow
    // switching off stays on.
    void SetIsOn(bool on);
    // Changes the state without raising anything; for building the scene only.
    void SetIsOnWithoutNotify(bool on);
    // What a tap does.
    bool Click();
    void SetGroup(ToggleGroup* g);
    ToggleGroup* Group() const { return group_; }

    bool interactable = true;
    CallbackList<bool> onValueChanged;
    // Shown while on (a tick or a highlight); optional.
    Element* graphic = nullptr;
    Color onColor{0, 0, 0, 0};
    Color offColor{0, 0, 0, 0};

private:
    friend class ToggleGroup;
    void ApplyLook();
    bool isOn_ = false;
    ToggleGroup* group_ = nullptr;
};

}  // namespace platform
