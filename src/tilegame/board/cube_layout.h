// One layer of the board, or of the level editor: 88 cells, and the tiles that lie on them.
#pragma once

#include "tilegame/rules/cube_game_mgr.h"

namespace tilegame {

class CubeLayout : public Component {
public:
    void Bind(Fields& fields) override;
    /// Gathers the cells.
    void InitComponent();

    /// Lays these faces on the row's cells, in a random order.
    void BindData(const config::Cube_Property& row, int layout, const std::vector<int>& faces);
    /// Tests every tile for being free.
    void SetCubeLayoutLockInfo();
    /// Tests the tiles on these cells; false if there is none.
    bool UnLockItem(const std::vector<int>& canLockIndexs);
    void RemoveItem(Handle<CubeItem> tile) { std::erase(*cubeItems, tile); }
    /// Back to the pool.
    void RemoveAllItem();

    Handle<Node> grid;
    /// By cell index.
    std::vector<Handle<Node>> posTfs;

private:
    std::shared_ptr<Tiles> cubeItems = std::make_shared<Tiles>();
};

/// The layers on a node's children, bottom first, with their cells gathered.
std::vector<Handle<CubeLayout>> GatherLayers(Handle<Node> parent);

}  // namespace tilegame
