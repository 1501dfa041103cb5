// A control that is on or off, and groups of them in which only one is on.
#pragma once

#include "engine/ui/controls/control.h"

namespace engine {

class ToggleGroup;

class Toggle : public Control {
public:
    /// Raised only when the value changes. In a group, the one that goes off reports first.
    Signal<bool> onValueChanged;
    /// Shown in the one state and hidden in the other: a tick, a tab's page.
    std::vector<Handle<Node>> whenOn, whenOff;

    bool IsOn() const { return isOn; }
    /// Code may switch off the last one of a group, though a tap may not.
    void SetOn(bool value);
    void SetOnSilently(bool value);

    Handle<ToggleGroup> Group() const { return group; }
    void SetGroup(Handle<ToggleGroup> value);

    void OnPointerClick(const PointerEvent& event) override;
    void Bind(Fields& fields) override;

protected:
    /// Without a group of its own it joins its parent's, if there is one.
    void OnWake() override;
    void OnTap() override { SetOn(!isOn); }
    /// One that can't be tapped is an indicator, and looks as it should.
    bool HasDisabledLook() const override { return true; }

private:
    void ShowState();

    bool isOn = false;
    Handle<ToggleGroup> group;
};

class ToggleGroup : public Component {
public:
    /// Whether a tap on the one that is on switches it off.
    bool allowSwitchOff = false;

    /// Empty if none is on.
    Handle<Toggle> Selected() const { return selected && selected->IsOn() ? selected : nullptr; }
    void Bind(Fields& fields) override;

private:
    friend class Toggle;
    void Select(Toggle& toggle);

    Handle<Toggle> selected;
};

}  // namespace engine
