// The current chapter's roster: who is hired, at which level, and what each level gives. It takes no money.
#pragma once

#include "config/tables/staff.h"
#include "engine/core/ordered_map.h"
#include "framework/base/singleton.h"
#include "framework/save/records/staff.h"

namespace staff {

/// The Staff table's SkillType, with what a level's skillParam holds.
namespace Role {
inline constexpr int kReception = 0;  // mood, and for variant 2 a second value
inline constexpr int kWaiter = 1;     // fee, limit, and for variant 2 speed in percent
inline constexpr int kUsher = 2;      // good reviews, in percent
inline constexpr int kCook = 3;       // power, move speed
inline constexpr int kCleaner = 4;    // speed, move speed
inline constexpr int kStock = 5;      // count, speed, move speed
inline constexpr int kSuperCook = 6;  // power in percent, move speed
inline constexpr int kAny = -1;
}  // namespace Role

/// One member at one level.
struct StaffDataModle {
    config::RowPtr<config::Staff_Property> data;
    config::Floats skillParam;
    /// The variant of a receptionist or a waiter.
    int type = 1;
    /// Of reaching this level; level 0 has the price of hiring.
    BigInteger price;
    int currencyType = 0;
    int level = 0;
};

using StaffValues = std::shared_ptr<StaffDataModle>;
using StaffRef = std::shared_ptr<StaffModel>;

class StaffMgr : public SingleClass<StaffMgr> {
public:
    /// Binds the current chapter's roster, and adds whoever the table has gained.
    void Init() override;
    /// One level up, which from level 0 is hiring. Raises StaffDataUpdate with the new StaffValues.
    void UpgradeStaff(int id);

    /// Fresh values; null for an unknown member or role.
    static StaffValues GetEffet(int id, int level);
    static StaffValues GetStaffData(int id, int level) { return GetEffet(id, level); }
    /// A role's members in table order, or with Role::kAny everyone in display order.
    const std::vector<StaffValues>& GetStaffList(int role) const;
    /// A member's row in their role's table: LevelRow<config::CookStaff_Property>(...). Level 0 gives the first.
    template <class Row>
    static config::RowPtr<Row> LevelRow(int id, int level, int maxLevel) {
        return config::Facade<Row, true>::AtLevel(id, std::min(level, maxLevel));
    }
    static auto GetRecepStaff(int id, int level, int maxLevel) {
        return LevelRow<config::RecepStaff_Property>(id, level, maxLevel);
    }
    static auto GetWaiterStaff(int id, int level, int maxLevel) {
        return LevelRow<config::WaiterStaff_Property>(id, level, maxLevel);
    }
    static auto GetUsherStaff(int id, int level, int maxLevel) {
        return LevelRow<config::UsherStaff_Property>(id, level, maxLevel);
    }
    static auto GetCookStaff(int id, int level, int maxLevel) {
        return LevelRow<config::CookStaff_Property>(id, level, maxLevel);
    }
    static auto GetCleanerStaff(int id, int level, int maxLevel) {
        return LevelRow<config::CleanerStaff_Property>(id, level, maxLevel);
    }
    static auto GetStockStaff(int id, int level, int maxLevel) {
        return LevelRow<config::StockStaff_Property>(id, level, maxLevel);
    }
    static auto GetSuperCook(int id, int level, int maxLevel) {
        return LevelRow<config::SuperCookStaff_Property>(id, level, maxLevel);
    }
    /// How many levels the role's table has for this member; -1 for an unknown role.
    static int GetMaxLevel(int role, int id);
    static int GetReceptionMaxLevel(int id) { return GetMaxLevel(Role::kReception, id); }
    static int GetWaiterMaxLevel(int id) { return GetMaxLevel(Role::kWaiter, id); }
    static int GetUsherMaxLevel(int id) { return GetMaxLevel(Role::kUsher, id); }
    static int GetCookMaxLevel(int id) { return GetMaxLevel(Role::kCook, id); }
    static int GetCleanerMaxLevel(int id) { return GetMaxLevel(Role::kCleaner, id); }
    static int GetStockMaxLevel(int id) { return GetMaxLevel(Role::kStock, id); }
    static int GetSuperCookMaxLevel(int id) { return GetMaxLevel(Role::kSuperCook, id); }

    RecordList<StaffModel>& Staffs() const { return roster->sStaffs; }
    /// For somebody who isn't on the roster: null, -1 and 0.
    StaffRef FindStaffById(int id) const;
    int FindStaffIndex(int id) const;
    int GetStaffModelLevelById(int id) const;
    /// How many are hired.
    int GetHaveStaffNum() const;
    /// This member, and those of the same role who follow directly. Empty for somebody who isn't on the roster.
    RecordList<StaffModel> GetStaffListById(int id) const;

    /// The best of a role. The first two give 0 if none is hired; the last then gives the first on display.
    int GetMaxLevelByskillType(int role) const;
    int GetMaxLevelIdByskillType(int role) const;
    StaffRef GetMaxLevelDataByskillType(int role) const;

    /// The hired cooks' power.
    int GetAllPower(int chapter) const;
    /// The role's first values together, as a fraction.
    float GetGoodRate(int role) const;
    float GetPowerRate(int role) const { return 1 + GetGoodRate(role); }

private:
    void UpdateList(const StaffValues& values);

    std::shared_ptr<StaffSerData> roster;
    OrderedMap<int, std::vector<StaffValues>> staffDatas;
    std::vector<StaffValues> staffDataList;
};

}  // namespace staff
