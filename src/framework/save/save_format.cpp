/*
 * Turns a record into file bytes and back, each function undoing the other's steps in reverse.
 */
#include "engine/graph/binding.h"
#include "framework/save/all_records.h"
#include "framework/save/encrypt_help.h"
#include "framework/save/playable.h"
#include "framework/save/serializ_help.h"

namespace framework::SerializHelp {

Bytes ToFileBytes(const PlayerData& record) {
    CheckPlayable(record);
    Bytes bytes = graph::Serialize(record);
    // DeserializeFileToObj reads with this same limit; a graph of exactly 4194304 bytes still
    // passes.
    if (bytes.size() > kMostFileSize) Fail("the save would be {} bytes, more than can be read back", bytes.size());
    EncryptHelp::SimpleEncypt(bytes, key);
    return bytes;
}

std::shared_ptr<PlayerData> FromFileBytes(Bytes bytes) {
    // XOR with the same key is its own inverse.
    EncryptHelp::SimpleEncypt(bytes, key);
    std::shared_ptr<PlayerData> record = graph::Deserialize<PlayerData>(bytes);
    CheckPlayable(*record);
    return record;
}

}  // namespace framework::SerializHelp
