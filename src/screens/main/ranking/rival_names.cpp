// The leaderboard's names: the rivals', and the rules for the player's.
#include "engine/core/parse.h"
#include "engine/core/random.h"
#include "framework/language/device_language.h"
#include "framework/language/game_com_setting.h"
#include "framework/save/player_data_mgr.h"
#include "screens/main/ranking/robot_data_mgr.h"

namespace screens {

using namespace config;

namespace {

// Out of 100 draws, about this many prefer a name in the player's language over a global one.
constexpr int kLocalNamePercent = 80;

}  // namespace

const std::string& DefaultNameOf(const DefaultName_Property& row, DeviceLanguage language) {
    using Row = DefaultName_Property;
    // Pairs a DeviceLanguage value with the column that holds its names. A language not listed
    // here falls through to the English column.
    constexpr std::pair<int, String Row::*> kColumns[] = {
        {14, &Row::RE}, {15, &Row::DE}, {19, &Row::HI}, {20, &Row::ID},   {22, &Row::JA}, {23, &Row::KO},
        {28, &Row::PT}, {34, &Row::ES}, {40, &Row::CN}, {36, &Row::Thai}, {41, &Row::CHT}};
    for (const auto& [code, column] : kColumns) {
        if (code == static_cast<int>(language)) return row.*column;
    }
    return row.EN;
}

// Refills both pools from the tables, leaving out names in robotNames, and notes the language used
// so that a later change can be noticed.
void RobotDataMgr::InitRobotNameList() {
    defaultList.clear();
    globaList.clear();
    // The language being played, not the record's: that one is only copied when the first name is asked for.
    const DeviceLanguage language = namesLanguage = GameComSetting::Instance().languageIndex;
    for (const auto& row : DefaultName_DataBase::All()) {
        const std::string& name = DefaultNameOf(row, language);
        if (!robotNames.contains(name)) defaultList.push_back(name);
    }
    for (const auto& row : GlobalName_DataBase::All()) {
        if (!robotNames.contains(row.Name)) globaList.push_back(row.Name);
    }
}

// Gives each shown rival a name of its own. Names already held are collected first, then taken out
// of the pools, and only then are the gaps filled, so a draw cannot repeat a name in use.
void RobotDataMgr::InitInRankListRobotName(const RecordList<RobotData>& shown) {
    // Rivals still to be named take names of a language chosen since.
    if (namesLanguage != GameComSetting::Instance().languageIndex) InitRobotNameList();
    // Starting with the player's name and the empty one makes a rival who has either lose it
    // below.
    robotNames = {Info().name.value_or(""), ""};
    for (const auto& rival : shown) {
        // The first to hold a name keeps it: of rivals A, B, A, the third is cleared and draws
        // anew.
        if (!robotNames.insert(rival->name.value_or("")).second) rival->name.reset();
    }
    for (auto* pool : {&defaultList, &globaList}) {
        std::erase_if(*pool, [&](const std::string& name) { return robotNames.contains(name); });
    }
    for (const auto& rival : shown) {
        if (!rival->name) robotNames.insert(rival->name.emplace(DrawName()));
    }
}

std::string RobotDataMgr::DrawName() {
    const bool prefersLocal = Random::HalfOpen(0, 100) < kLocalNamePercent;
    // Falls back to the other pool when the preferred one is empty. If both are, the name is
    // empty, and the next pass tries that rival again.
    const auto& pool = globaList.empty() || (prefersLocal && !defaultList.empty()) ? defaultList : globaList;
    if (pool.empty()) return {};
    // A copy, since the erasures below would invalidate a reference into the pool. Both pools are
    // searched because a name may stand in each.
    const std::string name = Random::Pick(pool);
    std::erase(defaultList, name);
    std::erase(globaList, name);
    return name;
}

bool RobotDataMgr::CheckPlayerName(std::string_view name) const {
    // True means the name can't be taken. The empty name is left to NameRegulation, as robotNames
    // holds it as a placeholder.
    return (!name.empty() && robotNames.contains(name)) || Info().name == name;
}

// True means the name is refused: it is blank, or contains a slash or backslash. Blanks are
// removed from a copy just for this test, so spaces within a name are allowed.
bool RobotDataMgr::NameRegulation(std::string_view name) {
    std::string visible(name);
    // The ideographic and the no-break space.
    for (const std::string_view blank : {"\u3000", "\u00a0"}) {
        // Erases the blank's full length, as it takes several bytes in UTF-8.
        for (std::size_t at; (at = visible.find(blank)) != visible.npos;) visible.erase(at, blank.size());
    }
    return Trim(visible).empty() || name.find_first_of("/\\") != name.npos;
}

}  // namespace screens
