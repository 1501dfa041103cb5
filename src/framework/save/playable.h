// What the rest of the game takes for granted about a player record.
#pragma once

namespace framework {

class PlayerData;

/// An Error that names what is wrong.
void CheckPlayable(const PlayerData& record);

}  // namespace framework
