#include "config/fixed_constants.h"
#include "config/tables/bar.h"
#include "config/tables/stalls.h"
#include "support/game_test.h"

namespace config {
namespace {

using ChapterTables = drive::GameTest;

TEST_F(ChapterTables, TheCurrentChapterIsTheOneThePlayerIsIn) {
    for (const int chapter : {2, 1}) {
        GoToChapter(chapter);
        const StallFood_Property* bar = StallFood_DataBase::GetPropertyByID(APPConst::btId);
        EXPECT_EQ(bar, StallFood_DataBase::GetPropertyByID(APPConst::btId, chapter));
        EXPECT_NE(bar, StallFood_DataBase::GetPropertyByID(APPConst::btId, 3 - chapter));
        EXPECT_EQ(&StallLevel_DataBase::All(), &StallLevel_DataBase::All(chapter));
        // A shared table ignores the chapter.
        EXPECT_EQ(&BarArea_DataBase::All(chapter), &BarArea_DataBase::All(3 - chapter));
    }
}

}  // namespace
}  // namespace config
