/*
 * Checks that a table lookup without a chapter follows the player's current chapter, and that a
 * name used in two tables stays the same in both restaurants.
 */
#include "config/fixed_constants.h"
#include "config/tables/areas.h"
#include "config/tables/bar.h"
#include "config/tables/buildings.h"
#include "config/tables/stalls.h"
#include "support/game_test.h"

namespace config {
namespace {

using ChapterTables = drive::GameTest;

TEST_F(ChapterTables, TheCurrentChapterIsTheOneThePlayerIsIn) {
    // Goes to 2 first and then back to 1, so that the lookups have to follow a change in each
    // direction.
    for (const int chapter : {2, 1}) {
        GoToChapter(chapter);
        const StallFood_Property* bar = StallFood_DataBase::GetPropertyByID(APPConst::btId);
        EXPECT_EQ(bar, StallFood_DataBase::GetPropertyByID(APPConst::btId, chapter));
        // 3 - chapter is the other one of the two, 1 for 2 and 2 for 1. Pointers are compared, so
        // rows with equal contents can't pass for each other.
        EXPECT_NE(bar, StallFood_DataBase::GetPropertyByID(APPConst::btId, 3 - chapter));
        EXPECT_EQ(&StallLevel_DataBase::All(), &StallLevel_DataBase::All(chapter));
        // A shared table ignores the chapter.
        EXPECT_EQ(&BarArea_DataBase::All(chapter), &BarArea_DataBase::All(3 - chapter));
    }
}

// The corner and the machine in it are one thing to a player, in every restaurant.
TEST_F(ChapterTables, TheDrinksCornerGoesByOneName) {
    const Ints name = BuildArea_DataBase::GetPropertyByID(APPConst::kejAreaId, 1)->name;
    for (const int chapter : {1, 2}) {
        EXPECT_EQ(BuildArea_DataBase::GetPropertyByID(APPConst::kejAreaId, chapter)->name, name) << chapter;
        EXPECT_EQ(BuildInital_DataBase::GetPropertyByID(APPConst::kejId, chapter)->BuildComName, name) << chapter;
    }
}

}  // namespace
}  // namespace config
