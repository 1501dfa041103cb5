// What the tables put into the parts of a new game.
#pragma once

#include "framework/save/player_data.h"

namespace framework {

void Seed(ItemSerData& wallet, int chapter);
void Seed(BuildAreaSer& areas, int chapter);
void Seed(MissionSerData& missions, int chapter);

/// With the avatars of the staff and customers who are there from the start.
PlayerInfo NewPlayerInfo(int chapter);
/// About a hundred, still nameless, wearing the avatars that the player has.
RobotDataSer NewRivals(const PlayerInfo& player);

}  // namespace framework
