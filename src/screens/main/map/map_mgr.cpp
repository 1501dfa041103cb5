/*
 * Brings the saved list of chapters up to the length of the config table and reads star totals
 * from it. GetAllStars sums the ratings of the open chapters at the head of the list, and
 * IsRestaurantWaiting holds that sum against the NeedStar of the chapters still closed.
 */
#include "screens/main/map/map_mgr.h"

#include "config/tables/chapters.h"
#include "economy/wallet/item_props_manager.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/scene_change_mgr.h"

namespace screens {

void MapMgr::Init() {
    RecordList<MapItemData>& dataItems = GetAllMapData();
    const auto& rows = config::Map_DataBase::All();
    // Goes by position, not by ID: with 3 saved records and 5 rows, only rows 3 and 4 are added.
    for (std::size_t i = dataItems.size(); i < rows.size(); ++i) {
        dataItems.push_back(
            std::make_shared<MapItemData>(MapItemData{.isUnlock = rows[i].isUnlock == 1, .Id = rows[i].ID}));
    }
}

RecordList<MapItemData>& MapMgr::GetAllMapData() const {
    return PlayerDataMgr::Record().mapSerData->mapDatas;
}

float MapMgr::GetAllStars() const {
    double total = 0;
    for (const auto& chapter : GetAllMapData()) {
        if (!chapter->isUnlock) break;
        total += economy::ItemPropsManager::GetCurChapterStar(chapter->Id);
    }
    // Cuts instead of rounding, so 12.349 gives 12.34 and never more than was earned.
    return static_cast<float>(std::trunc(total * 100)) / 100;
}

bool MapMgr::IsRestaurantWaiting() const {
    const float stars = GetAllStars();
    return std::ranges::any_of(GetAllMapData(), [stars](const auto& chapter) {
        if (chapter->isUnlock || chapter->Id > SceneChangeMgr::Instance().maxChapterNum) return false;
        const auto row = config::Map_DataBase::GetPropertyByID(chapter->Id);
        return row && stars >= row->NeedStar;
    });
}

}  // namespace screens
