/*
 * Runs a tabbed window in which `btns` and `pages` pair up by index and `lastIndex` holds the open
 * tab. A toggle switched on and a call to OnShow both end in TagOnClick, which closes the old page
 * before it opens the new one.
 */
#include "screens/main/data/data_mgr_panel.h"

#include "engine/ui/controls/toggle.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "screens/main/data/data_pages.h"

namespace screens {

void DataMgrPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(btns, pages);
}

void DataMgrPanel::OnInit() {
    for (int index = 0; index < std::ssize(btns); ++index) {
        SetUIData(index, false);
        btns[index]->onValueChanged.Add(this, [this, index](bool isOn) {
            if (isOn) TagOnClick(index);
        });
    }
}

void DataMgrPanel::OnShow(const PanelPayload& payload) {
    const auto data = payload.As<DataMgrPanelData>();
    // On the very first showing `lastIndex` is -1, and the maximum turns that into the building
    // tab, 0.
    TagOnClick(data ? data->index : std::max(lastIndex, DataMgrPanelData::kBuildings));
    if (data && data->index == DataMgrPanelData::kStaff && data->param != -1) Run(StaffScrollById(data->param));
    Events().TriggerEvent(EventKey::OnHidePartUI, true);
}

void DataMgrPanel::OnHide() {
    Events().TriggerEvent(EventKey::OnHidePartUI, false);
}

void DataMgrPanel::TagOnClick(int index) {
    if (lastIndex != -1 && lastIndex != index) {
        SetUIData(lastIndex, false);
        PlaySound("c_shop_tab");
    }
    lastIndex = index;
    SetUIData(index, true);
}

// The toggle is set silently so that its onValueChanged doesn't lead back into TagOnClick.
void DataMgrPanel::SetUIData(int index, bool isSelect) {
    pages.at(index)->SetActive(isSelect);
    btns.at(index)->SetOnSilently(isSelect);
}

// Waits for the end of the frame because the staff page has only just been activated.
Routine DataMgrPanel::StaffScrollById(int staffId) {
    co_await EndOfFrame();
    pages.at(DataMgrPanelData::kStaff)->Get<StaffNode>()->ScrollToTargetId(staffId);
}

}  // namespace screens
