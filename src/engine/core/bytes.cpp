#include "engine/core/bytes.h"

#include <unistd.h>

#include <cerrno>
#include <cstdio>
#include <memory>

#include "engine/core/error.h"

namespace engine {

Bytes ReadFile(const std::filesystem::path& file) {
    std::error_code error;
    const auto size = std::filesystem::file_size(file, error);
    if (error) Fail("can't read {}: {}", file.string(), error.message());

    const std::unique_ptr<FILE, int (*)(FILE*)> stream(std::fopen(file.c_str(), "rb"), std::fclose);
    Bytes bytes(size);
    if (!stream || (size > 0 && std::fread(bytes.data(), size, 1, stream.get()) != 1)) {
        Fail("can't read {}: {}", file.string(), std::strerror(errno));
    }
    return bytes;
}

std::string ReadTextFile(const std::filesystem::path& file) {
    return std::string(AsText(ReadFile(file)));
}

void WriteFile(const std::filesystem::path& file, ByteSpan contents) {
    std::error_code ignored;
    std::filesystem::create_directories(file.parent_path(), ignored);

    const std::string partial = fmt::format("{}.{}.partial", file.string(), gettid());
    FILE* stream = std::fopen(partial.c_str(), "wb");
    bool written = stream && (contents.empty() || std::fwrite(contents.data(), contents.size(), 1, stream) == 1);
    if (stream) written = std::fclose(stream) == 0 && written;
    if (written && std::rename(partial.c_str(), file.c_str()) == 0) return;

    const std::string cause = std::strerror(errno);
    std::remove(partial.c_str());
    Fail("can't write {}: {}", file.string(), cause);
}

void ByteWriter::WriteRaw(const void* data, std::size_t size) {
    const auto* first = static_cast<const std::uint8_t*>(data);
    bytes.insert(bytes.end(), first, first + size);
}

std::size_t ByteReader::ReadCount(std::size_t leastElementSize) {
    const std::size_t count = Read<std::uint32_t>();
    if (count * leastElementSize > rest.size()) Fail("the data ends early");
    return count;
}

ByteSpan ByteReader::ReadRaw(std::size_t size) {
    if (size > rest.size()) Fail("the data ends early");
    const ByteSpan taken = rest.first(size);
    rest = rest.subspan(size);
    return taken;
}

}  // namespace engine
