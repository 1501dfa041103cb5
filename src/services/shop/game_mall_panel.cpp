/*
 * Runs the shop's tabs, keeping one page open at a time. Every change of tab goes through Press,
 * whether from a button, the first set-up or a payload's page index, and it redraws the tab
 * buttons and opens or closes their pages together.
 */
#include "services/shop/game_mall_panel.h"

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/audio/music_mgr.h"
#include "framework/language/language_mgr.h"

namespace services {

void SwitchPanelObj::Bind(Fields& fields) {
    BIND(Btn, Panel);
}

void SwitchPanelObj::SetBtnSelectStatue(bool isSelect) {
    const Handle<Image> img = Btn->node->GetInChildren<Image>();
    // Until the first drawing select is empty, which equals neither state, so the first call
    // draws. After that the sprite is loaded only when the state changes. A button without an
    // image returns before select is touched.
    if (!img || std::exchange(select, isSelect) == isSelect) return;
    img->SetSprite(AssetMgr::Instance().LoadTexture("gamemallicon", isSelect ? "selectbtn" : "selectcancel"));
    if (const auto caption = Btn->node->GetInChildren<Text>()) {
        caption->outlineColor = Color::Hex(isSelect ? 0x9e6422 : 0x8f8f8f);
    }
}

void GameMallPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(switchPanelList, tabRow);
}

void GameMallPanel::OnInit() {
    for (std::size_t tab = 0; tab < switchPanelList.size(); ++tab) {
        switchPanelList[tab].Btn->onClick.Add(this, [this, tab] { Press(tab); });
    }
    tabRow->SetActive(switchPanelList.size() > 1);
    // Puts the pages in a known state, the first open and the rest closed, before OnShow may
    // choose another.
    Press(0);
}

void GameMallPanel::OnShow(const PanelPayload& payload) {
    // Repeated at each showing, so the captions follow the current language.
    InitText();
    if (const auto data = payload.As<GameMallPanelData>()) Press(data->pageIndex);
}

void GameMallPanel::InitText() {
    // The captions are consecutive entries: tab 0 takes number 2, tab 1 number 3.
    int caption = 2;
    for (const SwitchPanelObj& tab : switchPanelList) {
        tab.Btn->node->GetInChildren<Text>()->SetText(LanguageMgr::GetTranstion(74, caption++));
    }
}

void GameMallPanel::Press(std::size_t pressed) {
    // This also stops a negative page index, which becomes a huge number when converted to size_t.
    if (pressed >= switchPanelList.size()) return;
    LogInfo(switchPanelList[pressed].Panel->node->name);
    PlaySound("c_shop_tab");
    for (std::size_t tab = 0; tab < switchPanelList.size(); ++tab) {
        switchPanelList[tab].SetBtnSelectStatue(tab == pressed);
        tab == pressed ? switchPanelList[tab].Panel->Open() : switchPanelList[tab].Panel->Close();
    }
}

}  // namespace services
