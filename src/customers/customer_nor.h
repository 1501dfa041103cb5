// One customer: walks a queue of waypoints, turns, poses and keeps a mood. CustomerMgr decides where to go.
#pragma once

#include <array>
#include <deque>

#include "config/tables/customers.h"
#include "customers/routes/customer_routes.h"
#include "customers/visit_state.h"

namespace engine {
class WorldSkeleton;
}

namespace economy {
enum class CustomerPlace;
}

namespace customers {

class CustomerModel;
class CustomerNor;

using CustomerNorHandle = std::function<void(CustomerNor&)>;

/// Everything that belongs to one visit, so that a figure from the pool starts clean.
struct VisitData {
    VisitData() { cpTag.fill(kUnset); }

    std::shared_ptr<CustomerModel> cm;
    config::RowPtr<config::CustomerNormal_Property> data;
    Handle<CustomerNor> cp;
    std::array<int, CpTag::Count> cpTag;
    /// The markers of APPConst.
    std::vector<int> mParam;
    /// Their share of the restaurant's room.
    economy::CustomerPlace place{};

    NCSuatus curState = NCSuatus::Null;
    /// The part of the state (visit_state.h), and the place in its line; 0 is the head.
    int lineIndex = 0, queueIndex = kUnset;
    /// The stall's scene slot and level.
    int posIndex = 0, level = 0;
    /// The cubicle.
    int enterIndex = 0;
    int param1 = kUnset, param2 = kUnset;
    /// Which of the tutorial's pair this is.
    int guideParam = kUnset;
    int targetStallId = kUnset, targetBuildId = kUnset, likeStallId = kUnset;
    int canBuyFoodNum = 0;
    std::vector<int> haveBeenStalls;
    /// Meals eaten.
    int tkNum = 0;
    int showBBType = kUnset;
    /// When they sat down on a bench.
    float timeTag = 0;
    bool isEnterStatus = false;
    bool isGuide = false;
    /// Was already inside when the scene loaded.
    bool isModel = false;
    /// The pair arrives one after the other.
    bool isSingleCus = false;
    /// A bar over them is running. The bar clears it, which ends the wait.
    bool ishaveBar = false;
    /// Will drop a good review on the way out.
    bool isGive = false;

    int moodValue = 0;
    bool isWaiting = false;
    float waitTimer = 0, timeInterval = 0;

    std::deque<Vec3> queue;
    /// True while there is no waypoint to walk to.
    bool isTargetPos = true;
    Vec3 targetPos{0}, dir{0};
    /// What they face when they stand.
    Vec3 dirPos{0};
    float moveSpeed = 0;
    /// Not 0 while the speed-up offer applies to them.
    int addMoveSpeed = 0;

    /// At each waypoint but the last.
    CustomerNorHandle onHandle;
    /// At the last: the dispatcher, and then a continuation that stays until it is removed.
    CustomerNorHandle onHandle2, curHandle;
    CustomerNorHandle churnHandle;
    /// False skips the dispatcher once.
    bool isOnHandle = true;
};

/// Routines and timers of a visit run on this component, so they end when it goes back to the pool.
class CustomerNor : public Component, public VisitData {
public:
    void Bind(Fields& fields) override;

    void ResetData();
    /// After isGuide is set.
    void BindData(std::shared_ptr<CustomerModel> model);
    void SetRole();
    void UpdateNC();

    /// The key of the bubbles over them.
    int Id() const { return node->Id(); }
    Vec3 Position() const { return node->Position(); }

    // Walking. Each adds to the path and starts the walk that suits the state.

    void MoveToTargetPoint(Handle<Node> tf);
    void MoveToTargetPoint(Vec3 pos);
    void MoveToTargetPoint(const std::vector<Vec3>& pos);
    /// With isSpe, backwards from the last point down to `index`.
    void MoveToTargetPoint(const Points& tf, bool isSpe = false, int index = 0);
    /// From `index` to the end, or else the points before it.
    void MoveToTargetPoint(const Points& tf, int index, bool isEnterEp);
    /// Puts them there and lets them arrive, as if they had walked.
    void PlaceAt(Handle<Node> tf);
    /// Where they will stand once the path is walked.
    Vec3 PathEnd() const;
    bool IsWalking() const { return !isTargetPos || !queue.empty(); }
    float AddMoveSpeed() const;

    void SetNextPosEndHandle(CustomerNorHandle handle) { onHandle = std::move(handle); }
    void RemoveNextPosEndHandle() { onHandle = nullptr; }
    void SetMoveEndHandle(CustomerNorHandle handle) { curHandle = std::move(handle); }
    void RemoveCurHandle() { curHandle = nullptr; }
    /// A continuation that removes itself before it runs.
    void OnceArrived(CustomerNorHandle handle);

    // Looks.

    void SetBX(int index, bool isUpdateFashion, int fashionIndex);
    void SetRoalStatus(NormalRoleStatus status);
    void PlayAni(std::string_view name);
    std::string_view CurrentAni() const { return lastPlayAniName; }
    void SetTurn();
    void SetTurnByDir();
    void SetRoleStill();
    void SetRoleMoveAni();
    /// Freezes them, and lets them go on.
    void StopState();
    void GoUpState();

    // Mood. With isOnHande, running out of it sends them home.

    void AddMoodValue(int value, bool isOnHande);
    void ReduceMoodValue(int value, bool isOnHande) { AddMoodValue(-value, isOnHande); }
    /// `fun` runs when the bar has gone. A change of 0 shows nothing and never calls it.
    void ShowMoodValueBar(int mv, CustomerNorHandle fun = {});
    void StartWait();
    void StopWait();
    bool IsWait() const { return isWaiting; }

    // The couple. Each keeps a copy of the tags.

    void Link(CustomerNor& partner);
    void ClearCpData();
    void InitCpTag() { cpTag.fill(kUnset); }
    /// Their own, and the partner's too for the tags that a couple shares.
    void SetLocalCpTag(int key, int value);
    /// The partner's alone.
    void SetCpTag(int key, int value);
    /// Their own alone.
    void SetTag(int key, int value) { cpTag.at(key) = value; }
    int GetLocalCpTagValue(int key) const { return cpTag.at(key); }
    bool HasTag(int key) const { return cpTag.at(key) != kUnset; }
    int GetCpTagValue(int key) const;
    int GetUniqueCode() const;
    /// No partner, or one who has given their place back.
    bool IsPartnerGone() const;

    void TakePlace();
    /// Only the first time counts. With isNote the reception hears of it.
    void ReturnPlace(bool isNote = true);

    void AddComParam(int id);
    bool IsConParam(int id) const;
    void RemoveComParam(int id) { std::erase(mParam, id); }

    // Shopping.

    void AddBaveStall(int stallId) { haveBeenStalls.push_back(stallId); }
    bool IsHaveBeenStall(int stallId) const;
    void RemoveHaveBeenStall() { haveBeenStalls.clear(); }
    bool IsLikeStallById(int id) const;
    bool IsCanGTTargetStall(int stallId) const;
    bool IsGoOnBuyFood() const;
    bool IsBoundForBar() const;

    /// True once, on the way out after a meal.
    bool IsGiveGoodComment();
    bool ISCanToOtherAreaEva() const;

    /// An outfit for each variant; its children are the view from behind and the view from the front.
    Points bxTf;

private:
    bool FollowTutorialPause();
    /// False if arriving ended the visit.
    bool Walk();
    bool ReachWaypoint();
    void CountWait();
    void WaitReduceMoodValue();
    void SetCnAniAdSpeed();
    void SitOnBench();
    void FaceAnd(NormalRoleStatus status);

    std::array<Handle<WorldSkeleton>, 2> sas;
    int curBxIndex = kUnset;
    int curSaIndex = 0, lastSaIndex = kUnset;
    float lastCsAniSpeed = kUnset;
    std::string lastPlayAniName, lastCnStute;
    bool lastIsStopStatus = false;
};

}  // namespace customers
