/*
 * Deals tiles from the pool onto a layer's cells and later tests or returns them. InitComponent
 * has to come first, since BindData looks its cells up in posTfs; GatherLayers does that for the
 * layers it finds. The tile list is a shared pointer that is also handed to CubeGameMgr, and the
 * code refills that one list instead of replacing it.
 */
#include "tilegame/board/cube_layout.h"

#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/assets/pool_mgr.h"
#include "tilegame/board/cube_item.h"

namespace tilegame {

void CubeLayout::Bind(Fields& fields) {
    BIND(grid);
}

void CubeLayout::InitComponent() {
    posTfs = grid->Children();
    for (std::size_t i = 0; i < posTfs.size(); ++i) posTfs[i]->name = fmt::format("cube{}", i);
}

void CubeLayout::BindData(const config::Cube_Property& row, int layout, const std::vector<int>& faces) {
    const std::vector<int> cells = SortArray(row.IndexPos);
    // This drops the handles without despawning, so tiles of an earlier deal must have gone
    // through RemoveAllItem by now.
    cubeItems->clear();
    for (std::size_t i = 0; i < cells.size(); ++i) {
        const Handle<CubeItem> tile = AssetMgr::Instance().LoadGameobjFromPool("CubeGameItem")->Get<CubeItem>();
        tile->node->SetParent(posTfs.at(cells[i]), Keep::Local);
        tile->node->SetLocalScale(1);
        tile->node->SetLocalPosition(Vec3(1));
        tile->posIndex = cells[i];
        tile->mLayout = layout;
        // Face i goes to entry i of cells, so faces needs at least as many entries; at() throws
        // otherwise.
        tile->BindData(config::CubeItem_DataBase::GetPropertyByID(faces.at(i)));
        cubeItems->push_back(tile);
    }
    CubeGameMgr::Instance().AddCubeItem(layout, cubeItems);
}

void CubeLayout::SetCubeLayoutLockInfo() {
    for (const Handle<CubeItem>& tile : *cubeItems) tile->SetLockInfo();
}

bool CubeLayout::UnLockItem(const std::vector<int>& canLockIndexs) {
    bool found = false;
    for (const Handle<CubeItem>& tile : *cubeItems) {
        if (std::ranges::count(canLockIndexs, tile->posIndex) == 0) continue;
        tile->SetLockInfo();
        found = true;
    }
    return found;
}

void CubeLayout::RemoveAllItem() {
    for (; !cubeItems->empty(); cubeItems->pop_back()) PoolMgr::Instance().DespawnOne(cubeItems->back()->node);
}

std::vector<Handle<CubeLayout>> GatherLayers(Handle<Node> parent) {
    const std::vector<Handle<CubeLayout>> layers = parent->GetAllInChildren<CubeLayout>(Search::IncludeHidden);
    for (const Handle<CubeLayout>& layer : layers) layer->InitComponent();
    return layers;
}

}  // namespace tilegame
