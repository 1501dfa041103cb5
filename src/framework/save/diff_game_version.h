// Brings a record from an older version of the game up to date.
#pragma once

#include <string>

namespace framework {

class PlayerData;

namespace DiffGameVersion {

void HandleDiffGameVersion(PlayerData& playerData);
/// "1.2.0" is 120. A text that isn't a version counts as the oldest, 100.
int GetVersionCode(std::string gameVersion);

}  // namespace DiffGameVersion
}  // namespace framework
