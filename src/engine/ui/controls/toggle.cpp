/*
 * Switches a control between two states and lets a group keep track of its selected toggle.
 * Turning one on goes through the group's Select, which turns the former one off, with its own
 * report, before the new one shows its state and reports.
 */
#include "engine/ui/controls/toggle.h"

#include "engine/world/fields.h"

namespace engine {

void Toggle::Bind(Fields& fields) {
    Control::Bind(fields);
    BIND(isOn, whenOn, whenOff);
    BIND_OPTIONAL(group);
}

void Toggle::OnWake() {
    SetGroup(group || !node->Parent() ? group : node->Parent()->Get<ToggleGroup>());
    ShowState();
}

void Toggle::SetGroup(Handle<ToggleGroup> value) {
    // The group left behind must forget this toggle, or the next selection there would still
    // switch it off.
    if (group && group != value && group->selected.Get() == this) group->selected = nullptr;
    group = value;
    if (group && isOn) group->Select(*this);
}

void Toggle::SetOn(bool value) {
    if (isOn == value) return;
    SetOnSilently(value);
    // The listener of the one that went off may have changed it back.
    if (isOn == value) onValueChanged.Raise(value);
}

void Toggle::SetOnSilently(bool value) {
    isOn = value;
    if (group && isOn) group->Select(*this);
    ShowState();
}

void Toggle::ShowState() {
    // Hiding comes first, so a node listed for both states ends up shown.
    for (const Handle<Node>& each : isOn ? whenOff : whenOn) each->SetActive(false);
    for (const Handle<Node>& each : isOn ? whenOn : whenOff) each->SetActive(true);
}

void Toggle::OnPointerClick(const PointerEvent& event) {
    if (!isOn || !group || group->allowSwitchOff) Control::OnPointerClick(event);
}

void ToggleGroup::Bind(Fields& fields) {
    BIND(allowSwitchOff);
}

void ToggleGroup::Select(Toggle& toggle) {
    // The new choice is stored before the former goes off, so listeners of the former already find
    // it.
    const Handle<Toggle> former = std::exchange(selected, &toggle);
    if (former && former != selected) former->SetOn(false);
}

}  // namespace engine
