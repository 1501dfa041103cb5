/*
 * Builds a stall's dishes from two config tables and finds the one served at a food level.
 * StallFood gives the opening dish, and each StallLevel row of that stall adds one more.
 */
#include "screens/facilities/stalls/dishes.h"

#include "economy/facilities/facility_tables.h"
#include "engine/render/texture.h"
#include "framework/assets/asset_mgr.h"

namespace screens {

AssetRef<Sprite> FoodBaseInfo::Icon() const {
    return AssetMgr::Instance().LoadTexture(abName, asset);
}

std::vector<FoodBaseInfo> GetStallAllInfo(int id) {
    const auto& food = *config::StallFood_DataBase::GetPropertyByID(id);
    std::vector<FoodBaseInfo> dishes{{1, food.baseSell, std::string(food.FoodIconAB), std::string(food.FoodIcon),
                                      food.initPower, food.initName, food.initDesc}};
    for (const auto& stage : config::StallLevel_DataBase::All()) {
        if (stage.ID != id) continue;
        // A stage brings its dish one level after its end: a FoodMaxLevel of 24 gives a dish from
        // level 25.
        dishes.push_back({stage.FoodMaxLevel + 1, stage.AddFoodPrice, std::string(stage.FoodIconAB),
                          std::string(stage.foodIcon), stage.occupyPower, stage.foodName, stage.foodIntro});
    }
    return dishes;
}

FoodBaseInfo DishAt(int id, int foodLevel) {
    // Dishes that start above foodLevel are dropped from the end, which relies on the table
    // listing stages in rising order. The first dish always stays.
    std::vector<FoodBaseInfo> dishes = GetStallAllInfo(id);
    while (dishes.size() > 1 && dishes.back().level > foodLevel) dishes.pop_back();
    return dishes.back();
}

bool IsMilestone(int id, int foodLevel) {
    return economy::FacilityTables::GetStallLevel(id, foodLevel)->FoodMaxLevel == foodLevel;
}

}  // namespace screens
