/*
 * Hands out a graph's objects only after matching them with the type the reader expects, and
 * limits the total work of reading them. The constructor refuses unknown classes and sets a budget
 * from the graph's size; Open and Member then draw on it, while Made only checks. The graph is
 * held by reference and must outlive the unpacker.
 */
#include "engine/graph/unpacker.h"

#include <set>

#include "engine/core/error.h"

namespace engine::graph {

namespace {

/// How often a file may make us go over each of its values. Searching the root for its fields is the worst honest case.
constexpr std::size_t kMostPasses = 16;
constexpr std::size_t kSpareWork = 1 << 16;

void CollectNames(const Type& type, std::set<std::string_view>& names) {
    // Stopping at a name already seen is what ends the walk when classes refer to themselves or to
    // one another.
    if (!names.insert(type.name).second) return;
    if (type.element) CollectNames(*type.element, names);
    for (const Type::Member& member : type.members) CollectNames(*member.type, names);
}

std::size_t SizeOf(const Object& object) {
    return 1 + object.values.size() + object.text.size();
}

}  // namespace

Unpacker::Unpacker(const Graph& graph, const Type& rootType)
    : graph(graph), made(graph.objects.size()), workLeft(kSpareWork) {
    std::set<std::string_view> known;
    CollectNames(rootType, known);
    for (const Type& type : graph.declared) {
        if (!type.library.empty() && !known.contains(type.name)) Fail("the game has no class {:?}", type.name);
    }
    // An object with 3 values and no text has size 4, so it adds 16 x 4 = 64 to the spare 65536.
    for (const Object& object : graph.objects) workLeft += kMostPasses * SizeOf(object);
}

std::uint64_t Unpacker::Bits(Value value, Primitive expected) {
    if (value.primitive != expected) Fail("a number is of the wrong type");
    return value.bits;
}

const Object& Unpacker::Check(Value reference, const Type& expected) const {
    if (reference.primitive != Primitive::None || reference.IsNull()) Fail("expected {}", expected.name);
    const Object& object = graph.At(reference);
    const Type& found = *object.type;
    // An array is judged by its elements, as they are read.
    const bool isClass = expected.kind == Type::Kind::Class || expected.kind == Type::Kind::Struct;
    const bool fits = isClass ? found.name == expected.name : found.kind == expected.kind;
    if (!fits) Fail("expected {} but found {:?}", expected.name, found.name);
    return object;
}

const Object& Unpacker::Open(Value reference, const Type& expected) {
    const Object& object = Check(reference, expected);
    Spend(SizeOf(object));
    return object;
}

// Looks members up by name, so their order in the file doesn't matter. Every comparison costs one
// unit of work.
Value Unpacker::Member(const Object& object, std::string_view name) {
    const std::vector<Type::Member>& members = object.type->members;
    for (std::size_t i = 0; i < members.size(); ++i) {
        Spend(1);
        if (members[i].name == name) return object.values[i];
    }
    return {};
}

std::shared_ptr<void>& Unpacker::Made(Value reference, const Type& expected) {
    Check(reference, expected);
    // References count from 1: the object with bits 3 is kept in made[2].
    return made[reference.bits - 1];
}

void Unpacker::Spend(std::size_t work) {
    // Compared before subtracting, as workLeft is unsigned and would wrap round to a huge budget.
    if (work > workLeft) Fail("the same objects are referred to too often");
    workLeft -= work;
}

}  // namespace engine::graph
