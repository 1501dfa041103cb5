/*
 * Joins save paths to the byte conversion: writes go through the worker's queue, while reads
 * finish on the calling thread.
 */
#include "framework/save/serializ_help.h"

#include "engine/core/error.h"
#include "framework/save/save_file_by_thread.h"

namespace framework::SerializHelp {

void SerializeFile(const std::filesystem::path& filePath, const PlayerData& classObj) {
    SaveFileByThread::SaveByBinary(filePath, classObj);
}

std::shared_ptr<PlayerData> DeserializeFileToObj(const std::filesystem::path& filePath) {
    try {
        // Inside the try because exists itself can throw on a file system error.
        if (!exists(filePath)) return nullptr;
        return FromFileBytes(ReadFile(filePath, kMostFileSize));
    } catch (const std::exception& error) {
        std::fprintf(stderr, "The save %s can't be read: %s\n", filePath.c_str(), error.what());
        return nullptr;
    }
}

}  // namespace framework::SerializHelp
