// From sitting down to getting up: the meal, the dirt it leaves, where to go next, and a word about the place.
#include "config/app_const.h"
#include "customers/bubbles/customer_bubbles.h"
#include "customers/cus_evaluation_mgr.h"
#include "customers/roll.h"
#include "customers/visit/dining_areas.h"
#include "devtools/m_debug_mgr.h"
#include "economy/builds/build_area_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "scene/helpers/local_common_util.h"
#include "staff/cleaning/chair_rubbish_mgr.h"

namespace customers {

using namespace config;
using devtools::Switches;
using economy::BuildMgr;
using economy::Facilities;
namespace LocalCommonUtil = scene::LocalCommonUtil;

namespace {

/// The widgets of dishes follow the four of dirt.
constexpr int kFirstDishWidget = 4;
constexpr float kSecondsToClearTheTable = 0.5f;

enum class Next { Home, Bar, Toilet };

// Order matters: guide customers and those LeaveTable has already sent to the bar go home before a
// forced choice is looked at. The toilet is tried before the bar, and a customer who gets neither
// goes home.
Next ChooseNext(CustomerNor& cn) {
    if (cn.isGuide || cn.IsConParam(APPConst::isGoBt)) return Next::Home;
    const int forced = Switches().diningEndTag;
    if (forced == 1) return Next::Bar;
    if (forced == 2) return Next::Toilet;

    // A matched couple may both go to the toilet. Otherwise the first to choose it marks the pair,
    // and a partner who finds the mark moves on to the bar roll.
    if (Roll(AppConst().comIntParam2[2]) && economy::BuildAreaMgr::Instance().GetIsUnLockAreaById(APPConst::wcAreaId)) {
        if (cn.IsConParam(APPConst::cpSucTag)) return Next::Toilet;
        if (!cn.HasTag(CpTag::PartnerInToilet)) {
            cn.SetCpTag(CpTag::PartnerInToilet, 1);
            return Next::Toilet;
        }
    }
    // The customer's own chance and the general one are added: 20 and 15 make a roll of 35. The
    // bar also needs at least one star in the wallet.
    const bool isThirsty = Roll(cn.cm->CpFailGBTRatio() + AppConst().RatioParam[2]);
    return isThirsty && economy::Wallet().StarNum() >= 1 ? Next::Bar : Next::Home;
}

/// True if they said it, or pulled a face instead.
bool RueFailedMatch(CustomerNor& cn, int line) {
    // Outside the hall they blame the missing decoration, so a decorated area gives false and
    // ReviewMeal goes on to its next remark. In the hall a roll decides whether they pull a face,
    // and at the bar the answer is false.
    if (line == DiningLine::SecondFloor) return !BuildMgr::IsHaveElDecorate() && Say(cn, moment::kPlainSecondFloor);
    if (line == DiningLine::Terrace) return !BuildMgr::IsHaveLTDecorate() && Say(cn, moment::kPlainTerrace);
    if (line != DiningLine::Hall || !Roll(AppConst().ShowEmojiProbability[0])) return false;
    ShowEmotion(cn, Emotion::Annoyed);
    return true;
}

}  // namespace

// Takes one customer through a whole sitting. The order at the end is fixed: the seat is released,
// then the cleaner is considered, then the remark is made.
Routine CustomerMgr::NCDiningEnd(CustomerNor& cn) {
    cn.SetCpTag(CpTag::StopBuying, 1);
    GuideCnLeave(cn);

    // Line and seat are copied at the start, so the steps after LeaveTable still refer to this
    // table when the customer has been sent elsewhere.
    Meal meal{.line = cn.lineIndex, .buildId = FurnitureOf(cn.lineIndex), .seat = cn.queueIndex};
    meal.areaId = BuildMgr::GetUserBuildDataById(meal.buildId)->areaIndex;
    // Whole division turns a seat into its table: with two chairs to a table, seat 5 belongs to
    // position 2.
    meal.posIndex = meal.seat / BuildMgr::GetChairNumPerPos(meal.buildId);
    meal.level = BuildMgr::GetCommboBuildLevelById(meal.buildId, meal.posIndex);
    meal.chairTf = LocalCommonUtil::GetComBuildTfByIdAndPos(meal.buildId, meal.posIndex);

    // The widget number depends on the chair type, and the same number is needed again to hide the
    // dishes.
    const int dishes = kFirstDishWidget + BuildMgr::GetChairType(meal.buildId);
    LocalCommonUtil::SendWUI(dishes, meal.chairTf, meal.chairTf->Id(), {meal.buildId, meal.posIndex},
                             LocalCommonUtil::GetWUIPos(DiningSlot(meal.line), meal.posIndex, meal.level));
    co_await Eat(cn, meal);
    // Someone who got up during the meal means to return. The dishes stay out, no dirt is added
    // and the seat is not released.
    if (!meal.IsAtBar() && cn.HasTag(CpTag::GotUpFor)) co_return GetUpMidMeal(cn, meal);
    LocalCommonUtil::SendHideWUI(dishes, meal.chairTf->Id(), 0);

    // Stays 0 when nxEnd skips the dirt, and then no cleaner is called below.
    int clearStage = 0;
    if (!cn.IsConParam(APPConst::nxEnd)) {
        const int dirt = Facilities().GetCreateRubbish(meal.buildId, meal.posIndex, meal.areaId, 1);
        staff::ChairRubbishMgr::Instance().AddRubbionValue(meal.buildId, meal.posIndex, clearStage, dirt, false);
    }
    // FinishSharedMeal dereferences the partner, so cp has to be tested here. Everyone else just
    // pauses for the usual time.
    if (cn.cp && !meal.IsAtBar() && cn.IsConParam(APPConst::diningSucTag)) {
        co_await FinishSharedMeal(cn, meal);
    } else {
        co_await Seconds(APPConst::MVShowTime);
    }

    // Must come before CallCleaner, which reads the seat cells. Until ReleaseSeat has cleared this
    // customer's cell, the table would still count as in use.
    LeaveTable(cn, meal);
    co_await Seconds(kSecondsToClearTheTable);
    if (clearStage == 1) CallCleaner(cn, meal);
    ReviewMeal(cn, meal);
}

Routine CustomerMgr::Eat(CustomerNor& cn, const Meal& meal) {
    // Endurance stretches the patience at a table but not the meal: at 1.2, a patience of 60
    // becomes 72 while mealTime is unchanged. At the bar it stretches the single wait there is.
    const float endurance = cn.cm->enduranceAddTime();
    if (meal.IsAtBar()) {
        co_await WaitCnBarProgress(cn, Facilities().GetWCTime(APPConst::btId, -1, APPConst::btAreaId) * endurance);
        co_return;
    }
    // Cleared before the wait, so that NCDiningEnd, which reads the tag right afterwards, does not
    // act on a value left from an earlier sitting.
    cn.SetTag(CpTag::GotUpFor, kUnset);
    cn.AddComParam(APPConst::isDiningTag);
    cn.targetBuildId = meal.buildId;
    const float patience = Facilities().GetWCTime(meal.buildId, meal.posIndex, meal.areaId) * endurance;
    const float mealTime = Facilities().GetTakeMealTime(meal.buildId, meal.posIndex, meal.areaId);
    co_await WaitCnSpProgress(cn, patience, meal.chairTf, mealTime);
    cn.RemoveComParam(APPConst::isDiningTag);
}

// They keep the seat, and come back through SelectDiningArea.
void CustomerMgr::GetUpMidMeal(CustomerNor& cn, const Meal& meal) {
    // LeaveTable is not used here: it would drop isHaveSeatTag and free the cell, and
    // SelectDiningArea needs both to bring the customer back to the same seat.
    WalkFromSeat(cn, meal);
    if (cn.GetLocalCpTagValue(CpTag::GotUpFor) == GotUpFor::Toilet) return EnterWC(cn, cn.PathEnd(), false);
    // NCDiningEnd set this tag when the sitting began; it is taken off again before they go to buy
    // more.
    cn.SetTag(CpTag::StopBuying, kUnset);
    NCEnterBuyFood(cn, true, false);
}

void CustomerMgr::WalkFromSeat(CustomerNor& cn, const Meal& meal) {
    if (isTestQueue) LogWarning(fmt::format("选择离开路线 {} {}", meal.line, meal.posIndex));
    if (!meal.IsAtBar()) {
        // A matched couple has already stepped away from the table.
        if (!cn.IsConParam(APPConst::cpSucTag)) cn.MoveToTargetPoint(nCLastSeatPos.at(meal.line).tfs.at(meal.seat));
        // Uses the same path as WalkToSeat, found here by table position. The step away from the
        // chair comes before it and the area's way out after it.
        cn.MoveToTargetPoint(nCDiningPath.at(meal.line).sqs.at(meal.posIndex).tfs, true);
    }
    cn.MoveToTargetPoint(GetLinkDiningPath(meal.line, false));
}

// WalkFromSeat has to run before the destination is handled, because EnterWC is given the end of
// the path queued so far. The seat is released last, from the copy in meal.
void CustomerMgr::LeaveTable(CustomerNor& cn, const Meal& meal) {
    const Next next = ChooseNext(cn);
    cn.isGive = true;
    ++cn.tkNum;
    // From here SelectDiningArea no longer treats the customer as someone returning to a kept
    // seat.
    cn.RemoveComParam(APPConst::isHaveSeatTag);
    WalkFromSeat(cn, meal);
    if (next == Next::Toilet) {
        EnterWC(cn, cn.PathEnd(), false);
    } else if (next == Next::Bar) {
        // ChooseNext looks for this mark and answers Home, so they are not sent from the bar to
        // the bar again.
        cn.AddComParam(APPConst::isGoBt);
        GoToBar(cn);
    } else {
        WalkToExit(cn, meal.line == DiningLine::Hall ? Lane::Side : Lane::Middle);
        CNLeave(cn);
    }
    cn.ReturnPlace();
    ReleaseSeat(cn, meal);
}

// The hall keeps its cells in an array of its own. The result is a reference, and ReleaseSeat
// writes through it.
std::vector<int>& CustomerMgr::SeatCells(int line) {
    if (line == DiningLine::Hall) return dinOccupyPosArr;
    return Cells(FurnitureOf(line), static_cast<int>(diningSeats.at(line).tfs.size()));
}

// A cell of 0 is a free seat. Of a couple in seats 4 and 5, the first to leave clears seat 4,
// finds 5 still taken and stops; the second finds both at 0 and releases the table. At the bar
// there is no other seat to wait for.
void CustomerMgr::ReleaseSeat(CustomerNor& cn, const Meal& meal) {
    std::vector<int>& cells = SeatCells(meal.line);
    cells.at(meal.seat) = 0;
    if (meal.IsAtBar()) return;
    int& other = cells.at(BuildMgr::GetCpOtherIndex(meal.seat));
    // Without a partner nobody will come to clear the second chair, so it is freed here. The
    // variable is a reference, so this changes the cell itself.
    if (!cn.cp) other = 0;
    if (other != 0) return;
    cn.SetLocalCpTag(CpTag::TableReleased, 1);
    if (meal.line == DiningLine::Hall) Events().TriggerEvent(EventKey::NCDiningEnd);
}

// A table counts as in use while either chair is taken; seat ^ 1 gives the neighbour, so 4 and 5
// find each other. With a mood of 0 or less the chairs are not looked at and the cleaner is called
// at once. At the bar the single stool decides.
void CustomerMgr::CallCleaner(const CustomerNor& cn, const Meal& meal) {
    const std::vector<int>& cells = SeatCells(meal.line);
    const bool isInUse =
        meal.IsAtBar() ? cells.at(meal.seat) : cn.moodValue > 0 && (cells.at(meal.seat) || cells.at(meal.seat ^ 1));
    if (!isInUse) Events().TriggerEvent(EventKey::CleanerWork, std::array{meal.buildId, meal.posIndex});
}

// At most one remark, the first that applies.
void CustomerMgr::ReviewMeal(CustomerNor& cn, const Meal& meal) {
    // Say returns whether the remark was made. One that fails falls through to the next, so the
    // order here is the order of preference.
    const int averageLevel = BuildMgr::GetCUComAverageLevel(meal.buildId);
    devtools::ComLog("{} {} {} {}", meal.line, cn.moodValue, averageLevel, meal.level);
    if (cn.IsConParam(APPConst::cpSucTag) && !meal.IsAtBar() && Say(cn, moment::kMatched)) return;

    // With the switch at 1 or more, a mood of 0 is already enough for praise.
    const bool isPleased = cn.moodValue >= (Switches().GoodEvaNeedMvs >= 1 ? 0 : kMoodForPraise);
    if (isPleased && meal.line == DiningLine::SecondFloor && Say(cn, moment::kLovelySecondFloor)) return;
    if (isPleased && meal.line == DiningLine::Terrace && Say(cn, moment::kLovelyTerrace)) return;
    if (cn.IsConParam(APPConst::cpFileTag) && RueFailedMatch(cn, meal.line)) return;

    // An average level of 5 and a parameter of 50 give 2.5, so a table of level 2 is shabby and
    // one of level 3 is not. Dividing by a float keeps the half.
    const bool isShabby = averageLevel * AppConst().EvaParam[3] / 100.f > meal.level;
    if (isShabby && Say(cn, moment::kShabbyTable, {economy::BuildAreaMgr::GetBpTable(meal.areaId)->name})) return;

    if (!meal.IsAtBar() || !Roll(AppConst().comIntParam6[1])) return;
    ShowEmotion(cn, Emotion::Merry);
    cn.AddComParam(APPConst::cnBarEmoTag);
}

}  // namespace customers
