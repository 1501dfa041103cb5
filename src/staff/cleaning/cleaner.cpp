/*
 * Drives a cleaner through a loop of resting, walking to a seat, cleaning and going home. SetLine
 * picks the next step from the current status, asking the staff controller for a dirty seat when
 * it needs one, and OnUpdate carries the step out. SetStatus keeps the status, the moving flag and
 * the animation in step, and lastIndex holds the seat being served. InitPosition has to come
 * first, since the routes use the paths it finds.
 */
#include "staff/cleaning/cleaner.h"

#include "economy/facilities/ui_panel_com_mgr.h"
#include "engine/core/clock.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "scene/helpers/local_common_util.h"
#include "staff/cleaning/chair_rubbish_mgr.h"
#include "staff/staff_controller.h"
#include "staff/staff_mgr.h"
#include "staff/staff_path_line_mgr.h"
#include "staff/stock_bb.h"

namespace staff {
namespace {

using enum CleanerStatus;
namespace APPConst = config::APPConst;

/// In the order of the scene's work lines.
constexpr std::array areaIds{APPConst::ptSeatId, APPConst::ltSeatId, APPConst::btSeatId, APPConst::elSeatId};
/// The decoration that speeds up the hall's cleaners.
constexpr int kCleaningGear = 32013;
/// The bar stool that is cleaned from the other side.
constexpr int kCornerStool = 4;

}  // namespace

void Cleaner::Bind(Fields& fields) {
    Walker::Bind(fields);
    BIND(skin, birthPoint, areaId, navLine, bubbleOffset, workDir);
}

std::string_view Cleaner::Activity() const {
    // Indexed by the status value, so the words must stay in the order of the CleanerStatus
    // enumerators.
    constexpr std::string_view kWords[] = {"going to clean", "cleaning", "going home", "resting"};
    return kWords[static_cast<int>(cleanerStatus)];
}

void Cleaner::InitPosition(Handle<Node>, int) {
    // The area's position in areaIds is the number of its work line, so the two orders must match.
    const int line = static_cast<int>(std::ranges::find(areaIds, areaId) - areaIds.begin());
    const auto points = StaffPathLineMgr::Instance().GetAllPointsTf(Role::kCleaner, birthPoint, line);
    EnterPath = points.at(0);
    cleanerWorkLine = points.at(1);
    nodes = points.at(2)->Child(navLine)->GetAllInChildren<customers::BFSNode>(Search::IncludeHidden);
    WearSkin(skin);
    StandAt(EnterPath->Child(0)->Position());
    SetStatus(Breath);
}

void Cleaner::ReadyMode() {
    // Only a resting cleaner asks for work here, so one that is already on a job isn't sent
    // elsewhere.
    if (cleanerStatus == Breath) SetLine();
    if (areaId != APPConst::ptSeatId) return;
    // Read once now, because the event only reports later changes.
    CleanerAccelerateEvent();
    Events().RegisterEvent(EventKey::CleanerAccelerate, this, &Cleaner::CleanerAccelerateEvent);
}

void Cleaner::OnDisable() {
    Events().RemoveListening(this);
}

void Cleaner::CleanerAccelerateEvent() {
    // The gear's value is added to normal speed: 0 leaves 1, and a value of 1 doubles it.
    workAccelerate = economy::Facilities().GetCleanerAccelerate(kCleaningGear) + 1;
    LogInfo(fmt::format("工作 accelerate：  {}", workAccelerate));
}

float Cleaner::MinDistance(int seat) const {
    // Measured in a straight line from the start of the entry path, wherever the cleaner stands
    // now.
    return glm::distance(EnterPath->Child(0)->Position(), WorkPoint(seat));
}

// For a cleaner starting from outside: the entry path is queued first, and WorkStatus adds the
// route to the seat.
void Cleaner::InitPath(int seat) {
    QueueLine(EnterPath, 0, LastOf(EnterPath));
    WorkStatus(seat);
}

// Used directly after a job, when the cleaner is already inside and can go from one seat to the
// next without the entry path.
void Cleaner::WorkStatus(int seat) {
    if (seat == StaffController::kNoSeat) {
        QueueWayHome(nodes, EnterPath);
        return SetStatus(Leave);
    }
    // Must be set before the walk, as StartCleaning, Clean and Animate all take the seat from it.
    lastIndex = seat;
    QueueRoute(nodes, WorkPoint(seat));
    SetStatus(Move);
}

void Cleaner::OnUpdate() {
    if (isMove) {
        Walk(moveAccelerate);
    } else if (cleanerStatus == Work) {
        Clean();
    }
}

// In Move the seat has been reached, so cleaning starts. After Work the cleaner goes on to another
// seat or heads home. In the other states it comes in by the entry path, or rests if no seat needs
// it.
void Cleaner::SetLine() {
    if (cleanerStatus == Move) return StartCleaning();
    const int seat = Controller().TriggerCleanerMessage(areaId);
    if (cleanerStatus == Work) return WorkStatus(seat);
    seat == StaffController::kNoSeat ? SetStatus(Breath) : InitPath(seat);
}

void Cleaner::StartCleaning() {
    SetStatus(Work);
    const Handle<Node> seat = scene::LocalCommonUtil::GetComBuildTfByIdAndPos(areaId, lastIndex);
    StockBB::ShowRing(Id, seat, StockBB::Job::Clean, CleaningSeconds(), workAccelerate, bubbleOffset);
    // Only the mark goes now. The dirt stays until Clean finishes, so the seat remains closed to
    // customers meanwhile.
    ChairRubbishMgr::CleanTable(areaId, lastIndex);
}

void Cleaner::Clean() {
    // The timer runs faster with the gear: a 10 second job at speed 2 takes 5 seconds.
    timer += Time::Delta() * workAccelerate;
    if (timer <= CleaningSeconds()) return;
    timer = 0;
    StockBB::DelayRecycle(Id);
    // The dirt and the controller's entry are cleared before SetLine asks for the next seat, so
    // the request doesn't meet a job that is already done.
    ChairRubbishMgr::Instance().ClearRubbleValue(areaId, lastIndex);
    Controller().ClearCleanerDicData(areaId, lastIndex);
    SetLine();
}

void Cleaner::SetStatus(CleanerStatus status) {
    cleanerStatus = status;
    // Set before Animate, which chooses the animation and direction by it.
    isMove = status == Move || status == Leave;
    Animate();
}

void Cleaner::SetDirection() {
    isMove ? SetDir(targetPoint) : SetDir(direction);
}

void Cleaner::Animate() {
    if (!isMove && cleanerStatus == Work) {
        // The corner stool faces left, and the other seats use the direction set for this cleaner.
        SetDir(areaId == APPConst::btSeatId && lastIndex == kCornerStool ? DefaultDir::Left : workDir);
        curIndex = kBack;
        return PlayAnim("work", 1);
    }
    SetDirection();
    isMove ? PlayAnim("move", moveAccelerate) : PlayAnim("breath", 1);
}

}  // namespace staff
