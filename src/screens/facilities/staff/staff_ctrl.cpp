/*
 * Lists the staff of one area. UpdateStaff picks their ids, and the virtual list then asks
 * UpdateItem for a row by its index into them. Only ids are kept, so a row that is filled looks up
 * the member's present level. While the tab is enabled, StaffDataUpdate starts the list again with
 * the same ids, without choosing the members anew.
 */
#include "screens/facilities/staff/staff_ctrl.h"

#include "engine/ui/controls/virtual_list.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "screens/facilities/staff/staff_item.h"

namespace screens {

using staff::StaffMgr;

void StaffCtrl::Bind(Fields& fields) {
    BIND(infinity, empty_obj);
}

void StaffCtrl::OnWake() {
    infinity->onRow.Add(this, &StaffCtrl::UpdateItem);
}

void StaffCtrl::OnEnable() {
    Events().RegisterEvent(EventKey::StaffDataUpdate, this, &StaffCtrl::UpdateData);
}

void StaffCtrl::OnDisable() {
    Events().RemoveListening(this);
}

void StaffCtrl::UpdateStaff(int areaId) {
    staffs.clear();
    for (const staff::StaffValues& member : StaffMgr::Instance().GetStaffList(staff::Role::kAny)) {
        if (member->data->UnlockAreaId == areaId) staffs.push_back(member->data->ID);
    }
    empty_obj->SetActive(staffs.empty());
    UpdateData();
    infinity->ScrollToTop();
}

void StaffCtrl::UpdateData() {
    infinity->Init(std::ssize(staffs));
}

void StaffCtrl::UpdateItem(int index, Handle<Node> row) {
    const int id = staffs.at(index);
    row->Get<StaffItem>()->BindData(*StaffMgr::GetStaffData(id, StaffMgr::Instance().GetStaffModelLevelById(id)));
}

}  // namespace screens
