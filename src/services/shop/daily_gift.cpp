/*
 * Offers free diamonds once every 24 hours, single or double. DailyGiftItem keeps the time of the
 * last collection in the preferences and switches between its buttons and the collected sign. It
 * doesn't know what it pays: DiamondPanel gives it HandleGetReward when enabled, and that has to
 * be in place before a button is pressed.
 */
#include "services/shop/daily_gift.h"

#include "config/tables/offers.h"
#include "economy/ids.h"
#include "engine/platform/preferences.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "framework/numbers/time_help.h"
#include "scene/rewards/scene_ui_node.h"
#include "services/offers/ad_spot_mgr.h"

namespace services {
namespace {

constexpr int kGiftRow = 5;
constexpr int kDoublePlacement = 10;
constexpr double kSecondsPerDay = 24 * 3600;

// Both the captions and the payout read the amount here, so what is shown and what is paid agree.
int GiftDiamonds() {
    return config::DiamonData_DataBase::GetPropertyByIndex(kGiftRow)->GiveJewel;
}

}  // namespace

void DailyGiftItem::Bind(Fields& fields) {
    BIND(GetRewardBtn, GetDoubleBtn, HasGet, amount);
}

void DailyGiftItem::OnWake() {
    GetRewardBtn->onClick.Add(this, [this] { DailyGiftBtnClick(1); });
    GetDoubleBtn->onClick.Add(this, &DailyGiftItem::AdReward);
}

void DailyGiftItem::AdReward() {
    AdSpotMgr::Instance().AddWatchAd(kDoublePlacement);
    DailyGiftBtnClick(0);
}

// With no stamp, or one that can't be parsed, the gift can be collected, which covers a player who
// has never taken it.
bool DailyGiftItem::IsCollectable() {
    // One format for every locale, or changing it would bring another gift.
    const std::string stamp = Preferences::GetString(DailyGiftKey);
    LogInfo("DailyGift 保存的时间戳：" + stamp);
    const std::optional<DateTime> last = DateTime::TryParse(stamp);
    last ? LogInfo("DailyGift 解析出来的时间：" + last->ToString()) : LogError("无法解析:" + DateTime().ToString());
    // A full 24 hours, not a new calendar day: a gift taken at 20:00 is still closed at 19:59 the
    // next day, after 86,340 seconds, and opens at 20:00.
    return !last || TimeHelp::GetNowTime().SecondsSince(*last) >= kSecondsPerDay;
}

void DailyGiftItem::HandleDailyGift() {
    const bool collectable = IsCollectable();
    GetRewardBtn->node->SetActive(collectable);
    GetDoubleBtn->node->SetActive(collectable);
    amount->SetActive(collectable);
    HasGet->SetActive(!collectable);
}

void DailyGiftItem::DailyGiftBtnClick(int index) {
    const bool isDouble = index == 0;
    LogInfo(isDouble ? "双倍领取成功" : "领取成功");
    HandleGetReward(isDouble);
    // The stamp must be written before HandleDailyGift, which reads it back to decide whether to
    // hide the buttons.
    Preferences::SetString(DailyGiftKey, TimeHelp::GetNowTime().ToString());
    HandleDailyGift();
}

void DiamondPanel::Bind(Fields& fields) {
    BIND(DailyGift, amount_text, doubleAmount_text);
}

void DiamondPanel::OnEnable() {
    amount_text->SetText(std::to_string(GiftDiamonds()));
    doubleAmount_text->SetText(std::to_string(2 * GiftDiamonds()));
    DailyGift->HandleGetReward = [](bool isDouble) {
        const int diamonds = GiftDiamonds() * (isDouble ? 2 : 1);
        scene::SceneUINode::Instance().ObtainRewardFx("ObtainEff", economy::CurrencyType::Diamond, diamonds);
    };
}

}  // namespace services
