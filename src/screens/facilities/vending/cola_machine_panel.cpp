/*
 * Runs the sheet around one chosen goods index. Choosing goods, paying for them and a change of
 * stock all end in ShowAll, which works out what may be unlocked, refills the list and redraws
 * both offers from the saved records. The two OfferViews ask their first callback for the purchase
 * and run the second once it is paid. CommonEvent takes a shorter way and only refreshes whether
 * the buttons can be pressed.
 */
#include "screens/facilities/vending/cola_machine_panel.h"

#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/placed/build_item.h"
#include "economy/purchases/purchases.h"
#include "engine/animation/particles.h"
#include "engine/text/text.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/panels/anim_tool.h"
#include "framework/widgets/button_extend.h"
#include "scene/helpers/local_common_util.h"
#include "screens/facilities/shell/offer_view.h"
#include "screens/facilities/vending/cola_machine_ele.h"

namespace screens {

using namespace economy;
using APPConst::kejId;
using NumberConvert::ConvertBigIntegerToFloat;

namespace {

int MachineLevel() {
    return BuildMgr::GetUserBuildLevelById(kejId);
}

// The level must have a row in the table. OnShow turns away a machine at level 0, and the next
// level is asked for only below kTopBuildLevel.
int Capacity(int level) {
    return FacilityTables::GetColaMachine(kejId, level)->maxLimit;
}

int GoodsCount() {
    const auto& itemDatas = Facilities().ItemDataList();
    return static_cast<int>(itemDatas.size());
}

// The index must lie within the saved list, so callers check against GoodsCount() first or pass an
// index that came from the list.
const ColaItemData& Goods(int index) {
    const auto& itemDatas = Facilities().ItemDataList();
    return *itemDatas.at(index);
}

/// They are unlocked in order, so this is also the place of the first locked one.
int UnlockedCount() {
    // With two goods unlocked and the third locked this stops at 2. When all are unlocked the
    // result equals GoodsCount(), which is no valid index.
    int count = 0;
    while (count < GoodsCount() && Goods(count).isUnlock) ++count;
    return count;
}

}  // namespace

void ColaMachinePanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(title1_text, yieldCount_text, limit_text, level_text, itemName_text, itemDesc_text, coin_text, curCount_text);
    BIND(goodCount_text, icon_img, stock_img, warning_obj, count_obj, goodsOffer, machineOffer, infinity, unlockFx);
    BIND(defaultSprite, yield_text, profit_text, textOutline, textOutline2, buleColor, yellowColor, grayColor);
}

void ColaMachinePanel::OnInit() {
    infinity->onRow.Add(this, &ColaMachinePanel::UpdateItem);
    // Both callbacks read index when they run, not now, so this single offer follows whichever
    // goods are chosen later.
    goodsOffer->Sell([this] { return GoodsPurchase(index); }, [this] { PutOnGoods(); });
    // The sheet closes after an upgrade, and must not sell the next one while it fades.
    machineOffer->Sell([this] { return IsHiding() ? Purchase() : VendingUpgrade(); }, [this] { UpgradeColaMachine(); });
}

void ColaMachinePanel::OnShow(const PanelPayload&) {
    DoAnimContent->SetActive(MachineLevel() > 0);
    // Without a machine the sheet leaves before Capacity is asked about level 0 and before any
    // event is registered.
    if (MachineLevel() <= 0) return Close();
    title1_text->SetText(LanguageMgr::GetTranstion(BuildMgr::GetStallFoodTable(kejId)->title));
    yield_text->SetText(LanguageMgr::GetTranstion(11, 10) + ":");
    profit_text->SetText(LanguageMgr::GetTranstion(4, 9) + ":");
    lastIndex = 0;
    // Opens on the last unlocked goods: three unlocked give index 2, and none give -1, which max
    // raises to 0.
    SwitchItem(std::max(UnlockedCount() - 1, 0));
    Events().RegisterEvent(EventKey::PutOnGoodsBtn, this, &ColaMachinePanel::UpdatePutOnBtn);
    Events().RegisterEvent(EventKey::CommonEvent, this, &ColaMachinePanel::RefreshButtonStatus);
}

void ColaMachinePanel::OnHide() {
    // OnShow registers on each showing, so the handlers must go here; otherwise a reopened sheet
    // would answer twice.
    Events().RemoveListening(this);
}

void ColaMachinePanel::ShowAll() {
    // Comes before the list is filled, because UpdateItem hands canUnlockIndex to the rows.
    CaculateInfo();
    infinity->Init(GoodsCount());
    ShowColaMachineInfo();
    // Comes after ShowColaMachineInfo has shown the machine's offer, as SpendMoneyBtnStatus reads
    // that offer's button to colour its words.
    ShowImageAndText();
    RefreshButtonStatus();
}

void ColaMachinePanel::CaculateInfo() {
    const int next = UnlockedCount();
    // The range check stands first, so GoodsPurchase is not asked about an index past the end once
    // everything is unlocked.
    canUnlockIndex = next < GoodsCount() && GoodsPurchase(next).IsAllowed() ? next : -1;
}

void ColaMachinePanel::ShowColaMachineInfo() {
    const int level = MachineLevel();
    const int maxLimit = Capacity(level), totalCount = Facilities().ColaMachineItemNum();
    std::string limit = Format("{0}: {1}", LanguageMgr::GetTranstion(11, 9), maxLimit);
    // A limit of 100 with 120 at the next level adds "(+20)". The top level has no next one to
    // compare with, so nothing is added.
    if (level < kTopBuildLevel) limit += Format("<color=#519F87> (+{0})</color>", Capacity(level + 1) - maxLimit);
    limit_text->SetText(limit);
    level_text->SetText(Format("Lv.{0}", level));
    goodCount_text->SetText(Format("{0}/{1}", totalCount, maxLimit));
    // Both counts are whole numbers, so without the casts 30 of 120 would give 0 instead of 0.25.
    stock_img->SetFill(static_cast<float>(totalCount) / static_cast<float>(maxLimit));
    warning_obj->SetActive(totalCount >= maxLimit);
    const BigInteger& colaYield = Facilities().ColaYield();
    yieldCount_text->SetText(" " + ConvertBigIntegerToFloat(colaYield));
    machineOffer->Show();
}

void ColaMachinePanel::ShowImageAndText() {
    const ColaItemData& goods = Goods(index);
    const auto& row = *FacilityTables::GetColaMachineItem(goods.itemId);
    itemName_text->SetText(LanguageMgr::GetTranstion(row.itemName));
    itemDesc_text->SetText(LanguageMgr::GetTranstion(row.itemDesc));
    icon_img->SetSprite(IconOf(index));
    coin_text->SetText(ConvertBigIntegerToFloat(row.sell));
    count_obj->SetActive(goods.isUnlock);
    goodCount_text->node->SetActive(goods.isUnlock);
    curCount_text->SetText(FormatNumber(goods.goodCount));
    goodsOffer->SetVerb(LanguageMgr::GetTranstion(11, goods.isUnlock ? 20 : 12));
    goodsOffer->Show();
    SpendMoneyBtnStatus();
}

void ColaMachinePanel::UpdateItem(int item, Handle<Node> row) {
    const Handle<ColaMachineEle> ele = row->Get<ColaMachineEle>();
    // A row's index is -1 only before its first BindData, so the handler is added once however
    // often the row is refilled. It reads ele->index at the click and so chooses the goods the row
    // shows by then. This check has to stay above BindData, which sets the index.
    if (ele->index < 0) ele->unlockObj->onClick.Add(this, [this, ele] { SwitchItem(ele->index); });
    ele->BindData(Goods(item), IconOf(item), item, canUnlockIndex);
    ele->SetToggleStatus(item == index);
}

void ColaMachinePanel::SwitchItem(int item) {
    index = item;
    // The exchange stores the new choice and compares the old one in a single step, so tapping the
    // goods already chosen redraws them without the sound.
    if (std::exchange(lastIndex, index) != index) PlaySound("c_shop_tab");
    ShowAll();
}

AssetRef<Sprite> ColaMachinePanel::IconOf(int item) const {
    if (!Goods(item).isUnlock) return defaultSprite;
    const auto& row = *FacilityTables::GetColaMachineItem(Goods(item).itemId);
    return AssetMgr::Instance().LoadTexture(row.abName, row.icon);
}

void ColaMachinePanel::RefreshButtonStatus() {
    machineOffer->RefreshButton();
    goodsOffer->build_btn->SetInteractable(GoodsPurchase(index).IsReady());
}

void ColaMachinePanel::SpendMoneyBtnStatus() {
    const bool canPutOn = GoodsPurchase(index).IsReady();
    goodsOffer->build_btn->SetInteractable(canPutOn);
    textOutline->outlineColor = canPutOn ? buleColor : grayColor;
    textOutline2->outlineColor = machineOffer->build_btn->CanInteractable() ? yellowColor : grayColor;
}

void ColaMachinePanel::PutOnGoods() {
    // Read before ShowAll, which works canUnlockIndex out anew. After unlocking goods 3 it would
    // be 4 or -1, and the unlock would pass for a plain refill.
    const bool wasLocked = index == canUnlockIndex;
    ShowAll();
    if (!wasLocked) {
        // Stops a pulse still running from an earlier refill, so that quick purchases don't scale
        // the text on top of each other.
        KillTweens(yieldCount_text);
        return AnimTool::Instance().GraphicScale(yieldCount_text, 1.2f);
    }
    // RowAt may give no row, and the effect then plays where it was last placed.
    if (const Handle<Node> row = infinity->RowAt(index))
        unlockFx->node->SetPosition(row->Get<ColaMachineEle>()->chosen->Position());
    unlockFx->Play();
}

void ColaMachinePanel::UpgradeColaMachine() {
    ShowAll();
    // The saved place is one higher than the slot the lookup takes: place 3 is looked up as 2.
    const int slot = BuildMgr::GetUserBuildPosById(kejId) - 1;
    if (const auto machine = scene::LocalCommonUtil::GetBuildItemByTypeAndPos(BuildType::kStall, slot)) {
        machine->PlayerEffect();
    }
    Close();
}

}  // namespace screens
