/*
 * Keeps the current level and the tiles in play, and answers questions about them. Tiles are held
 * by layer number in an ordered map, so walking it backwards goes from the top layer down and
 * upper_bound finds the layers above a tile. GetCurLevelData must run before the cover checks,
 * because they read the layer offsets it loads.
 */
#include "tilegame/rules/cube_game_mgr.h"

#include <ranges>

#include "config/app_const.h"
#include "engine/ui/canvas.h"
#include "framework/panels/ui_common_util.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/progress.h"
#include "tilegame/board/cube_item.h"
#include "tilegame/panels/victory_panel.h"
#include "tilegame/rules/grid.h"

namespace tilegame {
namespace {

// Relies on the last row having the highest level. If that is 50, then 51 gives 1, so winning the
// last level leads back to the first.
int PlayableLevel(int level) {
    const auto& rows = config::Cube_Data::DataArray();
    return level < 1 || rows.empty() || level > rows.back().ID ? 1 : level;
}

}  // namespace

void CubeGameMgr::Init() {
    curLevel = PlayableLevel(PlayerDataMgr::Record().cubeSerData->level);
}

const LevelRows& CubeGameMgr::GetCurLevelData() {
    // Both are emptied together, since the layer numbers of the tiles index these rows.
    cubeLayoutData.clear();
    mCubeLayoutDic.clear();
    for (const auto& row : config::LevelBlock(config::Cube_Data::DataArray(), curLevel)) cubeLayoutData.push_back(&row);
    return cubeLayoutData;
}

int CubeGameMgr::GetCurLevelTimer() {
    return config::AppConst().CubeGameTotalTime;
}

void CubeGameMgr::IsVictory() {
    if (!GetUpLayoutCIData().empty()) return;
    isPause = true;
    // The panel gets the finished level, so this comes before AddCubeLevel: after winning level 7
    // it shows 7 while curLevel becomes 8.
    UIMgr::ShowPanel<VictoryPanel>(VictoryPanelData{.startNum = startNum, .level = curLevel});
    AddCubeLevel();
}

void CubeGameMgr::SetCubeLevel(int level) {
    curLevel = PlayableLevel(level);
    SaveCubeData();
}

void CubeGameMgr::SaveCubeData() const {
    // Stores the level after PlayableLevel has corrected it, so a number past the end is never
    // written here.
    PlayerDataMgr::Record().cubeSerData->level = curLevel;
}

std::filesystem::path CubeGameMgr::CubeGameSavePath() {
    return UICommonUtil::GetSerSavePath("Cube.data");
}

void CubeGameMgr::AddCubeItem(Handle<CubeItem> tile) {
    std::shared_ptr<Tiles>& tiles = mCubeLayoutDic[tile->mLayout];
    if (!tiles) tiles = std::make_shared<Tiles>();
    // A tile added twice would be counted twice, and could be paired with itself.
    if (std::ranges::count(*tiles, tile) == 0) tiles->push_back(tile);
}

void CubeGameMgr::RemoveCubeItem(Handle<CubeItem> tile) {
    const auto layer = mCubeLayoutDic.find(tile->mLayout);
    // The layer stays in the map when its list runs empty; an empty list covers nothing and adds
    // no tiles.
    if (layer != mCubeLayoutDic.end()) std::erase(*layer->second, tile);
}

Tiles CubeGameMgr::GetUpLayoutCIData() const {
    Tiles all;
    for (const auto& [layout, tiles] : std::views::reverse(mCubeLayoutDic)) {
        all.insert(all.end(), tiles->begin(), tiles->end());
    }
    return all;
}

std::vector<config::RowPtr<config::CubeItem_Property>> CubeGameMgr::GetUpLayoutCISortData() const {
    std::vector<config::RowPtr<config::CubeItem_Property>> faces;
    for (const Handle<CubeItem>& tile : GetUpLayoutCIData()) faces.push_back(tile->data);
    // Faces are not merged, so tiles with faces 3, 1, 3 give 1, 3, 3.
    std::ranges::sort(faces, {}, [](const auto& face) { return face->ID; });
    return faces;
}

Tiles CubeGameMgr::GetRangeUpCIData(int pairNum) const {
    Tiles pairs;
    if (pairNum == -1) return pairs;

    OrderedMap<int, Tiles> freeByFace;
    for (const Handle<CubeItem>& tile : GetUpLayoutCIData()) {
        if (tile->isUnLock) freeByFace[tile->data->ID].push_back(tile);
    }
    for (const auto& [face, tiles] : freeByFace) {
        // One pair at most from each face, even if four of its tiles are free. A face with a
        // single free tile is passed over.
        if (tiles.size() >= 2) pairs.insert(pairs.end(), tiles.begin(), tiles.begin() + 2);
        // Two tiles to a pair: a request for 2 stops at 4 tiles. If the faces run out first, the
        // result is shorter.
        if (std::ssize(pairs) == std::ptrdiff_t{2} * pairNum) break;
    }
    return pairs;
}

bool CubeGameMgr::IsUnlock(int index, int layout) const {
    // Starts at the first layer strictly above, so tiles of the same layer never block each other.
    for (auto above = mCubeLayoutDic.upper_bound(layout); above != mCubeLayoutDic.end(); ++above) {
        const std::vector<int> cells = GetOffData(index, layout, above->first);
        const auto covers = [&](Handle<CubeItem> tile) { return std::ranges::count(cells, tile->posIndex) > 0; };
        if (std::ranges::any_of(*above->second, covers)) return false;
    }
    return true;
}

std::vector<int> CubeGameMgr::GetOffData(int index, int curLaout, int targetLayout) const {
    // The layer numbers are positions in the level's rows, and at() throws for one outside them.
    // The offset runs from the tile's layer to the target: PosX 10 and 30 give 20.
    const auto from = cubeLayoutData.at(curLaout), to = cubeLayoutData.at(targetLayout);
    return GetLinkCubeIndexs(index,
                             {static_cast<float>(to->PosX - from->PosX), static_cast<float>(to->PosY - from->PosY)});
}

bool CubeGameMgr::IsRectTransformOverlap(Handle<Node> rect1, Handle<Node> rect2) {
    return ScreenRectOf(rect1).Overlaps(ScreenRectOf(rect2));
}

}  // namespace tilegame
