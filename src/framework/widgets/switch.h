// The selection mark of a list item. Unlike a Toggle it reports every set, and a tap only ever turns it on.
#pragma once

#include "engine/ui/controls/control.h"
#include "namespaces.h"

namespace framework {

class SwitchGroup;

class Switch : public Control {
public:
    /// The off look stays showing underneath the on look.
    Handle<Node> hideBg, showBg;
    Handle<SwitchGroup> group;
    Signal<bool> onValueChanged;

    bool IsOn() const { return isOn; }
    void SetOn(bool value);
    void SetCloseState();
    /// The look alone.
    void SwitchBG(bool ison);

    void OnPointerClick(const PointerEvent& event) override;
    void Bind(Fields& fields) override;

protected:
    void OnWake() override;
    void OnStart() override;
    void OnTap() override { SetOn(true); }
    bool HasDisabledLook() const override { return true; }

private:
    bool isOn = false;
};

/// Keeps at most one of its switches on.
class SwitchGroup : public Component {
public:
    void AddSwitch(Handle<Switch> sw);
    const std::vector<Handle<Switch>>& GetSwitches() const { return Switches; }
    void SwitchesController(Handle<Switch> sw);

private:
    std::vector<Handle<Switch>> Switches;
    Handle<Switch> lastSwitch;
};

}  // namespace framework
