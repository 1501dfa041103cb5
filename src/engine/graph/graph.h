// An object graph as plain data: the halfway form between saved classes (binding.h) and the bytes of a file (nrbf.h).
#pragma once

#include <cstdint>
#include <deque>
#include <string>
#include <vector>

namespace engine::graph {

/// Numbered as in the file.
enum class Primitive : std::uint8_t {
    None = 0,
    Boolean = 1,
    Byte = 2,
    Double = 6,
    Int16 = 7,
    Int32 = 8,
    Int64 = 9,
    SByte = 10,
    Single = 11,
    TimeSpan = 12,
    DateTime = 13,
    UInt16 = 14,
    UInt32 = 15,
    UInt64 = 16,
};

struct Type {
    enum class Kind { Primitive, String, Array, Class, Struct };
    struct Member {
        std::string name;
        const Type* type = nullptr;
    };

    Kind kind = Kind::Class;
    std::string name;
    /// Empty for the format's own system library.
    std::string library;
    std::vector<Member> members;
    const Type* element = nullptr;
    Primitive primitive = Primitive::None;
};

/// The bits of a primitive, or else the number of an object: its index plus 1, and 0 for null.
struct Value {
    bool IsNull() const { return primitive == Primitive::None && bits == 0; }

    Primitive primitive = Primitive::None;
    std::uint64_t bits = 0;
};

struct Object {
    const Type* type = nullptr;
    /// Members or elements.
    std::vector<Value> values;
    std::string text;
};

struct Graph {
    Graph() = default;
    Graph(Graph&&) noexcept = default;

    Value Add(Object object) {
        objects.push_back(std::move(object));
        return {.bits = objects.size()};
    }
    const Object& At(Value reference) const { return objects.at(reference.bits - 1); }

    Value root;
    std::vector<Object> objects;
    /// The classes that a file declared, if the graph was read from one.
    std::deque<Type> declared;
};

}  // namespace engine::graph
