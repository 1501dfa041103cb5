// Names of classes and enumerators, taken from the compiler so that nobody has to list them twice.
#pragma once

#include <array>
#include <string_view>
#include <utility>

namespace engine {

namespace detail {
/// The last word of the template argument in "... [with T = a::b::Name; ...]".
constexpr std::string_view ArgumentName(std::string_view signature) {
    signature.remove_prefix(signature.find("= ") + 2);
    signature = signature.substr(0, signature.find_first_of(";]"));
    if (signature.starts_with('(')) return {};  // a value with no enumerator
    return signature.substr(signature.ends_with('>') ? 0 : signature.rfind(':') + 1);
}

template <auto Value>
constexpr std::string_view EnumeratorName() {
    return ArgumentName(__PRETTY_FUNCTION__);
}
}  // namespace detail

/// Without its namespace.
template <class T>
constexpr std::string_view TypeName() {
    return detail::ArgumentName(__PRETTY_FUNCTION__);
}

/// The names of the values 0 to 31 of an enum class; empty where there is no enumerator.
template <class Enum>
inline constexpr auto kEnumNames = []<std::size_t... Values>(std::index_sequence<Values...>) {
    return std::array{detail::EnumeratorName<static_cast<Enum>(Values)>()...};
}
(std::make_index_sequence<32>());

}  // namespace engine
