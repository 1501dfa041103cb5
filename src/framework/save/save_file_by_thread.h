// The protected write, and the worker that performs it so that saving never stalls a frame.
#pragma once

#include "engine/platform/disk.h"
#include "namespaces.h"

namespace framework {

class PlayerData;

namespace SaveFileByThread {

/// Takes the record as it is now and queues the write. A write that fails is reported as a fault.
void SaveByBinary(const std::filesystem::path& filePath, const PlayerData& obj);
/// Waits until everything queued so far is on the disk.
void Drain();
/// How many writes have failed so far, and the files whose last write failed. Any thread.
std::uint64_t FailedWrites();
std::vector<std::filesystem::path> FailingFiles();

/// Writes the temporary file, then CopyFromTemporary. No step leaves a file half written.
void ProtectedWrite(Disk& disk, const std::filesystem::path& target, ByteSpan bytes);
/// Deletes the temporary file only once the target is known to be the same; until then, start-up prefers it.
void CopyFromTemporary(Disk& disk, const std::filesystem::path& target);

}  // namespace SaveFileByThread
}  // namespace framework
