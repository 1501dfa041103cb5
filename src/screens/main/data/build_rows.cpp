/*
 * Fills the catalogue's rows and turns taps on them into purchases. BindData sets `id` first,
 * since the unlock state, the offer and the camera target are all looked up from it, and then lets
 * ShowState decide whether price details are needed. A tap either pays, hides the sheet, moves the
 * camera and grants, or explains what is missing. The shared base runs these steps, while the
 * stall and area rows supply the offer, the camera move and the extra requirement. The offer is
 * fetched anew for each step and not stored in the row.
 */
#include "screens/main/data/build_rows.h"

#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/placed/build_area.h"
#include "economy/placed/build_item.h"
#include "economy/purchases/purchases.h"
#include "economy/stars/star_rule.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/numbers/number_convert.h"
#include "framework/panels/tip_common_tool.h"
#include "framework/panels/ui_mgr.h"
#include "scene/camera/camera_moves.h"
#include "scene/helpers/local_common_util.h"

namespace screens {

using namespace economy;

class DataMgrPanel;

namespace {

constexpr Color kMet = Color::Hex(0x7a6656), kShort = Color::Hex(0xd64333);
constexpr float kCameraSeconds = 0.5f;

// A null box leaves the camera where it is, and the purchase carries on.
void LookAt(Handle<Node> box) {
    if (box)
        Events().TriggerEvent(EventKey::MoveCamerToTargetPos, scene::CameraMoveData{box->Position(), kCameraSeconds});
}

}  // namespace

void CatalogueRow::Bind(Fields& fields) {
    BIND(icon, buildName, buildInfo, needStar, buildBtn, lockObj, maxObj, unMaxObj, unlockObj, warnIng);
}

// The lock shares the build button's handler, so a tap on a locked row reaches the turn check
// there and ends in a tip, not a payment.
void CatalogueRow::OnWake() {
    buildBtn->onClick.Add(this, &CatalogueRow::BuildBtnOnClick);
    buildBtn->onRefused.Add(this, &CatalogueRow::ShowWhatIsShort);
    lockObj->onClick.Add(this, &CatalogueRow::BuildBtnOnClick);
}

// Rows are filled again and again, and the page passes a listener each time. Keeping the first is
// enough, because it receives the row's type and not the `id` shown at that moment.
void CatalogueRow::SetOnListener(std::function<void(int)> listener) {
    if (!noUnLockOnHand) noUnLockOnHand = std::move(listener);
}

// With the current order at 3, an entry of order 2 is done, 3 is on sale, 4 is locked with
// `warnIng` on, and 5 is locked without it. An entry that is no longer offered counts as done
// whatever its order. `id` must have an unlock order entry, as the lookup's result is dereferenced
// unchecked.
bool CatalogueRow::ShowState() {
    const int order = config::StallUnlockOrder_DataBase::GetPropertyByID(id)->UnLockOrder;
    const int current = BuildAreaMgr::Instance().GetUnlockOrderByType(type);
    const Purchase offer = Offer();
    const bool isDone = order < current || !offer.IsOffered();
    maxObj->SetActive(isDone);
    unMaxObj->SetActive(!isDone);
    unlockObj->SetActive(order == current);
    lockObj->node->SetActive(order > current);
    warnIng->SetActive(order == current + 1);
    buildBtn->SetInteractable(offer.IsReady());
    return !isDone && order == current;
}

void CatalogueRow::ShowRequirement(bool isMet) {
    needStar->color = isMet ? kMet : kShort;
}

void CatalogueRow::BuildBtnOnClick() {
    // While the sheet fades away, this row already shows the next thing on sale.
    if (id == 0 || !UIMgr::IsShowing<DataMgrPanel>()) return;
    // The turn check comes before the offer is even fetched, so an entry out of turn can't cost
    // coins. The listener then scrolls the list to something on sale.
    if (!BuildAreaMgr::Instance().ISCanUnLockData(type, id)) {
        TipCommonTool::Instance().ShowTip(3, 1);
        if (noUnLockOnHand) noUnLockOnHand(type);
        return;
    }
    Purchase offer = Offer();
    // The order of the two tests matters: nothing is charged for an entry that isn't offered, and
    // a failed payment ends here with nothing granted.
    if (!offer.IsOffered() || !Wallet().CostCurrency(offer.price, CurrencyType::Coin)) return;
    // Hiding comes before Grant, so the check at the top turns further taps away. MoveCamera also
    // goes first because it reads `id`, which may change when the row is filled again; `offer` is
    // a local and keeps what was paid for.
    UIMgr::HideUI<DataMgrPanel>();
    MoveCamera();
    offer.Grant();
}

// Collects the power or rating line first and the coin line after it, then shows them as one tip.
// With a price of 500 and 320 coins in the wallet, the coin line names the missing 180.
void CatalogueRow::ShowWhatIsShort() {
    if (id == 0 || !UIMgr::IsShowing<DataMgrPanel>()) return;
    // Its turn hasn't come: the tap says so as a usable button's would.
    if (!BuildAreaMgr::Instance().ISCanUnLockData(type, id)) return BuildBtnOnClick();
    const Purchase offer = Offer();
    if (!offer.IsOffered()) return;
    std::vector<std::string> lines = WhatElseIsShort(offer);
    if (!offer.CanAfford()) {
        const BigInteger lack = offer.price - Wallet().GetItemNum(offer.currency);
        lines.push_back(LanguageMgr::GetTranstion(14, 4, NumberConvert::ConvertBigIntegerToFloat(lack)));
    }
    if (!lines.empty())
        TipCommonTool::Instance().ShowTipNear(buildBtn->node, fmt::format("{}", fmt::join(lines, "\n")));
}

void BuildDataEle::Bind(Fields& fields) {
    CatalogueRow::Bind(fields);
    BIND(nextCoin, warning);
}

void BuildDataEle::BindData(const BuildDataModel& buildModel) {
    id = buildModel.id;
    const auto& food = *BuildMgr::GetStallFoodTable(id);
    buildName->SetText(LanguageMgr::GetTranstion(food.title));
    buildInfo->SetText(LanguageMgr::GetTranstion(food.foodDesc));
    icon->SetSprite(AssetMgr::Instance().LoadTexture(food.stallSmallIconAB, food.stallSmallIcon));
    // For a row that isn't on sale the price, power and warning widgets are left as they were last
    // filled.
    if (!ShowState()) return;

    const Purchase offer = Offer();
    nextCoin->SetText(NumberConvert::ConvertBigIntegerToFloat(offer.price));
    needStar->SetText(Format("-{0}", offer.power));
    warning->node->SetActive(offer.power != 0);
    warning->SetOn(offer.HasPower());
    ShowRequirement(offer.HasPower());
}

Purchase BuildDataEle::Offer() const {
    return StallPurchase(id);
}

// Remaining power can be below zero, so it is raised to 0 for the text: a need of 5 with -3 left
// reads as 5 and 0.
std::vector<std::string> BuildDataEle::WhatElseIsShort(const Purchase& offer) const {
    if (offer.HasPower()) return {};
    return {LanguageMgr::GetTranstion(14, 3, offer.power, std::max(0, Facilities().RemainPower()))};
}

void BuildDataEle::MoveCamera() const {
    const auto stall =
        scene::LocalCommonUtil::GetBuildItemByTypeAndPos(BuildType::kStall, BuildMgr::GetStallIndexById(id));
    if (stall) LookAt(stall->GetShowOneLevelBuildBox());
}

void BuildAreaEle::Bind(Fields& fields) {
    CatalogueRow::Bind(fields);
    BIND(needCoin, starNoEnoughTag, star);
}

void BuildAreaEle::BindData(const BuildAreadInfo& data) {
    id = data.id;
    const auto& bap = *BuildAreaMgr::GetBpTable(id);
    buildName->SetText(LanguageMgr::GetTranstion(bap.name));
    buildInfo->SetText(LanguageMgr::GetTranstion(bap.desc));
    icon->SetSprite(AssetMgr::Instance().LoadTexture("BuildIcon", bap.areaIcon));
    if (!ShowState()) return;

    const bool hasStars = Wallet().StarNum() >= bap.needStar;
    // A price of 0 shows a text from the language table in place of the number.
    needCoin->SetText(bap.needCoin == 0 ? LanguageMgr::GetTranstion(4, 1)
                                        : NumberConvert::ConvertBigIntegerToFloat(bap.needCoin));
    star->StarLightRule(bap.needStar, bap.needStar);
    needStar->SetText(FormatNumber(bap.needStar));
    starNoEnoughTag->node->SetActive(bap.needStar != 0);
    // The sense is the reverse of the stall row's `warning`: this toggle is on when the
    // requirement is not met.
    starNoEnoughTag->SetOn(!hasStars);
    ShowRequirement(hasStars);
}

Purchase BuildAreaEle::Offer() const {
    return AreaPurchase(id);
}

// With 4 asked and a rating of 3.996, the product 399.6 is cut to 399 and shown as 3.99, where
// rounding would give 4.
std::vector<std::string> BuildAreaEle::WhatElseIsShort(const Purchase& offer) const {
    if (offer.gate.isOpen) return {};
    // Cut, not rounded, so that a rating just short never reads as the one asked for.
    const float rating = std::floor(Wallet().StarNum() * 100) / 100;
    return {LanguageMgr::GetTranstion(14, 5, FormatNumber(offer.gate.needed), FormatNumber(rating))};
}

void BuildAreaEle::MoveCamera() const {
    if (BuildArea::Instance) LookAt(BuildArea::Instance->GetAreaBoxTfById(id));
    // Sent even when there is no BuildArea instance to look at.
    Events().TriggerEvent(EventKey::ChangeCameraViewDis, 0);
}

}  // namespace screens
