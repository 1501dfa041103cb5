// The engine's budget: 300 walking figures, each with a bubble, among 200 meshes, all in view. Update may take 150 us,
// the draw list 2 ms and 100 calls, and neither may allocate.
#include <benchmark/benchmark.h>

#include "allocations.h"
#include "app/game.h"
#include "bake/markup/markup.h"
#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/world/template.h"
#include "engine/world/world.h"

namespace engine {
namespace {

constexpr float kStep = 1.f / 60;
constexpr Vec3 kOverhead{0, 2, 0};
constexpr int kMostDrawCalls = 100;

// Meshes stand ten to a row and walkers fifteen. Mesh 37 gets x = 7 * 2.2 - 10 = 5.4 and z = 3 *
// 3.6 - 36 = -25.2. Both repeats of 300 must stay equal, because Follow pairs the walker and the
// bubble with the same index.
constexpr std::string_view kCrowd = R"xml(
<node>
  <node pos="0 15 -26" rot="30 0 0"><Camera orthographicSize="22"/></node>
  <repeat count="200">
    <node pos="${i % 10 * 2.2 - 10} 0 ${floor(i / 10) * 3.6 - 36}">
      <MeshRenderer mesh="gallery/${item('table_teal table_gold hot_dogs salads sushi', i)}"/>
    </node>
  </repeat>
  <node name="walkers">
    <repeat count="300">
      <let x="${i % 15 * 1.3 - 10}" z="${floor(i / 15) * 3.6 - 36}" d="${1 + noise(i) * 1.5}">
        <node pos="$x 0 $z">
          <Stroller points="${x + d} 0 ${z + d}; $x 0 ${z + 2 * d}; ${x - d} 0 ${z + d}; $x 0 $z"/>
          <repeat each="front back" as="side">
            <node name="$side">
              <WorldSkeleton data="c1_cast/customer_$side" clip="${item('move move_meal', i)}"
                             skin="c1_${item('student clerk jogger builder gardener painter nurse', i)}_${i % 3}"/>
            </node>
          </repeat>
        </node>
      </let>
    </repeat>
  </node>
  <node name="bubbles">
    <Canvas/>
    <repeat count="300">
      <node size="40 40">
        <Image sprite="ui/circle"/>
        <node size="40 40"><Image sprite="ui/ring" fillMethod="radial" fill="0.6"/></node>
        <node size="24 24"><Image sprite="ui/heart"/></node>
      </node>
    </repeat>
  </node>
</node>)xml";

// The order of the members matters: the game comes up first, then the list, then the nodes, and
// the constructor's body runs once all of them exist.
class Crowd {
public:
    Crowd() {
        // Follow runs inside World::Update, in the animation phase, so moving the bubbles is part
        // of the time and the allocations measured.
        OnPhase(Phase::Animation).Add(bubbles, [this] { Follow(); });
        // Long enough for everyone to have turned every corner, and for the lists to reach their sizes.
        for (int frame = 0; frame < 900; ++frame) {
            // 900 steps of 1/60 s are 15 seconds of walking. The draw list is built in every tenth
            // of them, 90 times in all.
            GetWorld().Update(kStep);
            if (frame % 10 == 0) list.Build();
        }
    }

    app::Game game{{.dataDir = std::filesystem::temp_directory_path() / "second-helping-bench", .scene = ""}};
    DrawList list;

private:
    // Takes the point 2 units above each walker to the screen and from there into the bubbles' own
    // space. It needs a main camera, which the template brings.
    void Follow() const {
        const Camera& camera = *Camera::Main();
        for (int i = 0; i < walkers->ChildCount(); ++i) {
            const Vec2 onScreen(camera.WorldToScreen(walkers->Child(i)->Position() + kOverhead));
            bubbles->Child(i)->SetAnchoredPosition(ScreenToLocal(bubbles, onScreen));
        }
    }

    Handle<Node> root =
        Instantiate(std::make_shared<Template>(bake::Markup().Expand(bake::Markup::Parse(kCrowd, "crowd"))));
    // Found by name inside root, so they must be declared after it.
    Handle<Node> walkers = root->Find("walkers"), bubbles = root->Find("bubbles");
};

void CrowdFrame(benchmark::State& state, bool draw) {
    Crowd crowd;
    std::int64_t allocations = 0;
    for (auto _ : state) {
        // The counter belongs to this thread, so what other threads allocate during the frame is
        // not in the difference.
        const std::int64_t before = bench::AllocationCount();
        GetWorld().Update(kStep);
        if (draw) crowd.list.Build();
        allocations += bench::AllocationCount() - before;
    }
    state.counters["allocations"] = static_cast<double>(allocations);
    if (draw) state.counters["draw calls"] = crowd.list.DrawCalls();
    // A quad has four vertices.
    if (draw) state.counters["world quads"] = static_cast<double>(crowd.list.flats.Vertices().size()) / 4;
    if (draw) {
        std::size_t meshes = 0;
        for (const DrawList::MeshGroup& group : crowd.list.MeshGroups()) meshes += group.members.size();
        state.counters["meshes"] = static_cast<double>(meshes);
    }
    // These checks come after the loop, so a failed one marks a run that has already been measured
    // in full.
    if (!Faults().empty()) state.SkipWithError(Faults().front().c_str());
    // The budgets that don't depend on the machine.
    if (allocations > 0) state.SkipWithError("a steady frame allocated");
    // Checked only when drawing: in the Update run the list still holds its last build from the
    // warm-up.
    if (draw && crowd.list.DrawCalls() > kMostDrawCalls) state.SkipWithError("more draw calls than the budget");
}
BENCHMARK_CAPTURE(CrowdFrame, Update, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(CrowdFrame, UpdateAndDrawList, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
