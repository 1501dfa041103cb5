// Runs the restaurant's customers: spawns them, moves them, and hands each to the next step of the visit when they
// reach the end of a path. Each step is a file in visit/.
#pragma once

#include <map>

#include "customers/catalogue/customer_model.h"
#include "customers/customer_nor.h"
#include "customers/routes/customer_routes.h"
#include "framework/base/event_manager.h"

namespace customers {

class CustomerMgr : public Component, public CustomerRoutes {
public:
    /// What carries over a scene change.
    struct Spawning {
        /// Seconds to the next attempt.
        int createNcTime = 0;
        /// A developer switch: keeps this many customers alive, or -1.
        int faseCreateNum = -1;
        /// A developer switch: everybody visits the toilets after taking a tray.
        bool goWcTag = false;
        /// Customers since launch.
        int spawned = 0, despawned = 0;
    };
    struct Team {
        int index, count;
        bool operator==(const Team&) const = default;
    };

    // Keys of the counters that aren't building ids.
    static constexpr int kNumberLine = 1, kTakeMealLines = 2, kDiningQueue = 7, kToilets = 9;

    /// The loaded restaurant's; empty between scenes.
    static inline Handle<CustomerMgr> Instance;
    static Spawning& Shared() { return Service<Spawning>(); }

    void Bind(Fields& fields) override;
    /// Ends every visit at once, before the scene goes.
    void StopVisits();

    /// In the order they came.
    std::vector<Handle<CustomerNor>> unlockNCs;
    /// People in a line; pairs for kNumberLine.
    std::map<int, int> queueDic;
    /// People in each of a facility's parallel lines; pairs for kTakeMealLines.
    std::map<int, std::vector<int>> eStallQueue;
    /// 1 for each counter, seat, cubicle or basin that is taken.
    std::map<int, std::vector<int>> occupyDic;
    /// The same for the seats of the hall.
    std::vector<int> dinOccupyPosArr;
    std::map<int, std::array<std::vector<Handle<CustomerNor>>, 2>> queueCnDic;

    /// Boost pairs and tutorial pairs still to come.
    int fCNum = 0, guideCreateCusNum = 0;
    /// A burst: its seconds left, the pairs it may send before it recounts, and those still waiting for a number.
    int hightLevelCusTab = 0, hightLevelCusNum = 0, totalCreateLevelCusNum = 0;
    /// More log lines.
    bool isTestQueue = false;

    // counts.cpp
    int GetNCNum() const { return static_cast<int>(unlockNCs.size()); }
    int GetCurDiners() const;
    /// People waiting to be let in.
    int GetCTInNUm();
    /// Pairs that could still wait outside.
    int GetCtOutEmptyNum();
    int GetEnterQueueuNum() { return GetQueueIndex(kNumberLine); }
    int GetAllUnlockSeat() const;
    int GetCTInNum() const;
    std::string GetAllPTOCC() const;
    /// The bench, from 1.
    Handle<Node> GetResetTfByIndex(int index) const;

    // occupancy.cpp
    int GetQueueIndex(int index) { return queueDic[index]; }
    /// The next place, or -1 if the line holds `count` already.
    int GetQueueIndex(int index, int count, bool isAdd);
    /// The shortest of the lines in `pos` (or of all), where shorter means by at least `diff`.
    Team GetMulTeamQueInfos(int id, int teamNum, const std::vector<int>& pos, int diff);
    int GetMulTeamQueNum(int key, int teamIndex) const;
    int GetMulTeamAllNum(int key) const;
    /// The first free cell of `num`, or -1.
    int GetOccupyDic(int key, int num, bool isOcSeat);
    std::vector<int> GetOccupyList(int key, int num);
    bool IsOccupyByIndex(int key, int index, int num);
    /// The first seat of a clean, free position with `param` seats, or -1.
    int GetComBoOccupyIndex(int id, int num, int param, bool isOcc);
    int IsHaveSeatAndIsIsUnlock(int buildId, int SeatNum);

    // spawning.cpp
    void CreateCN();
    void NCCreateCus(bool isBufferTag, int clientGrade, int guideParam);
    /// `param` is the spawn point. Empty while the tray station is locked.
    Handle<CustomerNor> LoadCus(CustomerModelPtr cm, int param, int guideParam);
    void FastCreateCnInTimeEvent(int seconds);
    void FastCreateCusBuffEvent(int pairs);
    void ClearLocadCusCd();

    // tutorial_customers.cpp
    void CreateGuideCusEvent();
    void GuideTackMealUnlock();

    // sample_customers.cpp
    void InitModelData();
    CustomerNor& LoadModelCus(CustomerModelPtr cm, Handle<Node> postf, bool isModel);

    // The ways into the steps.
    void NCGoToTargetPosHandle(CustomerNor& cn);
    void NCTakeNumQueue(CustomerNor& cn, int index);
    void NCTackMead(CustomerNor& cn, bool isModel);
    void NCEnterBuyFood(CustomerNor& cn, bool isCal, bool isModel);
    void BuyFoodEnd(CustomerNor& cn);
    void SelectDiningArea(CustomerNor& cn, int selectLine);
    void EnterWC(CustomerNor& cn, Vec3 targetPos, bool isModel);
    void NCChurnHandle(CustomerNor& cn);
    /// In pairs. The last three places are kept for boosted couples.
    int GetTMComQueueNum(bool isNormal) const;
    const Points& GetLinkDiningPath(int line, bool isEnter) const;
    static void FlyMoneyEff(const CustomerNor& cn);

protected:
    void OnWake() override { Instance = this; }
    void OnEnable() override;
    void OnStart() override;
    void OnUpdate() override;
    void OnDisable() override { Events().RemoveListening(this); }
    void OnDestroy() override { StopVisits(); }

private:
    struct Meal;
    enum class Lane { Middle, Side };

    // customer_mgr.cpp
    CustomerNor& TakeFromPool(CustomerModelPtr cm, bool isGuide);
    void ArriveAtReception(CustomerNor& cn);
    void ArriveInToilets(CustomerNor& cn);
    void ArriveAtExit(CustomerNor& cn);
    /// A snapshot, since a step may spawn or remove customers.
    std::vector<Handle<CustomerNor>> CustomersIn(NCSuatus state) const;
    /// Over the walk graph, from where the path so far ends.
    void WalkAcross(CustomerNor& cn, Vec3 to, Lane lane) { WalkAcross(cn, cn.PathEnd(), to, lane); }
    void WalkAcross(CustomerNor& cn, Vec3 from, Vec3 to, Lane lane);

    // occupancy.cpp
    std::vector<int>& Cells(int key, int num);
    void FreeCell(int key, int cell) { Cells(key, cell + 1).at(cell) = 0; }

    // spawning.cpp
    void RunBurst();
    Routine SpawnPartner(Handle<CustomerNor> first, CustomerModelPtr cm, int point, bool isBufferTag, int guideParam);
    void SpawnLatePartner(CustomerNor& first, CustomerModelPtr cm, int point);
    void NCEnter(CustomerNor& cn);

    // tutorial_customers.cpp
    CustomerNor& GuideLoadCn(CustomerModelPtr cm, int index);
    void GuideNCEnterEnd(CustomerNor& cn);
    void GuideRangeCus();
    void GuideCnLeave(CustomerNor& cn);
    /// False outside the guide that ends the pause.
    bool PauseForTutorial(CustomerNor& cn);

    // sample_customers.cpp
    /// Any variant, with a place but no partner.
    CustomerNor& LoadModelSingle(NCSuatus state);
    /// Nobody if the draw fails, or either isn't of `grade`.
    std::vector<CustomerNor*> LoadModelPair(int grade = kUnset);
    void InitTackMember();
    void InitCJQArea();
    void InitTWArea();
    void InitYCArea();
    bool InitTables(int line, int grade);
    void InitWcAreaData();

    // visit/reception.cpp
    void EnterFrontDesk(CustomerNor& cn);
    int ChooseNumberPlace(CustomerNor& cn);
    int TakeNumberSlot(const CustomerNor& cn);
    void NCTakeNumQueueGj(int num);
    void TackNumberEvent();
    void TakeNumberIfRoom(CustomerNor& cn);
    Routine EnterFrontDeskGetNum(CustomerNor& cn);
    float NumberWait(const CustomerNor& cn);
    void AdmitPair(CustomerNor& second);
    void EnterTackMeal(CustomerNor& cn);
    void DropBoostMarkers(CustomerNor& cn);
    Vec3 DeskFacing() const;

    // visit/rest_area.cpp
    void GTRestArea(CustomerNor& cn);
    void TakeBench(CustomerNor& cn, int seat);
    int NCLevelRestArea(CustomerNor& cn, int index);
    void RestAreaUpdateEvent(const Payload& obj);
    void LeaveBenchTogether(CustomerNor& late);
    void CallPairFromBench();

    // visit/take_meal.cpp
    void WalkToTakeMealPlace(CustomerNor& cn);
    void GiveUpLongTakeMealLine(CustomerNor& cn);
    void NCTackMeadCQueueEnd(CustomerNor& cn);
    Routine NCTakeMealEnd(CustomerNor& cn);
    void CallPartnerToTrays(CustomerNor& cn, int line);
    /// Those behind the place `gap`.
    void TackMeadNewGj(int lineIndex, int gap = 1);
    void NCTrayMakeMeal(CustomerNor& cn, int lineIndex);
    void NCTrayMakeMealEnd(CustomerNor& cn);

    // visit/stall_queue.cpp
    static int GetLikeStasId(int id1, int id2, const std::vector<int>& haveBeenStall);
    static int ChooseStall(CustomerNor& cn);
    void EndShoppingEarly(CustomerNor& cn);
    void NCBuyFoodQueue(CustomerNor& cn, bool isModel);
    int GetCanQueueIndex(CustomerNor& cn, int stallId);
    void NCBuyFoodGetFood(CustomerNor& cn, bool isNoHaveQueue, bool isModel);
    void GiveUpStall(CustomerNor& cn, bool isModel);
    void BuyFoodQuequeGJ(int targetStallId, bool isAllGj);
    void NCHangOut(CustomerNor& cn);
    void SetCnBuyFood(CustomerNor& cn);
    const Points& StallQueuePoints(const CustomerNor& cn) const;

    // visit/purchase.cpp
    Routine BuyFoodEndIE(CustomerNor& cn);
    Routine PayForFood(CustomerNor& cn);
    Routine FindStallEmpty(CustomerNor& cn);
    void LeaveCounter(CustomerNor& cn, bool hasMoreStock);
    void CollectStallGetMoney(CustomerNor& cn, int type, bool& isGiveTip);
    void StockEvent(const Payload& data);

    // visit/bar.cpp
    void GoToBar(CustomerNor& cn);
    void ArriveAtBar(CustomerNor& cn);
    void TakeDrinkToStool(CustomerNor& cn);
    bool HasFreeStool();
    bool HasCleanFreeStool();
    void LeaveBt(CustomerNor& cn, bool isEva);

    // visit/vending.cpp
    void GOCola(CustomerNor& cn);
    void SelectCola(CustomerNor& cn);
    void WalkToColaPlace(CustomerNor& cn, NormalRoleStatus walk);
    Routine BuyColeIng(CustomerNor& cn);
    void GSCole(int lineIndex);
    void LeaveCole(CustomerNor& cn, bool isDirLeve);
    Team GetQueueCnData(int id);
    void AddQueueCnData(int id, int teamIndex, CustomerNor& cn);
    void RemoveQueueCnData(int id, int teamIndex, CustomerNor& cn);

    // visit/detours.cpp
    void GoElTC(CustomerNor& cn) { VisitLockedArea(cn, DiningLine::SecondFloor); }
    void GoLTTC(CustomerNor& cn) { VisitLockedArea(cn, DiningLine::Terrace); }
    void VisitLockedArea(CustomerNor& cn, int line);

    // visit/waits.cpp
    static Routine WaitCnProgress(CustomerNor& cn, float time);
    static Routine WaitCnComProgress(CustomerNor& cn, float time);
    static Routine WaitCnBarProgress(CustomerNor& cn, float time);
    Routine WaitCnSpProgress(CustomerNor& cn, float time, Handle<Node> buildChair, float diningTime);

    // visit/seating.cpp
    int ChooseDiningLine(CustomerNor& cn);
    int TakeSeat(int line);
    void GoToDiningSeat(CustomerNor& cn, int index, bool isModel, bool isEva);
    /// The first of the two to ask takes a table. Below 0 if there is none, or no partner to share it.
    int SeatOfCouple(CustomerNor& cn);
    void WalkIntoArea(CustomerNor& cn, int line);
    void WalkToSeat(CustomerNor& cn, int seat, bool isModel);
    void TurnAwayUpstairs(CustomerNor& cn);
    void InitGoOtherArea(CustomerNor& cn);
    Routine DiningTip(CustomerNor& cn);

    // visit/dining_queue.cpp
    void NCEnterDiningQueue(CustomerNor& cn);
    void NCDiningQueue(CustomerNor& cn, bool isModel);
    void NCDiningQueueEnd(CustomerNor& cn);
    void DiningQueueEndEvent();
    void MoveDiningQueueUp();
    bool NCDiningFun(CustomerNor& cn, int path, bool isModel);
    int FindCanDiningIndex(const CustomerNor& cn) const;

    // visit/meal.cpp
    Routine NCDiningEnd(CustomerNor& cn);
    Routine Eat(CustomerNor& cn, const Meal& meal);
    void GetUpMidMeal(CustomerNor& cn, const Meal& meal);
    void WalkFromSeat(CustomerNor& cn, const Meal& meal);
    void LeaveTable(CustomerNor& cn, const Meal& meal);
    void ReleaseSeat(CustomerNor& cn, const Meal& meal);
    void CallCleaner(const CustomerNor& cn, const Meal& meal);
    static void ReviewMeal(CustomerNor& cn, const Meal& meal);
    std::vector<int>& SeatCells(int line);

    // visit/match.cpp
    Routine FinishSharedMeal(CustomerNor& cn, const Meal& meal);
    Routine CelebrateMatch(CustomerNor& cn, const Meal& meal);
    static bool IsMatch(const CustomerNor& cn, const Meal& meal);

    // visit/toilet.cpp
    void WCCCmmonQueue(CustomerNor& cn);
    void WCGeJjQueue(CustomerNor& cn, bool isModel);
    void WCCCommonGS(bool isAllGj);
    void WCGeJjQueueGJ(int teamIndex, bool isAllGj);
    void GOTOXSJ(CustomerNor& cn, bool isGj);
    static void WaitWcEmo(CustomerNor& cn);
    Routine WCEND(CustomerNor& cn, bool isModel);
    /// The point to stand on; empty if there is no basin to be had.
    Handle<Node> TakeWashbasin(CustomerNor& cn);
    Routine UserWashbasin(CustomerNor& cn);
    void TurnAwayFromToilets(CustomerNor& cn);
    /// Out of the toilets, at that cost in mood.
    void IsLeaveWc(CustomerNor& cn, int rmv);

    // visit/leaving.cpp
    void LeaveDirectly(CustomerNor& cn) { LeaveDirectly(cn, cn.PathEnd()); }
    void LeaveDirectly(CustomerNor& cn, Vec3 startPos);
    void WalkToExit(CustomerNor& cn, Lane lane);
    void CNLeave(CustomerNor& cn);
    void NewLeaveScene(CustomerNor& cn);
    void LeaveSceneEnd(CustomerNor& cn);
    void ReleaseWaitSeat(CustomerNor& cn);
    void LeaveArea(CustomerNor& cn, int lineIndex, Vec3 startPos);
    /// Back to the seat they keep, or else home.
    void ReturnOrLeave(CustomerNor& cn);

    // visit/churn.cpp
    enum class Refusal { StillWalking = -1, FromBench = 2, AtQueue = 3 };
    void ChurnCn(CustomerNor& cn, Refusal index);
    void ChurnCn(CustomerNor& cn, Vec3 startPos);
    void ChurnAtStall(CustomerNor& cn);
    void TurnAwayAtReception(CustomerNor& cn);
    void WalkOutPastQueue(CustomerNor& cn);

    float timer = 0;
    /// A partner is about to spawn.
    bool isCanCreateCusIng = false;
    std::vector<Handle<CustomerNor>> moving;
};

}  // namespace customers
