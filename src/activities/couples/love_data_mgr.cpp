#include "activities/couples/love_data_mgr.h"

#include "config/tables/activities.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/customers.h"

namespace activities {

bool LoveDataMgr::IsUnlock(int id) const {
    for (const auto& entry : PlayerDataMgr::Record().GetLoveData().dataList) {
        if (entry->id == id) return entry->isUnlock;
    }
    return !config::LoveMap_DataBase::GetPropertyByID(id);
}

}  // namespace activities
