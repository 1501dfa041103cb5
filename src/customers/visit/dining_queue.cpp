// The queue for the hall's tables. Its head tries again whenever a table is freed, cleaned or built.
#include "config/app_const.h"
#include "customers/bubbles/customer_bubbles.h"
#include "customers/roll.h"
#include "customers/visit/dining_areas.h"
#include "engine/core/random.h"
#include "staff/cleaning/chair_rubbish_mgr.h"

namespace customers {

using namespace config;

namespace {

/// In param2: the way they came.
constexpr int kByLinkPath = 1, kByQueue = 2;

// Either partner can hold the table: this customer by their own tag, or the other by already
// dining.
bool HasTableWaiting(const CustomerNor& cn) {
    return cn.IsConParam(APPConst::isHaveSeatTag) || (cn.cp && cn.cp->IsConParam(APPConst::isDiningTag));
}

// The partner's state is read only once IsPartnerGone has said no, so a missing partner is never
// looked into.
bool IsAlone(const CustomerNor& cn) {
    return cn.IsPartnerGone() || cn.cp->curState == NCSuatus::Leave;
}

// Only some of them show it, by a roll. The tag records that a bubble is up, so that NCDiningFun
// knows to take it back when they sit down.
void MaybeFret(CustomerNor& cn, Emotion emotion) {
    if (!Roll(AppConst().comIntParam6[2])) return;
    ShowEmotion(cn, emotion);
    cn.AddComParam(APPConst::cnDiningQueueTag);
}

}  // namespace

void CustomerMgr::NCEnterDiningQueue(CustomerNor& cn) {
    cn.curState = NCSuatus::EnterDiningQuque;
    cn.lineIndex = DiningLine::Hall;
    cn.SetLocalCpTag(CpTag::DiningLine, DiningLine::Hall);
    // Kept for NCDiningQueue, which must know which way they came in to pick the rest of the walk.
    cn.param2 = HasTableWaiting(cn) ? kByLinkPath : kByQueue;
    const Points way =
        cn.param2 == kByLinkPath ? GetLinkDiningPath(DiningLine::Hall, true) : Points{enterQuequePoints.at(0)};
    // The vending machine's ways out end right here.
    if (!cn.IsConParam(APPConst::KljTag)) WalkAcross(cn, way.at(0)->Position(), Lane::Side);
    cn.RemoveComParam(APPConst::KljTag);
    cn.MoveToTargetPoint(way);
}

// Those with a table waiting only pass through and never take a place in the queue. The others
// join if there is room, and otherwise give back their place and go home.
void CustomerMgr::NCDiningQueue(CustomerNor& cn, bool isModel) {
    cn.curState = NCSuatus::DiningQuque;
    const int place = GetQueueIndex(kDiningQueue);
    if (HasTableWaiting(cn)) {
        if (cn.param2 == kByQueue) {
            place != 0 ? cn.MoveToTargetPoint(enterQuequePoints, 1, true) : cn.MoveToTargetPoint(dcQuqueTf.at(0));
        }
        // Path 1 skips the check for a missing partner, which belongs to couples still looking for
        // a table.
        if (NCDiningFun(cn, 1, false)) return;
        LogError(fmt::format("回来错误 {}", cn.queueIndex));
        return LeaveDirectly(cn);
    }

    // The second place is kept for the head's partner.
    const bool isPartnerAtHead = cn.cp && cn.cp->curState == NCSuatus::DiningQuque && cn.cp->queueIndex == 0;
    cn.queueIndex = place;
    // Place 1 is open only to the partner of the customer at place 0. A stranger who gets it is
    // turned away, even if places further back are empty.
    if (place < std::ssize(dcQuqueTf) && (place != 1 || isPartnerAtHead)) {
        ++queueDic[kDiningQueue];
        if (isModel) cn.node->SetPosition(dcQuqueTf[place]->Position() + 0.2f * APPConst::UpDir);
        return cn.MoveToTargetPoint(dcQuqueTf[place]);
    }

    if (isModel) cn.node->SetPosition(GetLinkDiningPath(DiningLine::Hall, true).at(0)->Position());
    MaybeFret(cn, Emotion::Annoyed);
    cn.ReturnPlace();
    LeaveDirectly(cn);
}

// When the head gets a table the rest move up. Otherwise they may fret: as stood up if the partner
// has gone, as impatient if the two are just waiting.
void CustomerMgr::NCDiningQueueEnd(CustomerNor& cn) {
    if (cn.queueIndex == 0 && NCDiningFun(cn, kUnset, false)) return MoveDiningQueueUp();
    MaybeFret(cn, IsAlone(cn) ? Emotion::StoodUp : Emotion::Impatient);
}

void CustomerMgr::DiningQueueEndEvent() {
    for (const Handle<CustomerNor> cn : CustomersIn(NCSuatus::DiningQuque)) {
        if (cn->queueIndex == 0) return NCDiningQueueEnd(*cn);
    }
}

// Expects the head to have left the DiningQuque state already. Those at 1 and 2 then become 0 and
// 1 and walk forward; an index that falls below 0 has no point to walk to.
void CustomerMgr::MoveDiningQueueUp() {
    --queueDic[kDiningQueue];
    for (const Handle<CustomerNor> cn : CustomersIn(NCSuatus::DiningQuque)) {
        if (--cn->queueIndex >= 0) cn->MoveToTargetPoint(dcQuqueTf.at(cn->queueIndex));
    }
}

// Seats a customer in the hall, or returns false if they can't sit. With path kUnset, someone
// whose partner has left is sent home here, and the queue is closed up as well.
bool CustomerMgr::NCDiningFun(CustomerNor& cn, int path, bool isModel) {
    if (path == kUnset && IsAlone(cn)) {
        LogWarning(fmt::format("cp离去  {} {}", cn.GetLocalCpTagValue(CpTag::Seat), cn.node->name));
        const Points& wayOut = GetLinkDiningPath(DiningLine::Hall, false);
        isModel ? cn.node->SetPosition(Random::Pick(wayOut)->Position()) : cn.MoveToTargetPoint(wayOut);
        LeaveDirectly(cn);
        // Comes after LeaveDirectly, which changes the state to Leave, so the one going isn't
        // moved up along with the queue.
        if (!isModel) MoveDiningQueueUp();
        return false;
    }

    if (!cn.HasTag(CpTag::Seat)) cn.SetLocalCpTag(CpTag::Seat, FindCanDiningIndex(cn));
    const int seat = cn.GetLocalCpTagValue(CpTag::Seat);
    if (seat < 0) return false;

    // Marks one seat only, but FindCanDiningIndex wants both seats of a table empty, so no other
    // couple can be given this table.
    dinOccupyPosArr.at(seat) = 1;
    if (cn.IsConParam(APPConst::cnDiningQueueTag)) TakeBack(cn.node, BBType::Emotion);
    WalkToSeat(cn, seat, isModel);
    return true;
}

// Finds the nearest table with both seats empty and a chair fit for use, and returns its first
// seat, or kUnset if there is none. At equal distance the earlier table wins.
int CustomerMgr::FindCanDiningIndex(const CustomerNor& cn) const {
    const Points& seats = diningSeats.at(DiningLine::Hall).tfs;
    int nearest = kUnset;
    float least = 0;
    for (const int table : economy::BuildMgr::GetCommboBuildNumById(APPConst::ptSeatId, 1)) {
        // Seats are stored in twos, so table 3 has seats 6 and 7.
        const int seat = 2 * table;
        if (seat + 1 >= std::ssize(seats) || dinOccupyPosArr[seat] || dinOccupyPosArr[seat + 1]) continue;
        if (!staff::ChairRubbishMgr::Instance().IsCanUserChair(APPConst::ptSeatId, table)) continue;
        const float distance = glm::distance(cn.Position(), seats[seat]->Position());
        if (nearest != kUnset && distance >= least) continue;
        nearest = seat;
        least = distance;
    }
    if (isTestQueue && nearest != kUnset) LogInfo(fmt::format("普通用餐区  {}", nearest));
    return nearest;
}

}  // namespace customers
