/*
 * Runs the tile board through its panel's life. OnInit gathers the layers, OnShow fills those the
 * level needs and starts the fly-in, and OnHide stops it and empties the layers again. In between,
 * an UnlockCookStatus event that carries a tile takes it off its layer and has the layers beneath
 * unlock what it covered. CubeGameMgr supplies the level's rows, the faces and the data on what
 * lies under a tile.
 */
#include "tilegame/board/cube_grids.h"

#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "tilegame/board/cube_item.h"
#include "tilegame/board/cube_layout.h"

namespace tilegame {
namespace {

/// In world units: a screen's height away.
const Vec3 kApproaches[] = {{0, 10, 0}, {-10, 0, 0}, {0, -10, 0}, {10, 0, 0}};
// With 3 layers, the last one sets off at 0.2 seconds and lands at 0.5. The lock info follows at
// about 0.9, from 3 × 0.1 plus 3 × 0.2, so it is set on layers at rest.
constexpr float kArrivalSeconds = 0.3f, kSecondsApart = 0.1f, kSettleSecondsPerLayer = 0.2f;

}  // namespace

void CubeGrids::Bind(Fields& fields) {
    BIND(grid, selectFrame1, selectFrame2, leftFlyTf, rightFlyTf, flyTfEffect);
}

void CubeGrids::OnInit() {
    cubeLayouts = GatherLayers(grid);
    CubeGameMgr::Instance().InitComponent({node, selectFrame1, selectFrame2, leftFlyTf, rightFlyTf, flyTfEffect});
    // The board stands by the world's origin, so this serves as a local position too.
    layoutOgrPos = cubeLayouts.at(0)->node->Position();
}

void CubeGrids::OnShow() {
    Events().RegisterEvent(EventKey::UnlockCookStatus, this, &CubeGrids::UpdateCubeEvent);
    const LevelRows& rows = CubeGameMgr::Instance().GetCurLevelData();
    PlaySound("c_map_load");
    const std::vector<std::vector<int>> faces = CubeGameMgr::Instance().GetCubeItemIds();

    // Hides every layer and not just the level's, so that those from dataNum on stay out of sight.
    for (const Handle<CubeLayout>& layer : cubeLayouts) layer->node->SetActive(false);
    dataNum = static_cast<int>(rows.size());
    for (int i = dataNum - 1; i >= 0; --i) {
        cubeLayouts.at(i)->BindData(*rows[i], i, faces[i]);
        cubeLayouts[i]->node->SetLocalPosition(layoutOgrPos + Vec3(rows[i]->PosX, rows[i]->PosY, 0));
    }
    FlyGridLayout();
}

void CubeGrids::OnHide() {
    Events().RemoveListening(EventKey::UnlockCookStatus, this);
    StopFlyIn();
    // The selected tile is about to be recycled.
    CubeGameMgr::Instance().ClearSelected();
    flyTfEffect->SetActive(false);
    for (const Handle<CubeLayout>& layer : cubeLayouts) layer->RemoveAllItem();
}

void CubeGrids::FlyGridLayout() {
    // Without this, a second call would leave two routines moving the same layers.
    StopFlyIn();
    for (int i = 0; i < dataNum; ++i) cubeLayouts[i]->node->SetActive(false);
    flyIn = Run(FlyIn());
}

void CubeGrids::StopFlyIn() {
    // The routine stops first, so it can add no further arrival while the tweens are completed.
    flyIn.Stop();
    // A layer caught on its way would take that spot for its home.
    for (const Tween& arrival : std::exchange(arrivals, {})) arrival.Complete();
}

Routine CubeGrids::FlyIn() {
    InputBlock block;
    block.Hold();
    for (int i = 0; i < dataNum; ++i) {
        const Handle<Node> layer = cubeLayouts[i]->node;
        const Vec3 home = layer->Position();
        layer->SetActive(true);
        // The four approaches repeat: layers 0 to 3 come from above, the left, below and the
        // right, and layer 4 from above again.
        layer->SetPosition(home + kApproaches[i % std::size(kApproaches)]);
        arrivals.push_back(tween::Move(layer, home, kArrivalSeconds).SetEase(Ease::Linear));
        co_await Seconds(kSecondsApart);
    }
    co_await Seconds(static_cast<float>(dataNum) * kSettleSecondsPerLayer);
    for (const Handle<CubeLayout>& layer : cubeLayouts) layer->SetCubeLayoutLockInfo();
}

void CubeGrids::UpdateCubeEvent(const Payload& payload) {
    // The kitchen raises this event too, without a tile.
    const auto* leaving = std::any_cast<Handle<CubeItem>>(&payload);
    if (!leaving) return;

    const CubeItem& tile = **leaving;
    CubeGameMgr& game = CubeGameMgr::Instance();
    // Goes first, so that the victory check and the unlocking come after the tile has left its
    // layer.
    cubeLayouts.at(tile.mLayout)->RemoveItem(*leaving);
    game.IsVictory();
    // From the layer directly beneath down to 0: a tile from layer 2 is matched against layer 1,
    // then layer 0. A tile from layer 0 has nothing to free.
    for (int below = tile.mLayout - 1; below >= 0; --below) {
        cubeLayouts[below]->UnLockItem(game.GetOffData(tile.posIndex, tile.mLayout, below));
    }
}

}  // namespace tilegame
