// The scramble and the digest of save files.
#pragma once

#include "engine/core/cipher.h"
#include "engine/platform/disk.h"
#include "namespaces.h"

namespace framework::EncryptHelp {

/// Its own inverse.
inline void SimpleEncypt(Bytes& targetData, int Key) {
    for (std::uint8_t& byte : targetData) byte ^= static_cast<std::uint8_t>(Key);
}

inline std::string GetMD5HashFromFile(Disk& disk, const std::filesystem::path& fileName) {
    return Md5Text(disk.Read(fileName));
}

}  // namespace framework::EncryptHelp
