// An empty folder for saves, a simulated clock, and just enough table rows for a new game.
#pragma once

#include "config/app_const.h"
#include "config/tables/areas.h"
#include "config/tables/chapters.h"
#include "config/tables/customers.h"
#include "config/tables/missions.h"
#include "config/tables/offers.h"
#include "config/tables/ranking.h"
#include "config/tables/staff.h"
#include "engine/core/clock.h"
#include "engine/platform/device.h"
#include "framework/save/player_data_mgr.h"
#include "support/engine_test.h"
#include "support/sample_record.h"
#include "support/temp_folder.h"

namespace framework {

class SaveTest : public EngineTest {
protected:
    SaveTest() { Restart(); }
    ~SaveTest() override {
        EXPECT_THAT(Faults(), testing::IsEmpty());
        ResetEngine();  // the writer must finish before its folder goes
    }

    // Ends one session of the game and begins another over the same folder: the files stay, while
    // the engine, the clock and the tables start afresh. Faults that nobody took fail the test
    // here, before the reset can hide them.
    void Restart() {
        using namespace config;
        EXPECT_THAT(Faults(), testing::IsEmpty());
        ResetEngine();
        Device::SetWritableFolder(folder.path);
        WallClock::Simulate(start.ticks);
        // Out of order and with a negative amount, to show that a new wallet follows the rows and
        // never starts below 0.
        Item_1_Data::DataArray() = {{.ID = 1, .InitNum = 200}, {.ID = 4, .InitNum = 5}, {.ID = 2, .InitNum = -3}};
        // Item 1 comes twice, so that its amounts have to be added up.
        Item_2_Data::DataArray() = {{.ID = 1, .InitNum = 900}, {.ID = 1, .InitNum = 100}, {.ID = 4}};
        BuildArea_1_Data::DataArray() = {{.ID = 3, .IsUnLock = 1, .MaskAreaId = -1}, {.ID = 1, .MaskAreaId = 7}};
        BuildMaskArea_1_Data::DataArray() = {{.ID = 7}};
        TaskList_1_Data::DataArray() = {{.ID = 11}};
        TaskList_2_Data::DataArray() = {{.ID = 21}};
        Staff_1_Data::DataArray() = {{.ID = 1, .InitLevel = 1}, {.ID = 2}};
        CustomerNormal_1_Data::DataArray() = {{.ID = 1, .InitLocal = {0, 1}}};
        // Of these icons, a new player gets 1 and the rivals get 2 or 5.
        PlayerHeadIcon_Data::DataArray() = {{.id = 1, .type = 2},
                                            {.id = 2, .type = 3, .condition = {1}},
                                            {.id = 3, .type = 3, .condition = {2}},
                                            {.id = 4, .type = 1, .condition = {1, 0}},
                                            {.id = 5, .type = 1, .condition = {1, 1}}};
        RankingListInitData_Data::DataArray() = {{.roseCount = {50, 52}, .weight = 1},
                                                 {.roseCount = {0, 1}, .weight = 2}};
        // Limits a counted absence to 120 seconds. The two constants below are the shortest
        // absences that count: 30 seconds after a start, 5 during play.
        OffLineMan_Data::DataArray() = {{.Id = 1, .Time = {0, 120}}};
        AppConst_Data::DataArray().OfflineTimeColseGame = 30;
        AppConst_Data::DataArray().OfflineTimeInBackGround = 5;
    }

    static PlayerData& Record() { return PlayerDataMgr::Record(); }

    // Both members exist before the constructor's body calls Restart, and until the destructor's
    // body has reset the engine.
    const DateTime start = DateTime::Of(2027, 6, 1, 12);
    TempFolder folder;
};

}  // namespace framework
