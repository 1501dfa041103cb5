/*
 * Runs a sheet with two tabs from show to hide. OnShow lets the subclass take the payload and fill
 * its page, then goes through ActivePage, the same path as a tapped tab. Camera moves go through
 * FocusCamera, which keeps the last point so that OnHide can send it along when it lets the camera
 * go. `isOpen` spans all this, from the moment an area is known to the first OnHide.
 */
#include "screens/facilities/shell/facility_panel.h"

#include "economy/placed/build_area.h"
#include "engine/text/text.h"
#include "engine/ui/controls/toggle.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "scene/camera/camera_moves.h"
#include "screens/facilities/staff/staff_ctrl.h"

namespace screens {
namespace {

constexpr int kFacilityPage = 0, kStaffPage = 1;

Color TabOutline(bool isOpen) {
    return Color::Hex(isOpen ? 0xb26d1b : 0x978f80);
}

}  // namespace

void FacilityPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(title1_text, title2_text, toggles, staffCtrl, framesStaff);
}

void FacilityPanel::OnInit() {
    for (const int page : {kFacilityPage, kStaffPage}) {
        toggles.at(page)->onValueChanged.Add(this, [this, page](bool isOn) { ActivePage(isOn, page); });
    }
}

void FacilityPanel::OnShow(const PanelPayload& payload) {
    const std::optional<int> area = TakePayload(payload);
    DoAnimContent->SetActive(area.has_value());
    // `isOpen` is not set on this path, so a sheet that closes for want of an area has no
    // listeners or camera move to undo.
    if (!area) return Close();
    areaId = *area;
    // Set before InitInterface, because filling a list already chooses an item, and FocusCamera
    // ignores calls while this is false.
    isOpen = true;

    // A list can only be filled on a page that shows, so the tab opens first and reports afterwards.
    toggles[kFacilityPage]->SetOnSilently(true);
    InitInterface();
    ActivePage(true, kFacilityPage);

    Events().TriggerEvent(EventKey::OnHidePartUI, true);
    Events().RegisterEvent(EventKey::CommonEvent, this, [this](const Payload&) { RefreshButton(); });
    Events().RegisterEvent(EventKey::CloseBenefitPanel, this, [this](const Payload&) { RefreshGiftBox(); });
}

void FacilityPanel::OnHide() {
    // Reads and clears the flag in one step, so a second OnHide, or one without a completed
    // OnShow, sends no events.
    if (!std::exchange(isOpen, false)) return;
    Events().RemoveListening(this);
    Events().TriggerEvent(EventKey::MoveCamerToTargetPos2, scene::CameraViewMove{targetPoint, false, 0});
    Events().TriggerEvent(EventKey::OnHidePartUI, false);
}

std::string FacilityPanel::PerMinute(float count) {
    return LanguageMgr::GetTranstion(1, 19, FormatNumber(count, "0.#"));
}

void FacilityPanel::FocusCamera(Vec3 point, int framedArea) {
    // The sheet still takes taps while it fades, and nothing would bring the camera back then.
    if (!isOpen) return;
    targetPoint = point;
    Events().TriggerEvent(EventKey::MoveCamerToTargetPos2, scene::CameraViewMove{point, true, framedArea});
}

void FacilityPanel::ActivePage(bool isOn, int index) {
    // A change of tab also reports the toggle that went off, and only the one that went on may
    // open a page.
    if (!isOn) return;
    title1_text->outlineColor = TabOutline(index == kFacilityPage);
    title2_text->outlineColor = TabOutline(index == kStaffPage);
    index == kFacilityPage ? OnFacilityPage() : ShowStaff();
}

void FacilityPanel::ShowStaff() {
    staffCtrl->UpdateStaff(areaId);
    // The staff list is filled either way; only the camera move depends on the layout's flag and
    // on a placed area.
    if (!framesStaff || !economy::BuildArea::Instance) return;
    FocusCamera(economy::BuildArea::Instance->GetAreaBoxTfById(areaId)->Position(), areaId);
}

void ShowKind(Text& label, const config::Ints& kind, std::string_view name) {
    const std::string words = LanguageMgr::GetTranstion(kind);
    label.node->SetActive(!words.empty() && words != name);
    label.SetText(words);
}

}  // namespace screens
