/*
 * Joins the saved roster, which holds each member's level, with the config tables that say what a
 * level gives. Init must run before the methods that read the roster: it binds it and builds two
 * lists, one in display order and one by role, which share one StaffValues object for each listed
 * member. UpgradeStaff writes the new level to the roster, then into those shared objects, then
 * raises the event. GetEffet and GetMaxLevel read only the tables, so they need no Init.
 */
#include "staff/staff_mgr.h"

#include "economy/wallet/item_props_manager.h"
#include "framework/base/event_manager.h"
#include "framework/save/player_data_mgr.h"

namespace staff {

using namespace config;

namespace {

/// Calls `use` with the role's table of levels. False if there is no such role.
template <class Use>
bool WithLevelsOf(int role, Use use) {
    // The tables have different row types, so `use` must accept each of them, as a generic lambda
    // does.
    switch (role) {
        case Role::kReception: use(RecepStaff_DataBase::All()); break;
        case Role::kWaiter: use(WaiterStaff_DataBase::All()); break;
        case Role::kUsher: use(UsherStaff_DataBase::All()); break;
        case Role::kCook: use(CookStaff_DataBase::All()); break;
        case Role::kCleaner: use(CleanerStaff_DataBase::All()); break;
        case Role::kStock: use(StockStaff_DataBase::All()); break;
        case Role::kSuperCook: use(SuperCookStaff_DataBase::All()); break;
        default: return false;
    }
    return true;
}

Floats SkillsOf(const RecepStaff_Property& row) {
    if (row.skillType == 1) return {row.moodValue[0]};
    return {row.moodValue[0], row.moodValue[1]};
}

Floats SkillsOf(const WaiterStaff_Property& row) {
    Floats skills{row.fee.ToFloat(), row.limit.ToFloat()};
    // Turns a factor into percent: a speed of 0.5 is listed as 50. Variant 1 has no third value,
    // so check the variant or the size before reading index 2.
    if (row.skillType != 1) skills.push_back(row.speed * 100);
    return skills;
}

Floats SkillsOf(const UsherStaff_Property& row) {
    return {row.goodRate};
}

Floats SkillsOf(const CookStaff_Property& row) {
    return {static_cast<float>(row.power), row.moveSpeed};
}

Floats SkillsOf(const CleanerStaff_Property& row) {
    return {row.speed, row.moveSpeed};
}

Floats SkillsOf(const StockStaff_Property& row) {
    return {static_cast<float>(row.count), row.speed, row.moveSpeed};
}

Floats SkillsOf(const SuperCookStaff_Property& row) {
    return {row.power, row.moveSpeed};
}

// Level 0 counts as no power, though GetEffet gives the first row's values for it. Hiring a cook,
// from 0 to 1, therefore gains the whole power of level 1.
int CookPower(int id, int level) {
    const StaffValues values = level > 0 ? StaffMgr::GetEffet(id, level) : nullptr;
    return values ? Saturate<int>(values->skillParam[0]) : 0;
}

}  // namespace

void StaffMgr::Init() {
    roster = PlayerDataMgr::Hold(PlayerDataMgr::Record().GetStaffSerData());
    staffDatas.clear();
    staffDataList.clear();
    for (const auto& row : Staff_DataBase::All()) {
        if (!FindStaffById(row.ID)) {
            Staffs().push_back(
                std::make_shared<StaffModel>(row.ID, row.InitLevel, row.SkillType, row.UnlockAreaId, 0, row.order));
        }
        // Read after the insertion, so that a new member's InitLevel is found. A role without a
        // table gives null, and that member stays on the roster but in neither list.
        const StaffValues values = GetEffet(row.ID, GetStaffModelLevelById(row.ID));
        if (!values) continue;
        staffDataList.push_back(values);
        staffDatas[row.SkillType].push_back(values);
    }
    // Only the display list is sorted; the lists by role keep the table's order. A stable sort
    // leaves members with the same `order` in table order too.
    std::ranges::stable_sort(staffDataList, {}, [](const StaffValues& values) { return values->data->order; });
}

StaffValues StaffMgr::GetEffet(int id, int level) {
    const auto member = Staff_DataBase::GetPropertyByID(id);
    if (!member) return nullptr;
    auto values = std::make_shared<StaffDataModle>(StaffDataModle{.data = member, .level = level});
    const auto readLevel = [&]<class Row>(const Array<Row>&) {
        // The row is capped at maxLevel while `level` stays as passed: with a maxLevel of 10,
        // asking for 12 reads the row for 10 and reports 12.
        const Row& row = *LevelRow<Row>(id, level, member->maxLevel);
        values->skillParam = SkillsOf(row);
        values->price = row.price;
        values->currencyType = row.currencyType;
        // Rows without a skillType leave `type` at its default of 1.
        if constexpr (requires { row.skillType; }) values->type = row.skillType;
    };
    if (WithLevelsOf(member->SkillType, readLevel)) return values;
    LogError(fmt::format("没有技能类型为 {} 的职员", member->SkillType));
    return nullptr;
}

int StaffMgr::GetMaxLevel(int role, int id) {
    int count = -1;
    if (!WithLevelsOf(role, [&](const auto& levels) { count = static_cast<int>(LevelBlock(levels, id).size()); })) {
        LogError(fmt::format("没有技能类型为 skillType:{} id:{}的职员", role, id));
    }
    return count;
}

void StaffMgr::UpgradeStaff(int id) {
    const StaffRef member = FindStaffById(id);
    const StaffValues values = member ? GetEffet(id, member->level + 1) : nullptr;
    if (!values) return;
    const int level = member->level = values->level;
    // Comes before the event, so that listeners who read the lists find the new level.
    UpdateList(values);
    Events().TriggerEvent(EventKey::StaffDataUpdate, values);

    // A super cook adds none, but the budget has changed and the top bar must hear of it.
    const int role = values->data->SkillType;
    if (role == Role::kCook || role == Role::kSuperCook) {
        // Only the step between the two levels is added: if the power goes from 10 to 14, the gain
        // is 4.
        const int gain = role == Role::kCook ? CookPower(id, level) - CookPower(id, level - 1) : 0;
        economy::Wallet().AddItem(economy::CurrencyType::Bottle, gain);
    }
    LogInfo(fmt::format("职员等级：{}", level));
}

void StaffMgr::UpdateList(const StaffValues& values) {
    // Both lists share one object for each member, and whoever holds it sees the new level too.
    for (const StaffValues& listed : staffDataList) {
        // Copies into the object; replacing the pointer here would leave the list by role at the
        // old level.
        if (listed->data->ID == values->data->ID) *listed = *values;
    }
}

const std::vector<StaffValues>& StaffMgr::GetStaffList(int role) const {
    static const std::vector<StaffValues> nobody;
    if (role == Role::kAny) return staffDataList;
    const auto* members = staffDatas.Find(role);
    return members ? *members : nobody;
}

int StaffMgr::FindStaffIndex(int id) const {
    const auto found = std::ranges::find(Staffs(), id, &StaffModel::id);
    return found == Staffs().end() ? -1 : static_cast<int>(found - Staffs().begin());
}

StaffRef StaffMgr::FindStaffById(int id) const {
    const int index = FindStaffIndex(id);
    return index < 0 ? nullptr : Staffs()[index];
}

int StaffMgr::GetStaffModelLevelById(int id) const {
    const StaffRef member = FindStaffById(id);
    return member ? member->level : 0;
}

int StaffMgr::GetHaveStaffNum() const {
    return static_cast<int>(std::ranges::count_if(Staffs(), [](const StaffRef& member) { return member->level > 0; }));
}

RecordList<StaffModel> StaffMgr::GetStaffListById(int id) const {
    const auto first = std::ranges::find(Staffs(), id, &StaffModel::id);
    if (first == Staffs().end()) return {};
    // The run ends at the first member of another role: with roles 1, 1, 3, 1, asking for the
    // first member gives two, and the last is left out.
    const auto hasOtherRole = [&](const StaffRef& member) { return member->skillType != (*first)->skillType; };
    return {first, std::find_if(first, Staffs().end(), hasOtherRole)};
}

int StaffMgr::GetMaxLevelByskillType(int role) const {
    return GetStaffModelLevelById(GetMaxLevelIdByskillType(role));
}

int StaffMgr::GetMaxLevelIdByskillType(int role) const {
    StaffModel best;
    for (const StaffRef& member : Staffs()) {
        if (member->skillType == role && member->level > best.level) best = *member;
    }
    return best.id;
}

StaffRef StaffMgr::GetMaxLevelDataByskillType(int role) const {
    StaffValues best;
    for (const StaffValues& values : staffDataList) {
        // Starts from null and not from level 0, so a role with nobody hired still yields its
        // first member on display. Of equal levels, the earlier one wins.
        if (values->data->SkillType == role && (!best || values->level > best->level)) best = values;
    }
    if (best) return FindStaffById(best->data->ID);
    LogError(fmt::format("没有skllType = {}类型", role));
    return Staffs().at(0);
}

int StaffMgr::GetAllPower(int chapter) const {
    int power = 0;
    // Uses the given chapter's record and not the bound roster, so the answer doesn't depend on
    // which chapter Init bound.
    for (const StaffRef& member : PlayerDataMgr::Record().GetStaffSerData(chapter).sStaffs) {
        if (member->skillType == Role::kCook) power += CookPower(member->id, member->level);
    }
    return power;
}

float StaffMgr::GetGoodRate(int role) const {
    float rate = 0;
    for (const StaffValues& values : GetStaffList(role)) {
        // The values are percentages: hired members with 20 and 5 give 0.25, which GetPowerRate
        // turns into 1.25. Level 0 must be skipped, because its skillParam already holds the first
        // row's values.
        if (values->level > 0) rate += values->skillParam[0] / 100;
    }
    return rate;
}

}  // namespace staff
