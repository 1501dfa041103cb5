// The words of a command, taken from left to right. One that is missing or malformed is an Error.
#pragma once

#include <string>
#include <string_view>

#include "engine/core/math.h"

namespace drive {

class Arguments {
public:
    explicit Arguments(std::string_view line);

    std::string Word();
    /// The rest of the line, blanks and all.
    std::string Rest();
    /// The same, but leaving the last word.
    std::string AllButLast();
    int Integer();
    double Number();
    /// A number that isn't negative.
    double Duration();
    /// "X Y" from the top left of a screenshot, as a screen point.
    engine::Vec2 Point();

    /// Whether exactly two numbers are left.
    bool IsPoint() const;
    bool IsEmpty() const { return rest.empty(); }

private:
    std::string Take(std::size_t length);

    std::string_view rest;
};

}  // namespace drive
