/*
 * Turns table rows and the chapter's catalogue into what the handbook shows: sentences, list
 * cells, unlock lines and seen marks. The CustomerModel methods describe one variant, taking names
 * from StallTitle and FoodName and words for chances from ShowProbabilityText. GetUnlockConditions
 * passes each position of cusUnlockConditions() to GetUnlockDesc, so those two must keep the same
 * order. Queries over variants read customerModels(), which InitData has to fill first. Texts in
 * CustomerNormal are picked by orderIndex, while GetCM finds a variant by index.
 */
#include "customers/catalogue/handbook_queries.h"

#include "config/tables/stalls.h"
#include "config/tables/vending.h"
#include "customers/catalogue/customer_logic.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "framework/language/language_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/customers.h"

namespace customers {

using namespace config;

namespace {

// Its levels come from a different lookup than those of other stalls, and the sentences below
// treat it apart.
constexpr int kVendingMachine = 12012;

// A condition with fewer than two entries names nobody, and the count is tested first to keep the
// reads in range.
bool Names(const Ints& condition, int id, int index) {
    return condition.Count() >= 2 && condition[0] == id && condition[1] == index;
}

// Empty if the stall has no food row, so the sentence around it still gets an argument.
std::string StallTitle(int id) {
    const auto food = economy::BuildMgr::GetStallFoodTable(id);
    return food ? LanguageMgr::GetTranstion(food->title) : std::string();
}

std::string FoodName(int id, int level) {
    const auto row = id == kVendingMachine ? economy::BuildMgr::GetStallLevelPropertyByIdAndLevel(id, level)
                                           : economy::UIPanelComMgr::GetStallLevel(id, level);
    return row ? LanguageMgr::GetTranstion(row->foodName) : std::string();
}

// Holds the guests already seen, whatever its name suggests: an id that is missing here is a new
// one.
std::vector<int>& NewTagCSs() {
    return PlayerDataMgr::Record().GetListByComDic(0);
}

}  // namespace

std::array<int, 2> CustomerModel::Character() const {
    return CustomerLogic::GetCharacter(cnTab->Personality, orderIndex);
}

std::vector<int> CustomerModel::Intro() const {
    // Each order has its own column: 0 reads Intro, 1 reads Intro1, and anything else falls to
    // Intro2.
    const Ints& intro = orderIndex == 0 ? cnTab->Intro : orderIndex == 1 ? cnTab->Intro1 : cnTab->Intro2;
    return {intro.begin(), intro.end()};
}

// Looks at both sides of each couple, and the first row that fits wins. With {5, 0} on one side
// and {7, 2} on the other, kind 5 at orderIndex 0 gets {7, 2}, and kind 7 at orderIndex 2 gets {5,
// 0}.
std::optional<std::array<int, 2>> CustomerModel::matchCus() const {
    for (const auto& row : LoveMap_DataBase::All()) {
        if (Names(row.triggerConditionId1, id, orderIndex) && row.triggerConditionId2.Count() >= 2) {
            return std::array{row.triggerConditionId2[0], row.triggerConditionId2[1]};
        }
        if (Names(row.triggerConditionId2, id, orderIndex) && row.triggerConditionId1.Count() >= 2) {
            return std::array{row.triggerConditionId1[0], row.triggerConditionId1[1]};
        }
    }
    return std::nullopt;
}

std::array<int, 5> CustomerModel::cusUnlockConditions() const {
    // The position decides the wording in GetUnlockDesc. Stars are scaled to fit an int array: 3.5
    // becomes 350 here and is divided back to 3.5 there.
    return {UnlockKCPowerNum(), static_cast<int>(UnlockStarNum() * 100), UnlockRoseNum(), UnlockGreatNum(),
            UnlockGoodsId()};
}

std::array<float, 7> CustomerModel::debuffProperties() const {
    return {takeNumberAddTime(), tMAddTime(),        foodAddTime(),   diningAddTime(),
            wCAddTime(),         enduranceAddTime(), moveSpeedRatio()};
}

std::array<int, 7> CustomerModel::buffProperties() const {
    // Reads the tip column itself rather than FWYTipRatio(), so the configured bonus is left out.
    return {SecBuyFoodRatio(),  DoubleBFRatio(),          SecondMlRatio(), goWcRatio(),
            ADDOnceFoodRatio(), cTab->FWYTipRatio[index], CpFailGBTRatio()};
}

std::optional<std::string> CustomerModel::secondConsumer() const {
    const auto word = CustomerLogic::ShowProbabilityText(static_cast<float>(SecBuyFoodRatio()) / 100);
    if (!word) return std::nullopt;
    const int stall = SecBuyFoodStallId();
    if (stall <= 0) return LanguageMgr::GetTranstion(10, 15, *word);
    // Without a level the sentence names the stall; with one it names the food sold at that level.
    if (SecBuyFoodStallLeve() <= 0) return LanguageMgr::GetTranstion(10, 15, *word, StallTitle(stall));
    return LanguageMgr::GetTranstion(10, 14, *word, FoodName(stall, SecBuyFoodStallLeve()));
}

std::optional<std::string> CustomerModel::bindStall() const {
    const int stall = BindStall();
    if (stall <= 0) return std::nullopt;
    const std::string title = StallTitle(stall);
    // The vending machine is tested before the level, so it gets the plain sentence even at level
    // 0, where another stall gives nothing.
    if (stall == kVendingMachine || BindStallLevel() == 1) return LanguageMgr::GetTranstion(10, 45, title);
    if (BindStallLevel() <= 0) return std::nullopt;
    return LanguageMgr::GetTranstion(10, 11, title, BindStallLevel());
}

std::optional<std::string> CustomerModel::enjoyStall() const {
    const int stall = BindStall();
    if (stall <= 0 || BindStallLevel() <= 0) return std::nullopt;
    // Levels of 0 or less have returned already, so for the vending machine the clamp works as a
    // cap: level 6 is shown as the food of level 4.
    const int level = stall == kVendingMachine ? std::clamp(BindStallLevel(), 1, 4) : BindStallLevel();
    return LanguageMgr::GetTranstion(10, 16, FoodName(stall, level));
}

namespace CustomerLogic {

bool IsNewTagCS(int id) {
    return std::ranges::find(NewTagCSs(), id) == NewTagCSs().end();
}

void AdNewTagCS(int id) {
    // A repeated id is logged and not stored, so the list holds each guest added here once.
    if (!IsNewTagCS(id)) return LogInfo("添加重复");
    NewTagCSs().push_back(id);
    LogInfo(fmt::format("new标记的特殊顾客 id = {0}", id));
}

void ClearNewTagCS() {
    for (const int id : customerSerData().csIds) {
        if (IsNewTagCS(id)) AdNewTagCS(id);
    }
}

std::vector<CusMapData> GetCmdByLevel(int level) {
    std::vector<CusMapData> cells;
    for (const CustomerModelPtr& cm : customerModels()) {
        // The grade is the hundreds of ShowSort(): 203 belongs to level 2, and the cell keeps the
        // full 203 in newShowIndex. Cells stay in catalogue order, not sorted by that number.
        if (cm->ClientGrade() != level) continue;
        cells.push_back({.id = cm->id,
                         .type = 1,
                         .cp = cm->cnTab,
                         .index = cm->index,
                         .orderIndex = cm->orderIndex,
                         .newShowIndex = cm->ShowSort()});
    }
    return cells;
}

std::vector<CusMapData> GetAllCusData(int type) {
    std::vector<CusMapData> cells;
    if (type == 1 || type == -1) {
        for (const CustomerModelPtr& cm : customerModels()) {
            // Every kind with variants has one at index 0, so this keeps a single cell for each
            // kind.
            if (cm->index != 0) continue;
            cells.push_back({.id = cm->id, .type = 1, .cp = cm->cnTab, .orderIndex = cm->orderIndex});
        }
    }
    if (type == 2 || type == -1) {
        for (const auto& guest : CustomerSpecial_DataBase::All()) {
            cells.push_back({.id = guest.ID, .type = 2, .csp = &guest});
        }
    }
    return cells;
}

std::vector<CusMapData> NewGetAllCusData(int type) {
    return GetAllCusData(type);
}

std::vector<RoleMapData> GetAllLockData() {
    std::vector<RoleMapData> rows;
    for (const CustomerModelPtr& cm : customerModels()) {
        const auto& icons = cm->cnTab->CusIcons;
        // A kind without icons gets an empty path, as reading entry 0 of an empty list would be
        // out of range.
        rows.push_back({.iconPath = icons.empty() ? std::string() : icons[0],
                        .name_text = LanguageMgr::GetTranstion(cm->cnTab->Name),
                        .type = 1,
                        .id = cm->id});
    }
    for (const auto& guest : CustomerSpecial_DataBase::All()) {
        rows.push_back({.iconPath = guest.IconName,
                        .name_text = LanguageMgr::GetTranstion(guest.Name),
                        .type = 2,
                        .id = guest.ID});
    }
    return rows;
}

int GetUnlockCusNum() {
    // The pool includes variants still marked as new, and the guests are counted from their table,
    // met or not.
    return static_cast<int>(unlockNewCNs().size()) + CustomerSpecial_DataBase::GetArrayLenth();
}

// Expects a pair that exists in this chapter. A miss is logged as an error and gives null, so
// callers must check.
CustomerModelPtr GetCM(int id, int index) {
    for (const CustomerModelPtr& cm : customerModels()) {
        if (cm->id == id && cm->index == index) return cm;
    }
    LogError("没有找到对应的数据");
    return nullptr;
}

// The second number is a CustomerNormal column, as in the pairs matchCus() returns. An unknown
// kind gives nothing, but a known kind with a column out of range gives {-1, -1}.
std::optional<std::array<int, 2>> GetMatchCharacter(std::array<int, 2> variant) {
    for (const auto& row : CustomerNormal_DataBase::All()) {
        if (row.ID == variant[0]) return GetCharacter(row.Personality, variant[1]);
    }
    LogError(fmt::format("id: {0}   index:  {1}", variant[0], variant[1]));
    return std::nullopt;
}

// The array is flat, two numbers for each column: index 1 reads positions 2 and 3. Whatever lies
// past the end comes back as -1.
std::array<int, 2> GetCharacter(std::span<const int> arr, int index) {
    const auto at = [&](std::size_t i) { return i < arr.size() ? arr[i] : -1; };
    return {at(2 * static_cast<std::size_t>(index)), at(2 * static_cast<std::size_t>(index) + 1)};
}

std::vector<std::string> GetUnlockConditions(const CustomerModel& model) {
    std::vector<std::string> lines;
    const auto conditions = model.cusUnlockConditions();
    for (int k = 0; k < std::ssize(conditions); ++k) {
        // 0 or less means the condition isn't asked for, so it gets no line.
        if (conditions[k] <= 0) continue;
        if (auto line = GetUnlockDesc(k, conditions[k])) lines.push_back(std::move(*line));
    }
    return lines;
}

std::optional<std::string> GetUnlockDesc(int index, int param) {
    switch (index) {
        case 0: return LanguageMgr::GetTranstion(10, 39, param);
        case 1: return LanguageMgr::GetTranstion(10, 40, static_cast<float>(param) / 100);
        case 2: return LanguageMgr::GetTranstion(10, 41, param);
        case 3: return LanguageMgr::GetTranstion(10, 42, param);
        case 4: {
            const auto good = ColaMachineItem_DataBase::GetPropertyByID(param);
            // A good missing from the table leaves the name empty but keeps the line.
            return LanguageMgr::GetTranstion(10, 43, good ? LanguageMgr::GetTranstion(good->itemName) : std::string());
        }
        default: return std::nullopt;
    }
}

std::pair<std::array<float, 2>, std::array<float, 2>> GetMaxAndMinProperty(std::span<const float> values) {
    // Starts below any real distance, so even factors that are all exactly 1 give position 0. No
    // values at all give {-1, -1}.
    std::array<float, 2> farthest{-1, -1};
    for (std::size_t at = 0; at < values.size(); ++at) {
        // Counts both ways from 1: for {1, 0.7, 1.5} the distances are 0, 0.3 and 0.5, so the
        // result is {0.5, 2}.
        const float distance = std::abs(values[at] - 1);
        if (distance > farthest[0]) farthest = {distance, static_cast<float>(at)};
    }
    return {farthest, {}};
}

std::pair<std::array<int, 2>, std::array<int, 2>> GetMaxTwoProperties(std::span<const int> values) {
    std::array<int, 2> first{INT_MIN, -1}, second{INT_MIN, -1};
    for (std::size_t at = 0; at < values.size(); ++at) {
        if (values[at] > first[0]) first = {values[at], static_cast<int>(at)};
    }
    // Needs the finished first pass, because it skips the winner by position, not by value. For
    // {30, 50, 50, 20} the first is {50, 1} and the second {50, 2}. A single value leaves the
    // second at {INT_MIN, -1}.
    for (std::size_t at = 0; at < values.size(); ++at) {
        if (static_cast<int>(at) != first[1] && values[at] >= second[0]) second = {values[at], static_cast<int>(at)};
    }
    return {first, second};
}

std::optional<std::string> ShowProbabilityText(float p) {
    if (p <= 0) return std::nullopt;
    // Upper bounds belong to their own band: 10 still gets this word, while 10.5 gets the next.
    // The last word is kept for 100 and above.
    if (p <= 10) return LanguageMgr::GetTranstion(1, 23);
    if (p <= 40) return LanguageMgr::GetTranstion(1, 22);
    if (p <= 60) return LanguageMgr::GetTranstion(1, 21);
    if (p < 100) return LanguageMgr::GetTranstion(1, 20);
    return LanguageMgr::GetTranstion(1, 24);
}

}  // namespace CustomerLogic
}  // namespace customers
