/*
 * Puts the roster's hired staff to work when the scene starts, and takes on or upgrades others
 * when StaffDataUpdate arrives. Both paths use GetStaff, which spawns an agent once per id, places
 * it and files it in the list for its kind. Skills are set next, and InitStaffData comes last
 * because it can start the work. At scene start that follows at once, while a new hire waits for
 * Birth to finish.
 */
#include "staff/staff_controller.h"

#include "activities/mascot/mascot.h"
#include "config/fixed_constants.h"
#include "framework/assets/asset_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "framework/save/player_data_mgr.h"
#include "scene/camera/camera_moves.h"
#include "screens/main/ranking/robot_data_mgr.h"
#include "staff/cleaning/cleaner.h"
#include "staff/kitchen/cook.h"
#include "staff/restocking/stock.h"
#include "staff/service/reception.h"
#include "staff/service/waiter.h"
#include "staff/staff_events.h"
#include "staff/staff_mgr.h"

namespace staff {
namespace {

// A hire: the camera travels, a cloud puffs up, somebody stands in it, and then they start work.
constexpr float kCameraSeconds = 1;
// Added up, the cloud comes at 0.9 seconds, just before the camera arrives, the figure at 1.2 and
// the work at 1.7.
constexpr float kSecondsToCloud = 0.9f, kSecondsToFigure = 0.3f, kSecondsToWork = 0.5f;

}  // namespace

void StaffController::OnEnable() {
    Events().RegisterEvent(EventKey::StaffDataUpdate, this, &StaffController::CreateStaff);
    Events().RegisterEvent(EventKey::CleanerWork, this, &StaffController::UpdateCleaner);
    Events().RegisterEvent(EventKey::StockWork, this, &StaffController::UpdateStock);
    Events().RegisterEvent(EventKey::ReceptionWork, this, &StaffController::TriggerWorkEvent);
    Events().RegisterEvent(EventKey::ConnectRequest, this, &StaffController::SendConnectRequest);
    Events().RegisterEvent(EventKey::ChargeFee, this, &StaffController::GetFee);
}

void StaffController::OnDisable() {
    // Removes by listener, so an event added to OnEnable needs no line of its own here.
    Events().RemoveListening(this);
}

void StaffController::Init() {
    StaffMgr& roster = StaffMgr::Instance();
    // Must be filled before the staff are spawned below, since SetStaffInitPosition looks up a
    // stock worker's place in it. Those not yet hired are listed too, so a later hire shifts
    // nobody's place.
    for (const auto& worker : roster.GetStaffList(Role::kStock)) stockIds.push_back(worker->data->ID);
    for (const Handle<Node>& point : stockPickUpPoint) {
        // The size before the push is the new point's index: 0, then 1, and so on.
        const int index = static_cast<int>(pickUpPointInfos.size());
        pickUpPointInfos.push_back(std::make_shared<PickUpPointInfo>(PickUpPointInfo{index, false, point}));
    }
    for (const auto& member : roster.GetStaffList(Role::kAny)) {
        if (member->level <= 0) continue;
        // Skills go in before InitStaffData, because ReadyMode can send a super stock worker
        // straight out and the shift's portions are read from skillParam.
        GetStaff(member->data->ID, member->type, member->data->Path)->InitStaffSkill(member->skillParam);
        InitStaffData(member->data->ID);
    }
}

Handle<StaffBehaviour> StaffController::GetStaff(int id, int type, const std::string& path) {
    // For a known id, `type` and `path` are ignored and the agent isn't placed again, which keeps
    // it from entering the lists twice.
    if (const auto known = FindStaff(id)) return known;
    const Handle<Node> made = AssetMgr::Instance().LoadGameobj(path);
    made->SetParent(node);
    const auto agent = made->Get<StaffBehaviour>();
    // Comes before the placing, which picks posts by Id.
    agent->SetInfo(id, type);
    SetStaffInitPosition(agent);
    staffsDic.Add(id, agent);
    return agent;
}

// Tests the kinds in turn; a SuperStock counts as a Stock here. Whoever matches none, such as an
// usher, goes to usherPos if the scene has one.
void StaffController::SetStaffInitPosition(Handle<StaffBehaviour> agent) {
    if (const auto reception = agent.As<Reception>()) {
        PlaceReception(reception);
    } else if (agent.As<Waiter>()) {
        const bool tendsBar = agent->Id == config::APPConst::btFwy;
        if (!tendsBar && waiterPos) agent->node->SetPosition(waiterPos->Position());
        // Waiters other than the bartender pass no birth point, so InitPosition returns at once
        // and they keep the position set above.
        agent->InitPosition(tendsBar ? barBirth : nullptr, -1);
    } else if (const auto cook = agent.As<Cook>()) {
        cook->InitPosition(cookPath->Child(cook->lineIndex), -1);
        cooks.push_back(cook);
    } else if (const auto cleaner = agent.As<Cleaner>()) {
        cleaner->InitPosition(nullptr, -1);
        cleanerListDic[cleaner->areaId].push_back(cleaner);
    } else if (const auto stock = agent.As<Stock>()) {
        const auto listed = std::ranges::find(stockIds, stock->Id);
        // With stockIds of 5, 6 and 7, worker 6 gets index 1 and the second enter path. An
        // unlisted worker falls back to 0, and at() requires a path for the index.
        const int index = listed == stockIds.end() ? 0 : static_cast<int>(listed - stockIds.begin());
        stock->InitPosition(stockEnterPath.at(index), index);
        stocks.push_back(stock);
    } else if (usherPos) {
        agent->InitPosition(usherPos, -1);
    }
}

void StaffController::InitStaffData(int id) {
    const auto agent = FindStaff(id);
    // Reopens the bubble with the coins saved under this id.
    if (const auto waiter = agent.As<Waiter>()) waiter->InitData(GetDicValue(id));
    if (const auto cook = agent.As<Cook>()) cook->ReadyMode(connectPoints);
    if (const auto cleaner = agent.As<Cleaner>()) cleaner->ReadyMode();
    if (const auto stock = agent.As<Stock>()) stock->ReadyMode(stockPutOnPoint);
}

void StaffController::CreateStaff(const std::shared_ptr<StaffDataModle>& data) {
    const auto agent = GetStaff(data->data->ID, data->type, data->data->Path);
    agent->InitStaffSkill(data->skillParam);
    // Level 1 is a fresh hire; at any other level the agent only takes the new skills and plays
    // the upgrade.
    if (data->level != 1) return agent->PlayUpgradeAnim();

    UIPanelManager::Instance().HideUIByUILevel(UILevel::View);
    Run(Birth(agent));
    // GetStaff has already placed the agent, so the camera can head there while the figure is
    // still hidden.
    Events().TriggerEvent(EventKey::FocusOnTarget, scene::CameraMoveData{agent->Position(), kCameraSeconds});
    screens::RobotDataMgr::Instance().GetIconByType(screens::RobotDataMgr::kForStaff, {agent->Id});
}

Routine StaffController::Birth(Handle<StaffBehaviour> agent) {
    agent->SetVisible(false);
    co_await Seconds(kSecondsToCloud);
    agent->PlayBirthFX();
    co_await Seconds(kSecondsToFigure);
    agent->SetVisible(true);
    co_await Seconds(kSecondsToWork);
    // Held back until now so that nobody sets off unseen. The agent can be found through FindStaff
    // all the while.
    InitStaffData(agent->Id);
}

Vec3 StaffController::GetStaffPosition(int id) const {
    // The id must belong to a spawned agent, whereas GetStaffSkill copes with an unknown one.
    return staffsDic.at(id)->Position();
}

const std::vector<float>* StaffController::GetStaffSkill(int id) const {
    // Points into the agent's own list, which InitStaffSkill replaces on an upgrade, so read it at
    // once and don't keep it.
    if (const auto agent = FindStaff(id)) return &agent->GetSkillParam();
    LogError(fmt::format("没有 id： {} 职员", id));
    return nullptr;
}

void StaffController::Accelerate(int id, float rate) {
    if (const auto agent = FindStaff(id)) agent->ClickAccelerate(rate);
}

OrderedMap<int, BigInteger>& StaffController::dataDic() {
    // Looked up afresh on each call, so don't hold the reference across a change of chapter.
    return PlayerDataMgr::Record().GetStaffData().staffDatas;
}

BigInteger StaffController::GetDicValue(int id) {
    // Reading an id that has no coins yet also creates its entry.
    return dataDic()[id];
}

void StaffController::SaveStaffData(int id, const BigInteger& amount) {
    dataDic()[id] = amount;
}

void StaffController::OnWake() {
    Instance = this;
    const auto place = [this](int id, std::string_view name, Handle<Node> post) {
        // Skips a mascot that has no post in this scene or is registered already. Spawning here
        // doesn't register it; SetIDsList does that.
        if (!post || IsContain(id)) return;
        const Handle<Node> mascot = AssetMgr::Instance().LoadGameobj(name);
        mascot->SetParent(node);
        mascot->SetPosition(post->Position());
    };
    place(activities::Mascot::kOfflineManager, "OfflineService", offlinePos);
    place(activities::Mascot::kMascot, "mascot", mascotPos);
}

Handle<Node> StaffController::GetMascotTrans(int id) const {
    // Only logs: an unknown id still returns, with an empty handle that the caller has to test.
    if (!IsContain(id)) LogError(fmt::format("没有该id：{}", id));
    return ids.Get(id);
}

}  // namespace staff
