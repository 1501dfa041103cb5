// Owns the staff who are at work in the restaurant scene, and hands them their jobs.
#pragma once

#include <array>

#include "engine/core/big_integer.h"
#include "engine/core/ordered_map.h"
#include "staff/staff_points.h"
#include "staff/work_requests.h"

namespace framework {
struct BuildDataModel;
}

namespace staff {

class CargoTexture;
class Cleaner;
class Cook;
class Reception;
class StaffBehaviour;
class Stock;
class Waiter;
struct StaffDataModle;
struct StockUpdateEventData;

using StallRef = std::shared_ptr<BuildDataModel>;

/// Where a stock worker is handed the goods.
struct PickUpPointInfo {
    int index = 0;
    bool isOccupy = false;
    /// The worker stands at its first child.
    Handle<Node> pickUpPoint;
};
using PickUpRef = std::shared_ptr<PickUpPointInfo>;

class StaffController : public Component, public StaffPoints {
public:
    static constexpr int kNoSeat = -1;

    /// The loaded restaurant's; empty between scenes.
    static inline Handle<StaffController> Instance;

    void Bind(Fields& fields) override { BindPoints(fields); }

    // The agents.

    /// Spawns it if need be.
    Handle<StaffBehaviour> GetStaff(int id, int type, const std::string& path);
    /// Empty unless it has been spawned.
    Handle<StaffBehaviour> FindStaff(int id) const { return staffsDic.Get(id); }
    void InitStaffData(int id);
    void CreateStaff(const std::shared_ptr<StaffDataModle>& data);
    Vec3 GetStaffPosition(int id) const;
    /// Null if it hasn't been spawned.
    const std::vector<float>* GetStaffSkill(int id) const;
    void Accelerate(int id, float rate);

    /// The coins saved in a gold bubble, by the id of its waiter or of the vending machine.
    static BigInteger GetDicValue(int id);
    static void SaveStaffData(int id, const BigInteger& amount);
    /// Those coins, in the current chapter's record.
    static OrderedMap<int, BigInteger>& dataDic();

    void SetIDsList(int id, Handle<Node> mascot) { ids.Add(id, mascot); }
    bool IsContain(int id) const { return ids.contains(id); }
    Handle<Node> GetMascotTrans(int id) const;

    // service/front_of_house.cpp

    /// The mood that the greeters add.
    float GetMoodValue() const;
    /// The share cut from the wait for a number, or -1.
    float GetAccelerateTakeNum(int queueNum, int id, int type);
    /// The share cut from the wait at the bar. The bartender serves when asked.
    float GetAccelerateTakeMealInBar(int staffId);
    void TriggerWorkEvent();
    void GetFee(int id);
    void Debug_StaffGetFee();

    // restocking/restock_requests.cpp

    void UpdateStock(const StockUpdateEventData& request);
    void SaveStockMessage(int id) { stockList.Add(id); }
    /// Somebody who is resting or on the way home, by preference one whose stall it is.
    Handle<Stock> FindStockByStallId(int stallId) const;
    /// These two take the next request for a worker, and for a super stock worker. Null if there is nothing to do.
    StallRef TriggerStockMessage(int id);
    StallRef FindMaxUnavailableStall();
    /// Whether its request is taken.
    bool GetStallState(int id) const { return stockList.IsTaken(id); }
    void AddStockList(int id);
    void RevertMessage(int id) { stockList.PutBack(id); }
    void ClearStockDicData(int id) { stockList.Remove(id); }
    /// The worker to boost for this stall, however busy.
    Handle<Stock> FindInAreaStock(int stallId) const;
    Handle<Stock> FindNearestStock(Vec3 point) const;
    /// The stall was refilled at once: closes its request and calls its worker off.
    void RefreshStockStatus(const StallRef& build);
    void ResetOtherStockStatus(Handle<Stock> needStock, const StallRef& build);
    /// Now held by the caller; null if all are.
    PickUpRef GetEmptyPickUpPoint();
    void RecoverPickUpStatus(const PickUpRef& info);

    // kitchen/hand_overs.cpp

    void SendConnectRequest(const PickUpRef& info);
    void SaveConnectRequest(int index) { connects.Add(index); }
    void ClearConnectState(int index) { connects.Remove(index); }
    /// The free cook nearest to this pick-up point.
    Handle<Cook> GetIdleCook(int index) const;
    /// Takes the oldest request, and gives the worker who is waiting there.
    Handle<Stock> TriggerConnectEvent();
    Handle<Stock> FindConnectStock(int index) const;
    Handle<CargoTexture> GetCargo();

    // cleaning/cleaning_requests.cpp. An areaId here is the id of a dining build.

    void UpdateCleaner(const std::array<int, 2>& buildAndSeat);
    void SaveCleanerMessage(int areaId, int index) { cleanerDic[areaId].Add(index); }
    Handle<Cleaner> FindIdleCleaner(int areaId, int index) const;
    /// Takes the oldest request: its seat, or kNoSeat.
    int TriggerCleanerMessage(int areaId) { return cleanerDic[areaId].TakeOldest().value_or(kNoSeat); }
    void ClearCleanerDicData(int areaId, int index) { cleanerDic[areaId].Remove(index); }

    OrderedMap<int, Handle<StaffBehaviour>> staffsDic;
    std::vector<PickUpRef> pickUpPointInfos;
    /// Stalls to restock, and pick-up points where somebody waits for a cook.
    WorkRequests stockList, connects;
    /// Dirty seats, by dining build.
    OrderedMap<int, WorkRequests> cleanerDic;

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnStart() override { Init(); }
    void OnDisable() override;

private:
    /// Nobody further away than this is sent anywhere.
    static constexpr float kFarthest = 1000;

    template <class Agent, class Distance>
    static Handle<Agent> Nearest(const std::vector<Handle<Agent>>& agents, Distance distanceOf) {
        Handle<Agent> nearest;
        float least = kFarthest;
        for (const Handle<Agent>& agent : agents) {
            const float distance = distanceOf(*agent);
            if (distance < least) nearest = agent, least = distance;
        }
        return nearest;
    }

    void Init();
    void SetStaffInitPosition(Handle<StaffBehaviour> agent);
    void PlaceReception(Handle<Reception> reception);
    Routine Birth(Handle<StaffBehaviour> agent);
    Handle<Waiter> FindWaiter(int id) const;

    std::vector<Handle<Reception>> receptions;
    std::vector<Handle<Stock>> stocks;
    std::vector<Handle<Cook>> cooks;
    OrderedMap<int, std::vector<Handle<Cleaner>>> cleanerListDic;
    std::vector<Handle<CargoTexture>> cargos;
    /// Hired or not, in table order.
    std::vector<int> stockIds;
    /// The mascots.
    OrderedMap<int, Handle<Node>> ids;
};

}  // namespace staff
