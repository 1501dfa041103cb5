/*
 * Works out expressions, either one on its own or those that dollar signs mark inside a longer
 * text. Evaluate() makes an Evaluator for one expression; its methods call each other from the
 * loosest operator to the tightest and eat the source from the front. Values travel between them
 * as strings and are read as numbers or colours where an operator or function needs that. Names
 * come from the caller's ExpressionNames, and so do functions that aren't built in. A branch that
 * isn't taken is still read to find its end, under a flag that stops lookups and calls.
 */
#include "bake/markup/expression.h"

#include <charconv>
#include <map>

#include "engine/core/error.h"
#include "engine/core/parse.h"
#include "engine/core/random.h"

namespace bake {

using namespace engine;

namespace {

using Arguments = std::vector<std::string>;

// The whole text must spell a finite number. "12px" stops early, and "inf" and "nan", which
// from_chars() accepts, are turned down too.
std::optional<double> TryNumber(std::string_view text) {
    double number = 0;
    const auto [end, error] = std::from_chars(text.begin(), text.end(), number);
    return error == std::errc() && end == text.end() && std::isfinite(number) ? std::optional(number) : std::nullopt;
}

template <class T>
T As(std::string_view text) {
    T value{};
    Parse(text, value);
    return value;
}

/// Rounded, so that 0.1 * 30 can be a count.
std::string NumberText(double number) {
    if (!std::isfinite(number)) Fail("the result is not a number");
    // Six decimals hide binary noise: 0.1 + 0.2 comes out as 0.3. Adding 0.0 turns -0 into 0, so
    // that IsTrue() takes a computed zero as false.
    return fmt::format("{}", std::round(number * 1e6) / 1e6 + 0.0);
}

std::string TruthText(bool truth) {
    return truth ? "true" : "false";
}

std::string Mixed(const std::string& color, Color towards, const std::string& amount) {
    const auto from = As<Color>(color);
    // The target borrows the colour's alpha, so only the hue and brightness move.
    return ColorText(Lerp(from, towards.WithAlpha(from.a), As<float>(amount)));
}

std::string Noise(const Arguments& arguments) {
    std::uint64_t seed = 0;
    for (const std::string& argument : arguments) {
        // The comma closes each argument, so noise(1, 23) and noise(12, 3) feed different
        // characters into the seed. The cast gives the same seed whether char is signed or not.
        for (const char c : argument + ',') seed = seed * 1099511628211 + static_cast<unsigned char>(c);
    }
    return NumberText(RandomStream(seed).Real());
}

std::string Item(const Arguments& arguments) {
    const auto items = ListItems(arguments[0], true);
    const int count = static_cast<int>(items.size());
    if (count == 0) Fail("item() of an empty list");
    // The index wraps at both ends: of 3 items, 4 picks the second (4 % 3 = 1) and -1 the last
    // ((-1 + 3) % 3 = 2).
    return std::string(items[(As<int>(arguments[1]) % count + count) % count]);
}

std::optional<std::string> CallBuiltIn(std::string_view name, const Arguments& a) {
    const auto is = [&](std::string_view candidate, std::size_t count) {
        // Checked once the name matches, so a built-in with the wrong number of arguments is an
        // error and doesn't fall through to the caller's functions.
        if (name == candidate && a.size() != count) Fail("{}() takes {} arguments", name, count);
        return name == candidate;
    };
    const auto number = [&](int index) { return As<double>(a[index]); };
    if (is("min", 2)) return NumberText(std::min(number(0), number(1)));
    if (is("max", 2)) return NumberText(std::max(number(0), number(1)));
    if (is("abs", 1)) return NumberText(std::abs(number(0)));
    if (is("floor", 1)) return NumberText(std::floor(number(0)));
    if (is("round", 1)) return NumberText(std::round(number(0)));
    if (is("sqrt", 1)) return NumberText(std::sqrt(number(0)));
    // Angles are in degrees, here and in the result of atan2().
    if (is("sin", 1)) return NumberText(std::sin(glm::radians(number(0))));
    if (is("cos", 1)) return NumberText(std::cos(glm::radians(number(0))));
    if (is("atan2", 2)) return NumberText(glm::degrees(std::atan2(number(0), number(1))));
    if (is("item", 2)) return Item(a);
    if (is("count", 1)) return std::to_string(ListItems(a[0], true).size());
    if (is("lighten", 2)) return Mixed(a[0], Color{1, 1, 1}, a[1]);
    if (is("darken", 2)) return Mixed(a[0], Color{0, 0, 0}, a[1]);
    if (is("mix", 3)) return ColorText(Lerp(As<Color>(a[0]), As<Color>(a[1]), As<float>(a[2])));
    if (is("alpha", 2)) return ColorText(As<Color>(a[0]).WithAlpha(As<float>(a[1])));
    if (name == "noise") return Noise(a);
    return std::nullopt;
}

bool IsNameChar(char c) {
    return std::isalnum(static_cast<unsigned char>(c)) || c == '_';
}

/// Recursive descent that works values out as it goes. In a branch that isn't taken it only reads past them.
class Evaluator {
public:
    Evaluator(std::string_view source, const ExpressionNames& names) : rest(source), names(names) {}

    std::string Whole() {
        std::string value = Choice();
        // Also catches a chain such as 1 < 2 < 3, since Comparison() stops after the second
        // number.
        if (!Trim(rest).empty()) Fail("unexpected \"{}\"", rest);
        return value;
    }

private:
    std::string Choice() {
        std::string condition = Either();
        if (!Take("?")) return condition;
        const std::string yes = When(IsTrue(condition), &Evaluator::Choice);
        Expect(":");
        const std::string no = When(!IsTrue(condition), &Evaluator::Choice);
        return IsTrue(condition) ? yes : no;
    }

    // Gives the first true operand itself, not "true": '' or 'red' is red.
    std::string Either() {
        std::string value = Both();
        while (Take("or")) {
            const std::string other = When(!IsTrue(value), &Evaluator::Both);
            if (!IsTrue(value)) value = other;
        }
        return value;
    }

    // Gives the first false operand, or else the last one: 0 and 5 is 0, 2 and 5 is 5.
    std::string Both() {
        std::string value = Comparison();
        while (Take("and")) {
            const std::string other = When(IsTrue(value), &Evaluator::Comparison);
            if (IsTrue(value)) value = other;
        }
        return value;
    }

    std::string Comparison() {
        // Looser than the comparisons, so not a == b negates the whole of a == b.
        if (Take("not")) return TruthText(!IsTrue(Comparison()));
        std::string left = Sum();
        if (Take("==")) return TruthText(Equal(left, Sum()));
        if (Take("!=")) return TruthText(!Equal(left, Sum()));
        // The longer signs come first, or "<" would match the start of "<=" and leave the "="
        // behind.
        if (Take("<=") || Take("le")) return TruthText(Number(left) <= Number(Sum()));
        if (Take(">=") || Take("ge")) return TruthText(Number(left) >= Number(Sum()));
        if (Take("<") || Take("lt")) return TruthText(Number(left) < Number(Sum()));
        if (Take(">") || Take("gt")) return TruthText(Number(left) > Number(Sum()));
        return left;
    }

    std::string Sum() {
        for (std::string value = Product();;) {
            if (Take("+")) {
                const std::string other = Product();
                // Adds two numbers and joins anything else, from left to right: 1 + 2 + 'px' is
                // 3px, but 'x' + 1 + 2 is x12.
                if (TryNumber(value) && TryNumber(other))
                    value = NumberText(Number(value) + Number(other));
                else
                    value += other;
            } else if (Take("-")) {
                value = NumberText(Number(value) - Number(Product()));
            } else {
                return value;
            }
        }
    }

    std::string Product() {
        for (std::string value = Single();;) {
            if (Take("*")) {
                value = NumberText(Number(value) * Number(Single()));
            } else if (Take("/")) {
                value = NumberText(Number(value) / Number(Single()));
            } else if (Take("%")) {
                // Takes the sign of the left side: -7 % 3 is -1. A zero on the right of % or /
                // leaves no finite number, which NumberText() refuses.
                value = NumberText(std::fmod(Number(value), Number(Single())));
            } else {
                return value;
            }
        }
    }

    std::string Single() {
        if (Take("-")) return NumberText(-Number(Single()));
        if (Take("(")) {
            std::string value = Choice();
            Expect(")");
            return value;
        }
        if (Take("'")) {
            const std::string text(TakeWhile([](char c) { return c != '\''; }));
            Expect("'");
            return text;
        }
        if (Take("#")) return "#" + std::string(TakeWhile(IsNameChar));
        // The dollar is optional here, but the call is needed even without one: it skips the
        // blanks before the word, which TakeWhile() wouldn't.
        Take("$");
        const std::string_view word = TakeWhile([](char c) { return IsNameChar(c) || c == '.'; });
        if (word.empty()) Fail("a value is missing before \"{}\"", rest);
        if (TryNumber(word) || word == "true" || word == "false") return std::string(word);
        return Take("(") ? Call(word) : Lookup(word);
    }

    std::string Lookup(std::string_view name) {
        if (skipping) return "1";
        if (auto value = names.value(name)) return *value;
        // Among a call's arguments an unknown name stands for itself, so a function can be given a
        // bare word. Elsewhere it is an error.
        if (callDepth == 0) Fail("nothing is called {}", name);
        return std::string(name);
    }

    std::string Call(std::string_view name) {
        Arguments arguments;
        ++callDepth;
        while (!Take(")")) {
            if (!arguments.empty()) Expect(",");
            arguments.push_back(Choice());
        }
        --callDepth;
        // The arguments had to be read to find the closing bracket, but the function isn't called,
        // nor is its name checked.
        if (skipping) return "1";
        if (auto value = CallBuiltIn(name, arguments)) return *value;
        if (auto value = names.call(name, arguments)) return *value;
        Fail("there is no function {}", name);
    }

    std::string When(bool taken, std::string (Evaluator::*branch)()) {
        // Inside a skipped branch everything stays skipped, even where a nested condition holds.
        const bool wasSkipping = std::exchange(skipping, skipping || !taken);
        std::string value = (this->*branch)();
        skipping = wasSkipping;
        return value;
    }

    // Lets n == 0 ? 0 : 10 / n work for n = 0: the skipped division is done as 1 / 1.
    double Number(const std::string& text) const { return skipping ? 1 : As<double>(text); }

    // 1.0 equals 1 although the texts differ.
    static bool Equal(const std::string& a, const std::string& b) {
        return a == b || (TryNumber(a) && TryNumber(a) == TryNumber(b));
    }

    bool Take(std::string_view token) {
        TakeWhile([](char c) { return std::isspace(static_cast<unsigned char>(c)); });
        if (!rest.starts_with(token)) return false;
        // A word must end where the token does, or "or" would match the start of "orange". The
        // token may not be empty.
        if (IsNameChar(token.back()) && rest.size() > token.size() && IsNameChar(rest[token.size()])) return false;
        rest.remove_prefix(token.size());
        return true;
    }

    void Expect(std::string_view token) {
        if (!Take(token)) Fail("expected {} before \"{}\"", token, rest);
    }

    template <class Test>
    std::string_view TakeWhile(Test test) {
        const std::string_view taken(rest.begin(), std::ranges::find_if_not(rest, test));
        rest.remove_prefix(taken.size());
        return taken;
    }

    std::string_view rest;
    const ExpressionNames& names;
    bool skipping = false;
    int callDepth = 0;
};

}  // namespace

std::string Evaluate(std::string_view expression, const ExpressionNames& names) {
    try {
        return Evaluator(expression, names).Whole();
    } catch (const Error& error) {
        Fail("{} (in \"{}\")", error.what(), expression);
    }
}

// What is put in isn't searched again, so a value that holds a dollar sign comes out unchanged.
std::string Interpolate(std::string_view text, const ExpressionNames& names) {
    std::string result;
    for (std::size_t dollar; (dollar = text.find('$')) != text.npos;) {
        result += text.substr(0, dollar);
        text.remove_prefix(dollar + 1);
        std::size_t length = 1;
        if (text.starts_with('$')) {
            result += '$';
        } else if (text.starts_with('{')) {
            // Ends at the first "}", even one in quotes; without any, npos + 1 wraps to 0. For
            // "{a+b}px" the length is 5, and the 3 characters after the brace are evaluated.
            length = text.find('}') + 1;
            if (length == 0) Fail("a ${{ is never closed");
            result += Evaluate(text.substr(1, length - 2), names);
        } else {
            // Stops at a dot, unlike a name in braces: $a.b is the value of a, then ".b". If no
            // name follows, the empty expression is an error, so a plain dollar has to be doubled.
            length = std::ranges::find_if_not(text, IsNameChar) - text.begin();
            result += Evaluate(text.substr(0, length), names);
        }
        text.remove_prefix(length);
    }
    return result.append(text);
}

bool IsTrue(std::string_view value) {
    return !value.empty() && value != "0" && value != "false";
}

}  // namespace bake
