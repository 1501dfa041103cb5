/*
 * Checks skeleton playback on a toy by what is painted, which clip ends are reported and which
 * clip and skin are current. Quads reduces a panel skeleton to rounded boxes that compare exactly,
 * while the world skeleton goes through a DrawList and a camera. The last two tests turn to the
 * data itself, decoding damaged bytes and baking faulty sources.
 */
#include "support/skeleton_test.h"

#include "engine/animation/panel_skeleton.h"
#include "engine/animation/world_skeleton.h"
#include "engine/render/draw_list.h"

namespace engine {
namespace {

using testing::ElementsAre;

/// The box around each quad, back to front.
std::vector<Rect> Quads(PanelSkeleton& skeleton) {
    Painter painter;
    skeleton.Paint(painter);
    std::vector<Rect> quads;
    for (std::size_t i = 0; i < painter.Vertices().size(); i += 4) {
        // Vertices 0 and 2 of each four are opposite corners. Sorting them by min and max gives a
        // proper box even when the quad is turned or mirrored.
        const Vec2 a(painter.Vertices()[i].position), b(painter.Vertices()[i + 2].position);
        quads.push_back({glm::round(glm::min(a, b)), glm::round(glm::max(a, b))});
    }
    return quads;
}

class PlayerTest : public SkeletonTest {
protected:
    PlayerTest() {
        // The clip's name arrives as a view, so the list keeps its own copy.
        toy->onComplete.Add(toy, [this](std::string_view clip) { completed.emplace_back(clip); });
    }

    Handle<PanelSkeleton> toy = Build(R"(<node><PanelSkeleton data="toy/toy"/></node>)")->Get<PanelSkeleton>();
    std::vector<std::string> completed;
};

TEST_F(PlayerTest, ClipsSkinsAndTracksDecideWhatIsDrawn) {
    EXPECT_THAT(Quads(*toy), ElementsAre(Rect{{90, -10}, {110, 10}}));

    toy->Play("lift", false);
    toy->SetSkin("wide");
    Wait(2);
    // The finished clip holds its last pose, a quarter turn that takes the centre from (100, 0) to
    // (0, 100), and the wide skin makes the box 40 long instead of 20.
    EXPECT_THAT(Quads(*toy), ElementsAre(Rect{{-10, 80}, {10, 120}}));

    // The higher track moves the tip within the turned stick, and shows the default skin's flag behind it.
    toy->Play(1, true, 5);
    // This has to stop the test on a wrong count, as the next line reads the second quad.
    ASSERT_EQ(Quads(*toy).size(), 2u);
    EXPECT_EQ(Quads(*toy)[1].Center(), Vec2(-30, 100));

    toy->Clear(0);
    toy->Clear(5);
    toy->SetSkin(0);
    // Cleared tracks must bring back the box of the very first check, not the pose that lift ended
    // in.
    EXPECT_THAT(Quads(*toy), ElementsAre(Rect{{90, -10}, {110, 10}}));
    EXPECT_THAT([&] { toy->Play("fly", true); }, FailsWith("no clip \"fly\""));
    EXPECT_THAT([&] { toy->SetSkin(2); }, FailsWith("no skin 2"));
}

TEST_F(PlayerTest, QueuedClipsFollowAndEveryEndIsReported) {
    toy->Play("lift", false);
    toy->Queue("wave", true);
    // Lift lasts one second, so it still plays at 0.9. At 2.2 the looping wave has run for 1.2
    // seconds and ended twice, and each pass is reported.
    Wait(0.9f);
    EXPECT_EQ(toy->CurrentClip(), "lift");
    Wait(1.3f);
    EXPECT_THAT(completed, ElementsAre("lift", "wave", "wave"));

    completed.clear();
    toy->Queue("wave", true);
    // Played backwards, lift starts at its end: 1 - 2 * 0.25 = 0.5 after the first wait, then it
    // stops at 0 and is reported once.
    toy->speed = -2;
    toy->Play("lift", false);
    Wait(0.25f);
    EXPECT_NEAR(toy->ClipTime(), 0.5f, 0.01f);
    Wait(2);
    EXPECT_THAT(completed, ElementsAre("lift")) << "playing forgets the queue";
    EXPECT_EQ(toy->ClipTime(), 0);
}

TEST_F(PlayerTest, AListenerMayDropTheDataAndTheNode) {
    toy->Play("wave", false);
    toy->Play("wave", true, 5);
    // Wave runs on two tracks. The first end to be reported takes away the data and the node, so
    // nothing may be reported after it and the list holds one entry.
    toy->onComplete.Add(toy, [this](std::string_view) {
        toy->SetData(nullptr);
        toy->Play("lift", true);
        toy->node->Destroy();
    });
    Wait(1);
    EXPECT_THAT(completed, ElementsAre("wave"));
}

TEST_F(SkeletonTest, WhatTheCodeChoseWhileHiddenOutlivesTheAuthoredChoice) {
    const auto source =
        TemplateOf(R"(<node active="false"><WorldSkeleton data="toy/toy" skin="wide" clip="lift"/></node>)");
    const auto plain = Instantiate(source)->Get<WorldSkeleton>(), told = Instantiate(source)->Get<WorldSkeleton>();
    told->Play("wave", true);
    told->SetSkin(0);
    // Both are shown for the first time here: plain takes up the authored clip and skin, while
    // told keeps what it was given when hidden.
    for (const auto& each : {plain, told}) each->node->SetActive(true);
    EXPECT_EQ(std::pair(plain->CurrentClip(), plain->CurrentSkin()),
              (std::pair<std::string_view, std::string_view>("lift", "wide")));
    EXPECT_EQ(std::pair(told->CurrentClip(), told->CurrentSkin()),
              (std::pair<std::string_view, std::string_view>("wave", "default")));
}

TEST_F(SkeletonTest, InTheWorldItIsMirroredByYawAndNotSquashedByPitch) {
    // The camera looks straight at the origin from 10 units away: 10 * sin 30° = 5 up and 10 * cos
    // 30° = 8.66 back.
    const auto camera =
        Build(R"(<node pos="0 5 -8.66" rot="30 0 0"><Camera orthographicSize="6.4"/></node>)")->Get<Camera>();
    const Handle<Node> toy = Build(R"(<node rot="0 180 0"><WorldSkeleton data="toy/toy" clip="wave"/></node>)");
    DrawList list;
    list.Build();
    ASSERT_EQ(list.flats.Vertices().size(), 8u);
    // One unit of the skeleton is one pixel at this zoom.
    const Vec3 middle = (list.flats.Vertices()[4].position + list.flats.Vertices()[6].position) / 2.f;
    const Vec3 seen = camera->WorldToScreen(middle) - camera->WorldToScreen(Vec3(0));
    // The half turn puts x at -100. The height stays 30, where a picture squashed by the pitch
    // would show 30 * cos 30°, about 26.
    EXPECT_EQ(glm::round(Vec2(seen)), Vec2(-100, 30));
    EXPECT_LT(seen.z, -0.5f);

    toy->SetPosition({50, 0, 0});
    // Fifty units aside the toy is out of the camera's view, and the rebuilt list must hold no
    // vertices of it.
    list.Build();
    EXPECT_TRUE(list.flats.Vertices().empty());
}

TEST_F(SkeletonTest, DamagedDataIsAnErrorOrHarmless) {
    const Bytes sound = Bake(kToy).at("toy_SkeletonData.asset.skeleton");
    const auto package = Assets().Open("toy");
    const auto toy = Node::Create()->Add<PanelSkeleton>();
    for (std::size_t i = 0; i < sound.size(); ++i) {
        // Every shorter beginning of the data, the empty one included, has to be refused with an
        // Error.
        EXPECT_THROW(SkeletonData::Decode(Bytes(sound.begin(), sound.begin() + i), *package), Error);
        Bytes garbled = sound;
        garbled[i] ^= 0xff;
        // Data with one byte inverted may still decode, so either outcome passes: an Error, or a
        // frame played and painted. Another kind of exception isn't caught and fails the test.
        try {
            toy->SetData(SkeletonData::Decode(garbled, *package));
            toy->Play(0, true);
            Frames(1);
            Quads(*toy);
        } catch (const Error&) {
        }
    }
}

TEST_F(SkeletonTest, BrokenSourcesSayWhereAndWhy) {
    const std::pair<const char*, const char*> cases[] = {
        {R"(<clip name="c" length="1"><key on="b" rot="0 1"/></clip>)", "there is no bone \"b\""},
        {R"(<clip name="c" length="1"><key on="a" rot="0.5:0 0.2:1"/></clip>)", "goes back in time"},
        {R"(<clip name="c" length="0"/>)", "length above 0"},
        {R"(<bone name="a"/>)", "already a bone"},
        {R"(<skin name="s"><art on="a"><circle r="160" fill="red"/></art></skin>)", "runs off"},
    };
    for (const auto& [line, cause] : cases) {
        const auto bake = [source = fmt::format("<skeleton name='s'><bone name='a'/>\n{}</skeleton>", line)] {
            Bake(source);
        };
        EXPECT_THAT(bake, testing::AllOf(FailsWith("test.xml:2"), FailsWith(cause)));
    }
}

}  // namespace
}  // namespace engine
