// The mission chain: every target can be reached, and nothing is asked before what it needs has been opened.
#include "bake/balance/rules/buildings.h"
#include "config/fixed_constants.h"

namespace bake {

namespace APPConst = config::APPConst;

namespace {

// clang-format off
enum Kind {
    // The position of a kind is its TaskType in the tables, counted from 0, and also its index in
    // kArguments. A kind added in the middle would renumber all that follow, so new ones go just
    // before kKindCount. For example, kLoad is 12, and kArguments[12] is 3.
    kEarnInAll, kEarn, kHold, kUpgrade, kFood, kBuild, kSetOut, kPlaces, kStock, kDesk, kBenches, kDeskTime, kLoad,
    kSell, kMachine, kBarTime, kOpen, kHire, kTrain, kTrainAny, kMeet, kMatch, kOutput, kKindCount
};
/// How many arguments each kind's description is given.
constexpr int kArguments[kKindCount] = {2, 2, 2, 2, 2, 1, 2, 2, 2, 1, 1, 1, 3, 2, 2, 1, 1, 2, 3, 2, 2, 1, 2};
// clang-format on

bool Reaches(const RowList& rows, std::string_view column, int target) {
    // One row that is high enough will do, wherever it stands. With no rows the result is false,
    // so callers needn't test for a missing subject first.
    return std::ranges::any_of(rows, [&](const RowView& row) { return row.Number(column) >= target; });
}

// The counterpart of Reaches for values that improve by getting smaller: times of 12, 9 and 6
// satisfy a goal of 7 because of the 6.
bool FallsTo(const RowList& rows, int seconds) {
    return std::ranges::any_of(rows, [&](const RowView& row) { return row.Number("time") <= seconds; });
}

// subject and target are the mission's two parameters. For kDesk, kBenches, kDeskTime and kBarTime
// the goal itself is in subject and target is not read. Several other kinds only need their
// subject to exist, as any amount can be reached in time.
bool IsAttainable(Rules& rules, Kind kind, int subject, int target) {
    const auto rows = [&](const char* family, const char* key) { return rules.Table(family).Where(key, subject); };
    const auto has = [&](const char* family, const char* key) { return rows(family, key).Count() > 0; };
    switch (kind) {
        case kEarnInAll:
        case kEarn:
        case kHold: return has("Item", "ID");
        // A special decoration can only be asked for at level 1, whatever its row in DecorationSp
        // says about levels.
        case kUpgrade: return has("BuildInital", "ID") && target <= (has("DecorationSp", "id") ? 1 : kBuildLevels);
        case kFood: return has("StallTime", "id") && target <= APPConst::foodMaxLevel;
        case kBuild: return has("BuildInital", "ID");
        case kSetOut: return has("BuildCommboInital", "ID") && target <= PositionCount(rules, subject);
        case kPlaces: return target <= rows("StallCapacity", "id").Count();
        case kStock: return Reaches(rows("StallInventory", "id"), "inventory", target);
        case kDesk: return subject <= rules.Table("Reception").Count();
        case kBenches: return Reaches(rules.Table("RecepRestArea"), "max", subject);
        case kDeskTime: return FallsTo(rules.Table("RecepTakeMealTime"), subject);
        case kLoad: return has("ColaMachineItem", "itemId") && Reaches(rules.Table("ColaMachine"), "maxLimit", target);
        case kSell: return has("ColaMachineItem", "itemId");
        case kMachine: return has("ColaMachine", "level");
        case kBarTime: return FallsTo(rules.Table("BarTakeTime"), subject);
        case kOpen:
        case kOutput: return has("BuildArea", "ID");
        case kHire: return has("Staff", "ID");
        case kTrain: return Reaches(rows("Staff", "ID"), "maxLevel", target);
        // Here subject is a skill, not a member of staff, so one person with that skill and a high
        // enough maxLevel is enough.
        case kTrainAny: return Reaches(rows("Staff", "SkillType"), "maxLevel", target);
        case kMeet:
            // The row must be known to exist before rows[0] is read. The comparison is strict:
            // four entries in InitLocal allow targets up to 3.
            return has("CustomerNormal", "ID") && target < rows("CustomerNormal", "ID").rows[0].Count("InitLocal");
        case kMatch: return has("LoveMap", "id");
        default: return false;
    }
}

/// The machine opens full of its free good, so asking for that much of it asks nothing.
bool IsMetOnOpening(Rules& rules, Kind kind, int subject, int target) {
    if (kind != kLoad && kind != kSell) return false;
    const auto good = rules.Table("ColaMachineItem").Find("itemId", subject);
    const auto first = rules.Table("ColaMachine").Find("level", 1);
    // Only a good with an itemUnlock of 0 is there from the start. A missing row gives false.
    if (!good || !first || good->Number("itemUnlock") != 0) return false;
    // A kSell mission for the free good is refused whatever its amount. A kLoad mission is refused
    // up to the first level's limit: if that is 20, asking for 20 fails and 21 passes.
    return kind == kSell || target <= first->Number("maxLimit");
}

/// The areas and stalls that the player has by a point in the chain. Their ids don't overlap.
class Opened {
public:
    explicit Opened(Rules& rules) : rules(rules) {
        for (const int id : rules.Table("StallUnlockOrder").Where("UnLockOrder", -1).Column("ID")) ids.insert(id);
    }

    /// False if the mission needs something that no earlier one has asked for.
    bool Take(Kind kind, int subject) {
        // The subject is added before the test, so building a stall satisfies its own need. A
        // building inside an area still depends on the area, since HasBuilding then looks for the
        // area's id and not the one just added.
        if (kind == kOpen || kind == kBuild) ids.insert(subject);
        switch (kind) {
            case kUpgrade:
            case kFood:
            case kBuild:
            case kSetOut:
            case kPlaces:
            case kStock: return HasBuilding(subject);
            case kLoad:
            case kSell:
            case kMachine: return ids.contains(APPConst::kejAreaId);
            case kBarTime: return ids.contains(APPConst::btAreaId);
            case kOutput: return ids.contains(subject);
            case kHire:
            case kTrain: return HasStaffArea(subject);
            // The remaining kinds, such as earning coins or improving the reception, depend on no
            // stall or area.
            default: return true;
        }
    }

private:
    bool HasBuilding(int id) const {
        const int area = rules.Table("BuildInital").Find("ID", id)->Int("AreaIndex");
        // An AreaIndex of 0 means that the building belongs to no area and is itself what has to
        // be opened.
        return ids.contains(area == 0 ? id : area);
    }
    bool HasStaffArea(int id) const {
        // Find can be followed directly because CheckMissions calls Take only after IsAttainable,
        // which for kHire and kTrain has found a Staff row with this id.
        const int area = rules.Table("Staff").Find("ID", id)->Int("UnlockAreaId");
        return area <= 0 || ids.contains(area);
    }

    Rules& rules;
    // Ids are only ever added, so what one mission opens stays open for all the later ones.
    std::set<int> ids;
};

void CheckReward(Rules& rules, const RowView& mission) {
    const std::vector<int> reward = mission.Ints("Reward");
    bool isSound = !reward.empty() && reward.size() % 2 == 0;
    // Reward is a flat list, so 1, 500, 2, 10 means 500 of item 1 and 10 of item 2. Testing
    // isSound in the condition stops at the first bad pair and skips lists of odd length, where i
    // + 1 would run past the end.
    for (std::size_t i = 0; isSound && i < reward.size(); i += 2) {
        isSound = rules.Table("Item").Find("ID", reward[i]) && reward[i + 1] > 0;
    }
    rules.Require(isSound, mission, "Reward must be pairs of an item and an amount");
}

}  // namespace

void CheckMissions(Rules& rules) {
    const RowList& descriptions = rules.Table("TaskDetail");
    for (int kind = 0; kind < kKindCount; ++kind) {
        const RowList found = descriptions.Where("TaskType", kind);
        if (rules.Require(found.Count() == 1, found, "each kind of mission has one description")) {
            rules.RequireText(found.rows[0], "ListId", kArguments[kind]);
        }
    }

    const RowList& missions = rules.Table("TaskList");
    rules.Require(missions.Count() > 0, missions, "a new record starts at the first mission");
    rules.RequireUnique(missions, "ID");
    // Together with the uniqueness above, this makes the ids rise strictly, so the order of the
    // rows, which the loop below follows, is the order of the chain.
    rules.RequireNeverFalls(missions, "ID");
    Opened opened(rules);
    for (const RowView& mission : missions) {
        CheckReward(rules, mission);
        const std::vector<int> given = mission.Ints("TaskParam");
        const int kind = mission.Int("TaskType");
        // The order of these tests matters: the kind must be in range and both parameters present
        // before the kind is cast and given[0] and given[1] are read.
        if (rules.Require(kind >= 0 && kind < kKindCount && given.size() == 2, mission,
                          "it needs a kind and two parameters") &&
            rules.Require(IsAttainable(rules, Kind(kind), given[0], given[1]), mission,
                          "the target can't be reached")) {
            // Take also records what the mission opens. A mission that failed the tests above is
            // not recorded, so later missions that rely on its area are reported as well.
            rules.Require(opened.Take(Kind(kind), given[0]), mission, "no earlier mission opens its stall or area");
            rules.Require(!IsMetOnOpening(rules, Kind(kind), given[0], given[1]), mission,
                          "the vending machine opens with that much already in it");
        }
    }
}

}  // namespace bake
