/*
 * Shows bubbles, spoken remarks and rewards in a running game and checks them through handles,
 * screen rectangles and saved data. Bubbles go through the layer at UIBBNode::Instance(), keyed by
 * kind and id, while remarks go by event to a BubblePanel that the test opens first. Wait runs the
 * game forward, so many checks come in pairs, just before and just after something ends.
 */
#include "scene/speech/bubble.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/platform/screen.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/language/languages.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/records/staff.h"
#include "scene/bubbles/kinds/can_build_item.h"
#include "scene/bubbles/kinds/click_gain_gold.h"
#include "scene/bubbles/kinds/couple_bubbles.h"
#include "scene/bubbles/kinds/income_bubbles.h"
#include "scene/bubbles/ui_bb_node.h"
#include "scene/helpers/local_common_util.h"
#include "scene/rewards/animation_range.h"
#include "scene/rewards/scene_ui_node.h"
#include "scene/speech/bubble_panel.h"
#include "support/game_test.h"

namespace scene {
namespace {

using economy::CurrencyType, economy::Wallet;

class Bubbles : public drive::GameTest {
protected:
    static UIBBNode& Layer() { return UIBBNode::Instance(); }
    static BigInteger Coins() { return Wallet().GetItemNum(CurrencyType::Coin); }

    template <class T = FlyBBBase>
    Handle<T> Show(int type, int id, float num = 0, float param1 = 0) {
        return Layer().ShowBB(type, target, id, num, param1).As<T>();
    }

    Handle<Node> target = Node::Create("target");
};

TEST_F(Bubbles, AreKeyedByKindAndIdAndPooledByKind) {
    const auto first = Show(BBType::Collect, 1, 5);
    // The same kind and id give back the bubble already up, with its number changed from 5 to 7.
    EXPECT_EQ(Show(BBType::Collect, 1, 7), first);
    EXPECT_EQ(first->data.num, 7);
    LocalCommonUtil::RecycleCBBData(BBType::Collect, 2);
    EXPECT_TRUE(first->node->IsActive());

    LocalCommonUtil::RecycleCBBData(BBType::Collect, 1);
    // The freed bubble may serve a new id of its own kind, here 9, but not another kind.
    EXPECT_NE(Show(BBType::CollectAgain, 1), first);
    EXPECT_EQ(Show(BBType::Collect, 9), first);

    Layer().RecycleAllBB();
    for (const int stall : {12002, 12003}) Show(BBType::StallSign, stall, 1);
    LocalCommonUtil::ISShowBB(BBType::StallSign, 0, 1);
    EXPECT_FALSE(Layer().Shown()[0]->node->IsActive());
    EXPECT_TRUE(Layer().Shown()[1]->node->IsActive());
    // Id 0 stands for the whole kind: both signs go, though neither was shown under 0.
    LocalCommonUtil::RecycleCBBData(BBType::StallSign, 0);
    EXPECT_TRUE(Layer().Shown().empty());
    EXPECT_FALSE(Show(999, 1));
}

TEST_F(Bubbles, StayOverTheirTargetAtEveryZoomAndGoWithIt) {
    const auto tag = Show(BBType::CoupleTag, 1);
    // The lift is a fixed length in the world, so its pixels grow as the view shrinks: 80 at size
    // 8, and 80 / 0.5 = 160 at size 4.
    for (const float share : {1.f, 0.5f}) {
        Camera::Main()->orthographicSize = 8 * share;
        target->SetPosition({share, 0, 2});
        Wait(0.02);
        const Vec2 lift = LocalToScreen(tag->node) - Vec2(Camera::Main()->WorldToScreen(target->Position()));
        EXPECT_NEAR(lift.x, 0, 0.1);
        EXPECT_NEAR(lift.y, 80 / share, 0.1);
    }
    target->Destroy();
    Wait(0.02);
    EXPECT_TRUE(Layer().Shown().empty());
}

TEST_F(Bubbles, TimedOnesEndThemselvesAndShowingAgainStartsOver) {
    const std::pair<int, double> lives[] = {
        {BBType::IncomeText, 1.05}, {BBType::MissionTag, 3}, {BBType::CoupleWait, 2}, {BBType::DateSuccess, 2},
        {BBType::DateFailure, 2},   {BBType::Roses, 0.8},    {BBType::Emotion, 5},    {BBType::Test, 5}};
    // The two waits together outlast one life, so the bubble is still there only if the second
    // Show restarted its clock. MissionTag, with 3 seconds, is seen at 2.9 + 2.9 = 5.8 and is gone
    // 3.1 after the restart.
    for (const auto& [type, seconds] : lives) {
        Show(type, 1, 2);
        Wait(seconds - 0.1);
        Show(type, 1, 2, 1);
        Wait(seconds - 0.1);
        EXPECT_TRUE(Layer().GetUserBBItem(type, 1)) << type;
        Wait(0.2);
        EXPECT_FALSE(Layer().GetUserBBItem(type, 1)) << type;
    }
}

// The marker lives 3 seconds, but that time stands still under a dialog. Once SettingPanel is told
// to close, it is still up at 0.5 + 2.3 = 2.8 and gone at 3.3. Under DataMgrPanel the clock runs
// on, and 3.1 seconds end it.
TEST_F(Bubbles, AMissionMarkerWaitsOutADialogThatCoversItButNotASheet) {
    Show(BBType::MissionTag, 1);
    UIMgr::ShowPanel("SettingPanel");
    Wait(5);
    EXPECT_TRUE(Layer().GetUserBBItem(BBType::MissionTag, 1));
    UIMgr::HideUI("SettingPanel");
    Wait(0.5);
    ASSERT_FALSE(UIMgr::IsShowing("SettingPanel"));
    Wait(2.3);
    EXPECT_TRUE(Layer().GetUserBBItem(BBType::MissionTag, 1));
    Wait(0.5);
    EXPECT_FALSE(Layer().GetUserBBItem(BBType::MissionTag, 1));

    Show(BBType::MissionTag, 2);
    UIMgr::ShowPanel("DataMgrPanel");
    Wait(3.1);
    EXPECT_FALSE(Layer().GetUserBBItem(BBType::MissionTag, 2));
}

TEST_F(Bubbles, AMealBarKeepsItsProgressWhilePausedAndForgetsItsCoupleWhenReused) {
    int ended = 0;
    const auto bar = Show<CpWaitBar>(BBType::CoupleWait, 1, 2);
    bar->BindData(false, [&] { ++ended; });
    Wait(1);
    // Half of the bar's 2 seconds has run, and the pause must not count. Another 1.1 after
    // StartBar make 2.1, past the end.
    bar->PauseBar();
    Wait(3);
    EXPECT_NEAR(bar->waitProImg->Fill(), 0.5, 0.02);
    bar->StartBar();
    Wait(1.1);
    EXPECT_EQ(ended, 1);

    // The ended bar comes out of the pool again here, so the old handle can recycle it. The
    // callback bound to this second use must go with it: the bar for id 2 runs out during the
    // wait, and the count stays 1.
    Show<CpWaitBar>(BBType::CoupleWait, 1, 2)->BindData(false, [&] { ++ended; });
    bar->Recycle();
    Show(BBType::CoupleWait, 2, 1);
    Wait(3);
    EXPECT_EQ(ended, 1);
}

TEST_F(Bubbles, TappedMoneyIsPaidToTheCoinAndSaved) {
    const BigInteger waiting = 123'456'789, before = Coins();
    const auto tips = Show<ClickGainGold>(BBType::WaiterTips, 3);
    tips->Id = 3;
    tips->SetGold(waiting);
    EXPECT_EQ(Record().GetStaffData().staffDatas[3], waiting);

    Tap("GoldSkeleton/body/btnObj");
    EXPECT_EQ(Coins(), before + waiting);
    EXPECT_EQ(Record().GetStaffData().staffDatas[3], 0);
    // The flying text is kept under the target's id, not under 3, and shows whole millions.
    EXPECT_EQ(Layer().GetUserBBItem(BBType::IncomeText, target->Id()).As<BuildFlyTxtItem>()->txt->GetText(), "+123M");
}

TEST_F(Bubbles, ASignShowsWhatIsMissingAndFollowsTheWallet) {
    // Spells the sign's state as a string: an exclamation mark when the build button is on, then a
    // letter for each needCondition row in view, so "pc" means rows 1 and 2 without the button.
    const auto needs = [](Handle<CanBuildItem> sign) {
        std::string rows = sign->canBuildBtn->node->IsActive() ? "!" : "";
        for (int i = 0; i < 3; ++i) rows += sign->needCondition[i]->IsActiveInTree() ? std::string(1, "spc"[i]) : "";
        return rows;
    };
    Wallet().SetNumItem(CurrencyType::Coin, 0);
    const auto stall = Show<CanBuildItem>(BBType::StallSign, 12014, 1);
    const auto terrace = Show<CanBuildItem>(BBType::AreaSign, 7, 2);
    EXPECT_EQ(needs(stall), "pc");
    EXPECT_EQ(needs(terrace), "s");
    // The rating so far, never rounded up to look like enough, against the one asked for.
    const float needed = config::BuildArea_DataBase::GetPropertyByID(7)->needStar;
    for (const int stars : {0, 1, 7}) {
        Wallet().SetNumItem(CurrencyType::Star, stars);
        Events().TriggerEvent(EventKey::RefreshBBStatus);
        float have = -1, need = -1;
        // Stops here unless the text holds two numbers around a slash, as the checks below would
        // otherwise compare the -1 values.
        ASSERT_EQ(std::sscanf(terrace->starText->GetText().c_str(), "%f/%f", &have, &need), 2);
        EXPECT_FLOAT_EQ(need, needed);
        EXPECT_LE(have, Wallet().StarNum());
        // With the check above, this allows cutting to two decimals but no rounding up: 1.239 may
        // show as 1.23, not as 1.24.
        EXPECT_GT(have, Wallet().StarNum() - 0.01f);
    }

    Wallet().SetNumItem(CurrencyType::Coin, 1'000'000'000);
    Events().TriggerEvent(EventKey::RefreshBBStatus);
    EXPECT_EQ(needs(stall), "!");
    EXPECT_EQ(needs(terrace), "s");
}

TEST_F(Bubbles, TheReviewSwitchSilencesWordsButNotFaces) {
    const auto panel = UIMgr::OpenUIAndReturnThis<BubblePanel>();
    const auto sayBoth = [&] {
        for (const int kind : {BubbleData::kText, BubbleData::kPicture}) {
            Events().TriggerEvent(EventKey::SendBubbleData, BubbleData{1, "Lovely!", target, kind, 0});
        }
    };
    const auto shown = [] { return GetWorld().FindAll<Bubble>().size(); };
    sayBoth();
    Wait(3.6);
    // A picture ends between 3.4 and 3.6 seconds, as the second round shows, so the bubble left
    // here is the one with words.
    EXPECT_EQ(shown(), 1u);
    panel->SwitchBubble(false);
    sayBoth();
    Wait(3.4);
    EXPECT_EQ(shown(), 1u);
    Wait(0.2);
    EXPECT_EQ(shown(), 0u);
}

TEST_F(Bubbles, WordsAndSignsStopGrowingAsTheCameraClosesIn) {
    UIMgr::OpenUIAndReturnThis<BubblePanel>();
    Events().TriggerEvent(EventKey::SendBubbleData, BubbleData{1, "Save room for seconds!", target, 0, 0});
    const auto sign = Show<CanBuildItem>(BBType::StallSign, 12014, 1);
    const float start = Camera::Main()->orthographicSize;
    // Puts two heights in one Vec2, the words' in x and the sign's in y. A smaller orthographic
    // size brings the view closer, hence the division.
    const auto heights = [&](float zoom) {
        Camera::Main()->orthographicSize = start / zoom;
        Wait(0.05);
        return Vec2(ScreenRectOf(GetWorld().FindAll<Bubble>().at(0)->txtParent).Size().y,
                    ScreenRectOf(sign->canBuildBtn->node).Size().y);
    };
    const Vec2 usual = heights(1);
    // Both follow the view at first, 1.2 giving 1.2. At 4 they are held to 1.25, while at 0.5 they
    // shrink in full.
    for (const auto& [zoom, growth] : {std::pair(1.2f, 1.2f), std::pair(4.f, 1.25f), std::pair(0.5f, 0.5f)}) {
        const Vec2 grown = heights(zoom) / usual;
        EXPECT_NEAR(grown.x, growth, 0.02f) << zoom;
        EXPECT_NEAR(grown.y, growth, 0.02f) << zoom;
    }
}

TEST_F(Bubbles, WordsGoWithTheLanguageTheyWereSaidIn) {
    UIMgr::OpenUIAndReturnThis<BubblePanel>();
    for (const int kind : {BubbleData::kText, BubbleData::kPicture}) {
        Events().TriggerEvent(EventKey::SendBubbleData, BubbleData{1, "Lovely!", target, kind, 0});
    }
    Wait(0.5);
    LanguageMgr::LoadLanguage(DeviceLanguage::French);
    Wait(0.1);
    const auto shown = GetWorld().FindAll<Bubble>();
    // The words are dropped and the picture stays, known by its txtParent being off.
    ASSERT_EQ(shown.size(), 1u);
    EXPECT_FALSE(shown[0]->txtParent->IsActive());
}

TEST_F(Bubbles, LongWordsWrapAtTheBubblesWidestLine) {
    UIMgr::OpenUIAndReturnThis<BubblePanel>();
    const std::string remark = "The dumplings were worth the wait, and the soup was even better than last time";
    Events().TriggerEvent(EventKey::SendBubbleData, BubbleData{1, remark, target, 0, 0});
    Wait(0.5);
    const Handle<Bubble> bubble = GetWorld().FindAll<Bubble>().at(0);
    EXPECT_NEAR(bubble->txtParent->Size().x, bubble->textMaxWidth, 1);
    EXPECT_GT(bubble->content->LineCount(), 1);
}

TEST_F(Bubbles, WordsRiseClearOfAFaceOverTheSameHead) {
    UIMgr::OpenUIAndReturnThis<BubblePanel>();
    const auto words = [&] {
        Events().TriggerEvent(EventKey::SendBubbleData, BubbleData{1, "Save room for seconds!", target, 0, 0});
        Wait(0.5);
        return ScreenRectOf(GetWorld().FindAll<Bubble>().at(0)->txtParent);
    };
    const Rect alone = words();
    const auto face = Show(BBType::Emotion, target->Id(), 3);
    Wait(0.5);
    Rect drawn = ScreenRectOf(face->node);
    // The face's images may reach beyond its own node, so the rectangle is widened to hold each of
    // them.
    for (const Handle<Image>& part : face->node->GetAllInChildren<Image>())
        drawn = {glm::min(drawn.min, ScreenRectOf(part->node).min), glm::max(drawn.max, ScreenRectOf(part->node).max)};
    // Unless the face covers the place where the words stood alone, the last check would pass
    // without proving anything.
    ASSERT_TRUE(alone.Overlaps(drawn)) << "nothing to clear";
    EXPECT_FALSE(words().Overlaps(drawn));
}

TEST_F(Bubbles, WordsBySideOfTheScreenSlideInToBeRead) {
    UIMgr::OpenUIAndReturnThis<BubblePanel>();
    for (const float side : {0.f, Screen::Size().x}) {
        // Stands the target on the very edge, x = 0 and then the full width, where a bubble
        // centred on it would lie half outside.
        target->SetPosition(Camera::Main()->ScreenToGround({side, Screen::Size().y / 2}));
        Events().TriggerEvent(EventKey::SendBubbleData, BubbleData{1, "Too busy today. What a shame.", target, 0, 0});
        Wait(0.5);
        const Rect seen = ScreenRectOf(GetWorld().FindAll<Bubble>().at(0)->txtParent);
        EXPECT_GE(seen.min.x, 0) << side;
        EXPECT_LE(seen.max.x, Screen::Size().x) << side;
        Events().TriggerEvent(EventKey::RecycleAllCBBData);
    }
}

using Rewards = Bubbles;

TEST_F(Rewards, AreGrantedAtOnceAndBlockTouchesUntilTheLastCardGoes) {
    SceneUINode& rewards = SceneUINode::Instance();
    const BigInteger before = Coins();
    int finished = 0;
    rewards.ObtainRewardFx({}, CurrencyType::Coin, 50, Vec3(0.3f), Vec3(1), 0.4f, [&] { ++finished; });
    EXPECT_EQ(Coins(), before + 50);
    rewards.PlayerLottlyEff(100);
    Wait(0.9);
    EXPECT_EQ(finished, 1);
    // The first reward is done by 0.9 seconds, but the second card still holds the mask, which is
    // gone by 1.6.
    EXPECT_TRUE(rewards.maskObj->IsActive());
    Wait(0.7);
    EXPECT_FALSE(rewards.maskObj->IsActive());

    rewards.PlayGetDiamondUI(20);
    // Leaving in the middle of the effect must take the mask down too, or touches would stay
    // blocked in the next chapter.
    GoToChapter(2);
    EXPECT_FALSE(rewards.maskObj->IsActive());
}

TEST_F(Rewards, FlyingThingsArriveAndAreReused) {
    int arrived = 0, nodes = 0;
    for (int round = 1; round <= 2; ++round) {
        // Taken anew each round, so the final comparison is with the start of round 2. Round 1 may
        // create nodes for the pools; round 2 has to manage with them.
        nodes = GetWorld().NodeCount();
        LocalCommonUtil::FlyHighlightEffects(
            Vec3(0), Vec3(1), [&] { ++arrived; }, true, 1, 1, 0.7f, 0);
        LocalCommonUtil::FlyStar_2("StarEff", Vec3(0), Vec3(1), [&] { ++arrived; });
        AnimationRange::Instance().SelfFlyToTarget(CurrencyType::Bottle, Vec2(1), target);
        Wait(3);
        EXPECT_EQ(arrived, 2 * round);
    }
    EXPECT_EQ(GetWorld().NodeCount(), nodes);
}

}  // namespace
}  // namespace scene
