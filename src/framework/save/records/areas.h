// Which areas and chapters are open, and what each area's furniture does.
#pragma once

#include "engine/core/ordered_map.h"
#include "engine/graph/saved.h"
#include "namespaces.h"

namespace framework {

struct BuildAreadInfo {
    int id = 0;
    bool isUnlock = false;
    /// The mask that covers the area, or -1.
    int maskAreaId = 0;
    /// 0 area, 1 mask.
    int type = 0;

    SAVED_FIELDS("Orvane.BuildAreadInfo", id, isUnlock, maskAreaId, type)
};

/// The scene binds its areas and masks in the order of these maps.
struct BuildAreaSer {
    OrderedMap<int, std::shared_ptr<BuildAreadInfo>> sBuildAreaUnlockDic;
    OrderedMap<int, bool> sBuildAreaMash;
    /// Under 1 the stalls that can be built now, under 2 the areas that can be unlocked.
    OrderedMap<int, std::vector<int>> areaCanUnlock_;
    int curOrder_ = -1;
    /// -1 until first worked out, 100 when none is left.
    int stallOrder_ = -1;
    int areaOrder_ = -1;

    SAVED_FIELDS("Orvane.BuildAreaSer", sBuildAreaUnlockDic, sBuildAreaMash, areaCanUnlock_, curOrder_, stallOrder_,
                 areaOrder_)
};

struct ChairEff {
    /// 0 no effect, 1 shortens a wait, 2 fills the review box.
    int type = 0;
    int curLevel = 0;
    float effect = 0;

    SAVED_FIELDS("ChairEff", type, curLevel, effect)
};

struct AreaData {
    /// By area index.
    OrderedMap<int, SavedArray<std::shared_ptr<ChairEff>>> areaDic;
    /// Until the record is first bound.
    bool sIsInit = true;

    SAVED_FIELDS("AreaData", areaDic, sIsInit)
};

struct MapItemData {
    bool isUnlock = false;
    int timer = 0;
    /// The chapter.
    int Id = 0;
    int collectCoin = 0;

    SAVED_FIELDS("Orvane.MapItemData", isUnlock, timer, Id, collectCoin)
};

struct MapSerData {
    RecordList<MapItemData> mapDatas;

    SAVED_FIELDS("Orvane.MapSerData", mapDatas)
};

}  // namespace framework
