/*
 * Checks the walking figures of the Gallery scene and the skeleton files behind the animated
 * characters. The first test follows one figure through its walk and turn and then counts the draw
 * calls of the scene. The second loads each skeleton by name and looks up its clips, without
 * needing a figure on screen.
 */
#include "engine/animation/world_skeleton.h"
#include "engine/assets/library.h"
#include "engine/core/parse.h"
#include "engine/render/draw_list.h"
#include "support/play_test.h"

namespace drive {
namespace {

TEST_F(PlayTest, TheGallerysFiguresWalkAndTurn) {
    StartIn("Gallery");
    const Handle<Node> walker = Find("Hall/c1_dot");
    const Vec3 start = walker->Position();
    Wait(1);
    EXPECT_NEAR(glm::distance(walker->Position(), start), 1.3f, 0.05f);
    EXPECT_TRUE(IsShowing("c1_dot/back"));
    // The figure shows its back while walking one way, so its front appearing means that it has
    // turned.
    WaitUntil([] { return IsShowing("c1_dot/front"); });

    DrawList list;
    list.Build();
    EXPECT_LE(list.DrawCalls(), 100);
}

TEST_F(PlayTest, EverybodyHasTheClipsThatTheirAgentPlays) {
    StartIn("");
    const std::pair<const char*, const char*> needs[] = {
        {"c{}_cast/customer", "breath breath_meal breath_panzi move move_meal move_panzi sit clean"},
        {"c{}_cast/service", "breath work job"},
        {"c{}_cast/cook", "breath work 0_breath 1_breath 0_move 1_move 0_move_meal 1_move_meal 0_work"},
        {"c{}_cast/stock", "breath work move m_cargo"},
        {"c{}_cast/cleaner", "breath move work"},
        {"guests/guest_clown", "breath move action"},
        {"guests/guest_dancer", "breath move action"},
        {"guests/guest_magician", "breath move action"},
        {"guests/guest_investor", "breath move action"},
        {"guests/guest_cupid", "breath_0 breath_1 move_1 attack"},
        {"hosts/host", "jidong kunao weixiao"},
    };
    for (const auto& [who, clips] : needs) {
        for (const auto& [chapter, view] : {std::pair(1, "_front"), {1, "_back"}, {2, "_front"}, {2, "_back"}}) {
            // For the cook in chapter 2 seen from behind this gives c2_cast/cook_back. The guests
            // and hosts have no placeholder, so the chapter is ignored and their files are checked
            // twice.
            const std::string name = fmt::format(fmt::runtime(who), chapter) + view;
            const auto data = LoadAsset<SkeletonData>(name + SkeletonData::kSuffix);
            // A negative index means that the clip is absent. The check doesn't stop the test, so
            // one run lists every clip that a loaded skeleton lacks.
            for (const std::string_view clip : Words(clips)) EXPECT_GE(data->FindClip(clip), 0) << name << ' ' << clip;
        }
    }
}

}  // namespace
}  // namespace drive
