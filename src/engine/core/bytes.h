// Raw bytes: whole files, and a reader that refuses to run past the end of damaged data.
#pragma once

#include <cstdint>
#include <cstring>
#include <filesystem>
#include <span>
#include <string>
#include <string_view>
#include <type_traits>
#include <vector>

namespace engine {

using Bytes = std::vector<std::uint8_t>;
using ByteSpan = std::span<const std::uint8_t>;

inline ByteSpan AsBytes(std::string_view text) {
    return {reinterpret_cast<const std::uint8_t*>(text.data()), text.size()};
}
inline std::string_view AsText(ByteSpan bytes) {
    return {reinterpret_cast<const char*>(bytes.data()), bytes.size()};
}
inline Bytes ToBytes(std::string_view text) {
    return {text.begin(), text.end()};
}

/// These throw an Error that names the file and the cause. Only a regular file of at most `most` bytes is read, so a
/// pipe or a device put in its place can neither hang the game nor fill its memory.
Bytes ReadFile(const std::filesystem::path& file, std::uintmax_t most = UINTMAX_MAX);
std::string ReadTextFile(const std::filesystem::path& file, std::uintmax_t most = UINTMAX_MAX);
/// Makes the folder if need be, and replaces the file in one move so that nobody sees half of it.
void WriteFile(const std::filesystem::path& file, ByteSpan contents);

template <class T>
concept Plain = std::is_trivially_copyable_v<T> && !std::is_pointer_v<T>;

class ByteWriter {
public:
    template <Plain T>
    void Write(const T& value) {
        WriteRaw(&value, sizeof value);
    }
    void WriteCount(std::size_t count) { Write(static_cast<std::uint32_t>(count)); }
    void WriteString(std::string_view text) { WriteArray(text); }
    /// A count, then the elements of a vector or span of plain values.
    template <class List>
    void WriteArray(const List& list) {
        static_assert(Plain<typename List::value_type>);
        WriteCount(list.size());
        WriteRaw(list.data(), list.size() * sizeof(typename List::value_type));
    }
    void WriteRaw(const void* data, std::size_t size);

    Bytes bytes;
};

/// Reads what ByteWriter wrote. Throws an Error when the data ends early.
class ByteReader {
public:
    explicit ByteReader(ByteSpan bytes) : rest(bytes) {}

    template <Plain T>
    T Read() {
        if constexpr (std::is_same_v<T, bool>) {
            return Read<std::uint8_t>() != 0;
        } else {
            T value;
            std::memcpy(&value, ReadRaw(sizeof value).data(), sizeof value);
            return value;
        }
    }
    /// Refuses a count whose elements can't fit in what is left, so a garbage count never allocates.
    std::size_t ReadCount(std::size_t leastElementSize = 1);
    std::string ReadString() { return std::string(AsText(ReadRaw(ReadCount()))); }
    template <Plain T>
    std::vector<T> ReadArray() {
        std::vector<T> list(ReadCount(sizeof(T)));
        const ByteSpan raw = ReadRaw(list.size() * sizeof(T));
        if (!raw.empty()) std::memcpy(list.data(), raw.data(), raw.size());
        return list;
    }
    ByteSpan ReadRaw(std::size_t size);

    std::size_t Remaining() const { return rest.size(); }

private:
    ByteSpan rest;
};

}  // namespace engine
