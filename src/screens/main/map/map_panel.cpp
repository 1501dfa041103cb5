/*
 * Shows the restaurants as a virtual list and lets the player enter one. OnShow takes the star
 * total once and starts the list, which then asks OnUpdateItem for its rows; each row's MapEle is
 * filled from a saved record and its table row. A tap on a card's button leads to EnterBtnOnClick,
 * or to ShowShortOfStars while the button is refused. The cards share the records with the save,
 * so opening a restaurant here changes the saved data itself.
 */
#include "screens/main/map/map_panel.h"

#include "config/tables/chapters.h"
#include "economy/stars/star_rule.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/text/text.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/numbers/number_convert.h"
#include "framework/panels/tip_common_tool.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/scene_change_mgr.h"
#include "framework/widgets/button_extend.h"
#include "screens/main/map/map_mgr.h"

namespace screens {

using economy::ItemPropsManager;

namespace {

constexpr float kTopRating = 5;
constexpr Color kEarned = Color::Hex(0xffffff), kShort = Color::Hex(0xff8a7a);

// OnShow and OnHide call this as a pair; without the second call the bars would stay hidden after
// the map is gone.
void HideBars(bool hide) {
    Events().TriggerEvent(EventKey::OnHideTopUI, hide);
    Events().TriggerEvent(EventKey::OnHidePartUI, hide);
}

}  // namespace

void MapPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(scrollViewInfinity, starNumTxt);
}

void MapPanel::OnInit() {
    scrollViewInfinity->onRow.Add(this, &MapPanel::OnUpdateItem);
}

void MapPanel::OnShow(const PanelPayload&) {
    // Kept for all the rows, so that every card is judged by the same total as the one written at
    // the top.
    allStars = MapMgr::Instance().GetAllStars();
    starNumTxt->SetText(FormatNumber(allStars));
    scrollViewInfinity->Init(std::ssize(MapMgr::Instance().GetAllMapData()));
    HideBars(true);
}

void MapPanel::OnHide() {
    HideBars(false);
}

void MapPanel::OnUpdateItem(int index, Handle<Node> row) {
    row->Get<MapEle>()->BindData(MapMgr::Instance().GetAllMapData().at(index), allStars);
}

void MapEle::Bind(Fields& fields) {
    BIND(mapIcon, view, islands, nameTxt, infoTxt, needStarTxt, btnText, collectCoin, curPosObj, noCurPosObj);
    BIND(unlockObj, lockObj, lockBG, warnObj, yellowBtn, enterBtn, rule, toggle);
}

void MapEle::OnWake() {
    enterBtn->onClick.Add(this, &MapEle::EnterBtnOnClick);
    enterBtn->onRefused.Add(this, &MapEle::ShowShortOfStars);
}

// Sets what both states have in common, then leaves the rest to ShowOpen or ShowClosed. The record
// and the total are kept because the tap handlers need them later.
void MapEle::BindData(std::shared_ptr<MapItemData> mapItemData, float allStars) {
    data = std::move(mapItemData);
    earnedStars = allStars;
    const auto& row = *config::Map_DataBase::GetPropertyByID(data->Id);
    mapIcon->SetSprite(AssetMgr::Instance().LoadTexture("Map", row.MapIcon));
    // Ids count from 1 and the list from 0, so chapter 3 takes islands[2]. An id with no picture
    // leaves the view's sprite as it was.
    if (data->Id >= 1 && data->Id <= std::ssize(islands)) view->SetSprite(islands[data->Id - 1]);
    nameTxt->SetText(LanguageMgr::GetTranstion(row.MapName));
    infoTxt->SetText(LanguageMgr::GetTranstion(row.MapInfo));

    const bool isEarned = allStars >= row.NeedStar;
    const bool isHere = data->Id == PlayerDataMgr::Record().curChapterID;
    lockBG->SetActive(!isEarned);
    lockObj->SetActive(!data->isUnlock);
    unlockObj->SetActive(data->isUnlock);
    curPosObj->SetActive(isHere);
    noCurPosObj->SetActive(!isHere);
    toggle->SetOn(isHere);
    // Marks the state between closed and open. With a NeedStar of 10, a closed chapter shows it at
    // 12 stars, and shows lockBG instead at 9.
    yellowBtn->SetActive(!data->isUnlock && isEarned);
    // An open restaurant can be entered whatever the total says, even if its NeedStar is above it.
    enterBtn->SetInteractable(data->isUnlock || isEarned);
    data->isUnlock ? ShowOpen() : ShowClosed(row.NeedStar, isEarned);
}

void MapEle::ShowOpen() {
    const BigInteger coins = ItemPropsManager::GetCurChapterInfo(data->Id, economy::CurrencyType::Coin);
    collectCoin->SetText(NumberConvert::ConvertBigIntegerToFloat(coins));
    rule->StarLightRule(kTopRating, ItemPropsManager::GetCurChapterStar(data->Id));
    btnText->SetText(LanguageMgr::GetTranstion(8, 4));
}

void MapEle::ShowClosed(float needStar, bool isEarned) {
    // Within maxChapterNum only, since stars don't open a chapter beyond it.
    warnObj->SetActive(data->Id <= SceneChangeMgr::Instance().maxChapterNum);
    btnText->SetText(LanguageMgr::GetTranstion(8, 3));
    needStarTxt->SetText(FormatNumber(needStar));
    needStarTxt->color = isEarned ? kEarned : kShort;
}

// Only a restaurant whose stars aren't earned has a grey button, and a tap on it says what it waits for.
void MapEle::ShowShortOfStars() {
    // Over this restaurant's card, where the finger is, and not over the top of the list.
    const Handle<Node> tapped = enterBtn->node;
    // Comes before the stars: beyond maxChapterNum no number of them would help, so the tip must
    // not name one.
    if (data->Id > SceneChangeMgr::Instance().maxChapterNum) {
        return TipCommonTool::Instance().ShowTipNear(tapped, LanguageMgr::GetTranstion(8, 5));
    }
    const float needStar = config::Map_DataBase::GetPropertyByID(data->Id)->NeedStar;
    TipCommonTool::Instance().ShowTipNear(
        tapped, LanguageMgr::GetTranstion(8, 6, FormatNumber(needStar), FormatNumber(earnedStars)));
}

void MapEle::EnterBtnOnClick() {
    // The button is also live for a chapter whose stars are earned but which lies beyond
    // maxChapterNum, so the limit is tested here again.
    if (data->Id > SceneChangeMgr::Instance().maxChapterNum) return TipCommonTool::Instance().ShowTip(8, 5);
    // Entering is what opens a restaurant. From here on MapMgr no longer counts it as waiting, and
    // its rating can join the star total.
    data->isUnlock = true;
    SceneChangeMgr::Instance().EnterLoadIng(data->Id);
    // Hiding the panel runs OnHide, which brings the bars back.
    UIMgr::HideUI<MapPanel>();
}

}  // namespace screens
