/*
 * Feeds hand-written rows into two config tables and checks which price the second-floor lookup
 * gives for a decoration, depending on how many levels it declares.
 */
#include "config/table_reader.h"
#include "economy/economy_test.h"
#include "economy/facilities/facility_tables.h"

namespace economy {
namespace {

using SpecialDecoration = EconomyTest;

// A special decoration's rows end at its top level, whatever level is asked; short of rows it has none.
TEST_F(SpecialDecoration, ItsTopRowLiesWithinItsOwnRows) {
    const auto read = [](const char* table, std::string_view json) {
        config::ReadTable(*config::FindTable(table), json);
    };
    read("SecondFloorArea_1_Data", R"([{"id": 32005, "index": -1, "level": 1, "maxLevel": -1, "price": 10},
                                       {"id": 32005, "index": -1, "level": 2, "maxLevel": -1, "price": 20},
                                       {"id": 22003, "index": 0, "level": 1, "maxLevel": 4, "price": 30}])");
    // One declared level gives the row priced 10 and two give the one priced 20, whichever level
    // is asked. Three levels have only two rows of this id, so there is no row and the price
    // counts as 0.
    for (const auto& [levels, price] : {std::pair(1, 10), {2, 20}, {3, 0}}) {
        read("DecorationSp_1_Data", fmt::format(R"([{{"id": 32005, "level": {}}}])", levels));
        LogCapture log;
        for (const int asked : {0, 1, 4}) {
            const auto row = FacilityTables::GetSecondFloor(32005, -1, asked);
            EXPECT_EQ(row ? row->price : 0, price) << levels << " levels, asked " << asked;
        }
    }
}

}  // namespace
}  // namespace economy
