/*
 * Draws one tile and hands taps on it to CubeGameMgr. BindData gives it a face and draws it free
 * while isUnLock is still false; SetLockInfo then settles both from posIndex and mLayout, which
 * the caller must have set.
 */
#include "tilegame/board/cube_item.h"

#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "tilegame/rules/cube_game_mgr.h"

namespace tilegame {
namespace {

constexpr Color kCovered{0.5f, 0.5f, 0.5f};

}  // namespace

void CubeItem::Bind(Fields& fields) {
    BIND(imge, selectedBtn, sFPosTf);
}

void CubeItem::OnWake() {
    selectedBtn->onClick.Add(this, &CubeItem::SelectedBtnClick);
}

void CubeItem::SelectedBtnClick() {
    // A fresh tile's button is already live, so until SetLockInfo has run this flag is what drops
    // the tap.
    if (isUnLock) CubeGameMgr::Instance().SetSelectedCube(this);
}

void CubeItem::BindData(config::RowPtr<config::CubeItem_Property> face) {
    data = face;
    isUnLock = false;
    UpdateData();
    selectedBtn->node->SetActive(true);
    ShowFree(true);
}

void CubeItem::UpdateData() {
    imge->SetSprite(AssetMgr::Instance().LoadTexture(data->AbName, data->TextureName));
}

void CubeItem::SetLockInfo() {
    isUnLock = CubeGameMgr::Instance().IsUnlock(posIndex, mLayout);
    ShowFree(isUnLock);
}

void CubeItem::ShowFree(bool free) {
    imge->color = free ? Color() : kCovered;
    selectedBtn->SetInteractable(free);
}

void CubeItem::LeavePlay() {
    isUnLock = false;
    selectedBtn->node->SetActive(false);
}

}  // namespace tilegame
