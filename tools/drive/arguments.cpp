/*
 * Cuts a command line into typed arguments from the front. The taking methods all end in Take,
 * which shortens rest, so the order of calls is the order of the words. Since rest is only a view,
 * the text given to the constructor has to outlive the Arguments.
 */
#include "drive/arguments.h"

#include <charconv>

#include "engine/core/error.h"
#include "engine/core/parse.h"
#include "engine/platform/screen.h"

namespace drive {
using namespace engine;
namespace {

constexpr const char* kBlanks = " \t";
/// Beyond any real use, and small enough that a clock moved by this many minutes stays on the calendar.
constexpr double kLargest = 1e8;

std::optional<double> ToNumber(std::string_view word) {
    double value = 0;
    const auto [end, error] = std::from_chars(word.data(), word.data() + word.size(), value);
    // The whole word has to be a number, so "12x" fails. The negated comparison also turns away
    // NaN, which from_chars accepts.
    if (error != std::errc() || end != word.data() + word.size() || !(std::abs(value) <= kLargest)) return {};
    return value;
}

}  // namespace

Arguments::Arguments(std::string_view line) : rest(Trim(line)) {}

std::string Arguments::Take(std::size_t length) {
    // A search that finds no blank passes npos, which takes all that is left.
    const std::string_view taken = rest.substr(0, length);
    if (taken.empty()) Fail("an argument is missing");
    rest = Trim(rest.substr(taken.size()));
    return std::string(Trim(taken));
}

std::string Arguments::Word() {
    return Take(rest.find_first_of(kBlanks));
}

std::string Arguments::Rest() {
    return Take(rest.size());
}

std::string Arguments::AllButLast() {
    return Take(rest.find_last_of(kBlanks));
}

int Arguments::Integer() {
    const double value = Number();
    if (value != std::floor(value)) Fail("{} is not a whole number", value);
    // Fits an int, as ToNumber allows at most 1e8 either way.
    return static_cast<int>(value);
}

double Arguments::Number() {
    const std::string word = Word();
    if (const auto value = ToNumber(word)) return *value;
    Fail("\"{}\" is not a usable number", word);
}

double Arguments::Duration() {
    const double value = Number();
    if (value < 0) Fail("a time can't be negative");
    return value;
}

Vec2 Arguments::Point() {
    const double x = Number(), y = Number();
    // Flips y, which a command counts from the top: at a height of 1080, 80 becomes 1000.
    const Vec2 point(x, Screen::Height() - y);
    if (!Rect{Vec2(0), Screen::Size()}.Contains(point)) Fail("{} {} is off screen", x, y);
    return point;
}

bool Arguments::IsPoint() const {
    const std::vector<std::string_view> words = Words(rest);
    return words.size() == 2 && ToNumber(words[0]) && ToNumber(words[1]);
}

}  // namespace drive
