/*
 * Decides when each kind of special guest is due, fetches it from the pool, and sees it in,
 * through its stay and out again. A kind's row waits in `customers` until CreateRoleAtOnlineTime
 * or LoadCus takes it out; BackToWaiting returns it and restarts its clock. `onlineTime` and
 * `watchAdsInterval` are both indexed by RoleIndex and together give the due time. The dancer and
 * the magician share the flag `isShowed`, while the other kinds need a free offer slot. Guests are
 * driven from here on each update, and events find them by the code of their visit.
 */
#include "activities/guests/customer_spe_mgr.h"

#include "config/app_const.h"
#include "customers/customer_mgr.h"
#include "engine/core/clock.h"
#include "engine/core/format.h"
#include "engine/core/random.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/assets/pool_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/numbers/time_help.h"
#include "framework/save/player_data_mgr.h"
#include "scene/scene_taps.h"
#include "screens/main/ranking/robot_data_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "services/offers/ad_spot_mgr.h"
#include "services/offers/ad_spot_node.h"

namespace activities {
namespace {

using config::CustomerSpecial_DataBase;
using config::CustomerSpecial_Property;

constexpr int kMostSeconds = 2147483647;
constexpr int kFewestPlacesOutside = 3;

bool IsPerformer(int id) {
    return id == GuestKind::kDancer || id == GuestKind::kMagician;
}

/// Without the strip there is no limit to keep.
bool OfferSlotFree() {
    return !services::AdSpotNode::instance || services::AdSpotNode::instance->ISCanSendNewAdEvent();
}

void TakeOfferSlot() {
    if (services::AdSpotNode::instance) services::AdSpotNode::instance->AddCsEventNum();
}

}  // namespace

void CustomerSpeMgr::Bind(Fields& fields) {
    BIND(pathLines, leaveTf);
}

void CustomerSpeMgr::OnWake() {
    instance = this;
    // Sized before InitCustomer, because SetWatchAds ignores any kind beyond the end of this list.
    watchAdsInterval.assign(CustomerSpecial_DataBase::All().size(), 0);
    InitCustomer();
}

void CustomerSpeMgr::OnDestroy() {
    // A newer manager may have taken the place already, and it must not be cleared.
    if (instance == this) instance = nullptr;
}

void CustomerSpeMgr::OnEnable() {
    EventManager& events = Events();
    events.RegisterEvent(EventKey::SpeRoleLeave, this, &CustomerSpeMgr::SpeRoleLeave);
    events.RegisterEvent(EventKey::SpeRoleTriggerEvent, this, &CustomerSpeMgr::SpeRoleTriggerEvent);
    events.RegisterEvent(EventKey::CanAppearSpeCustomer, this, &CustomerSpeMgr::InitCustomer);
}

void CustomerSpeMgr::OnDisable() {
    Events().RemoveListening(this);
}

void CustomerSpeMgr::InitCustomer() {
    // Until the tutorial is over no kind waits and none can come. The CanAppearSpeCustomer event
    // runs this method again.
    if (!screens::GuideMgr::Instance().IsEndGuide()) return;
    customers.clear();
    const auto& rows = CustomerSpecial_DataBase::All();
    onlineTime.assign(rows.size(), TimeHelp::GetNowTime());
    for (const CustomerSpecial_Property& row : rows) {
        customers.emplace_back(&row);
        SetWatchAds(row, false);
    }
}

// The first time in the row applies after a watched ad, the second otherwise, and a shared extra
// is added to either. With times 600 and 300 and an extra of 60, the wait is 660 or 360 seconds. A
// negative RoleIndex turns into a huge unsigned number and is dropped by the range check.
void CustomerSpeMgr::SetWatchAds(const CustomerSpecial_Property& row, bool isWatchAds) {
    const std::size_t kind = row.RoleIndex;
    if (kind >= watchAdsInterval.size()) return;
    watchAdsInterval[kind] = row.customerSpecialTime.at(isWatchAds ? 0 : 1) + config::AppConst().comIntParam4[6];
}

Handle<CustomerSpe> CustomerSpeMgr::GetCSById(int id) const {
    for (const Lease<CustomerSpe>& guest : customerSpes) {
        if (guest && guest->Id() == id) return guest.Get();
    }
    return nullptr;
}

// Looks for one visit, not for a kind. A code left over from an earlier visit matches nobody, so
// late events do no harm to the next one.
Handle<CustomerSpe> CustomerSpeMgr::GetCustomerSpeById(int hashCode) const {
    for (const Lease<CustomerSpe>& guest : customerSpes) {
        if (guest && guest->MHashCode() == hashCode) return guest.Get();
    }
    return nullptr;
}

// Brings a guest at once, without asking P whether it is due, but within the same limits as the
// timed way. A kind that is already out isn't in `customers`, so nothing happens.
void CustomerSpeMgr::LoadCus(int id) {
    if (IsPerformer(id) && isShowed) return;
    if (!OfferSlotFree()) return;
    const auto waiting = std::ranges::find_if(customers, [id](const auto& row) { return row->ID == id; });
    if (waiting == customers.end()) return;
    // Copied out first, because the erase ends the iterator's life.
    const config::RowPtr<CustomerSpecial_Property> row = *waiting;
    customers.erase(waiting);
    IsPerformer(id) ? void(isShowed = true) : TakeOfferSlot();
    LoadCs(*row);
}

void CustomerSpeMgr::OnUpdate() {
    const float step = Time::Delta();
    timer += step;
    if (timer >= timeInterve) {
        timer = 0;
        CreateRoleAtOnlineTime();
    }
    // Runs on every update, while the check for due guests runs only once per `timeInterve`.
    UdpateCS(step);
}

void CustomerSpeMgr::UdpateCS(float seconds) {
    std::erase_if(customerSpes, [](const Lease<CustomerSpe>& guest) { return !guest; });
    // By value: an arrival may end a visit.
    const std::vector<Lease<CustomerSpe>> walking = customerSpes;
    for (const Lease<CustomerSpe>& guest : walking) {
        if (guest) guest->UpdateSC(seconds);
    }
}

void CustomerSpeMgr::CreateRoleAtOnlineTime() {
    for (std::size_t position = 0; position < customers.size();) {
        const config::RowPtr<CustomerSpecial_Property> row = customers[position];
        if (P(*row) <= 0) {
            ++position;
            continue;
        }
        if (IsPerformer(row->ID)) {
            isShowed = true;
        } else {
            // A full strip ends the whole pass, so kinds further down the list wait for the next
            // check as well.
            if (!OfferSlotFree()) return;
            TakeOfferSlot();
        }
        customers.erase(customers.begin() + static_cast<std::ptrdiff_t>(position));
        LoadCs(*row);
        // LoadCs can append to `customers` when it fails, so the scan starts again from the front.
        // The failed kind's clock has been restarted by then, which keeps it from being due again
        // at once as long as its wait is above zero.
        position = 0;
    }
}

// Gives 1 when the kind is due and -1 when it isn't. `s` is the time in seconds since the kind's
// clock was last restarted, and `w` is the wait that SetWatchAds stored.
int CustomerSpeMgr::P(const CustomerSpecial_Property& row) const {
    const std::size_t kind = row.RoleIndex;
    if (onlineTime.size() <= kind || watchAdsInterval.size() <= kind) return -1;
    const int s = TimeHelp::DiffSecondByTwoDateTime(TimeHelp::GetNowTime(), onlineTime[kind], kMostSeconds);
    const int w = watchAdsInterval[kind];
    const auto due = [](bool is) { return is ? 1 : -1; };
    switch (row.ID) {
        case GuestKind::kClown: return due(s >= w);
        case GuestKind::kDancer:
        case GuestKind::kMagician:
            // One performer at a time: the flag is set when either comes and cleared when it is
            // back in waiting.
            if (isShowed) return -1;
            if (!customers::CustomerMgr::Instance ||
                customers::CustomerMgr::Instance->GetCtOutEmptyNum() < kFewestPlacesOutside)
                return -1;
            return due(s >= w);
        case GuestKind::kInvestor: {
            const int n = services::AdSpotMgr::Instance().GetWatchAdNum(services::Placement::kInvestor);
            // The count of watched ads picks a threshold of its own for none and for one. From two
            // on only the ordinary wait counts, and that wait is enough at any count.
            const bool isDue = (s >= kDueInvestorFirst && n <= 0) || (s >= kDueInvestorSecond && n == 1) || s >= w;
            if (isDue) LogInfo(Format("watch ads num={0}    金融大佬出现时间： ", n) + std::to_string(s));
            return due(isDue);
        }
        case GuestKind::kCupid: return due(screens::RobotDataMgr::Instance().rankUnlock && s >= w);
        default: return -1;
    }
}

// Chapters count from 1, so chapter 3 reads entry 2. Chapter 0 wraps round to a huge index and
// gives null, as does a role without an entry.
const PathTransform* CustomerSpeMgr::RoutesOf(const ChapterPathLine& lines, int roleIndex) const {
    const std::size_t chapter = PlayerDataMgr::Record().curChapterID - 1;
    if (chapter >= lines.paths.size()) return nullptr;
    const std::vector<PathTransform>& roles = lines.paths[chapter].paths;
    return static_cast<std::size_t>(roleIndex) < roles.size() ? &roles[roleIndex] : nullptr;
}

// The order of the route's child nodes is the order of the walk.
std::vector<Vec3> CustomerSpeMgr::Waypoints(Handle<Node> route) {
    std::vector<Vec3> points;
    for (const Handle<Node>& point : route->Children()) points.push_back(point->Position());
    return points;
}

void CustomerSpeMgr::LoadCs(const CustomerSpecial_Property& row) {
    const PathTransform* routes = RoutesOf(pathLines, row.RoleIndex);
    // The routes are checked first, so that nothing is taken from the pool for a guest with
    // nowhere to walk.
    const Handle<Node> object =
        routes && !routes->paths.empty() ? AssetMgr::Instance().LoadGameobjFromPool(row.Path) : nullptr;
    const Handle<CustomerSpe> guest = object ? object->Get<CustomerSpe>() : nullptr;
    if (!guest) {
        LogError("没有特殊顾客：" + row.Path);
        // Restarting the clock here means that a failed load is tried again after a full wait, not
        // at every check.
        return BackToWaiting(row.RoleIndex);
    }
    // A pooled guest still carries the handlers of its last visit, and the one added on leaving
    // would put its kind back in waiting as soon as it arrived.
    guest->onHandle2.clear();
    guest->data = &row;
    guest->hashCode = ++nextHashCode;
    guest->curSRoleStage = SRoleStage::MoveTarget;
    guest->atTarget = guest->isClicked = false;
    guest->node->layer = 0;
    guest->PlayAnimOnEnble();

    // The upper end is left out: three routes give 0, 1 or 2.
    const int line = Random::HalfOpen(0, static_cast<int>(routes->paths.size()));
    const Handle<Node> route = routes->paths[line];
    guest->node->SetPosition(route->Child(0)->Position());
    // SpeRoleLeave uses this number to pick the way out, so the routes in `leaveTf` have to stand
    // in the same order as those in `pathLines`.
    if (!recordLineDic.contains(row.RoleIndex)) recordLineDic[row.RoleIndex] = line;
    guest->MoveToTargetPoint(Waypoints(route));
    guest->onHandle2.push_back([this](CustomerSpe& arrived) { MoveEndHandle(arrived); });
    customerSpes.emplace_back(guest);
}

// Runs at the end of both walks and tells them apart by the stage. Only after the walk in does the
// guest get the layer for taps.
void CustomerSpeMgr::MoveEndHandle(CustomerSpe& guest) {
    if (guest.curSRoleStage == SRoleStage::MoveTarget) {
        guest.curSRoleStage = SRoleStage::Action;
        guest.node->layer = scene::TapLayer::cSLayout;
        guest.atTarget = true;
    } else if (guest.curSRoleStage == SRoleStage::Leave) {
        std::erase_if(customerSpes, [&](const Lease<CustomerSpe>& held) { return held.Get() == &guest; });
        PoolMgr::Instance().DespawnOne(guest.node);
    }
}

void CustomerSpeMgr::SpeRoleTriggerEvent(int hashCode) {
    const Handle<CustomerSpe> guest = GetCustomerSpeById(hashCode);
    if (!guest || guest->curSRoleStage != SRoleStage::Action) return;
    guest->PlayActionByClicked();
    guest->isClicked = true;
}

void CustomerSpeMgr::SpeRoleLeave(int hashCode) {
    const Handle<CustomerSpe> guest = GetCustomerSpeById(hashCode);
    // A guest already on its way out ignores a second request, which would otherwise add another
    // handler and put its kind in waiting twice.
    if (!guest || guest->curSRoleStage == SRoleStage::Leave) return;
    guest->curSRoleStage = SRoleStage::Leave;
    guest->StopAnimAtLeave();
    guest->node->layer = 0;
    guest->atTarget = false;

    const int roleIndex = guest->Data().RoleIndex;
    const PathTransform* routes = RoutesOf(leaveTf, roleIndex);
    const std::size_t line = recordLineDic.Get(roleIndex);
    std::vector<Vec3> points;
    if (routes && line < routes->paths.size()) points = Waypoints(routes->paths[line]);
    // With no way out it leaves from where it stands.
    if (points.empty()) points.push_back(guest->node->Position());
    guest->MoveToTargetPoint(points);
    // Added behind the handler from LoadCs, so the guest has gone back to the pool by the time its
    // kind starts to wait. The index is captured by value for that reason.
    guest->onHandle2.push_back([this, roleIndex](CustomerSpe&) { BackToWaiting(roleIndex); });
}

void CustomerSpeMgr::BackToWaiting(int roleIndex) {
    const auto& rows = CustomerSpecial_DataBase::All();
    if (roleIndex < 0 || roleIndex >= rows.Count()) return;
    customers.emplace_back(&rows[roleIndex]);
    recordLineDic.erase(roleIndex);
    // The game clock, which the due rule reads: the device's can be moved.
    const DateTime now = TimeHelp::GetNowTime();
    if (static_cast<std::size_t>(roleIndex) < onlineTime.size()) onlineTime[roleIndex] = now;
    // IDs run one ahead of role indices, so the dancer has index 1 and the magician 2.
    if (IsPerformer(roleIndex + 1)) {
        // 3 - 1 gives 2 and 3 - 2 gives 1. The partner's clock restarts too, so that it doesn't
        // walk in right after the first has left.
        const std::size_t other = 3 - roleIndex;
        if (other < onlineTime.size()) onlineTime[other] = now;
        isShowed = false;
    }
}

}  // namespace activities
