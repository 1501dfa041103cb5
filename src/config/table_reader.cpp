/*
 * Parses a table's JSON as a stream of events and writes values straight into the cells of the
 * matching columns. Scalars and opening brackets become a Value whose kind comes from their
 * spelling. Take then uses the nesting depth to tell table, row and cell apart, and the Assign
 * overloads decide which kinds a column accepts. A mismatch ends in Fail, and ReadTable reports
 * the Error again with the reader's position in front.
 */
#include "config/table_reader.h"

#include <charconv>

#include <nlohmann/json.hpp>

#include "engine/core/error.h"

namespace config {
namespace {

/// Fraction is a number with an exponent and no point that isn't whole, like 5e-1: no column takes it.
enum class Kind { Null, Boolean, String, Int, Long, Single, Double, BigInteger, Fraction, Array, Object };

struct Value {
    Kind kind;
    // For strings and numbers this views the parser's own buffer, so a Value must not outlive the
    // callback that made it.
    std::string_view text;
    BigInteger whole;
};

constexpr std::size_t kMostSingleDecimals = 6;

// Without fits64Bits the kind is BigInteger however small the number: 1e2 becomes 100, yet an int
// column refuses it.
Value WholeNumber(const BigInteger& number, bool fits64Bits) {
    return {!fits64Bits ? Kind::BigInteger : number == number.ToInt() ? Kind::Int : Kind::Long, {}, number};
}

/// Anything with a point or an exponent, and whole numbers beyond 64 bits.
Value OtherNumber(std::string_view text) {
    // Every character after the point counts, so 0.123456 is a Single and 0.1234567 a Double.
    if (const std::size_t point = text.find('.'); point != text.npos) {
        return {text.size() - point - 1 <= kMostSingleDecimals ? Kind::Single : Kind::Double, text};
    }
    // The strtol below ignores the view's length, so text must run to the end of a null-terminated
    // string.
    const std::size_t e = text.find_first_of("eE");
    const BigInteger digits = BigInteger::Parse(text.substr(0, e));
    if (e == text.npos) return WholeNumber(digits, false);

    // The parser refuses anything that overflows a double, so only a vanishing exponent can be huge.
    const long exponent = std::clamp(std::strtol(text.data() + e + 1, nullptr, 10), -1000L, 1000L);
    const BigInteger scale = BigInteger::Pow(10, static_cast<unsigned>(std::abs(exponent)));
    if (exponent >= 0) return WholeNumber(digits * scale, false);
    // 50e-1 leaves no remainder from 50 / 10 and becomes the whole number 5; 5e-1 leaves 5 and
    // stays a Fraction.
    return (digits % scale).IsZero() ? WholeNumber(digits / scale, false) : Value{Kind::Fraction, text};
}

// Takes an Int or the column's own kind, so a double column refuses 1.5, which is a Single. A
// number outside the cell's range fails too, such as 1.0e39 for a float.
template <class Real>
bool AssignReal(const Value& value, Kind ownKind, Real& cell) {
    if (value.kind == Kind::Int) cell = static_cast<Real>(value.whole.ToInt());
    if (value.kind != ownKind) return value.kind == Kind::Int;
    return std::from_chars(value.text.begin(), value.text.end(), cell).ec == std::errc();
}

bool Assign(const Value& value, int& cell) {
    cell = value.whole.ToInt();
    return value.kind == Kind::Int;
}

bool Assign(const Value& value, Long& cell) {
    cell = value.whole.ToInt64();
    // The comparison refuses unsigned values above the signed 64-bit maximum, which also arrive as
    // Long.
    return (value.kind == Kind::Int || value.kind == Kind::Long) && value.whole == cell;
}

bool Assign(const Value& value, float& cell) {
    return AssignReal(value, Kind::Single, cell);
}

bool Assign(const Value& value, double& cell) {
    return AssignReal(value, Kind::Double, cell);
}

bool Assign(const Value& value, BigInteger& cell) {
    cell = value.whole;
    return value.kind == Kind::Int || value.kind == Kind::Long || value.kind == Kind::BigInteger;
}

bool Assign(const Value& value, String& cell) {
    cell = value.text;
    return value.kind == Kind::String || value.kind == Kind::Null;
}

// Runs at the opening bracket, before any element is read. A repeated key therefore starts its
// array afresh, and null stays distinct from [].
template <class T>
bool Assign(const Value& value, Array<T>& cell) {
    cell = value.kind == Kind::Array ? Array<T>::Empty() : Array<T>();
    return value.kind == Kind::Array || value.kind == Kind::Null;
}

template <class T>
void Store(const Value& value, T& cell) {
    if (Assign(value, cell)) return;
    // Must follow the order of Cell's alternatives, because the variant's index picks the name.
    constexpr const char* kTypes[] = {"int",   "long",    "float",    "double",    "string",
                                      "int[]", "float[]", "string[]", "BigInteger"};
    const char* type = kTypes[Cell(&cell).index()];
    if (value.kind == Kind::Null) Fail("Can't assign null to an instance of type {}", type);
    const bool isWhole = value.kind == Kind::Int || value.kind == Kind::Long || value.kind == Kind::BigInteger;
    Fail("Can't assign value '{}' (type {}) to type {}", isWhole ? value.whole.ToString() : std::string(value.text),
         kEnumNames<Kind>[static_cast<int>(value.kind)], type);
}

class Reader : public nlohmann::json_sax<nlohmann::json> {
public:
    explicit Reader(const TableInfo& table) : table(table), rowDepth(table.isOneObject ? 1 : 2) {}

    std::string Where() const {
        std::string where = table.name;
        if (rowCount > 0 && !table.isOneObject) where += fmt::format(", row {}", rowCount);
        return column ? fmt::format("{}, column {}", where, column->name) : where;
    }

    bool null() override { return Take({Kind::Null}); }
    bool boolean(bool value) override { return Take({Kind::Boolean, value ? "true" : "false"}); }
    bool number_integer(number_integer_t value) override { return Take(WholeNumber(value, true)); }
    // Halving first keeps each part within a signed Long: 18446744073709551615 is rebuilt as
    // 9223372036854775807 * 2 + 1.
    bool number_unsigned(number_unsigned_t value) override {
        return Take(WholeNumber(BigInteger(Long(value / 2)) * 2 + Long(value % 2), true));
    }
    bool number_float(number_float_t, const string_t& text) override { return Take(OtherNumber(text)); }
    bool string(string_t& text) override { return Take({Kind::String, text}); }
    bool binary(binary_t&) override { return false; }

    bool start_object(std::size_t) override { return Open({Kind::Object, "{"}); }
    bool start_array(std::size_t) override { return Open({Kind::Array, "["}); }
    bool end_object() override { return Close(); }
    bool end_array() override { return Close(); }

    // Keys of nested objects leave the column alone, so everything inside an unknown column is
    // skipped with it.
    bool key(string_t& name) override {
        if (depth != rowDepth) return true;
        const auto found = std::ranges::find(table.columns, name, &Column::name);
        column = found == table.columns.end() ? nullptr : &*found;
        return true;
    }

    bool parse_error(std::size_t, const std::string&, const nlohmann::json::exception& error) override {
        Fail("{}", error.what());
    }

private:
    // Take comes before the increment, so a container is judged at the depth where it stands, like
    // a scalar.
    bool Open(const Value& value) {
        Take(value);
        ++depth;
        return true;
    }

    bool Close() {
        if (--depth < rowDepth) column = nullptr;
        return true;
    }

    // In [{"ID":7}] the outer bracket arrives at depth 0, the row at 1 and the 7 at 2. A
    // one-object table has its row at 0 and its cells at 1.
    bool Take(const Value& value) {
        if (depth == rowDepth - 1) {
            // Counted before the check, so that Where names the offending row.
            ++rowCount;
            if (value.kind != Kind::Object) Fail("a row must be an object");
            row = table.appendRow();
        } else if (depth < rowDepth) {
            if (value.kind != Kind::Array) Fail("a table must be an array of rows");
        } else if (column) {
            std::visit([&](auto* cell) { Fill(value, *cell); }, column->cell(row));
        }
        return true;
    }

    template <class T>
    void Fill(const Value& value, T& cell) const {
        Store(value, cell);
    }
    template <class T>
    void Fill(const Value& value, Array<T>& cell) const {
        // At rowDepth the value is the whole cell: a bracket, a null or a misplaced scalar. Deeper
        // values are elements to append.
        depth == rowDepth ? Store(value, cell) : Store(value, cell.emplace_back());
    }

    const TableInfo& table;
    const int rowDepth;
    int depth = 0, rowCount = 0;
    void* row = nullptr;
    const Column* column = nullptr;
};

}  // namespace

void ReadTable(const TableInfo& table, std::string_view json) {
    // Declared outside the try, so the handler can still ask where reading stopped. Rows stored
    // before a failure are not removed here.
    Reader reader(table);
    table.clear();
    try {
        // With this false, the parser doesn't require the input to end after the first JSON value.
        constexpr bool kReadPastFirstValue = false;
        nlohmann::json::sax_parse(json, &reader, nlohmann::json::input_format_t::json, kReadPastFirstValue);
    } catch (const Error& error) {
        Fail("{}: {}", reader.Where(), error.what());
    }
}

}  // namespace config
