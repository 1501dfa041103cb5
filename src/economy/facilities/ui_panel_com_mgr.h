// What the current chapter's facilities do at their saved levels: prices, times, places and moods. It also keeps the
// power in use, the vending machine's goods, the reviews and the flow of customers.
#pragma once

#include "economy/facilities/facility_tables.h"
#include "economy/ids.h"
#include "framework/base/singleton.h"
#include "framework/save/records/facilities.h"
#include "framework/save/records/reviews.h"

namespace economy {

/// What one facility or piece does at one level. Never saved.
///
///            stall, bar       reception        furniture                      tray line    kitchen
///   num1     food price                        price of this level
///   num2     counters                          mood                           mood         power
///   num3     queue places     rest seats
///   num4     stock capacity                    power (toilets: reviews)
///   num5     bar stools                        dirt per meal
///   time                      seconds a number seconds of use                 seconds a tray
///   count                     pairs a minute   seconds a meal
struct UIDataModel {
    /// The `type` of furniture that customers use, such as a table.
    static constexpr int kServes = 1;

    int type = 0;
    /// -1 for a showpiece, which is bought once.
    int maxLevel = kTopBuildLevel;
    int currencyType = 0;
    std::int64_t num1 = 0;
    int num2 = 0, num3 = 0, num4 = 0, num5 = 0;
    float time = 0, count = 0;
};

class UIPanelComMgr : public SingleClass<UIPanelComMgr>, public FacilityTables {
public:
    static constexpr std::array repastIds{APPConst::eLAreaId, APPConst::ptAreaId, APPConst::ltAreaId};
    static constexpr std::array repastAreaIds{APPConst::ptAreaId, APPConst::ltAreaId, APPConst::eLAreaId};
    /// What BuyColaItem answers.
    static constexpr int kBoughtWanted = 1, kBoughtOther = 0, kBoughtNothing = -1;

    /// After BuildMgr::InitData, once the chapter is the current one.
    void Init() override;

    // Saved levels, made on first use. They can be changed in place.
    UIData& GetData(int id);
    UIData& GetData(int id, int index, int areaId, int level);
    void SetLevelData(int id, const UIData& data) { GetData(id) = data; }
    void SetLevelData(Mark mark, const UIData& data) { GetData(mark.id, mark.index, mark.areaId, 1) = data; }
    int GetLevel(int id) { return GetData(id).curLevel; }

    // Cached values. The arguments count only the first time, and a stall's first time adds its customer places.
    UIDataModel& GetUIDataModel(int id, const UIData& item);
    UIDataModel& GetUIDataModel(int id) { return GetUIDataModel(id, GetData(id)); }
    UIDataModel& GetUIDataModel(Mark mark, int level);
    void SetUIDataModel(int id, const UIDataModel& data) { uiDataDic[id] = data; }
    void SetUIDataModel(Mark mark, const UIDataModel& data) { m_dataDic[mark] = data; }
    /// Brings a facility's cached values up to its saved levels.
    void Refresh(int id) { GetUIDataModel(id) = ModelOf(id, GetData(id)); }
    /// Saves a piece's level and caches its values.
    void SetPieceLevel(Mark mark, int level);
    /// Never cached. None for an area without furniture.
    static std::optional<UIDataModel> GetDataModel(int id, int index, int level, int areaId);
    /// The same for a piece that must have its row: an error otherwise.
    static UIDataModel RowModel(Mark mark, int level);

    // Stalls, the bar and the reception.
    using FacilityTables::GetStallInventory;
    std::int64_t GetFoodSellPrice(int id) { return GetUIDataModel(id).num1; }
    int GetStallTakePos(int id) { return GetUIDataModel(id).num2; }
    int GetStallQueue(int id) { return GetUIDataModel(id).num3; }
    int GetCurStallPos(int id) { return GetStallTakePos(id) + GetStallQueue(id); }
    int GetStallInventory(int id) { return GetUIDataModel(id).num4; }
    int GetBarSeats(int id) { return GetUIDataModel(id).num5; }
    int GetSeatNum(int id) { return GetUIDataModel(id).num3; }
    float GetTakeNumTime(int id) { return GetUIDataModel(id).time; }
    int GetTotalPos();
    /// Seconds at the counter at a build level: with the couples' cut, and without.
    static float GetStallTime(int id, int level);
    static float GetTakeMealTime(int id, int level) { return GetStallTimeProperty(id, level)->time; }
    /// What its food stage occupies.
    int GetStallPower(int id);

    // Pieces.
    float GetTakeMealTime(int id, int index, int areaId) { return GetUIDataModel({id, index, areaId}, 1).count; }
    float GetWCTime(int id, int index, int areaId);
    int GetCreateRubbish(int id, int index, int areaId, int level);
    int GetMoodValue(Mark mark) { return GetUIDataModel(mark, 1).num2; }
    float GetCleanerAccelerate(int id);
    /// The chance that a dining couple is matched, 0 to 1.
    float GetMatchSuccendRate(int areaId);
    /// The mood that a meal at position `index` gives.
    float GetAreaTakeMealMoodValue(int id, int index, int areaId);

    // Services a minute.
    static float GetAllTime(int areaId);
    static float GetRepastRatio();
    float GetBuffetRatio();
    float GetBarRatio();

    // Cook power.
    int AllUsedPower() const { return m_allUsedPower; }
    void SetAllUsedPower(int value);
    /// Whether or not the budget allows.
    void BookPower(int more) { SetAllUsedPower(m_allUsedPower + more); }
    int RemainPower() const;
    /// The power in use, summed afresh.
    int GetAllStallOccupyPower();

    // The vending machine.
    RecordList<ColaItemData>& ItemDataList() { return uiComDataSer->singleItems; }
    /// Sales not yet collected.
    std::int64_t& ColaIncome() { return uiComDataSer->colaIncome; }
    /// What the goods in it are worth, and how many there are.
    const BigInteger& ColaYield() const { return m_colaYield; }
    int ColaMachineItemNum() const { return m_colaMachineItemNum; }
    void SetColaMachineItemNum(int value);
    void SetSingleItemData(const std::shared_ptr<ColaItemData>& data);
    /// Puts some in, or takes some out.
    void AddGoods(ColaItemData& goods, int count);
    /// -1 if there are no such goods.
    int GetItemCount(int id);
    /// True for -1, which stands for none in particular.
    bool ColaItemUnlock(int id);
    int BuyColaItem(int itemId);

    // Reviews.
    void SetCommentData(const std::shared_ptr<CommentModel>& comment);
    /// Good reviews without a text.
    void AddGoodCommentNum(int num);
    /// The newest twenty.
    RecordList<CommentModel> GetCommentModelList() const;
    int GetGoodCommentNum() const { return commentData->goodComment; }
    int GetBadCommentNum() const { return commentData->badComment; }
    int GetTotalGoodCommentNum() const { return std::max(commentData->goodCommentCount, commentData->goodComment); }
    /// In percent; -1 without any.
    int GetGoodCommentRate() const;

    // The flow of customers.
    /// The reviews' bonus, in percent.
    int RidershipFactor() const;
    /// Every bonus together, as a fraction.
    float GetCountRate() const;
    /// Pairs a minute, with the bonuses and without.
    float GetCount(int id) { return GetUIDataModel(id).count * (GetCountRate() + 1); }
    float GetIdealCount() { return GetUIDataModel(APPConst::zdtId).count; }

private:
    static UIDataModel ModelOf(int id, const UIData& levels);
    void InitSingleDataList();
    /// Sums the goods in the machine afresh, without telling anyone.
    void GetColaYield(const config::Array<config::ColaMachineItem_Property>& rows);
    void Sell(ColaItemData& goods);

    std::shared_ptr<UIComDataSer> uiComDataSer;
    std::shared_ptr<CommentDataSer> commentData;
    OrderedMap<int, UIDataModel> uiDataDic;
    OrderedMap<Mark, UIDataModel> m_dataDic;
    int m_allUsedPower = 0;
    BigInteger m_colaYield;
    int m_colaMachineItemNum = 0;
};

inline UIPanelComMgr& Facilities() {
    return UIPanelComMgr::Instance();
}

}  // namespace economy
