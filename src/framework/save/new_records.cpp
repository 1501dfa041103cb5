/*
 * Fills the parts of a new game from the config tables. OfChapter in player_data.cpp picks a Seed
 * overload by the part's type and calls it for each chapter's part it makes, so every chapter
 * starts from its own rows. The rivals draw on the avatars gathered for the player, so the
 * player's info has to be made first.
 */
#include "framework/save/new_records.h"

#include <cmath>

#include "config/tables/areas.h"
#include "config/tables/chapters.h"
#include "config/tables/customers.h"
#include "config/tables/missions.h"
#include "config/tables/ranking.h"
#include "config/tables/staff.h"
#include "engine/core/math.h"
#include "engine/core/random.h"
#include "framework/save/all_records.h"

namespace framework {

using namespace config;

namespace {

// For staff, condition[0] is the staff id. For customers it is the customer id, and condition[1]
// is an index into that row's InitLocal. Avatars of other types are never owned at the start.
bool IsOwnedAtStart(const PlayerHeadIcon_Property& avatar, int chapter) {
    constexpr int kOfCustomer = 1, kOfStaff = 3;
    const Ints& condition = avatar.condition;
    if (avatar.type == kOfStaff) return Staff_DataBase::GetPropertyByID(condition[0], chapter)->InitLevel == 1;
    if (avatar.type != kOfCustomer) return false;
    return CustomerNormal_DataBase::GetPropertyByID(condition[0], chapter)->InitLocal[condition[1]] == 1;
}

}  // namespace

// Works on the wallet it is given, because OfChapter seeds a part before adding it to the record.
void Seed(ItemSerData& wallet, int chapter) {
    for (const auto& item : Item_DataBase::All(chapter)) PlayerData::AddItem(wallet, item.ID, item.InitNum);
}

void Seed(BuildAreaSer& areas, int chapter) {
    for (const auto& mask : BuildMaskArea_DataBase::All(chapter)) areas.sBuildAreaMash[mask.ID] = mask.IsUnLock == 1;
    for (const auto& area : BuildArea_DataBase::All(chapter)) {
        areas.sBuildAreaUnlockDic[area.ID] =
            std::make_shared<BuildAreadInfo>(area.ID, area.IsUnLock == 1, area.MaskAreaId, 0);
    }
}

void Seed(MissionSerData& missions, int chapter) {
    missions.curMisId = TaskList_DataBase::GetPropertyByIndex(0, chapter)->ID;
}

PlayerInfo NewPlayerInfo(int chapter) {
    PlayerInfo player;
    for (const auto& avatar : PlayerHeadIcon_DataBase::All()) {
        if (IsOwnedAtStart(avatar, chapter)) player.playerIcons.push_back(std::make_shared<PlayerIconData>(avatar.id));
    }
    player.iconId = PlayerHeadIcon_DataBase::GetPropertyByIndex(0)->id;
    return player;
}

RobotDataSer NewRivals(const PlayerInfo& player) {
    constexpr float kRivals = 100;
    float total = 0;
    for (const auto& band : RankingListInitData_DataBase::All()) total += band.weight;

    RobotDataSer rivals;
    for (const auto& band : RankingListInitData_DataBase::All()) {
        // Rounding up gives every band with a positive weight at least one rival, and can take the
        // total past 100: three bands of equal weight get 34 each, 102 in all.
        for (int left = Saturate<int>(std::ceil(band.weight * kRivals / total)); left > 0; --left) {
            const int id = static_cast<int>(rivals.robots.size()) + 1;
            const int roses = Random::HalfOpen(band.roseCount[0], band.roseCount[1]);
            // The list of the player's avatars has to hold at least one to pick from.
            rivals.robots.push_back(std::make_shared<RobotData>(id, Random::Pick(player.playerIcons)->id, roses));
        }
    }
    return rivals;
}

}  // namespace framework
