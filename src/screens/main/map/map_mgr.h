// Which restaurants the player has opened.
#pragma once

#include "framework/base/singleton.h"
#include "framework/save/records/areas.h"

namespace screens {

class MapMgr : public SingleClass<MapMgr> {
public:
    /// Adds the chapters that the table has gained since the save.
    void Init() override;

    /// The saved list itself, in the table's order.
    RecordList<MapItemData>& GetAllMapData() const;
    /// The ratings of the chapters up to the first closed one, cut to two decimals.
    float GetAllStars() const;
    /// Whether the stars have earned a restaurant that the player has not entered yet.
    bool IsRestaurantWaiting() const;
};

}  // namespace screens
