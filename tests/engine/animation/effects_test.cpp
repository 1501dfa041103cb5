/*
 * Plays particles and animator clips on small scenes written as text, and checks them at chosen
 * moments by the quads painted and by where the nodes stand.
 */
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/core/random.h"
#include "engine/render/painter.h"
#include "engine/ui/groups.h"
#include "support/engine_test.h"

namespace engine {
namespace {

using EffectsTest = EngineTest;

// Paints into a fresh painter and takes four vertices as one particle.
int InTheAir(Handle<Node> node) {
    Painter painter;
    node->Get<Particles>()->Paint(painter, {});
    return static_cast<int>(painter.Vertices().size() / 4);
}

TEST_F(EffectsTest, ParticlesPlayAndStopWithTheirChildrenAndRestartWhenShown) {
    Random::Seed(5);
    const Handle<Node> burst = Build(R"(
        <node><Particles burst="7" life="1"/>
          <node name="stream"><Particles rate="10" life="1" playOnShow="false"/></node>
        </node>)");
    const Handle<Node> stream = burst->Child(0);
    Wait(0.5f);
    EXPECT_EQ(std::pair(InTheAir(burst), InTheAir(stream)), std::pair(7, 0));

    burst->Get<Particles>()->Play();
    // The burst's one-second lives are long over, while the stream, started by its parent, holds
    // 10 a second times 1 second = 10.
    Wait(3.05f);
    EXPECT_EQ(std::pair(InTheAir(burst), InTheAir(stream)), std::pair(0, 10));
    burst->Get<Particles>()->Stop();
    // Stop ends the births but lets the living finish: half a life later 5 of 10 are left, and
    // after 1.1 seconds none.
    Wait(0.5f);
    EXPECT_EQ(InTheAir(stream), 5);
    Wait(0.6f);
    EXPECT_FALSE(stream->Get<Particles>()->IsPlaying());

    burst->SetActive(false);
    burst->SetActive(true);
    EXPECT_EQ(InTheAir(burst), 7);
    burst->Get<Particles>()->Stop();
    EXPECT_EQ(InTheAir(burst), 0) << "stopped in the frame that it was shown";
    // The shared stream still gives its first draw for seed 5, so the particles took nothing from
    // it.
    EXPECT_EQ(Random::Real(), RandomStream(5).Real());
}

TEST_F(EffectsTest, AnAnimatorMovesItsOwnCopysNodesAndPutsThemBack) {
    const Handle<Node> node = Build(R"(
        <node><OpacityGroup/>
          <Animator>
            <clip name="rise" length="1"><key on="@icon" y="linear 0 100"/><key alpha="1 0"/></clip>
          </Animator>
          <node name="icon" pos="5 10"/>
        </node>)");
    const auto animator = node->Get<Animator>();
    const auto height = [&] { return node->Child(0)->AnchoredPosition().y; };

    // Starting again halfway must not take the moved place for the authored one.
    for (int i = 0; i < 2; ++i) {
        animator->Play("rise");
        // Halfway, the clip adds 50 to the authored 10. A second start from the moved place would
        // give 110.
        Wait(0.5f);
        EXPECT_NEAR(height(), 60, 0.1f);
    }
    animator->paused = true;
    Wait(1);
    EXPECT_NEAR(height(), 60, 0.1f);

    node->SetActive(false);
    EXPECT_EQ(height(), 10);
    EXPECT_EQ(node->Get<OpacityGroup>()->alpha, 1);

    node->SetActive(true);
    // A negative speed starts at the clip's end, 10 + 100 = 110, and at double pace is back at 10
    // after half a second.
    animator->SetClipSpeed("rise", -2);
    animator->Play();
    EXPECT_EQ(height(), 110);
    Wait(0.6f);
    EXPECT_EQ(height(), 10);
    EXPECT_FALSE(animator->IsPlaying());
}

}  // namespace
}  // namespace engine
