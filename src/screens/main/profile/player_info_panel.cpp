/*
 * Shows the player's name and the grid of owned pictures, and lets one be tried on before it is
 * kept. Tapping a cell calls Choose, which changes just the preview and usingId; Ensure is what
 * writes the choice to the shared PlayerInfo and raises UpdatePlayerInfo. The marks on new
 * pictures are cleared one by one as they are tapped, and all together when the panel hides.
 */
#include "screens/main/profile/player_info_panel.h"

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/profile.h"
#include "framework/widgets/switch.h"
#include "screens/main/profile/head_icon.h"
#include "screens/main/profile/name_panels.h"

namespace screens {
namespace {

constexpr Color kChangedOutline = Color::Hex(0x2c6a94), kInUseOutline = Color::Hex(0x7a7a7a);

}  // namespace

void PlayerInfoPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(usingIcon_img, playerName_text, ensure_text, rename_btn, ensure, infinity);
}

void PlayerInfoPanel::OnInit() {
    info = PlayerDataMgr::Record().playerInfo;
    infinity->onRow.Add(this, &PlayerInfoPanel::UpdateInfo);
    ensure->onClick.Add(this, &PlayerInfoPanel::Ensure);
    rename_btn->onClick.Add(this, [] { UIMgr::ShowPanel<PlayerRenamePanel>(); });
    Events().RegisterEvent(EventKey::UpdatePlayerInfo, this, &PlayerInfoPanel::ShowName);
}

void PlayerInfoPanel::OnShow(const PanelPayload& payload) {
    // A payload can put another PlayerInfo in place of the record's, and it stays in use until a
    // later payload replaces it.
    if (const auto data = payload.As<PlayerInfoPanelData>()) info = data->info;
    ShowName();
    // Sets usingId before the grid is filled, since UpdateInfo compares each row with it.
    Choose(info->iconId);
    // Sorts the profile's own list in place. It must precede Init, because rows look up their
    // picture by index.
    std::ranges::sort(info->playerIcons, {}, [](const auto& owned) { return owned->id; });
    infinity->Init(std::ssize(info->playerIcons));
}

void PlayerInfoPanel::OnHide() {
    for (const auto& owned : info->playerIcons) owned->isNew = false;
    Events().TriggerEvent(EventKey::UpdateRedPointStatus);
}

// Passes the picture being tried on, not the saved one, so a cell scrolled back into view still
// shows the current choice.
void PlayerInfoPanel::UpdateInfo(int index, Handle<Node> cell) {
    cell->Get<PlayerIconItem>()->BindData(info->playerIcons.at(index), usingId);
}

void PlayerInfoPanel::ShowName() {
    playerName_text->SetText(info->name.value_or(LanguageMgr::GetTranstion(20, 20)));
}

void PlayerInfoPanel::Choose(int id) {
    usingId = id;
    usingIcon_img->SetSprite(HeadIconSprite(id));
    // Trying on the picture already in use disables the button and changes its caption and
    // outline.
    const bool differs = id != info->iconId;
    ensure->SetInteractable(differs);
    ensure_text->SetText(differs ? LanguageMgr::GetTranstion(4, 17) : LanguageMgr::GetTranstion(20, 9));
    ensure_text->outlineColor = differs ? kChangedOutline : kInUseOutline;
}

void PlayerInfoPanel::Ensure() {
    info->iconId = usingId;
    Events().TriggerEvent(EventKey::UpdatePlayerInfo, usingIcon_img);
    Close();
}

void PlayerIconItem::Bind(Fields& fields) {
    BIND(icon, selected, newTip);
}

void PlayerIconItem::OnWake() {
    selected->onValueChanged.Add(this, &PlayerIconItem::ClickIcon);
}

void PlayerIconItem::BindData(std::shared_ptr<PlayerIconData> owned, int curId) {
    // Set before SetOn below, so that ClickIcon has this cell's picture if the switch reports a
    // change.
    playerIcon = std::move(owned);
    icon->SetSprite(HeadIconSprite(playerIcon->id));
    newTip->SetActive(playerIcon->isNew);
    selected->SetOn(playerIcon->id == curId);
}

void PlayerIconItem::ClickIcon(bool isOn) {
    // The switch also reports being turned off, which chooses nothing; a cell not yet bound has no
    // picture.
    if (!isOn || !playerIcon) return;
    node->GetInParents<PlayerInfoPanel>()->Choose(playerIcon->id);
    // Clears the mark and goes on only if it was set, so the red points are refreshed once per new
    // picture.
    if (!std::exchange(playerIcon->isNew, false)) return;
    newTip->SetActive(false);
    Events().TriggerEvent(EventKey::UpdateRedPointStatus);
}

}  // namespace screens
