// Customers, the couples they make and the avatars they unlock.
#include "bake/balance/rules/buildings.h"
#include "config/fixed_constants.h"

namespace bake {

namespace APPConst = config::APPConst;

namespace {

// ClientGrade divided by the step, dropping the remainder, is the grade: 250 gives 2.
constexpr int kGrades = 3, kGradeStep = 100;
constexpr int kVariantAvatar = 1, kStaffAvatar = 3, kAdvertAvatar = 4;

// Columns with one entry for each variant of a kind. `Variant::Of` indexes them unchecked, so a
// column read through it must be listed here, unless it is InitLocal, whose own length sets the
// count.
constexpr const char* kKindLists[] = {"gender",           "CreatWeight",     "BindStall",     "BindStallLevel",
                                      "BindStall2",       "BindStallLevel2", "UnlockGoodsId", "UnlockGreatNum",
                                      "UnlockKCPowerNum", "UnlockStarNum",   "UnlockRoseNum", "asset",
                                      "MatchOtherText",   "CusIcons",        "rowOrder"};
// Besides having the right length, every entry of these must be above 0.
constexpr const char* kFactorLists[] = {"takeNumberAddTime", "tMAddTime",        "foodAddTime",   "diningAddTime",
                                        "wCAddTime",         "enduranceAddTime", "moveSpeedRatio"};
constexpr const char* kAttributeLists[] = {
    "CostMoodValue",  "initMoodValue", "SecBuyFoodRatio", "SecBuyFoodStallId", "SecBuyFoodStallLeve",
    "DoubleBFRatio",  "SecondMlRatio", "goWcRatio",       "ADDOnceFoodRatio",  "FWYTipRatio",
    "CpFailGBTRatio", "ClientGrade",   "LikeGoodsId"};

/// One look of a kind whose lists are known to be long enough.
struct Variant {
    // Neither accessor checks the index. They rely on `CheckKinds` making variants only from rows
    // whose lists passed `CheckLists`.
    int Of(std::string_view column) const { return kind->Ints(column)[index]; }
    int Attribute(std::string_view column) const { return attributes->Ints(column)[index]; }
    bool Starts() const { return Of("InitLocal") == 1; }

    // Both point into tables kept by the `Rules` object, so a variant must not outlive it.
    const RowView *kind, *attributes;
    int index;
};

// Stops at the first column of the wrong length, so one call notes at most one. The result tells
// the caller whether the lists may be indexed.
bool CheckLists(Rules& rules, const RowView& row, std::span<const char* const> columns, int count) {
    return std::ranges::all_of(columns, [&](const char* column) {
        return rules.Require(row.Count(column) == count, row,
                             fmt::format("{} needs an entry for each variant", column));
    });
}

// A kind without attributes, or with a list of the wrong length, contributes no variants at all.
// Couples and avatars that name it will then be reported too, so mend the lists first.
std::vector<Variant> CheckKinds(Rules& rules) {
    std::vector<Variant> variants;
    for (const RowView& kind : rules.Table("CustomerNormal")) {
        // The length of InitLocal decides how many variants a kind has; the other lists are
        // measured against it.
        const int count = kind.Count("InitLocal");
        for (const char* column : {"Name", "Intro", "Intro1", "Intro2"}) rules.RequireText(kind, column);
        rules.Require(kind.TextCount("Personality") == count, kind, "Personality needs a text for each variant");

        const RowView* attributes = rules.Table("CustomerAttributes").Find("ID", kind.Int("ID"));
        if (!rules.Require(attributes, kind, "it has no CustomerAttributes row")) continue;
        if (!CheckLists(rules, kind, kKindLists, count) || !CheckLists(rules, *attributes, kFactorLists, count) ||
            !CheckLists(rules, *attributes, kAttributeLists, count)) {
            continue;
        }
        for (const char* column : kFactorLists) {
            rules.Require(std::ranges::all_of(attributes->Numbers(column), [](double factor) { return factor > 0; }),
                          *attributes, fmt::format("{} must be above 0", column));
        }
        for (int index = 0; index < count; ++index) variants.push_back({&kind, attributes, index});
    }
    return variants;
}

void CheckLikedStall(Rules& rules, const Variant& variant, int stall, int level) {
    // Zero or below means that no stall is liked, so there is nothing to check.
    if (stall <= 0) return;
    // The stall `kejId` has only as many levels as a building, while the others go up to the food
    // maximum.
    const int top = stall == APPConst::kejId ? kBuildLevels : APPConst::foodMaxLevel;
    rules.Require(rules.Table("StallFood").Find("ID", stall) && level <= top, *variant.kind,
                  fmt::format("stall {} never reaches level {}", stall, level));
    // `kcId` is the one stall that the unlock rules count as given whatever its start level, so it
    // is the only one a starting customer may look for.
    rules.Require(!variant.Starts() || stall == APPConst::kcId, *variant.kind,
                  "a customer who comes from the start would look for a stall that isn't built");
}

void CheckVariant(Rules& rules, const Variant& variant) {
    const RowView& kind = *variant.kind;
    // A kind with three variants must read 0 1 2.
    rules.Require(variant.Of("rowOrder") == variant.index, kind, "rowOrder must count from 0: its readers disagree");
    rules.Require(variant.Of("gender") == 1 || variant.Of("gender") == 2, kind, "gender is 1 or 2");
    rules.Require(variant.Of("CreatWeight") > 1, kind, "CreatWeight must be well above 1");
    CheckLikedStall(rules, variant, variant.Of("BindStall"), variant.Of("BindStallLevel"));
    CheckLikedStall(rules, variant, variant.Of("BindStall2"), variant.Of("BindStallLevel2"));
    rules.Require(kind.Numbers("UnlockStarNum")[variant.index] <= APPConst::MaxStarNum, kind, "no rating is that high");

    const RowList& goods = rules.Table("ColaMachineItem");
    // The division rounds down, so values from 100 to 399 give grades 1 to 3, while 99 gives 0 and
    // is refused.
    const int awaited = variant.Of("UnlockGoodsId"), grade = variant.Attribute("ClientGrade") / kGradeStep;
    // -1 means that the variant waits for no goods. LikeGoodsId has no such way out and must name
    // a real item.
    rules.Require(awaited == -1 || goods.Find("itemId", awaited), kind, "UnlockGoodsId names no goods");
    rules.Require(goods.Find("itemId", variant.Attribute("LikeGoodsId")), *variant.attributes,
                  "LikeGoodsId names no goods");
    rules.Require(grade >= 1 && grade <= kGrades, *variant.attributes, "the grade is 1, 2 or 3");
    rules.Require(variant.Attribute("initMoodValue") > 0, *variant.attributes,
                  "a customer with no mood leaves at once");
}

// The list holds a kind's ID and a variant index from 0, so 12 1 is the second look of kind 12. A
// list of any other length equals nothing and gives null. The pointer leads into `variants`, which
// must not change while it is in use.
const Variant* FindVariant(const std::vector<Variant>& variants, const std::vector<int>& kindAndIndex) {
    const auto found = std::ranges::find_if(variants, [&](const Variant& variant) {
        return kindAndIndex == std::vector{variant.kind->Int("ID"), variant.index};
    });
    return found == variants.end() ? nullptr : &*found;
}

void CheckCouples(Rules& rules, const std::vector<Variant>& variants) {
    const RowList& couples = rules.Table("LoveMap");
    rules.RequireValues(couples, "id", OneTo(couples.Count()));
    // Sets ignore order, so the same two partners listed the other way round are recognised as the
    // same couple. Comparing pointers is enough because both come from one vector.
    std::set<std::set<const Variant*>> pairs;
    for (const RowView& couple : couples) {
        const std::set pair{FindVariant(variants, couple.Ints("triggerConditionId1")),
                            FindVariant(variants, couple.Ints("triggerConditionId2"))};
        // Both tests are needed. A customer paired with itself, or two unknown partners, collapse
        // into one entry; a single unknown partner leaves two entries, one of them null.
        rules.Require(pair.size() == 2 && !pair.contains(nullptr), couple, "the partners must be two customers");
        rules.Require(pairs.insert(pair).second, couple, "these two are a couple already");
        rules.Require(couple.Int("moodValue") <= APPConst::CusMaxMoodValue, couple, "no mood is that good");

        // Each comparison adds 1 if it holds, so this counts the bonuses that are above 0.
        int bonuses = 0;
        for (const char* column : {"yield", "buff", "barIncome", "time", "offline"})
            bonuses += couple.Number(column) > 0;
        rules.Require(bonuses == 1, couple, "a couple has one bonus");
        const bool namesStall = rules.Table("StallFood").Find("ID", couple.Int("stallId"));
        // With a yield the stall must exist. Without one, stallId may be 1 or less, which lets a
        // column that was left out pass as 0.
        rules.Require(couple.Number("yield") > 0 ? namesStall : couple.Int("stallId") <= 1, couple,
                      "yield and a stallId go together");
        rules.RequireText(couple, "typeName");
        rules.RequireText(couple, "typeDetail");
    }
}

void CheckAvatars(Rules& rules, const std::vector<Variant>& variants) {
    const RowList& avatars = rules.Table("PlayerHeadIcon");
    rules.RequireUnique(avatars, "id");
    bool firstIsOwned = false;
    for (const RowView& avatar : avatars) {
        const int type = avatar.Int("type");
        const std::vector<int> condition = avatar.Ints("condition");
        // The type decides how the condition is read: as a kind and index for a variant, or as an
        // ID in its first entry for staff. A pointer that doesn't apply stays null, so either one
        // being set shows that somebody was found.
        const Variant* variant = type == kVariantAvatar ? FindVariant(variants, condition) : nullptr;
        const RowView* member =
            type == kStaffAvatar && !condition.empty() ? rules.Table("Staff").Find("ID", condition[0]) : nullptr;
        rules.Require(variant || member || (type == kAdvertAvatar && condition.size() == 2), avatar,
                      "the condition names nobody");
        // Only the first row decides this. If the table is empty, or its first avatar is of the
        // advert type, the flag stays false and the rule below breaks.
        if (&avatar == &avatars.rows.front()) {
            firstIsOwned = (variant && variant->Starts()) || (member && member->Int("InitLevel") == 1);
        }
    }
    rules.Require(firstIsOwned, avatars, "a new player wears the first avatar, so it must start unlocked");
}

void CheckArrivals(Rules& rules) {
    const RowList& arrivals = rules.Table("CreateCusRules");
    rules.RequireValues(arrivals, "ID", {1});
    for (const char* column : {"DelayTime1", "DelayTime2", "DelayTime3"}) rules.RequireRanges(arrivals, column);

    const RowList& bands = rules.Table("CustomerFlowFactor");
    // The loop below reads both ends of each range, so it can't run if one is malformed.
    if (!rules.RequireRanges(bands, "range")) return;
    int next = 0;
    for (const RowView& band : bands) {
        rules.Require(band.Ints("range")[0] == next, band, "each band must start where the last one ends");
        // Both ends belong to the band. Bands of 0 40 and 41 100 move `next` to 41 and then to
        // 101, which passes the last test; an empty table leaves it at 0 and fails.
        next = band.Ints("range")[1] + 1;
    }
    rules.Require(next > 100, bands, "the last band must hold 100");
}

}  // namespace

void CheckCustomers(Rules& rules) {
    const RowList& kinds = rules.Table("CustomerNormal");
    rules.RequireUnique(kinds, "ID");
    rules.RequireUnique(kinds, "colOrder");

    // This must come before the checks below, which look partners and avatar owners up among the
    // variants it returns.
    const std::vector<Variant> variants = CheckKinds(rules);
    std::map<int, int> startersByGender;
    std::set<int> grades;
    for (const Variant& variant : variants) {
        CheckVariant(rules, variant);
        // Indexing the map creates a missing gender with a count of 0, so the test after the loop
        // works even if no customer has that gender.
        startersByGender[variant.Of("gender")] += variant.Starts();
        grades.insert(variant.Attribute("ClientGrade") / kGradeStep);
    }
    rules.Require(startersByGender[1] >= 2 && startersByGender[2] >= 2, kinds,
                  "two customers of each gender must start unlocked, or pairs can't be made");
    rules.Require(std::ssize(grades) == kGrades, kinds, "every grade needs customers");

    CheckCouples(rules, variants);
    CheckAvatars(rules, variants);
    CheckArrivals(rules);
}

}  // namespace bake
