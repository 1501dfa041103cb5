// The names and members under which a file records numbers, containers and the game's own classes.
#pragma once

#include <span>
#include <string_view>

#include "engine/graph/graph.h"

namespace engine::graph {

const Type& PrimitiveType(Primitive primitive);
const Type& StringType();
const Type& BigIntegerType();

Type ArrayType(const Type& element);
Type ListType(const Type& array);
Type PairType(const Type& key, const Type& value);
Type ComparerType(const Type& key);
Type DictionaryType(const Type& comparer, const Type& pairArray);
Type EnumType(std::string_view name);
/// `fieldNames` is a list with commas.
Type RecordType(Type::Kind kind, std::string_view name, std::string_view fieldNames,
                std::span<const Type* const> fieldTypes);

}  // namespace engine::graph
