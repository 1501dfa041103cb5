/*
 * Moves 300 interface bubbles in every iteration and times the world's update, alone or together
 * with building the draw list. All bubbles sit on one canvas, which is cleared away with the
 * engine at the end.
 */
#include <benchmark/benchmark.h>

#include "engine/render/draw_list.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/world.h"

namespace engine {
namespace {

/// Each is a plate, an icon and a ring.
std::vector<Handle<Node>> MakeBubbles(int count) {
    const Handle<Node> canvas = Node::Create("canvas");
    canvas->Add<Canvas>();
    std::vector<Handle<Node>> bubbles;
    for (int i = 0; i < count; ++i) {
        bubbles.push_back(Node::Create("bubble", canvas));
        // The bubble's own node serves as the plate, and its two unnamed children as the icon and
        // the ring.
        for (const Handle<Node>& part : {bubbles[i], Node::Create("", bubbles[i]), Node::Create("", bubbles[i])}) {
            part->SetSize(Vec2(60));
            part->Add<Image>()->SetFill(0.6f);
        }
        // Child 1 is the second child made above, the ring.
        bubbles[i]->Child(1)->Get<Image>()->fillMethod = Image::FillMethod::Radial;
    }
    return bubbles;
}

void MovingBubbles(benchmark::State& state, bool draw) {
    const std::vector<Handle<Node>> bubbles = MakeBubbles(300);
    DrawList list;
    int step = 0;
    for (auto _ : state) {
        // The step runs on across bubbles and frames: 1 gives -299, 600 gives 300 and 601 gives
        // -300. From one frame to the next a bubble's step grows by 300, which is no multiple of
        // 601, so none ever stays in place.
        for (const Handle<Node>& bubble : bubbles) bubble->SetAnchoredPosition(Vec2(++step % 601 - 300));
        GetWorld().Update(1.f / 60);
        if (draw) list.Build();
    }
    ResetEngine();
}
BENCHMARK_CAPTURE(MovingBubbles, Update, false)->Unit(benchmark::kMicrosecond);
BENCHMARK_CAPTURE(MovingBubbles, UpdateAndDrawList, true)->Unit(benchmark::kMicrosecond);

}  // namespace
}  // namespace engine
