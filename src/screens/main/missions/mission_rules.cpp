/*
 * Says what each kind of mission means, in numbers and in words. MeasureMission reads the live
 * figure from builds, facilities, staff, customers or the wallet and returns it with the target
 * and whether it is met. GetNewMissionContent fills a translated sentence with the strings that
 * DescriptionArguments picks. Both switch on the kind and read the parameters by position, so a
 * change to what a parameter means has to be made in both.
 */
#include "screens/main/missions/mission_rules.h"

#include "activities/couples/love_data_mgr.h"
#include "config/tables/activities.h"
#include "config/tables/buildings.h"
#include "config/tables/chapters.h"
#include "config/tables/customers.h"
#include "config/tables/vending.h"
#include "customers/catalogue/arrivals.h"
#include "customers/catalogue/customer_logic.h"
#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "scene/helpers/local_common_util.h"
#include "screens/main/missions/mission_mgr.h"
#include "staff/staff_mgr.h"

namespace screens {

using namespace config;
using economy::BuildMgr;
using economy::Facilities;
using enum NewMissionType;

namespace {

MissionSchedule AtLeast(double current, int target) {
    return {current, static_cast<double>(target), current >= target};
}

// For times, where less is better: against a target of 12, 12 seconds is enough and 12.5 is not.
MissionSchedule AtMost(float seconds, int target) {
    return {seconds, static_cast<double>(target), seconds <= static_cast<float>(target)};
}

// Turns a yes or no into 0 of 1 or 1 of 1, so these missions get a progress text and a bar like
// the rest.
MissionSchedule Whether(bool done) {
    return AtLeast(done ? 1 : 0, 1);
}

bool IsOpen(int areaId) {
    return economy::BuildAreaMgr::Instance().GetIsUnLockAreaById(areaId);
}

int BestLevel(int buildId) {
    const economy::BuildRef build = BuildMgr::GetUserBuildDataById(buildId);
    // A build that the player doesn't have counts as level 0.
    if (!build) return 0;
    // With several positions the highest one speaks for the build: levels 2 and 5 give 5.
    return build->commboType == 1 ? BuildMgr::GetCommboMaxLevelById(buildId) : build->level;
}

int VendingLimit(int level) {
    // Level 0 is answered here, without looking for a row.
    return level > 0 ? ColaMachine_DataBase::AtLevel(APPConst::kejId, level)->maxLimit : 0;
}

// A locked area shows an empty machine, but the level it has already counts.
MissionSchedule VendingLevel(int target) {
    const int level = BuildMgr::GetUserBuildLevelById(APPConst::kejId);
    const int shown = IsOpen(APPConst::kejAreaId) ? level : 0;
    // The two figures are limits, for the player to read, but levels are compared. Two levels with
    // the same limit would otherwise pass for each other.
    return {static_cast<double>(VendingLimit(shown)), static_cast<double>(VendingLimit(target)), level >= target};
}

// Gives an Area2 mission one number for any area. The areas named here each have their own
// measure, and the rest share GetEfficientByAreaId.
int AreaOutput(int areaId) {
    switch (areaId) {
        case APPConst::ctrkAreaId: return customers::CustomerLogic::GetCnflowNum();
        case APPConst::ckAreaId: return scene::LocalCommonUtil::GetTMEfficient(areaId);
        case APPConst::wcAreaId: return Saturate<int>(Facilities().GetAllTime(areaId));
        case economy::kKitchenArea: return economy::Wallet().GetMaxPower();
        default: return scene::LocalCommonUtil::GetEfficientByAreaId(areaId);
    }
}

std::string Words(const Ints& reference) {
    return LanguageMgr::GetTranstion(reference);
}

std::string BuildingName(int id) {
    return Words(BuildInital_DataBase::GetPropertyByID(id)->BuildComName);
}

// The order of the strings is the order in which the translated sentence takes them, and it
// differs by kind: Item1 gives the amount and then the name, Area1 the name first.
std::vector<std::string> DescriptionArguments(NewMissionType type, const Ints& param) {
    const int subject = param[0];
    // Some kinds carry a single parameter, and the second string is then empty.
    const std::string p0 = std::to_string(subject), p1 = param.Count() > 1 ? std::to_string(param[1]) : "";
    const auto goods = [&] { return Words(ColaMachineItem_DataBase::GetPropertyByID(subject)->itemName); };
    const auto member = [](int id) { return Staff_DataBase::GetPropertyByID(id); };
    switch (type) {
        case Item1:
        case Item2:
        case Item3:
            return {NumberConvert::ConvertBigIntegerToFloat(param[1]),
                    Words(Item_DataBase::GetPropertyByID(subject)->Name)};
        case Build4: return {p1, BuildingName(subject)};
        case ZDT1:
        case ZDT2:
        case ZDT3:
        case Bar: return {p0};
        case FBJ1:
        case FBJ2: return {goods(), BuildingName(APPConst::kejId), p1};
        case FBJ3: return {std::to_string(VendingLimit(subject)), BuildingName(APPConst::kejId)};
        case Area1:
        case Area2: return {Words(BuildArea_DataBase::GetPropertyByID(subject)->name), p1};
        case Staff1:
        case Staff2: return {Words(member(subject)->PoatName), Words(member(subject)->Name), p1};
        case Staff3: {
            // The parameter is a skill type, which has no name of its own here, so the post of the
            // best member with that skill stands for it. With no such member the name is left
            // empty.
            const staff::StaffRef best = staff::StaffMgr::Instance().GetMaxLevelDataByskillType(subject);
            return {best ? Words(member(best->id)->PoatName) : "", p1};
        }
        case CusMap1: return {Words(CustomerNormal_DataBase::GetPropertyByID(subject)->Name), p1};
        case CusMap2: return {Words(LoveMap_DataBase::GetPropertyByID(subject)->typeName)};
        // The remaining kinds, such as Build1 and Build3, are about a building and name it first.
        default: return {BuildingName(subject), p1};
    }
}

// True for "25", false for "3.5", "-2" and an empty string.
bool IsWholeNumber(std::string_view text) {
    return !text.empty() && text.find_first_not_of("0123456789") == text.npos;
}

}  // namespace

MissionSchedule MeasureMission(NewMissionType missType, const Ints& param) {
    // Returns before the parameters are read, so the list may be empty for this kind.
    if (missType == NUll) return {};
    const int p0 = param[0];
    // Asking after a stall's figures would give it customer places before it is built.
    const bool asksStall = missType == Build2 || missType == Build5 || missType == Build6;
    // A stall that isn't there yet reports 0 of its target, which stands in param[1].
    if (asksStall && !BuildMgr::IsUnlockAreadByBulidID(p0)) return AtLeast(0, param[1]);
    // AtLeast on purpose, though the bar is timed: with a target of 8, AtMost would take the 0 of
    // an unbuilt bar as met.
    if (missType == Bar && !BuildMgr::IsUnlockAreadByBulidID(APPConst::btId)) return AtLeast(0, p0);

    const staff::StaffMgr& roster = staff::StaffMgr::Instance();
    switch (missType) {
        // Three ways of counting an item: everything ever gained, what came in for an Item2
        // mission, and what the player holds now. Only the last goes down when items are spent.
        case Item1: return AtLeast(MissionMgr::Instance().GetGrandTotalItem(p0).ToDouble(), param[1]);
        case Item2: return AtLeast(MissionMgr::Instance().GetNewItemNum(p0).ToDouble(), param[1]);
        case Item3: return AtLeast(economy::Wallet().GetItemNum(p0).ToDouble(), param[1]);
        case Build1: return AtLeast(BestLevel(p0), param[1]);
        case Build2: return AtLeast(Facilities().GetLevel(p0), param[1]);
        // Asks only whether it is unlocked, so param[1] isn't read.
        case Build3: return Whether(BuildMgr::IsUnlockAreadByBulidID(p0));
        case Build4: return AtLeast(static_cast<double>(BuildMgr::GetCommboBuildNumById(p0, 1).size()), param[1]);
        // The two counts are added, so 3 and 4 together meet a target of 7.
        case Build5: return AtLeast(BuildMgr::GetCurTeamNumByStallId(p0) + BuildMgr::GetCurCanQueueNum(p0), param[1]);
        case Build6: return AtLeast(Facilities().GetStallInventory(p0), param[1]);
        // The build is fixed for the ZDT kinds, so the first parameter is the target and not an
        // id.
        case ZDT1: return AtLeast(Facilities().GetLevel(APPConst::zdtId), p0);
        case ZDT2: return AtLeast(Facilities().GetSeatNum(APPConst::zdtId), p0);
        case ZDT3: return AtMost(Facilities().GetTakeNumTime(APPConst::zdtId), p0);
        case FBJ1: return AtLeast(Facilities().GetItemCount(p0), param[1]);
        // One item is enough here. A second parameter would appear in the sentence but isn't
        // measured.
        case FBJ2: return AtLeast(Facilities().GetItemCount(p0), 1);
        case FBJ3: return VendingLevel(p0);
        // The bar keeps its serving time apart from the stall figures, which would say 0 and meet this at once.
        case Bar: return AtMost(Facilities().GetWCTime(APPConst::btId, 0, 0), p0);
        case Area1: return Whether(IsOpen(p0));
        // Any level from 1 up will do, while Staff2 holds the same figure against param[1].
        case Staff1: return AtLeast(roster.GetStaffModelLevelById(p0), 1);
        case Staff2: return AtLeast(roster.GetStaffModelLevelById(p0), param[1]);
        // Goes by skill type, so whichever member is furthest on counts, and it need not stay the
        // same one.
        case Staff3: return AtLeast(roster.GetMaxLevelByskillType(p0), param[1]);
        case CusMap1: return Whether(customers::CustomerLogic::IsUnlock(customers::CusType::Normal, p0, param[1]));
        case CusMap2: return Whether(activities::LoveDataMgr::Instance().IsUnlock(p0));
        case Area2: return AtLeast(AreaOutput(p0), param[1]);
        default: return {};
    }
}

Ints GetNewDetailId(int taskType) {
    const auto row =
        FindRow(TaskDetail_DataBase::All(), [=](const auto& detail) { return detail.TaskType == taskType; });
    if (row) return row->ListId;
    LogError(fmt::format("没有对应的数据{0}", taskType));
    // A kind without a row still gets some sentence, and the log names the kind that lacks one.
    return {1, 1};
}

std::string GetNewMissionContent(const TaskList_Property& row) {
    std::vector<std::string> texts = DescriptionArguments(static_cast<NewMissionType>(row.TaskType), row.TaskParam);
    for (std::string& text : texts) {
        // Colours bare numbers and leaves names alone. An amount that was shortened with a point
        // or a letter isn't a whole number and stays plain too.
        if (IsWholeNumber(text)) text = AddRichText(text, "519f87");
    }
    return LanguageMgr::GetTranstionList(GetNewDetailId(row.TaskType),
                                         std::vector<FormatArg>(texts.begin(), texts.end()));
}

// Expects the colour as hex digits without the hash sign, which is added here.
std::string AddRichText(std::string_view str, std::string_view colorName) {
    return fmt::format("<color=#{}>{}</color>", colorName, str);
}

}  // namespace screens
