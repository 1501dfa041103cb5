// The staff tab of a facility panel: a row for each member who works in the area.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class VirtualList;
}

namespace screens {

class StaffCtrl : public Component {
public:
    void Bind(Fields& fields) override;

    void UpdateStaff(int areaId);

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override;

private:
    void UpdateData();
    void UpdateItem(int index, Handle<Node> row);

    Handle<VirtualList> infinity;
    /// Shown for an area where nobody works.
    Handle<Node> empty_obj;
    /// Ids, in display order.
    std::vector<int> staffs;
};

}  // namespace screens
