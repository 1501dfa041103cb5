/*
 * Moves whole files to and from memory, and packs values into bytes and back. Everything that
 * ByteReader reads comes through ReadRaw, which checks the length and then drops the bytes from
 * the front of `rest`, so values must be read in the order they were written. Values are copied in
 * the machine's own byte order.
 */
#include "engine/core/bytes.h"

#include <fcntl.h>
#include <sys/stat.h>
#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "engine/core/error.h"

namespace engine {

Bytes ReadFile(const std::filesystem::path& file, std::uintmax_t most) {
    // Without O_NONBLOCK, opening a pipe that nobody writes to would wait here, before its kind
    // can be checked.
    const int descriptor = ::open(file.c_str(), O_RDONLY | O_NONBLOCK | O_CLOEXEC);
    if (descriptor < 0) Fail("can't read {}: {}", file.string(), std::strerror(errno));
    const struct Closer {
        int descriptor;
        ~Closer() { ::close(descriptor); }
    } closer{descriptor};
    struct stat status {};
    if (fstat(descriptor, &status) != 0) Fail("can't read {}: {}", file.string(), std::strerror(errno));
    if (!S_ISREG(status.st_mode)) Fail("can't read {}: it is not a regular file", file.string());
    const auto size = static_cast<std::uintmax_t>(status.st_size);
    if (size > most) Fail("can't read {}: it is too large", file.string());

    Bytes bytes(size);
    // One read may return less than was asked for. A file that shrank since fstat gives 0 and is
    // refused; one that grew is cut at the size first seen.
    for (std::size_t done = 0; done < bytes.size();) {
        const ssize_t count = ::read(descriptor, bytes.data() + done, bytes.size() - done);
        if (count < 0 && errno == EINTR) continue;
        if (count < 0) Fail("can't read {}: {}", file.string(), std::strerror(errno));
        if (count == 0) Fail("can't read {}: it ended early", file.string());
        done += static_cast<std::size_t>(count);
    }
    return bytes;
}

std::string ReadTextFile(const std::filesystem::path& file, std::uintmax_t most) {
    return std::string(AsText(ReadFile(file, most)));
}

void WriteFile(const std::filesystem::path& file, ByteSpan contents) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    // The thread's number keeps two threads from sharing a partial file. It lies beside the target
    // because rename can't cross file systems.
    const std::string partial = fmt::format("{}.{}.partial", file.string(), gettid());
    FILE* stream = std::fopen(partial.c_str(), "wb");
    // Writing nothing would return 0 and look like a failure, so empty contents skip the call.
    bool written = stream && (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, stream) == 1);
    // Closing flushes the last bytes, so a full disk may show only here.
    if (stream) written = std::fclose(stream) == 0 && written;
    if (written && std::rename(partial.c_str(), file.c_str()) == 0) return;

    // Taken first, since remove may overwrite errno.
    const std::string cause = std::strerror(errno);
    std::remove(partial.c_str());
    Fail("can't write {}: {}", file.string(), cause);
}

void ByteWriter::WriteRaw(const void* data, std::size_t size) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

// With 10 bytes left after the count, 3 elements of 4 bytes are refused, as 12 > 10.
std::size_t ByteReader::ReadCount(std::size_t leastElementSize) {
    const std::size_t count = Read<std::uint32_t>();
    if (count * leastElementSize > rest.size()) Fail("the data ends early");
    return count;
}

// The result points into the caller's data and lives no longer than that.
ByteSpan ByteReader::ReadRaw(std::size_t size) {
    if (size > rest.size()) Fail("the data ends early");
    const ByteSpan taken = rest.first(size);
    rest = rest.subspan(size);
    return taken;
}

}  // namespace engine
