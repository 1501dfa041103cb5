// The restaurant's overview, with a tab for building and a tab for the staff.
#pragma once

#include "framework/panels/ui_base.h"

namespace engine {
class Toggle;
}

namespace screens {

struct DataMgrPanelData : UIDataBase {
    static constexpr int kBuildings = 0, kStaff = 1;

    int index = kBuildings;
    /// The member of staff to scroll to, or -1.
    int param = -1;
};

class DataMgrPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    /// Without a payload it opens on the tab that was shown last.
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;

    void TagOnClick(int index);

private:
    void SetUIData(int index, bool isSelect);
    Routine StaffScrollById(int staffId);

    std::vector<Handle<Toggle>> btns;
    std::vector<Handle<Node>> pages;
    int lastIndex = -1;
};

}  // namespace screens
