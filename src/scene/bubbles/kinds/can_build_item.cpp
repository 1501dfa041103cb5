/*
 * Weighs the price of a stall or an area against what the player holds, and shows either the build
 * button or the needs. A binding or an UpdateBBStatus event leads to UpdateBB, which reads the
 * price from the config tables into num and num2. RefreshBB then judges that stored price, and
 * runs alone when just the player's holdings may have changed. The button's action ends in
 * BuildUpgradeMgr.
 */
#include "scene/bubbles/kinds/can_build_item.h"

#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/stars/star_rule.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "framework/numbers/number_convert.h"

namespace scene {
namespace {

using namespace economy;

// Red marks a need that the player can't meet.
void WriteCost(Text& label, const std::string& cost, bool affordable) {
    label.SetText(cost);
    label.color = Color::Hex(affordable ? 0x553429 : 0xFF0000);
}

}  // namespace

void CanBuildItem::Bind(Fields& fields) {
    BIND(canBuildBtn, CanntBuild, needCondition, starText, powerText, coinText, star);
}

// An id of 0 means that no price has been loaded yet, so there is nothing to judge.
void CanBuildItem::OnEnable() {
    Events().RegisterEvent(EventKey::RefreshBBStatus, this, &CanBuildItem::RefreshBB);
    Events().RegisterEvent(EventKey::UpdateBBStatus, this, &CanBuildItem::UpdateBB);
    // The wallet may have changed while a build sequence had it hidden.
    if (unlock.id != 0) RefreshBB();
}

void CanBuildItem::OnDisable() {
    Events().RemoveListening(this);
}

bool CanBuildItem::IsArea() const {
    return unlock.type == OtherAreaType;
}

// The id must be in the table that the type selects, as the row found is used at once.
void CanBuildItem::UpdateBB(UnlockBuildBB wanted) {
    unlock = wanted;
    if (IsArea()) {
        const auto area = config::BuildArea_DataBase::GetPropertyByID(unlock.id);
        num = area->needStar;
        num2 = area->needCoin;
    } else {
        const auto stall = config::StallFood_DataBase::GetPropertyByID(unlock.id);
        num = static_cast<float>(stall->initPower);
        num2 = stall->buildPrice;
    }
    RefreshBB();
}

void CanBuildItem::RefreshBB() {
    const bool hasCoins = num2 <= Wallet().GetItemNum(CurrencyType::Coin);
    // Having exactly the amount needed is enough, for coins as well as for stars or power.
    const bool qualifies = num <= (IsArea() ? Wallet().StarNum() : static_cast<float>(Facilities().RemainPower()));
    canBuildBtn->node->SetActive(hasCoins && qualifies);
    CanntBuild->SetActive(!hasCoins || !qualifies);
    if (hasCoins && qualifies) return;

    WriteCost(*coinText, NumberConvert::ConvertBigIntegerToFloat(num2), hasCoins);
    if (IsArea()) {
        star->StarLightRule(num, num);
        // The rating so far beside the one needed, as the top bar's own figure is tiny on its five-star bar. Cut, not
        // rounded, so that it never reads as enough while it isn't.
        const float have = std::trunc(Wallet().StarNum() * 100) / 100;
        // A rating of 3.996 against a need of 4 is cut to 3.99, where rounding would show 4.
        WriteCost(*starText, FormatNumber(have) + "/" + FormatNumber(num), qualifies);
        // An area shows one need at a time: the stars while they fall short, then the coins.
        ShowNeeds(!qualifies, false, qualifies);
    } else {
        WriteCost(*powerText, "-" + NumberConvert::ConvertToFloat(num), qualifies);
        // A stall shows both costs, met or not, and leaves out one that is zero.
        ShowNeeds(false, num > 0, num2 > 0);
    }
}

void CanBuildItem::ShowNeeds(bool stars, bool power, bool coins) {
    // The order here must match the rows in needCondition, which needs at least three; at() throws
    // if there are fewer.
    for (int row = 0; const bool needed : {stars, power, coins}) needCondition.at(row++)->SetActive(needed);
}

bool CanBuildItem::RunAction(std::string_view name) {
    // Other names, such as "ShowTip", go on to the base.
    if (name != "UpgradeBuild") return FlyBBBase::RunAction(name);
    UpgradeBuild();
    return true;
}

void CanBuildItem::UpgradeBuild() {
    if (IsArea()) return BuildUpgradeMgr::Instance().ShowUnlockAreaUI(unlock.id, BuildAreaMgr::kArea);
    const BuildRef stall = BuildMgr::GetBuildInfo(unlock.id);
    BuildUpgradeMgr::Instance().BuildUnLockAndUpgrade(stall, stall->areaIndex);
}

}  // namespace scene
