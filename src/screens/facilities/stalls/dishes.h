// The five dishes of a stall or the bar: the one it opens with, and one for each stage of food levels completed.
#pragma once

#include "config/table.h"
#include "engine/assets/asset.h"
#include "namespaces.h"

namespace engine {
struct Sprite;
}

namespace screens {

struct FoodBaseInfo {
    AssetRef<Sprite> Icon() const;

    /// The food level that brings it.
    int level = 1;
    /// The first dish's price, and for the others what they add.
    std::int64_t sell = 0;
    std::string abName, asset;
    int occupyPower = 0;
    config::Ints name, desc;
};

std::vector<FoodBaseInfo> GetStallAllInfo(int id);
/// What is served at that food level.
FoodBaseInfo DishAt(int id, int foodLevel);
/// The last level of a stage: the next upgrade brings a new dish.
bool IsMilestone(int id, int foodLevel);

}  // namespace screens
