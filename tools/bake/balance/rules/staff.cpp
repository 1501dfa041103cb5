// The roster and each member's levels.
#include "bake/balance/rules/buildings.h"
#include "config/fixed_constants.h"

namespace bake {

namespace APPConst = config::APPConst;

namespace {

// The values are what SkillType holds in the Staff table, and they also index kRoleTables. A role
// that is moved or added here must move in that table too, and kRoleCount must stay last because
// it bounds both.
enum Role { kReception, kWaiter, kUsher, kCook, kCleaner, kStockWorker, kSuperCook, kRoleCount };

struct RoleTable {
    const char* family;
    /// How many values SpInfo is given. The second variant of a reception member or a waiter has one more.
    int values;
};

// One entry per Role, in the same order, since the array is indexed by role and nothing else links
// the two.
constexpr RoleTable kRoleTables[kRoleCount] = {{"RecepStaff", 1},    {"WaiterStaff", 2},  {"UsherStaff", 1},
                                               {"CookStaff", 2},     {"CleanerStaff", 2}, {"StockStaff", 3},
                                               {"SuperCookStaff", 2}};

struct FixedPost {
    int id;
    Role role;
    /// 0 in the roles that have no variants.
    int variant;
};

constexpr int kStandingCookId = 6, kLevelsPerStar = 10;
// CheckStaff looks up each post twice: by ID in Staff for the role, and by id in that role's own
// table for the variant.
constexpr FixedPost kFixedPosts[] = {{APPConst::jNHId, kReception, 2},
                                     {APPConst::elFFYId, kWaiter, 1},
                                     {APPConst::btFwy, kWaiter, 2},
                                     {kStandingCookId, kCook, 0}};

void CheckLevel(Rules& rules, const RowView& level, Role role) {
    // Level 1 also leaves a remainder of 1, so the first test keeps it on coins. Level 11 gives 11
    // % 10 == 1 and must cost diamonds, while 10 and 12 must cost coins.
    const bool earnsStar = level.Int("level") > 1 && level.Int("level") % kLevelsPerStar == 1;
    rules.Require(level.Int("currencyType") == (earnsStar ? kDiamonds : kCoins), level,
                  "levels 11, 21 and so on cost diamonds, and the others coins");
    if (role == kReception) {
        rules.Require(level.Count("moodValue") == level.Int("skillType"), level, "variant n needs n mood values");
    }
    if (role == kWaiter) rules.Require(level.Number("speed") < 1, level, "speed must stay below 1");
}

// Joins a Staff row with its levels in the table of its role. It gives up early when the role or
// the levels are missing, because the later checks index by the one and read the first row of the
// other.
void CheckMember(Rules& rules, const RowView& member) {
    const int number = member.Int("SkillType");
    // The range is tested on the plain number, before it becomes a Role and an index into
    // kRoleTables.
    if (!rules.Require(number >= 0 && number < kRoleCount, member, "there is no such role")) return;
    const Role role = static_cast<Role>(number);

    const RowList levels = rules.Table(kRoleTables[role].family).Where("id", member.Int("ID"));
    rules.Require(member.Int("maxLevel") <= APPConst::staffMaxLevel, member, "maxLevel is above the cap");
    if (!rules.Require(levels.Count() > 0, member, "the role's table has no levels for this member")) return;
    rules.RequireValues(levels, "level", OneTo(member.Int("maxLevel")));
    rules.RequirePositive(levels, "price");
    for (const RowView& level : levels) CheckLevel(rules, level, role);
    if (role == kCook || role == kSuperCook) rules.RequireNeverFalls(levels, "power");
    if (role == kCleaner || role == kStockWorker) rules.RequirePositive(levels, "speed");
    if (role == kStockWorker) rules.RequirePositive(levels, "count");

    const int area = member.Int("UnlockAreaId");
    // An area of 0 or less names no area, so it passes without a lookup.
    rules.Require(area <= 0 || rules.Table("BuildArea").Find("ID", area), member, "there is no such area");
    const std::vector<int> stalls = member.Ints("priorityPutOn");
    rules.Require(!stalls.empty(), member, "priorityPutOn must list stalls, or be -1");
    for (const int stall : stalls) {
        rules.Require(stall == -1 || rules.Table("StallFood").Find("ID", stall), member, "there is no such stall");
    }

    rules.RequireText(member, "Name");
    rules.RequireText(member, "PoatName");
    rules.RequireText(member, "UnlockDes", 1);
    // SkillDesc is given one value, except for a member whose list is exactly -1. A list that
    // holds -1 beside a real stall still counts as one with a value.
    rules.RequireText(member, "SkillDesc", stalls == std::vector{-1} ? 0 : 1);
    // The comparison adds 1 when it holds: a waiter of variant 2 gets 2 + 1 = 3 values, and a
    // reception member of variant 2 gets 1 + 1 = 2. The variant is read from the member's first
    // level row.
    rules.RequireText(member, "SpInfo", kRoleTables[role].values + (levels.rows[0].Int("skillType") == 2));
}

}  // namespace

void CheckStaff(Rules& rules) {
    const RowList& staff = rules.Table("Staff");
    // Saved rosters pair with the rows by position, so this catches a row that was slipped in or taken out.
    rules.RequireValues(staff, "ID", OneTo(staff.Count()));
    // The role tables are checked whole and once, before CheckMember picks single members out of
    // them.
    for (const RoleTable& table : kRoleTables) rules.RequireGrouped(rules.Table(table.family), "id");
    for (const RowView& member : staff) CheckMember(rules, member);

    for (const FixedPost& post : kFixedPosts) {
        const char* family = kRoleTables[post.role].family;
        const RowList member = staff.Where("ID", post.id);
        const RowView* level = rules.Table(family).Find("id", post.id);
        // The order of the tests matters: level is null when the role's table lacks the id, so it
        // must be tested before its skillType is read.
        rules.Require(member.Find("SkillType", post.role) && member.Find("InitLevel", 0) && level &&
                          level->Int("skillType") == post.variant,
                      member,
                      fmt::format("the code expects this member unhired, in {}, variant {}", family, post.variant));
    }
    // One member of each role with an InitLevel of exactly 1 is enough. The fixed cook can't be
    // the one that meets this, since its InitLevel must be 0.
    for (const Role role : {kCook, kCleaner, kStockWorker}) {
        rules.Require(staff.Where("SkillType", role).Find("InitLevel", 1), staff,
                      "without a cook, a cleaner and a stock worker from the start, the restaurant stalls");
    }
}

}  // namespace bake
