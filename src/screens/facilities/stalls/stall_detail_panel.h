// A stall's menu: its five dishes and the levels they come at, and its figures as they stand.
#pragma once

#include "screens/facilities/shell/detail_pop_up.h"

namespace engine {
class Text;
}

namespace screens {

struct FoodBaseInfo;

class StallDetailItem : public Component {
public:
    void Bind(Fields& fields) override;
    void BindData(const FoodBaseInfo& dish, int curLevel);

private:
    Handle<Text> level, sell, dishName;
    Handle<Image> icon;
    Handle<Node> lockObj;
    /// Of the level.
    Color lockColor, unlockColor;
};

class StallDetailPanel : public DetailPopUp {
public:
    void Bind(Fields& fields) override;
    /// `level` is the building's.
    void InitDetailInfo(int id, int level, int foodLevel);

private:
    Handle<Text> title;
    /// The price, the serving time, the stock or the seats, and the power.
    std::vector<Handle<Text>> counts;
    std::vector<Handle<StallDetailItem>> items;
};

}  // namespace screens
