// The figures page of the reviews window: what each stall is likely to earn, and how the customers flow.
#pragma once

#include "engine/world/node.h"
#include "namespaces.h"

namespace engine {
class Image;
class Text;
class VirtualList;
}  // namespace engine

namespace screens {

struct DHallDataModel {
    int id = 0;
    int level = 0;
    /// Coins a minute.
    std::int64_t foodIncome = 0;
};

class DiningHallNode : public Component {
public:
    /// The built stalls and the bar: the best, the worst, and then the rest downwards.
    static std::vector<DHallDataModel> Estimate();

    void Bind(Fields& fields) override;

    /// Estimates afresh.
    void InitPage();
    /// Best first.
    static bool DataSort(const DHallDataModel& a, const DHallDataModel& b);

protected:
    void OnWake() override;
    void OnUpdate() override;

private:
    void UpdateDataISV();
    void UpdateData();
    /// Keeps the estimate.
    void UpdateContent();
    void OnUpdateItem(int index, Handle<Node> row);

    Handle<VirtualList> stallSVIF;
    Handle<Text> ctGetCoinEff, cusEffic, cusCalNum, ctOutQueueNum, cusLoseNum;
    std::vector<DHallDataModel> stallDataList;
    std::int64_t foodIncomeEffic = 0;
    float timer = 0;
};

class DiningHallEle : public Component {
public:
    void Bind(Fields& fields) override;

    void BindData(const DHallDataModel& ddm, int index);

private:
    Handle<Image> icon;
    /// `foodIncome` says what `coinIncome` counts: portions, or the bar's seats.
    Handle<Text> foodName, foodIncome, coinIncome, reckonIncome;
    Handle<Node> incomeMaxTip, incomeMinTip;
};

}  // namespace screens
