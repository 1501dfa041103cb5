// A fixture for a restaurant in business: past the tutorial, with its scene loaded and customers inside.
//
//     TEST_F(BusinessTest, TheBarSells) {
//         Open(Built::Full);
#pragma once

#include "devtools/m_debug_mgr.h"
#include "drive/game_commands.h"
#include "drive/head_start.h"
#include "support/play_test.h"
#include "support/quiet_pop_ups.h"

namespace drive {

class BusinessTest : public PlayTest {
protected:
    void Open(Built built = Built::New, int chapter = 1) {
        Quit();
        PrepareSave(options, chapter, built);
        StartIn(app::kFirstScene);
        WaitForChapter(Player());
        KeepPopUpsAway(quiet);
        // Nobody touches the screen in a long wait.
        devtools::Switches().OffPauseTag = true;
    }

private:
    Object quiet;
};

}  // namespace drive
