// What the player does to the board: selecting, matching and the three tools.
#include "config/tables/chapters.h"
#include "engine/core/random.h"
#include "engine/world/tween.h"
#include "framework/assets/pool_mgr.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "tilegame/board/cube_grids.h"
#include "tilegame/board/cube_item.h"
#include "tilegame/rules/cube_game_mgr.h"

namespace tilegame {
namespace {

constexpr float kFlightSeconds = 0.5f;
constexpr int kClearSounds = 8;
// At most this many pairs for each use of the tool; fewer if the board has fewer free ones.
constexpr int kAutoClearPairs = 2;

void TakeOutOfPlay(Handle<CubeItem> tile) {
    tile->LeavePlay();
    // Comes after LeavePlay, so listeners run when the tile has already left.
    Events().TriggerEvent(EventKey::UnlockCookStatus, tile);
}

}  // namespace

void CubeGameMgr::SetSelectedCube(Handle<CubeItem> tile) {
    if (tile == selectedCube) return;
    // The second frame is used only by a hint, so any tap on another tile ends the hint's marking.
    SetSelectFram(board.selectFrame2, board.cubeGridTf, false);
    // An equal face makes a match; a different one just moves the selection to the new tile.
    if (selectedCube && selectedCube->data->ID == tile->data->ID) return Match(selectedCube, tile);

    selectedCube = tile;
    SetSelectFram(board.selectFrame1, tile->sFPosTf, true);
}

void CubeGameMgr::Match(Handle<CubeItem> first, Handle<CubeItem> second) {
    if (!isUseItem) PlaySound(second->data->SoundName);
    // Brings the frames back to the grid before the tiles fly. They hang on the tiles and would
    // otherwise go with them into the pool.
    ClearSelected();

    const Vec3 left = board.leftFlyTf->Position(), right = board.rightFlyTf->Position();
    // Each tile goes to its own side, so the paths don't cross: with x at 2 and 5, the first flies
    // left and the second right.
    const bool firstIsLeft = first->node->Position().x < second->node->Position().x;
    FlyCubeItem(first, {firstIsLeft ? left : right}, false);
    // Only one of the two carries the flag, so the landing effect plays once for each pair.
    FlyCubeItem(second, {firstIsLeft ? right : left}, true);
    Events().TriggerEvent(EventKey::SuccClearCEvent);
}

void CubeGameMgr::SetSelectFram(Handle<Node> frame, Handle<Node> parent, bool isSelect) {
    // Hidden on the way, so that it pops up afresh on each tile.
    frame->SetActive(false);
    frame->SetParent(parent, Keep::Local);
    frame->SetLocalPosition(Vec3(0));
    frame->SetActive(isSelect);
}

void CubeGameMgr::ClearSelected() {
    SetSelectFram(board.selectFrame1, board.cubeGridTf, false);
    SetSelectFram(board.selectFrame2, board.cubeGridTf, false);
    selectedCube = nullptr;
}

void CubeGameMgr::FlyCubeItem(Handle<CubeItem> tile, std::vector<Vec3> points, bool isHandle) {
    Launch({tile, std::move(points)}, isHandle);
    TakeOutOfPlay(tile);
}

void CubeGameMgr::Launch(const Flight& flight, bool isHandle) {
    const Handle<Node> flyer = flight.tile->node;
    // Moves the tile out of its former parent for the flight, which ends with its return to the
    // pool.
    flyer->SetParent(board.cubeGridTf);
    tween::Path(flyer, flight.points, kFlightSeconds).SetEase(Ease::OutQuart).OnComplete([this, flyer, isHandle] {
        PoolMgr::Instance().DespawnOne(flyer);
        if (!isHandle) return;
        // Switching off first restarts the effect if the last pair's is still showing.
        board.flyTfEffect->SetActive(false);
        board.flyTfEffect->SetActive(true);
        // A landing gives waiting tiles another chance to leave.
        QueueFly();
    });
}

void CubeGameMgr::ReadyFlyCubeItem(Handle<CubeItem> tile, std::vector<Vec3> points) {
    rCIs.push_back({tile, std::move(points)});
    TakeOutOfPlay(tile);
    // Tries at once: the first tile of a pair waits here, and the second sends both off.
    QueueFly();
}

void CubeGameMgr::QueueFly() {
    // While isFlyCI is false the tiles just collect. Setting it starts nothing by itself; they
    // leave at the next call. An odd tile stays queued until another joins it.
    if (!isFlyCI || rCIs.size() < 2) return;
    for (const bool isHandle : {false, true}) {
        Launch(rCIs.front(), isHandle);
        rCIs.pop_front();
    }
}

std::string CubeGameMgr::GetRandomClearEff() {
    // Both ends count, so the names run from c_cube_clear_1 to c_cube_clear_8.
    return fmt::format("c_cube_clear_{}", Random::Closed(1, kClearSounds));
}

bool CubeGameMgr::UserItem(int id) {
    switch (config::Item_DataBase::GetPropertyByID(id)->UserType) {
        case kHint: return Hint();
        case kAutoClear: return AutoClear();
        case kShuffle: Shuffle(); return true;
        default: return false;
    }
}

bool CubeGameMgr::Hint() {
    const Tiles pair = GetRangeUpCIData(1);
    if (pair.empty()) return false;
    // A hint selects nothing. The next tap therefore begins a new selection, even on one of the
    // marked tiles.
    selectedCube = nullptr;
    SetSelectFram(board.selectFrame1, pair[0]->sFPosTf, true);
    SetSelectFram(board.selectFrame2, pair[1]->sFPosTf, true);
    return true;
}

bool CubeGameMgr::AutoClear() {
    const Tiles pairs = GetRangeUpCIData(kAutoClearPairs);
    // Set around the loop only, so that Match leaves out the tile's sound and later matches by
    // hand still have it.
    isUseItem = true;
    // Works on a copied list of whole pairs, so the index i + 1 always exists and tiles leaving
    // play don't disturb the loop.
    for (std::size_t i = 0; i < pairs.size(); i += 2) Match(pairs[i], pairs[i + 1]);
    isUseItem = false;
    return !pairs.empty();
}

void CubeGameMgr::Shuffle() {
    const Tiles tiles = GetUpLayoutCIData();
    const int count = static_cast<int>(tiles.size());
    for (int i = 0; i < count; ++i) {
        // Swaps faces only; the tiles keep their cells and layers. The partner comes from i
        // onwards and may be the tile itself: of three tiles, the first draws from 0 to 2 and the
        // second from 1 to 2.
        std::swap(tiles[i]->data, tiles[Random::HalfOpen(i, count)]->data);
        // Later rounds never touch index i again, so one refresh for each tile shows its final
        // face.
        tiles[i]->UpdateData();
    }
    // A hint's frames would now mark two strangers.
    if (!selectedCube) ClearSelected();
    board.cubeGridTf->Get<CubeGrids>()->FlyGridLayout();
}

}  // namespace tilegame
