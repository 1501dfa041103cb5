/*
 * Writes files so that a failure can't leave a half-written one under the real name. Replace
 * writes and flushes a partial file, reads it back, and only then renames it over the target. It
 * goes through the virtual steps, so overrides take part in it.
 */
#include "engine/platform/disk.h"

#include <fcntl.h>
#include <unistd.h>

#include <algorithm>

#include "engine/core/error.h"

namespace engine {

namespace fs = std::filesystem;

namespace {
struct Descriptor {
    ~Descriptor() {
        if (number >= 0) close(number);
    }

    int number;
};

void Check(bool succeeded, const char* action, const fs::path& file) {
    // Read first, before building the message can change errno.
    const int cause = errno;
    if (!succeeded) Fail("can't {} {}: {}", action, file.string(), std::generic_category().message(cause));
}
}  // namespace

Bytes Disk::Read(const fs::path& file) {
    return ReadFile(file);
}

void Disk::Write(const fs::path& file, ByteSpan contents) {
    const Descriptor out{open(file.c_str(), O_WRONLY | O_CREAT | O_TRUNC | O_CLOEXEC, 0666)};
    Check(out.number >= 0, "create", file);
    while (!contents.empty()) {
        const ssize_t written = write(out.number, contents.data(), contents.size());
        // Interrupted by a signal before anything was written, so the same bytes are tried again.
        if (written < 0 && errno == EINTR) continue;
        Check(written > 0, "write", file);
        // A write may take only part: if 4 of 10 bytes went, the next round sends the other 6.
        contents = contents.subspan(written);
    }
    Check(fsync(out.number) == 0, "flush", file);
}

void Disk::Rename(const fs::path& from, const fs::path& to) {
    Check(rename(from.c_str(), to.c_str()) == 0, "replace", to);
    // Not every file system can flush a folder, and the move has happened either way.
    const Descriptor folder{open(to.parent_path().c_str(), O_RDONLY | O_DIRECTORY | O_CLOEXEC)};
    if (folder.number >= 0) fsync(folder.number);
}

void Disk::Remove(const fs::path& file) {
    // A file that is already gone counts as deleted.
    Check(unlink(file.c_str()) == 0 || errno == ENOENT, "delete", file);
}

void Disk::Replace(const fs::path& file, ByteSpan contents) {
    // Beside the target, since rename can't cross file systems.
    const fs::path partial = file.string() + ".partial";
    try {
        Write(partial, contents);
        if (!std::ranges::equal(Read(partial), contents)) Fail("{} doesn't hold what was written", partial.string());
        Rename(partial, file);
    } catch (const Error&) {
        // Calls unlink directly, because a failure in Remove would hide the error being passed on.
        unlink(partial.c_str());
        throw;
    }
}

}  // namespace engine
