// The arithmetic inside ${...}. Every value is a text; one that spells a number or a colour can be used as such.
#pragma once

#include <functional>
#include <optional>
#include <string>
#include <string_view>
#include <vector>

namespace bake {

struct ExpressionNames {
    std::function<std::optional<std::string>(std::string_view name)> value;
    std::function<std::optional<std::string>(std::string_view name, const std::vector<std::string>& arguments)> call;
};

/// Throws an Error with the cause.
std::string Evaluate(std::string_view expression, const ExpressionNames& names);
/// Replaces each $name, ${expression} and $$.
std::string Interpolate(std::string_view text, const ExpressionNames& names);

bool IsTrue(std::string_view value);

}  // namespace bake
