// Where the save files are.
#pragma once

#include "engine/platform/device.h"
#include "namespaces.h"

namespace framework::AB_ResFilePath {

inline std::filesystem::path PlayerMainDataSaveDir() {
    return Device::WritableFolder();
}

inline std::filesystem::path PlayerMainDataSavePath() {
    return PlayerMainDataSaveDir() / "PlayerData.data";
}

inline std::filesystem::path PlayerBackUpDataSavePath() {
    return PlayerMainDataSaveDir() / "PlayerBackUpData.data";
}

inline std::filesystem::path MD5DataSavePath() {
    return PlayerMainDataSaveDir() / "MD5_File.data";
}

/// The file that a write to `target` goes through.
inline std::filesystem::path TemporaryPathOf(const std::filesystem::path& target) {
    return target.parent_path() / (target.stem().string() + "Temp.data");
}

}  // namespace framework::AB_ResFilePath
