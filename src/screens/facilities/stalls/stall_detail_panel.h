// A stall's menu: its five dishes and the levels they come at, and its figures as they stand.
#pragma once

#include "screens/facilities/shell/detail_pop_up.h"

namespace engine {
class Text;
}

namespace framework {
struct UIData;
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
    /// `level` is the building's, and `data` the stall's levels.
    void InitDetailInfo(int id, int level, const UIData& data);

private:
    Handle<Text> title;
    /// The price, the serving time, the stock or the seats, and the power: what they are and what they stand at.
    std::vector<Handle<Text>> names, counts;
    std::vector<Handle<StallDetailItem>> items;
};

}  // namespace screens
