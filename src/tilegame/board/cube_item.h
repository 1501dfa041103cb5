// One tile on the board. They come from the pool.
#pragma once

#include "config/tables/tiles.h"
#include "engine/world/node.h"

namespace engine {
class Button;
class Image;
}  // namespace engine

namespace tilegame {

class CubeItem : public Component {
public:
    void Bind(Fields& fields) override;

    /// Shows it as free until its first test.
    void BindData(config::RowPtr<config::CubeItem_Property> face);
    /// Shows the picture of `data`.
    void UpdateData();
    /// Tests whether it is free, and shows the result.
    void SetLockInfo();
    /// Taps go through it from now on, so that it can't be matched again as it flies off.
    void LeavePlay();

    Handle<Image> imge;
    Handle<Button> selectedBtn;
    /// Where a selection frame sits.
    Handle<Node> sFPosTf;

    config::RowPtr<config::CubeItem_Property> data;
    int posIndex = 0, mLayout = 0;
    bool isUnLock = false;

protected:
    void OnWake() override;

private:
    void SelectedBtnClick();
    void ShowFree(bool free);
};

}  // namespace tilegame
