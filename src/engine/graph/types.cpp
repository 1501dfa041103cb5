/*
 * Builds descriptions of .NET types, with their names, libraries and members, for saved graphs to
 * be matched against. The fixed types are function statics that last until exit; the others are
 * returned by value and keep bare pointers to the types they were built from. So a caller builds
 * from the inside out, element before array and array before list, and keeps those parts alive and
 * in place for as long as the result is used.
 */
#include "engine/graph/types.h"

#include "engine/core/error.h"
#include "engine/core/parse.h"

namespace engine::graph {

namespace {

using Kind = Type::Kind;

// Every existing save names these three, so they can never change.
constexpr const char* kGameLibrary = "SecondHelping, Version=0.0.0.0, Culture=neutral, PublicKeyToken=null";
constexpr const char* kSystemLibrary = "mscorlib, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";
constexpr const char* kNumericsLibrary =
    "System.Numerics, Version=4.0.0.0, Culture=neutral, PublicKeyToken=b77a5c561934e089";

const Type* Int32() {
    return &PrimitiveType(Primitive::Int32);
}

// Arguments are nested in the name together with their libraries: a list of Int32 is List, a
// backtick, the argument count 1, then [[System.Int32, mscorlib, ...]]. An argument with an empty
// library is written with the system's.
std::string GenericName(std::string_view name, std::initializer_list<const Type*> arguments) {
    std::vector<std::string> qualified;
    for (const Type* type : arguments) {
        qualified.push_back(
            fmt::format("[{}, {}]", type->name, type->library.empty() ? kSystemLibrary : type->library));
    }
    return fmt::format("System.Collections.Generic.{}`{}[{}]", name, arguments.size(), fmt::join(qualified, ","));
}

Type Named(Primitive primitive, const char* name) {
    return {.kind = Kind::Primitive, .name = name, .primitive = primitive};
}

}  // namespace

// Returns the same object for a primitive on every call, so its address may be kept.
const Type& PrimitiveType(Primitive primitive) {
    static const Type types[] = {
        Named(Primitive::Boolean, "System.Boolean"), Named(Primitive::Int32, "System.Int32"),
        Named(Primitive::UInt32, "System.UInt32"),   Named(Primitive::Int64, "System.Int64"),
        Named(Primitive::Single, "System.Single"),   Named(Primitive::DateTime, "System.DateTime")};
    for (const Type& type : types) {
        if (type.primitive == primitive) return type;
    }
    Fail("primitive type {} is never saved", static_cast<int>(primitive));
}

const Type& StringType() {
    static const Type type{.kind = Kind::String, .name = "System.String"};
    return type;
}

const Type& BigIntegerType() {
    // Static as well, because the _bits member below keeps its address.
    static const Type words = ArrayType(PrimitiveType(Primitive::UInt32));
    static const Type type{
        Kind::Struct, "System.Numerics.BigInteger", kNumericsLibrary, {{"_sign", Int32()}, {"_bits", &words}}};
    return type;
}

Type ArrayType(const Type& element) {
    return {.kind = Kind::Array, .name = element.name + "[]", .library = element.library, .element = &element};
}

Type ListType(const Type& array) {
    return {.name = GenericName("List", {array.element}),
            .members = {{"_items", &array}, {"_size", Int32()}, {"_version", Int32()}}};
}

Type PairType(const Type& key, const Type& value) {
    return {.kind = Kind::Struct,
            .name = GenericName("KeyValuePair", {&key, &value}),
            .members = {{"key", &key}, {"value", &value}}};
}

Type ComparerType(const Type& key) {
    return {.name = GenericName("ObjectEqualityComparer", {&key})};
}

// Key and value types are read back from the pair's first two members, so the array's element must
// be laid out as PairType does it.
Type DictionaryType(const Type& comparer, const Type& pairArray) {
    const std::vector<Type::Member>& pair = pairArray.element->members;
    return {.name = GenericName("Dictionary", {pair[0].type, pair[1].type}),
            .members = {
                {"Version", Int32()}, {"Comparer", &comparer}, {"HashSize", Int32()}, {"KeyValuePairs", &pairArray}}};
}

Type EnumType(std::string_view name) {
    return {Kind::Struct, std::string(name), kGameLibrary, {{"value__", Int32()}}};
}

// Names and types are matched by position, so `fieldTypes` needs an entry for each name.
Type RecordType(Kind kind, std::string_view name, std::string_view fieldNames,
                std::span<const Type* const> fieldTypes) {
    Type type{kind, std::string(name), kGameLibrary};
    for (const std::string_view field : Words(fieldNames)) {
        // The size is still that of the list before this push: with two members in it, the third
        // name gets fieldTypes[2].
        type.members.push_back({std::string(field), fieldTypes[type.members.size()]});
    }
    return type;
}

}  // namespace engine::graph
