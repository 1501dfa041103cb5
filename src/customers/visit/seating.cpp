// Where a couple dines, and the way to a seat outside the hall. The first to choose decides for both.
#include "customers/bubbles/customer_bubbles.h"
#include "customers/cus_evaluation_mgr.h"
#include "customers/roll.h"
#include "customers/visit/dining_areas.h"
#include "devtools/m_debug_mgr.h"
#include "economy/builds/build_area_mgr.h"
#include "staff/cleaning/chair_rubbish_mgr.h"
#include "staff/staff_mgr.h"

namespace customers {

using namespace config;
using economy::BuildMgr;

namespace {

constexpr float kSecondsToTip = 0.3f;

// The higher grade of the two decides, and 3 is tested before 2. A forced terrace therefore
// overrides grade 2, but a forced second floor does not override grade 3.
int LineByGrade(const CustomerNor& cn) {
    const auto eitherIs = [&](int grade) {
        return cn.cm->ClientGrade() == grade || (cn.cp && cn.cp->cm->ClientGrade() == grade);
    };
    const int forced = devtools::Switches().testTargetLine;
    if (eitherIs(3) || forced == DiningLine::Terrace) return DiningLine::Terrace;
    return eitherIs(2) || forced == DiningLine::SecondFloor ? DiningLine::SecondFloor : DiningLine::Hall;
}

bool HasDirtySeat(int line) {
    return staff::ChairRubbishMgr::Instance().IsHaveRubble(FurnitureOf(line));
}

}  // namespace

// Every area has two entries, the way in and then the way out: slot 1 uses 2 and 3.
const Points& CustomerMgr::GetLinkDiningPath(int line, bool isEnter) const {
    return linkDiningPos.at(2 * DiningSlot(line) + (isEnter ? 0 : 1)).tfs;
}

// Sends a customer to the area for their meal. The bar and the terrace give out a seat at once,
// the hall has a queue, and the second floor waits for DiningTip. Someone returning to a kept seat
// there or on the terrace goes straight to it.
void CustomerMgr::SelectDiningArea(CustomerNor& cn, int selectLine) {
    const bool keepsSeat = cn.IsConParam(APPConst::isHaveSeatTag);
    // A customer whose partner is gone leaves, unless the pair had already chosen an area or this
    // customer still holds a seat.
    if (cn.IsPartnerGone() && !cn.HasTag(CpTag::DiningLine) && !keepsSeat) return LeaveDirectly(cn);

    cn.curState = NCSuatus::Dining;
    cn.lineIndex = selectLine != kUnset ? selectLine : ChooseDiningLine(cn);
    const int line = cn.lineIndex;
    if (line == DiningLine::Bar) return GoToDiningSeat(cn, TakeSeat(line), false, true);
    if (line != DiningLine::SecondFloor && line != DiningLine::Terrace) return NCEnterDiningQueue(cn);
    // The Seat tag still names the chair kept by GetUpMidMeal, so no new one is taken.
    if (keepsSeat) return GoToDiningSeat(cn, cn.GetLocalCpTagValue(CpTag::Seat), false, true);
    if (line == DiningLine::Terrace) return GoToDiningSeat(cn, SeatOfCouple(cn), false, true);

    // Upstairs the table is given out at the waiter's desk.
    const Vec3 desk = mNavigate.at(line).bfs.at(0)->Pos();
    // Marks the walk to the desk; DiningTip clears it before it looks for a table.
    cn.isEnterStatus = true;
    cn.dirPos = desk + Vec3(0, 0, 100);
    WalkIntoArea(cn, line);
    cn.MoveToTargetPoint(desk);
}

// The first partner's choice is stored and returned to the second, so both go to the same area.
// The bar is not stored, which leaves the partner to choose afresh. An area that is still locked
// is replaced by the hall, and that is what gets stored.
int CustomerMgr::ChooseDiningLine(CustomerNor& cn) {
    if (cn.HasTag(CpTag::DiningLine)) return cn.GetLocalCpTagValue(CpTag::DiningLine);
    const bool wantsStool = cn.IsBoundForBar() || devtools::Switches().testTargetLine == DiningLine::Bar;
    int line = wantsStool && HasFreeStool() ? DiningLine::Bar : LineByGrade(cn);
    if (!BuildMgr::IsUnlockAreadByBulidID(FurnitureOf(line))) {
        LogInfo("由于区域没有解锁 只能去普通区");
        line = DiningLine::Hall;
    }
    if (line != DiningLine::Bar) cn.SetLocalCpTag(CpTag::DiningLine, line);
    return line;
}

int CustomerMgr::TakeSeat(int line) {
    const int id = FurnitureOf(line);
    return GetComBoOccupyIndex(id, static_cast<int>(diningSeats.at(line).tfs.size()), BuildMgr::GetChairNumPerPos(id),
                               true);
}

// Takes one table for the pair and gives each partner their chair from the tag. lineIndex must
// already be set, since TakeSeat searches that area. With the partner gone the answer is kUnset,
// which callers treat as no seat.
int CustomerMgr::SeatOfCouple(CustomerNor& cn) {
    if (cn.IsPartnerGone()) return kUnset;
    if (!cn.HasTag(CpTag::Seat)) cn.SetLocalCpTag(CpTag::Seat, TakeSeat(cn.lineIndex));
    return cn.GetLocalCpTagValue(CpTag::Seat);
}

void CustomerMgr::WalkIntoArea(CustomerNor& cn, int line) {
    const Points& wayIn = GetLinkDiningPath(line, true);
    WalkAcross(cn, wayIn.at(0)->Position(), Lane::Side);
    cn.MoveToTargetPoint(wayIn);
}

void CustomerMgr::GoToDiningSeat(CustomerNor& cn, int index, bool isModel, bool isEva) {
    const int line = cn.lineIndex;
    // A negative index means no seat. At the bar the way out is queued first; elsewhere the
    // customer has not entered the area yet. They complain of dirt only if isEva allows it and the
    // area has some.
    if (index < 0) {
        if (line == DiningLine::Bar) cn.MoveToTargetPoint(GetLinkDiningPath(line, false));
        if (isEva && HasDirtySeat(line)) Say(cn, moment::kDirtySeats);
        return LeaveDirectly(cn);
    }
    if (!isModel && line != DiningLine::Bar) WalkIntoArea(cn, line);
    WalkToSeat(cn, index, isModel);
}

// Seat / 2 picks the table's direction and path, so seats 4 and 5 share number 2, while the last
// step and the chair go by seat. A model is put on the chair without walking.
void CustomerMgr::WalkToSeat(CustomerNor& cn, int seat, bool isModel) {
    const int line = cn.lineIndex;
    cn.curState = NCSuatus::Dining;
    cn.queueIndex = seat;
    cn.dirPos = diningDir.at(line).tfs.at(seat / 2)->Position();
    const Handle<Node> chair = diningSeats.at(line).tfs.at(seat);
    if (isModel) return cn.PlaceAt(chair);
    if (line != DiningLine::Bar) {
        cn.MoveToTargetPoint(nCDiningPath.at(line).sqs.at(seat / 2).tfs);
        cn.MoveToTargetPoint(nCLastSeatPos.at(line).tfs.at(seat));
    }
    cn.MoveToTargetPoint(chair);
}

// Places a customer in an area without the usual walk. lineIndex must be set beforehand; storing
// it in the tag makes the partner choose the same area.
void CustomerMgr::InitGoOtherArea(CustomerNor& cn) {
    cn.isModel = true;
    cn.SetLocalCpTag(CpTag::DiningLine, cn.lineIndex);
    cn.node->SetPosition(GetLinkDiningPath(cn.lineIndex, false).at(0)->Position());
    GoToDiningSeat(cn, cn.lineIndex == DiningLine::Bar ? TakeSeat(cn.lineIndex) : SeatOfCouple(cn), true, true);
}

Routine CustomerMgr::DiningTip(CustomerNor& cn) {
    cn.isEnterStatus = false;
    // The seat is settled before the tip, so a couple that is turned away is not charged.
    const int seat = SeatOfCouple(cn);
    if (seat < 0) co_return TurnAwayUpstairs(cn);

    const auto waiter = staff::StaffMgr::Instance().FindStaffById(APPConst::elFFYId);
    // A tip needs a successful roll and a waiter who exists and is above level 0.
    if (Roll(cn.cm->FWYTipRatio()) && waiter && waiter->level > 0) {
        cn.dirPos = cn.Position() + 100.f * APPConst::UpDir;
        cn.SetTurnByDir();
        co_await WaitCnProgress(cn, kSecondsToTip);
        Events().TriggerEvent(EventKey::ChargeFee, APPConst::elFFYId);
        FlyMoneyEff(cn);
    }
    WalkToSeat(cn, seat, false);
}

// The reasons are tested in order: a missing partner comes first, because SeatOfCouple then gives
// no seat however many tables are free. The way out is queued before LeaveDirectly, as they are
// already upstairs.
void CustomerMgr::TurnAwayUpstairs(CustomerNor& cn) {
    cn.MoveToTargetPoint(GetLinkDiningPath(DiningLine::SecondFloor, false));
    if (cn.IsPartnerGone()) {
        ShowEmotion(cn, Emotion::Annoyed);
    } else if (HasDirtySeat(DiningLine::SecondFloor)) {
        Say(cn, moment::kDirtySeats);
    } else {
        Say(cn, moment::kNoTableUpstairs, {economy::BuildAreaMgr::GetBpTable(APPConst::eLAreaId)->name});
    }
    LeaveDirectly(cn);
    LogWarning("没有位置");
}

}  // namespace customers
