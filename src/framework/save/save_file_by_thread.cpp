#include "framework/save/save_file_by_thread.h"

#include <future>
#include <mutex>
#include <set>

#include "engine/core/error.h"
#include "engine/core/log.h"
#include "engine/platform/device.h"
#include "framework/save/encrypt_help.h"
#include "framework/save/save_paths.h"
#include "framework/save/serializ_help.h"

namespace framework::SaveFileByThread {

namespace fs = std::filesystem;

namespace {

/// Each write waits for the one before, so they happen one at a time and oldest first. Destroying the queue waits too.
struct WriteQueue {
    std::future<void> last;
};

/// What the player is told about, and what is written again.
struct WriteFailures {
    std::mutex lock;
    std::uint64_t count = 0;
    std::set<fs::path> failing;
};

void Failed(const fs::path& target, const std::exception& error) {
    ReportFault(fmt::format("the game could not be saved: {}", error.what()));
    WriteFailures& failures = Service<WriteFailures>();
    const std::scoped_lock held(failures.lock);
    ++failures.count;
    failures.failing.insert(target);
}

void WriteAfter(std::future<void> previous, const fs::path& target, const Bytes& bytes) {
    if (previous.valid()) previous.wait();
    WriteFailures& failures = Service<WriteFailures>();
    try {
        Device::CheckWritableFolder();
        Disk disk;
        ProtectedWrite(disk, target, bytes);
        const std::scoped_lock held(failures.lock);
        failures.failing.erase(target);
    } catch (const std::exception& error) {
        Failed(target, error);
    }
}

}  // namespace

void SaveByBinary(const fs::path& filePath, const PlayerData& obj) {
    if (filePath.empty()) return;
    // Made here, before the queue, so that it outlives every write the queue waits for.
    Service<WriteFailures>();
    Bytes bytes;
    try {
        bytes = SerializHelp::ToFileBytes(obj);
    } catch (const std::exception& error) {
        // The last good file stays, and the player hears of it as of a full disk.
        return Failed(filePath, error);
    }
    std::future<void>& last = Service<WriteQueue>().last;
    last = std::async(std::launch::async, WriteAfter, std::move(last), filePath, std::move(bytes));
}

void Drain() {
    if (const std::future<void>& last = Service<WriteQueue>().last; last.valid()) last.wait();
}

std::uint64_t FailedWrites() {
    WriteFailures& failures = Service<WriteFailures>();
    const std::scoped_lock held(failures.lock);
    return failures.count;
}

std::vector<fs::path> FailingFiles() {
    WriteFailures& failures = Service<WriteFailures>();
    const std::scoped_lock held(failures.lock);
    return {failures.failing.begin(), failures.failing.end()};
}

void ProtectedWrite(Disk& disk, const fs::path& target, ByteSpan bytes) {
    disk.Replace(AB_ResFilePath::TemporaryPathOf(target), bytes);
    CopyFromTemporary(disk, target);
}

void CopyFromTemporary(Disk& disk, const fs::path& target) {
    const fs::path temporary = AB_ResFilePath::TemporaryPathOf(target);
    const Bytes bytes = disk.Read(temporary);
    disk.Replace(target, bytes);
    if (EncryptHelp::GetMD5HashFromFile(disk, target) != Md5Text(bytes)) Fail("{} is a bad copy", target.string());
    disk.Remove(temporary);
}

}  // namespace framework::SaveFileByThread
