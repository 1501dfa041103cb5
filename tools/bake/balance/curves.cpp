/*
 * Gives formulas in markup their functions and does the arithmetic and list work behind them.
 * Arguments arrive as strings and results go back as strings, so numbers are parsed on the way in
 * and printed on the way out. One shared wrapper checks the argument count before a body runs. The
 * price function also reads its scales from the markup's constants at each call.
 */
#include "bake/balance/curves.h"

namespace bake {

using namespace engine;

namespace {

using Arguments = std::vector<std::string>;

template <class T>
T As(std::string_view text) {
    T value{};
    Parse(text, value);
    return value;
}

// The bodies index their arguments without looking at the size, so the count check here is what
// keeps them in range. The lambda copies its captures because it outlives this call.
void Define(Markup& markup, const std::string& name, std::size_t count, Markup::Function function) {
    markup.DefineFunction(name, [=](const Arguments& arguments) {
        if (arguments.size() != count) Fail("{}() takes {} arguments", name, count);
        return function(arguments);
    });
}

std::string RealText(double value) {
    return fmt::format("{:.6f}", value);
}

// Tier 0 gives the base itself; a base of 50 with growth 2 gives 400 at tier 3. Chapters count
// from 1, and the shorter of the two lists sets the highest one.
double Cost(const Markup& markup, int chapter, double tier) {
    const auto bases = As<std::vector<double>>(markup.Constant("cost_bases"));
    const auto growths = As<std::vector<double>>(markup.Constant("cost_growths"));
    if (chapter < 1 || chapter > std::min(std::ssize(bases), std::ssize(growths))) {
        Fail("chapter {} has no price scale", chapter);
    }
    return bases[chapter - 1] * std::pow(growths[chapter - 1], tier);
}

// Fields count from 0: index 1 of "a | b | c" gives "b". The last field has no bar after it, so
// the final find returns npos and substr takes the whole rest.
std::string Field(std::string_view record, int index) {
    std::string_view rest = record;
    for (int skipped = 0; skipped < index; ++skipped) {
        const std::size_t bar = rest.find('|');
        if (bar == rest.npos) Fail("\"{}\" has no field {}", record, index);
        rest.remove_prefix(bar + 1);
    }
    return std::string(Trim(rest.substr(0, rest.find('|'))));
}

/// The list with `to` for each `from`, and `otherwise`, if given, for the rest.
std::string Substituted(std::string_view list, std::string_view from, std::string_view to,
                        std::optional<std::string_view> otherwise) {
    std::vector<std::string_view> words = Words(list);
    // With `from` 1 and `to` 5, "1 2 1" becomes "5 2 5"; an `otherwise` of 0 makes it "5 0 5".
    for (std::string_view& word : words) word = word == from ? to : otherwise.value_or(word);
    return fmt::to_string(fmt::join(words, " "));
}

}  // namespace

double NiceNumber(double value) {
    // Returning here also keeps zero and negative values away from the logarithm.
    if (value < 100) return std::round(value);
    const double magnitude = std::pow(10, std::floor(std::log10(value)));
    // A leading digit of 1 gets the finer step. 1234 has magnitude 1000 and unit 50, so it becomes
    // 1250; 3456 has unit 100 and becomes 3500.
    const double unit = magnitude / (value < 2 * magnitude ? 20 : 10);
    return std::round(value / unit) * unit;
}

void DefineCurves(Markup& markup) {
    Define(markup, "pow", 2, [](const Arguments& a) { return RealText(std::pow(As<double>(a[0]), As<double>(a[1]))); });
    Define(markup, "nice", 1, [](const Arguments& a) { return fmt::format("{:.0f}", NiceNumber(As<double>(a[0]))); });
    Define(markup, "field", 2, [](const Arguments& a) { return Field(a[0], As<int>(a[1])); });
    Define(markup, "swap", 3, [](const Arguments& a) { return Substituted(a[0], a[1], a[2], std::nullopt); });
    Define(markup, "pick", 4, [](const Arguments& a) { return Substituted(a[0], a[1], a[2], a[3]); });
    // The lambda keeps a reference to the markup, which must therefore stay in place for as long
    // as formulas can run.
    Define(markup, "cost", 2,
           [&markup](const Arguments& a) { return RealText(Cost(markup, As<int>(a[0]), As<double>(a[1]))); });
}

}  // namespace bake
