// The numbers of the MS-NRBF format that its reader and its writer share.
#pragma once

#include <bit>

#include "engine/core/error.h"
#include "engine/graph/graph.h"

namespace engine::graph {

// A primitive's bytes are copied to and from the start of a Value's 64 bits, which are its low end
// only in this byte order.
static_assert(std::endian::native == std::endian::little, "values are copied to and from the file as they lie");

inline constexpr std::int32_t kMajorVersion = 1, kMinorVersion = 0;

enum class Record : std::uint8_t {
    Header = 0,
    ClassWithId = 1,
    SystemClassWithMembersAndTypes = 4,
    ClassWithMembersAndTypes = 5,
    String = 6,
    BinaryArray = 7,
    MemberPrimitiveTyped = 8,
    MemberReference = 9,
    Null = 10,
    MessageEnd = 11,
    Library = 12,
    NullMultiple256 = 13,
    NullMultiple = 14,
    ArraySinglePrimitive = 15,
    ArraySingleObject = 16,
    ArraySingleString = 17,
};

// The reader refuses codes above PrimitiveArray, so that one must stay last.
enum class BinaryType : std::uint8_t {
    Primitive,
    String,
    Object,
    SystemClass,
    Class,
    ObjectArray,
    StringArray,
    PrimitiveArray,
};

// Jagged marks an array whose elements are arrays. The reader refuses higher codes.
enum class ArrayShape : std::uint8_t { Single, Jagged };

// Fails on None and on codes without an enumerator, which the reader relies on to check a code it
// has just read.
inline std::size_t SizeOf(Primitive primitive) {
    using enum Primitive;
    switch (primitive) {
        case Boolean:
        case Byte:
        case SByte: return 1;
        case Int16:
        case UInt16: return 2;
        case Int32:
        case UInt32:
        case Single: return 4;
        case Int64:
        case UInt64:
        case Double:
        case TimeSpan:
        case DateTime: return 8;
        default: Fail("unknown primitive type {}", static_cast<int>(primitive));
    }
}

}  // namespace engine::graph
