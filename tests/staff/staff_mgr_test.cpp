/*
 * Builds a roster of one cook and one super cook from small tables of its own and checks how
 * levels turn into power, prices and skills. The constructor fills the tables before Init, which
 * makes the roster from them. Each upgrade then changes the wallet's greatest power as well.
 */
#include "staff/staff_mgr.h"

#include "economy/economy_test.h"

namespace staff {
namespace {

using namespace config;
using namespace economy;

class RosterTest : public EconomyTest {
protected:
    static constexpr int kCook = 101, kSuperCook = 102;

    RosterTest() {
        Staff_1_Data::DataArray() = {{.ID = kCook, .order = 2, .SkillType = Role::kCook, .maxLevel = 2},
                                     {.ID = kSuperCook, .order = 1, .SkillType = Role::kSuperCook, .maxLevel = 1}};
        // The row for level 3 lies beyond the cook's maxLevel of 2, so its 99 must not show up
        // anywhere.
        CookStaff_1_Data::DataArray() = {{kCook, 1, 4, 0, 50, 1}, {kCook, 2, 11, 0.5f, 70, 4}, {kCook, 3, 99}};
        SuperCookStaff_1_Data::DataArray() = {{kSuperCook, 1, 50}};
        Roster().Staffs().clear();
        Roster().Init();
    }

    static StaffMgr& Roster() { return StaffMgr::Instance(); }
};

TEST_F(RosterTest, CooksAddTheirPowerAndASuperCookMultipliesIt) {
    Wallet().SetNumItem(CurrencyType::Bottle, 0);
    // The third upgrade finds the cook at the last level and changes nothing, so the power stays
    // at 11.
    for (const int power : {4, 11, 11}) {
        Roster().UpgradeStaff(kCook);
        EXPECT_EQ(Wallet().GetMaxPower(), power);
        EXPECT_EQ(Roster().GetAllPower(1), power);
    }
    EventLog log{EventKey::StaffDataUpdate, EventKey::ItemNumUpdate};
    // An unknown id raises no event, so the log holds only the pair from the super cook.
    Roster().UpgradeStaff(999);
    Roster().UpgradeStaff(kSuperCook);
    EXPECT_THAT(log.Take(), ElementsAre(EventKey::StaffDataUpdate, EventKey::ItemNumUpdate));
    // The super cook's 50 adds half: 11 * 1.5 = 16.5, and a tie is rounded to the even 16.
    EXPECT_EQ(Wallet().GetMaxPower(), 16) << "16.5 goes to the even neighbour";
}

TEST_F(RosterTest, ALevelCostsWhatItsOwnRowSaysUpToTheLast) {
    // The price comes from the row of the level to be bought: 50 from the first row, then Diamond
    // from the second.
    EXPECT_EQ(StaffUpgrade(kCook).price, 50);
    StaffUpgrade(kCook).Grant();
    EXPECT_EQ(StaffUpgrade(kCook).currency, CurrencyType::Diamond);
    StaffUpgrade(kCook).Grant();
    EXPECT_FALSE(StaffUpgrade(kCook).IsOffered());
    EXPECT_THAT(Roster().GetStaffList(Role::kAny).back()->skillParam, ElementsAre(11, 0.5f));
}

TEST_F(RosterTest, AnOlderRosterKeepsItsLevelsWhereverTheTableHasGrown) {
    // Stands for a save made before the cook was in the table. Init adds the cook at level 0 and
    // leaves the super cook at level 1.
    Roster().Staffs() = {std::make_shared<StaffModel>(kSuperCook, 1, Role::kSuperCook)};
    Roster().Init();
    EXPECT_EQ(Roster().Staffs().size(), 2u);
    EXPECT_EQ(Roster().GetPowerRate(Role::kSuperCook), 1.5f);
    // 0 means that nobody in the role has a level yet, while the data lookup below still finds the
    // cook.
    EXPECT_EQ(Roster().GetMaxLevelIdByskillType(Role::kCook), 0);
    EXPECT_EQ(Roster().GetMaxLevelDataByskillType(Role::kCook)->id, kCook);
    EXPECT_EQ(Roster().GetStaffListById(kCook).size(), 1u);
    EXPECT_THAT(Roster().GetStaffListById(999), IsEmpty());
}

}  // namespace
}  // namespace staff
