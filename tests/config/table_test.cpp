/*
 * Checks how table text becomes typed values and how lookups, table order and constants behave at
 * their limits. ReadSample feeds one row through the real reader into a single global sample, and
 * the later tests load small texts into the game's own tables.
 */
#include "config/json_data_loader_mgr.h"
#include "config/table_reader.h"
#include "config/tables/chapters.h"
#include "config/tables/stalls.h"
#include "config/tables/unloaded.h"
#include "support/engine_test.h"

namespace config {
namespace {

using testing::ElementsAre;
using Tables = EngineTest;

/// One column of every type.
struct Sample {
    int i;
    Long l;
    float f;
    double d;
    String s;
    Ints is;
    Floats fs;
    BigInteger b;
} sample;

// Column names are the member names, and each cell points into the one global sample, so the row
// pointer is ignored. Starting a row resets the sample. The empty object in front makes the tested
// row number 2, the number the error messages must give, and the text after the closing bracket
// must be ignored.
void ReadSample(const std::string& row) {
#define COLUMN(name)                                    \
    {                                                   \
#name, [](void*) { return Cell(&sample.name); } \
    }
    const Column columns[] = {COLUMN(i), COLUMN(l), COLUMN(f), COLUMN(d), COLUMN(s), COLUMN(is), COLUMN(fs), COLUMN(b)};
    const TableInfo table{"Sample_Data", "Sample", 0, columns, [] {}, []() -> void* { return &(sample = {}); }};
    ReadTable(table, "[{}, {" + row + "}] trailing text");
}

TEST_F(Tables, ValuesLoadExactly) {
    // The key i appears twice and the last value wins. The unknown column is skipped whole, so the
    // i nested in it changes nothing.
    ReadSample(R"("i": 1, "i": -5, "l": 9223372036854775807, "f": 0.123456, "d": 0.1234567, "s": "soup", "is": [],
                  "extra": {"i": [7, {"l": 0}]}, "fs": [1, 1.5e10], "b": 123456789012345678901234567890)");
    EXPECT_EQ(sample.i, -5);
    EXPECT_EQ(sample.l, INT64_MAX);
    EXPECT_EQ(sample.f, 0.123456f);
    EXPECT_EQ(sample.d, 0.1234567);
    EXPECT_EQ(sample.s, "soup");
    EXPECT_TRUE(sample.is.empty() && !sample.is.IsNull());
    EXPECT_THAT(sample.fs, ElementsAre(1, 1.5e10f));
    EXPECT_EQ(sample.b.ToString(), "123456789012345678901234567890");

    // An empty second text means that the number reads back as written. 25e2 is 25 * 100 = 2500,
    // and 500e-2 is accepted because it comes out whole, as 5.
    for (const auto& [written, read] : {std::pair("25e2", "2500"), {"500e-2", "5"}, {"18446744073709551615", ""}}) {
        ReadSample(fmt::format(R"("is": null, "b": {})", written));
        EXPECT_EQ(sample.b.ToString(), *read ? read : written);
        EXPECT_TRUE(sample.is.IsNull());
    }
}

TEST_F(Tables, AValueOfTheWrongKindNamesItsTableRowAndColumn) {
    // The way a number is written decides its type: 0.1234567 has seven decimals and loads into d
    // above but not into f, while the short 0.5 is refused by d. 2147483648 and
    // 9223372036854775808 are one above the largest int and Long.
    const std::pair<const char*, const char*> cases[] = {
        {"i", "5.0"},        {"i", "1e3"},        {"i", "2147483648"},
        {"i", "5e-1"},       {"i", "null"},       {"i", "true"},
        {"i", "\"1\""},      {"i", "[1]"},        {"f", "0.1234567"},
        {"f", "1e3"},        {"f", "2147483648"}, {"f", "5e-1"},
        {"f", "1.0e99"},     {"d", "0.5"},        {"s", "1"},
        {"b", "1.0"},        {"b", "5e-1"},       {"is", "1"},
        {"is", "[1, null]"}, {"is", "[[1]]"},     {"l", "9223372036854775808"},
    };
    for (const auto& [column, value] : cases) {
        const auto read = [row = fmt::format("\"{}\": {}", column, value)] { ReadSample(row); };
        EXPECT_THAT(read, FailsWith(fmt::format("Sample_Data, row 2, column {}: Can't assign", column))) << value;
    }
    EXPECT_THAT([] { ReadSample(R"("i": 5e-1)"); }, FailsWith("'5e-1' (type Fraction) to type int"));
    EXPECT_THAT([] { ReadSample("\"i\": "); }, FailsWith("syntax error"));
}

TEST_F(Tables, LookupsThatMissSaySoAndCarryOn) {
    ReadTable(*FindTable("Item_2_Data"), R"([{"ID": 4, "Price": 1}, {"ID": 9, "Price": 2}, {"ID": 9, "Price": 3}])");
    LogCapture log;
    // ID 9 stands there twice, and the first row answers.
    EXPECT_EQ(Item_DataBase::GetPropertyByID(9, 2)->Price, 2);
    EXPECT_FALSE(Item_DataBase::GetPropertyByID(9, 1));
    // Three rows have the indexes 0 to 2. Index 3 is logged and answered with the first row
    // instead of null.
    EXPECT_EQ(Item_DataBase::GetPropertyByIndex(3, 2)->ID, 4);
    EXPECT_TRUE(Item_DataBase::GetArray(0, 3).IsNull());
    EXPECT_FALSE(NewTest_DataBase::GetPropertyByIndex(-1));
    EXPECT_THAT(log.lines,
                ElementsAre("DataArray中没有该ID：9", "DataArray下标越界：3", "找不到数据", "DataArray下标越界：-1"));
    EXPECT_THAT([] { return Item_2_Data::GetItem_2_DataByID(5)->Price; }, FailsWith("doesn't have"));
}

TEST_F(Tables, ALevelOutsideItsBlockHasNoRow) {
    ReadTable(*FindTable("StallTime_1_Data"),
              R"([{"id": 1, "price": 5}, {"id": 1, "price": 6}, {"id": 2, "price": 7}])");
    // Price 0 stands for no row. Levels count from 1 within an id's block, and level 0 also gives
    // the first row. Level 3 of id 1 would run on into the row of id 2, so it has to give nothing.
    for (const auto& [id, level, price] :
         {std::tuple(1, 0, 5), {1, 2, 6}, {1, 3, 0}, {2, 1, 7}, {2, 2, 0}, {2, -1, 0}, {3, 1, 0}}) {
        const auto row = StallTime_DataBase::AtLevel(id, level, 1);
        EXPECT_EQ(row ? row->price : 0, price) << id << " at " << level;
    }
}

TEST_F(Tables, LoadInCapitalLetterOrder) {
    EXPECT_EQ(LoadedTables().size(), 118u);
    EXPECT_LT(FindTable("BuffetUpData_2_Data"), FindTable("Buffet_1_Data"));
    EXPECT_LT(FindTable("RankingListInitData_Data"), FindTable("RankRule_Data"));
    EXPECT_LT(FindTable("CubeItem_Data"), FindTable("Cube_Data"));
    EXPECT_EQ(LoadedTables().back().name, "WaiterStaff_2_Data");
}

TEST_F(Tables, ShortConstantsAreRefused) {
    // This table is a single object, not a list of rows. Reading accepts the short list, and the
    // separate check has to refuse it.
    ReadTable(*FindTable("AppConst_Data"), R"({"RMVParam": [1]})");
    EXPECT_THAT(CheckAppConst, FailsWith("RMVParam: needs 2"));
}

}  // namespace
}  // namespace config
