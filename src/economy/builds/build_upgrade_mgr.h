// Between the restaurant and its panels: which panel a tap opens, and each area's items in the order a panel lists
// them.
#pragma once

#include "config/tables/dining.h"
#include "economy/builds/build_mgr.h"
#include "framework/base/singleton.h"
#include "framework/panels/ui_base.h"
#include "framework/save/records/areas.h"
#include "staff/staff_events.h"

namespace economy {

class BuildAreaItem;
using ChairEffs = SavedArray<std::shared_ptr<ChairEff>>;

class BuildUpgradeMgr : public SingleClass<BuildUpgradeMgr> {
public:
    struct PanelRequest {
        /// Empty if the tap opens nothing.
        std::string_view name;
        PanelPayload payload;
    };

    /// Binds the current chapter's furniture record.
    void Init() override;

    /// `model` is the tapped build, or null for a tap on an open area. A room's list opens on build `shownId` if that
    /// stands in the room.
    static PanelRequest PanelFor(const BuildRef& model, int areaIndex, int shownId = 0, int shownPos = kWholeBuild);
    void BuildUnLockAndUpgrade(const BuildRef& model, int areaIndex);
    /// A mission has pointed at this build: the next tap that opens a panel opens its room's list on it.
    void PointOut(int buildId, int pos = kWholeBuild) { pointedId = buildId, pointedPos = pos; }
    /// With the id and the type of the tapped area object.
    void ShowUnlockAreaUI(int id, int type);
    void ShowUnlockAreaUI(const BuildAreaItem& item);

    /// Where a panel's item stands in the scene, and its highlight: a ghost, if it isn't built yet.
    static Vec3 GetPositionById(const BuildDataModel& bdm);
    static void PlayCGradientEffByType(const BuildDataModel& bdm);

    /// In the registry's order, a build of several positions giving a copy for each.
    static Builds GetCurAreaById(int areaIndex);
    static Builds GetCurAreaById(int areaIndex, int chapter);
    /// The same items in the order of the RepastOrder table.
    static Builds GetOrderBuilds(int areaIndex);
    /// [id] or [id, position]; null for an area without a list.
    static const config::Ints* SelectAreaOrder(const config::RepastOrder_Property& row, int areaId);
    /// The kitchen's cook power.
    static int GetAllPower(int chapter);

    /// Made with `length` records the first time, and never resized.
    ChairEffs& GetCurAreaItem(int areaIndex, int length);
    void SaveAreaData(int index, ChairEffs arr) { areaData->areaDic[index] = std::move(arr); }
    /// What the furniture adds to the review box.
    float GetAllGoodCommentNum() const;

    void WaiterWork(const staff::WaiterEvent& event) { dic[event.stallId] = event; }

    /// The last waiter event of each stall.
    OrderedMap<int, staff::WaiterEvent> dic;

private:
    std::shared_ptr<AreaData> areaData;
    int pointedId = 0, pointedPos = kWholeBuild;
};

}  // namespace economy
