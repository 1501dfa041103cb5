/*
 * Turns the version stored in a record into one number, runs the migrations whose limit that
 * number doesn't exceed, in table order, and then stamps the record with the running build's
 * version. PlayerDataMgr skips records that already carry this version, so the stamp keeps a
 * migration from running twice.
 */
#include "framework/save/diff_game_version.h"

#include <algorithm>

#include "build_settings.h"
#include "engine/core/log.h"
#include "engine/core/math.h"
#include "engine/core/parse.h"
#include "framework/save/player_data.h"
#include "framework/save/records/builds.h"
#include "framework/save/records/profile.h"

namespace framework::DiffGameVersion {

namespace {

constexpr int kOldestCode = 100;

/// Early versions gave roses too freely. Such a player keeps first place, but within the rivals' reach.
void BringRosesInLine(PlayerData& record) {
    constexpr int kMostHonestRoses = 3000, kLead = 100;
    const RecordList<RobotData>& rivals = record.robotDatas->robots;
    if (record.playerInfo->roseCount <= kMostHonestRoses || rivals.empty()) return;
    const int best = std::ranges::max(rivals, {}, &RobotData::roseCount)->roseCount;
    // With the best rival at 2500, a player with 9000 roses drops to 2600. The sum is made in
    // double so that it can't overflow an int.
    record.playerInfo->roseCount = Saturate<int>(static_cast<double>(best) + kLead);
}

void FillLaterFields(PlayerData& record) {
    record.useBenefitTimes = PlayerData::kBenefitUses;
    record.GetBuildSerData(1).sIsInit = true;
}

// The limits are inclusive: a record at 112 gets both steps, one at 113 only the second, one at
// 114 neither.
constexpr struct {
    int upToCode;
    void (*apply)(PlayerData&);
} kMigrations[] = {{112, BringRosesInLine}, {113, FillLaterFields}};

}  // namespace

void HandleDiffGameVersion(PlayerData& playerData) {
    const int code = GetVersionCode(playerData.gameVersion.value_or(""));
    LogInfo(fmt::format("当前版本号：{}", code));
    for (const auto& migration : kMigrations) {
        if (code <= migration.upToCode) migration.apply(playerData);
    }
    playerData.gameVersion = build::kVersion;
}

// The dots are simply dropped, so codes compare in order only while versions have three
// single-digit parts.
int GetVersionCode(std::string gameVersion) {
    std::erase(gameVersion, '.');
    if (const std::optional<int> code = TryParseInt(gameVersion)) return *code;
    LogError("错误的版本号！请检查！！！");
    return kOldestCode;
}

}  // namespace framework::DiffGameVersion
