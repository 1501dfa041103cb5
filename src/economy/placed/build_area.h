// Shows in the scene which areas are open, and puts a sign over those that can be opened now.
#pragma once

#include "economy/placed/build_area_item.h"

namespace framework {
struct BuildAreadInfo;
}

namespace economy {

class BuildArea : public Component {
public:
    /// Empty while no restaurant is loaded.
    static inline Handle<BuildArea> Instance;

    void Bind(Fields& fields) override;

    void UpdateCanUnlockData();
    void UpdateBuildArea(int id, bool isUnlock, int type);
    /// Into `areaItems`; -1, logged, if the area has no item.
    int GetAreaIndex(int id) const;
    Handle<Node> GetAreaBoxTfById(int id) const;
    /// For the scene editor: names the grids' children and lists them.
    void FillItem();

    /// In the order of the tables' rows.
    std::vector<Handle<BuildAreaItem>> areaItems, buildMaskItems;
    Handle<Node> areaGrid, maskItemGrid;

protected:
    void OnWake() override { Instance = this; }
    void OnStart() override;
    void OnDisable() override;

private:
    void BuildAreaDataUpdate(std::shared_ptr<BuildAreadInfo> info);
};

}  // namespace economy
