/*
 * Runs the vending machine's takings and the cubicle doors through sales, taps, events and a
 * restart. Sell and Waiting read both ends of the money's way: what a sale earns, and what the
 * bubble holds for collecting.
 */
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/placed/combo_build.h"
#include "economy/purchases/purchases.h"
#include "scene/bubbles/kinds/click_gain_gold.h"
#include "scene/props/cola_machine.h"
#include "scene/props/door_toilet_ani_ctr.h"
#include "staff/staff_test.h"

namespace scene {
namespace {

namespace APPConst = config::APPConst;
using PropsTest = staff::StaffTest;

BigInteger Sell() {
    const std::int64_t before = economy::Facilities().ColaIncome();
    economy::Facilities().BuyColaItem(1);
    return economy::Facilities().ColaIncome() - before;
}

BigInteger Waiting() {
    return ColaMachine::instance->gold->GoldNum();
}

TEST_F(PropsTest, TheVendingMachinesTakingsReachItsBubbleAMinuteAfterASale) {
    EXPECT_FALSE(ColaMachine::instance->GainGold());
    economy::AreaPurchase(APPConst::kejAreaId).Grant();
    Wait(4);

    const BigInteger price = Sell();
    ASSERT_GT(price, 0);
    // The minute runs from the first sale: at 59 seconds nothing shows, at 61 both do, so the
    // second sale didn't restart it.
    Wait(30);
    Sell();
    Wait(29);
    EXPECT_EQ(Waiting(), 0);
    Wait(2);
    EXPECT_EQ(Waiting(), price * 2);

    // A tap collects only what shows, and starts the minute again.
    Sell();
    Wait(40);
    EXPECT_TRUE(ColaMachine::instance->GainGold());
    Wait(59);
    EXPECT_EQ(Waiting(), 0);
    Wait(2);
    EXPECT_EQ(Waiting(), price);

    Sell();
    Restart();
    // The restart doesn't wait out the minute: the pending sale joins the price already waiting.
    EXPECT_EQ(Waiting(), price * 2);
}

TEST_F(PropsTest, ACubicleDoorSwingsOnItsHinge) {
    const auto swing = [this](int state) {
        Events().TriggerEvent(EventKey::PlayDoorAni, std::array{state, 2});
        Wait(0.5);
    };
    // Sent before the restaurant is filled, when there may be no door to turn.
    swing(DoorToiletAniCtr::Open);

    economy::FillRestaurant();
    const auto cubicles = GetWorld().FindFirst<DoorToiletAniCtr>()->node->Get<economy::BuildChair>();
    const Handle<Node> cubicle = cubicles->GetShowBuildTf(2, economy::kTopBuildLevel);
    swing(DoorToiletAniCtr::Open);
    EXPECT_NEAR(cubicle->Child(0)->LocalEuler().y, 90, 0.01);
    swing(DoorToiletAniCtr::Close);
    EXPECT_NEAR(cubicle->Child(0)->LocalEuler().y, 0, 0.01);

    // A door that comes without a hinge is given one, once.
    const Handle<Node> door = cubicle->Child(0)->Child(0);
    // Puts the door first in the cubicle, out of its hinge. The new hinge takes its place there,
    // so the child count stays; wrapped a second time, the door's parent would no longer be child
    // 0.
    door->SetParent(cubicle);
    door->SetSiblingIndex(0);
    const int parts = cubicle->ChildCount();
    swing(DoorToiletAniCtr::Open);
    swing(DoorToiletAniCtr::Open);
    EXPECT_EQ(cubicle->ChildCount(), parts);
    EXPECT_EQ(door->Parent(), cubicle->Child(0));
    EXPECT_NEAR(door->Parent()->LocalEuler().y, 90, 0.01);
}

}  // namespace
}  // namespace scene
