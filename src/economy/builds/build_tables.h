// Lookups into the current chapter's build tables. They are also reached through BuildMgr.
#pragma once

#include "config/tables/buildings.h"
#include "config/tables/facilities.h"
#include "config/tables/stalls.h"

namespace economy {

using config::RowPtr;

/// Level 0 gives an id's first row. A miss is logged and gives no row.
class BuildTables {
public:
    static RowPtr<config::Stall_Property> GetStall_Property(int id, int level);
    static RowPtr<config::Equip_Property> GetEquip_Property(int id, int level);
    static RowPtr<config::Adorn_Property> GetAdorn_Property(int id, int level);
    static RowPtr<config::Adorn_Property> GetAdorn_Data(int id, int level);
    static RowPtr<config::StallLevel_Property> GetStallLevelPropertyByIdAndLevel(int id, int level);
    static RowPtr<config::Chair_Property> GetChairByIdAndLevel(int id, int level);
    static RowPtr<config::KitchenLevel_Property> GetKitchenPropertyByIdAndLevel(int id, int level);
    static RowPtr<config::StallFood_Property> GetStallFoodTable(int id);
    static RowPtr<config::BuildInital_Property> GetBuildInital_Property(int id);

    /// These two want the exact level.
    static RowPtr<config::StallLevel_Property> GetOccp(int id, int level);
    static config::Ints GetFoodNameByStallId(int id, int level);
    static config::Ints GetBuildNameByStallId(int id);

    /// The build's slot among the scene's objects of its type, from 0, or -1.
    static int GetStallIndexById(int id);
    static int GetEquipIndexById(int id);
    static int GetAdornIndexById(int id);

    /// In shop order.
    static std::vector<int> GetAllBuildIdByType(int type);
    /// The stalls (1) or the areas (2) in unlock order.
    static std::vector<RowPtr<config::StallUnlockOrder_Property>> GetBuildOrder(int type);
};

}  // namespace economy
