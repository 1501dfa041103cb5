/*
 * Offers the player a way on from a lost level and takes the price of a revival. OnShow reads the
 * coin balance into curHaveCoin through FailText, and Revival_BtnState then compares it with
 * coinNum, so the two must run in that order.
 */
#include "tilegame/panels/cube_fail_panel.h"

#include "economy/wallet/item_props_manager.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "framework/language/language_mgr.h"
#include "framework/panels/ui_mgr.h"
#include "tilegame/panels/cube_main_panel.h"

namespace tilegame {

void CubeFailPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(Text_text, coin_text, revival_btn, restart_btn, close_btn);
}

void CubeFailPanel::OnInit() {
    Wire(revival_btn, [this] { Revival(); });
    Wire(restart_btn, [this] { ReStart(); });
    Wire(
        close_btn, [this] { QuitGame(); }, Bounce::No);
}

void CubeFailPanel::OnShow(const PanelPayload&) {
    PlayJingle("c_win_lose");
    FailText();
    Revival_BtnState();
}

void CubeFailPanel::FailText() {
    Text_text->SetText(LanguageMgr::GetTranstion(1, 9, coinNum));
    curHaveCoin = economy::Wallet().GetItemNum(economy::CurrencyType::Coin);
    coin_text->SetText(LanguageMgr::GetTranstion(61, 1, curHaveCoin.ToString()));
}

void CubeFailPanel::Revival_BtnState() {
    revival_btn->SetInteractable(curHaveCoin >= coinNum);
}

void CubeFailPanel::ReStart() {
    RestartLevel();
}

void CubeFailPanel::Revival() {
    // The price is taken as a negative addition. The balance isn't tested again here, as
    // Revival_BtnState disables the button when coins fall short of coinNum.
    economy::Wallet().AddItem(economy::CurrencyType::Coin, -coinNum);
    if (const auto cubeMainPanel = UIMgr::GetUI<CubeMainPanel>()) cubeMainPanel->Revival();
    Close();
}

}  // namespace tilegame
