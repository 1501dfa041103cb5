// What each facility panel is opened with.
#pragma once

#include "economy/placed/build_area_item.h"
#include "framework/panels/ui_base.h"
#include "framework/save/records/builds.h"

namespace screens {

struct StallPanelData : UIDataBase {
    StallPanelData(int id, int level, int pos, int unlockAreaId)
        : id(id), level(level), pos(pos), unlockAreaId(unlockAreaId) {}

    int id, level;
    /// Its slot in the scene's list of stalls, from 1.
    int pos;
    /// The area whose staff the second tab lists.
    int unlockAreaId;
};

struct BarPanelData : StallPanelData {
    using StallPanelData::StallPanelData;
};

/// For a panel that shows a whole area.
template <class Panel>
struct AreaPanelData : UIDataBase {
    explicit AreaPanelData(int areaId, int buildId = 0, int pos = -1) : areaId(areaId), buildId(buildId), pos(pos) {}

    int areaId;
    /// The item of its list to open on, 0 for the first; `pos` picks a position of a build of several, -1 any.
    int buildId, pos;
};

using RepastPanelData = AreaPanelData<class RepastPanel>;
using ToiletPanelData = AreaPanelData<class ToiletPanel>;
using KitchenPanelData = AreaPanelData<class KitchenPanel>;
using ReceptionPanelData = AreaPanelData<class ReceptionPanel>;
using BuffetPanelData = AreaPanelData<class BuffetPanel>;
using ColaMachinePanelData = AreaPanelData<class ColaMachinePanel>;

/// A stall to build, or an area to open.
struct AreaUnlockPanelData : UIDataBase {
    explicit AreaUnlockPanelData(std::shared_ptr<BuildDataModel> build)
        : id(build->id), level(build->level), type(build->type), data(std::move(build)) {}
    AreaUnlockPanelData(int areaId, int tappedKind) : id(areaId), areaIndex(tappedKind) {}
    explicit AreaUnlockPanelData(const economy::BuildAreaItem& build)
        : AreaUnlockPanelData(build.id, build.AreaType()) {}

    int id;
    int level = 0;
    /// The build's type, or -1 for an area.
    int type = -1;
    /// What was tapped: 0 the area, 1 a cover.
    int areaIndex = 0;
    std::shared_ptr<BuildDataModel> data;
};

}  // namespace screens
