/*
 * Checks the helpers that set up a skeleton and start its clip once their node is running. Nodes
 * are built from markup, and Frames and Wait move the time on, so clip positions and the number of
 * plays can be compared exactly. A helper sets its skeleton up once, but one that failed can try
 * again.
 */
#include "framework/animation/skeleton_help.h"

#include "engine/animation/panel_skeleton.h"
#include "engine/animation/world_skeleton.h"
#include "framework/components.h"
#include "support/skeleton_test.h"

namespace framework {
namespace {

class SkeletonHelpTest : public SkeletonTest {
protected:
    SkeletonHelpTest() { RegisterFrameworkComponents(); }
};

TEST_F(SkeletonHelpTest, AWorldSkeletonIsSetUpOnceWhenItStarts) {
    const Handle<Node> node = Build(R"(
        <node><WorldSkeleton/><SkeletonHelp_Animtion skeletonAssetBundleName="Toy" skeletonName="wide" aniName="lift"/></node>)");
    const auto skeleton = node->Get<WorldSkeleton>();
    // Building the node isn't enough; the first frame does the setting up.
    EXPECT_FALSE(skeleton->IsReady());
    Frames(1);
    EXPECT_EQ(skeleton->CurrentSkin(), "wide");
    EXPECT_EQ(skeleton->CurrentClip(), "lift");

    skeleton->Play("wave", true);
    // Setting up a second time would bring back the clip "lift".
    node->Get<SkeletonHelp_Animtion>()->InitData();
    EXPECT_EQ(skeleton->CurrentClip(), "wave");
}

TEST_F(SkeletonHelpTest, APanelSkeletonWithoutAPackageComplainsAndCanTryAgain) {
    const LogCapture log;
    const auto help =
        Build(R"(<node name="gift"><PanelSkeleton/><SkeletonHelp_UIAnim aniName="wave" loop="false"/></node>)")
            ->Get<SkeletonHelp_UIAnim>();
    EXPECT_TRUE(log.Contains("gift"));
    EXPECT_FALSE(help->isInit);

    // The name is found in capitals too.
    help->skeletonAssetBundleName = "TOY";
    help->Init();
    Wait(0.8f);
    // Without a loop the clip rests at its end, 0.5; with one, it would be at 0.3 after 0.8
    // seconds.
    EXPECT_EQ(help->skeletonGraphic->ClipTime(), 0.5f);
}

TEST_F(SkeletonHelpTest, AnIntervalClipPlaysAtOnceEachTimeItIsShown) {
    const Handle<Node> node = Build(
        R"(<node><SkeletonUIAniPlay intervalsTime="5" animationName="wave"/><PanelSkeleton data="toy/toy"/></node>)");
    int plays = 0;
    node->Get<PanelSkeleton>()->onComplete.Add(node, [&](std::string_view) { ++plays; });
    Wait(6);
    // Plays begin at 0 and 5 seconds, and both are over by 6.
    EXPECT_EQ(plays, 2);
    node->SetActive(false);
    node->SetActive(true);
    Wait(1);
    // By the old rhythm, the third play would have waited until second 10.
    EXPECT_EQ(plays, 3);
}

}  // namespace
}  // namespace framework
