// A save file is the player record as an MS-NRBF object graph, with every byte XORed with one key.
#pragma once

#include "build_settings.h"
#include "engine/core/bytes.h"
#include "namespaces.h"

namespace framework {

class PlayerData;

namespace SerializHelp {

inline constexpr int key = build::kScrambleKey;
/// The largest save that is read. A finished game is about a fortieth of this.
inline constexpr std::uintmax_t kMostFileSize = 4 << 20;

/// Both are an Error for a record that can't be played, so that such a one is neither loaded nor saved over a good one.
Bytes ToFileBytes(const PlayerData& record);
std::shared_ptr<PlayerData> FromFileBytes(Bytes bytes);

/// Queues a protected write.
void SerializeFile(const std::filesystem::path& filePath, const PlayerData& classObj);
/// Null if the file is missing or doesn't read; the second is explained on standard error.
std::shared_ptr<PlayerData> DeserializeFileToObj(const std::filesystem::path& filePath);

}  // namespace SerializHelp
}  // namespace framework
