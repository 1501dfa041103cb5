/*
 * SetOn is the one place that changes the state: it shows or hides the on look, raises
 * onValueChanged, then tells the group. The group closes the switch that was on before, so
 * listeners hear the new one's true before the old one's false.
 */
#include "framework/widgets/switch.h"

#include "engine/world/fields.h"

namespace framework {

void Switch::Bind(Fields& fields) {
    Control::Bind(fields);
    BIND(showBg);
    BIND_OPTIONAL(hideBg, group);
}

void Switch::OnWake() {
    if (hideBg) hideBg->SetActive(true);
    SetCloseState();
}

void Switch::OnStart() {
    if (group) group->AddSwitch(this);
}

void Switch::SetOn(bool value) {
    isOn = value;
    showBg->SetActive(value);
    onValueChanged.Raise(isOn);
    if (group) group->SwitchesController(this);
}

void Switch::SetCloseState() {
    SetOn(false);
    showBg->SetActive(isOn);
}

void Switch::SwitchBG(bool ison) {
    showBg->SetActive(ison);
    if (hideBg) hideBg->SetActive(!ison);
}

void Switch::OnPointerClick(const PointerEvent& event) {
    if (!isOn) Control::OnPointerClick(event);
}

void SwitchGroup::AddSwitch(Handle<Switch> sw) {
    Switches.push_back(sw);
    if (sw->IsOn()) lastSwitch = sw;
}

void SwitchGroup::SwitchesController(Handle<Switch> sw) {
    // Closing the last switch comes back here through SetOn(false); the first test ends that inner
    // call.
    if (!sw->IsOn() || sw == lastSwitch) return;
    if (lastSwitch) lastSwitch->SetCloseState();
    lastSwitch = sw;
}

}  // namespace framework
