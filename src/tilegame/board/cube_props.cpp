/*
 * Shows how many of a tool the player holds and runs the tool on a tap. BindData copies the count
 * from the wallet into num, and MBtnClick decides by that copy, so BindData must run again after
 * the count changes; CubeMainPanel does so on ItemNumUpdate.
 */
#include "tilegame/board/cube_props.h"

#include "economy/wallet/item_props_manager.h"
#include "engine/animation/panel_skeleton.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/panels/tip_common_tool.h"
#include "framework/panels/ui_mgr.h"
#include "tilegame/panels/item_buy_panel.h"
#include "tilegame/rules/cube_game_mgr.h"

namespace tilegame {
namespace {

constexpr int kNoPairText[] = {61, 0};

}  // namespace

std::string_view ToolSound(int itemId) {
    switch (itemId) {
        case kHint: return "c_item_magnifier";
        case kAutoClear: return "c_item_lodestone";
        case kShuffle: return "c_item_renumber";
        default: return {};
    }
}

void CubeProps::Bind(Fields& fields) {
    BIND(mBtn, addBtn, item_Num, txtBg);
}

void CubeProps::OnWake() {
    sg = mBtn->node->GetInChildren<PanelSkeleton>();
    mBtn->onClick.Add(this, &CubeProps::MBtnClick);
    // Both buttons share a handler, as num alone decides between using and buying.
    addBtn->onClick.Add(this, &CubeProps::MBtnClick);
}

void CubeProps::BindData(int itemId) {
    id = itemId;
    num = economy::Wallet().GetItemNum(id).ToInt();
    item_Num->SetText(fmt::to_string(num));
    txtBg->SetActive(num > 0);
    addBtn->node->SetActive(num <= 0);
}

void CubeProps::MBtnClick() {
    if (num <= 0) return UIMgr::ShowPanel<ItemBuyPanel>(ItemBuyPanelData{.itemId = id});
    // The tool runs before it is charged for: when UserItem returns false the player gets a tip
    // and an error sound and keeps the item.
    if (!CubeGameMgr::Instance().UserItem(id)) {
        TipCommonTool::Instance().ShowTip(kNoPairText);
        return PlaySound("g_btn_err");
    }
    economy::Wallet().CoseItem(id, 1);
    sg->Play("animation", false);
    ClickItemAudio();
}

void CubeProps::ClickItemAudio() const {
    if (const std::string_view sound = ToolSound(id); !sound.empty()) PlaySound(sound);
}

}  // namespace tilegame
