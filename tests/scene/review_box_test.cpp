/*
 * Fills the review box and empties it, checking how far it grows by itself, when it can be clicked
 * and what it pays. PutUpBox must run before anything uses the shared box handle. FillAndCollect
 * measures a payout as the change in the wallet's diamonds, so nothing else may pay diamonds
 * during its short wait.
 */
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/animation/world_skeleton.h"
#include "engine/text/text.h"
#include "engine/world/picking.h"
#include "framework/assets/asset_mgr.h"
#include "scene/reviews/collect_box_behaviour.h"
#include "staff/staff_test.h"

namespace scene {
namespace {

class ReviewBoxTest : public staff::StaffTest {
protected:
    /// Where the usher would stand, looking across the way out.
    void PutUpBox() {
        box = AssetMgr::Instance().LoadGameobj("ReviewBox")->Get<CollectBoxBehaviour>();
        box->node->SetPosition(Staff().usherPos->Position());
        Wait(0.1);
    }
    /// The diamonds that it pays.
    int FillAndCollect() {
        const BigInteger before = Diamonds();
        box->SetProgress(CollectBoxBehaviour::kFull);
        box->GainDiamond();
        Wait(0.1);
        return (Diamonds() - before).ToInt();
    }
    static BigInteger Diamonds() { return economy::Wallet().GetItemNum(economy::CurrencyType::Diamond); }

    Handle<CollectBoxBehaviour> box;
};

TEST_F(ReviewBoxTest, PleasedCustomersFillIt) {
    Open();
    const auto effect = std::make_shared<ChairEff>();
    effect->type = 2;
    effect->effect = 300;
    // Saved before the box is put up, so that the box grows by this effect from the start.
    economy::BuildUpgradeMgr::Instance().SaveAreaData(config::APPConst::ptAreaId, {effect});
    PutUpBox();
    box->SetProgress(500);
    EXPECT_FALSE(box->node->Get<BoxCollider>()->IsEnabled());

    // Each step adds the effect of 300: 500 becomes 800, and the next would be 1100 but stops at
    // 1000.
    for (const float next : {800.f, 1000.f}) WaitUntil([&] { return box->Progress() == next; }, 600);
    // Writing 3 into a full box must change neither its label nor its collider.
    box->SetProgress(3);
    EXPECT_EQ(Find("ProgressBox")->GetInChildren<Text>()->GetText(), "1000/1000");
    EXPECT_TRUE(box->node->Get<BoxCollider>()->IsEnabled());
    EXPECT_EQ(box->node->Get<WorldSkeleton>()->CurrentClip(), "click");

    // The handle tests false once its node is gone, which shows that the display leaves with the
    // chapter.
    const Handle<Node> display = Find("ProgressBox");
    Do("chapter 2");
    EXPECT_FALSE(display);
}

TEST_F(ReviewBoxTest, ItPaysRowByRowThenTheLastAgainAndNothingWithoutRows) {
    PutUpBox();
    EXPECT_EQ(FillAndCollect(), 0);
    // With no row to pay from, the box keeps its filling instead of losing it for nothing.
    EXPECT_EQ(box->Progress(), CollectBoxBehaviour::kFull);

    config::CollectBox_Data::DataArray() = {{1, 1, 5}, {2, 2, 8}};
    // The first collection takes the row that pays 5 and the second the row that pays 8; after
    // that the last row repeats.
    for (const int paid : {5, 8, 8, 8}) EXPECT_EQ(FillAndCollect(), paid);
    EXPECT_EQ(box->Progress(), 0);
    Wait(3);
}

}  // namespace
}  // namespace scene
