/*
 * Shows what was earned while the player was away and pays it when one of two buttons is pressed.
 * OnShow takes the minutes from the payload and has GetOfflineAward work out coinCount, which both
 * buttons then draw on. The buttons meet in GetCurrentry, with a rate of 1 or 2, where the panel
 * closes and hands over the coins in the callback given to Close.
 */
#include "services/offline/off_line_panel.h"

#include "customers/catalogue/arrivals.h"
#include "economy/builds/build_mgr.h"
#include "economy/wallet/love_map_attribute.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/save_mgr.h"
#include "scene/rewards/scene_ui_node.h"
#include "services/analytics/quor_analystic_mgr.h"
#include "services/offers/ad_spot_mgr.h"
#include "services/offline/offline_income.h"

namespace services {
namespace {

constexpr int kDoublePlacement = 9;

}  // namespace

void OffLinePanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(time_text, coinCount_text, doubleCount_text, offlineRate, obtain_Btn, colse_btn);
}

void OffLinePanel::OnInit() {
    obtain_Btn->onClick.Add(this, &OffLinePanel::AdReward);
    colse_btn->onClick.Add(this, [this] { GetCurrentry(1); });
}

void OffLinePanel::OnShow(const PanelPayload& payload) {
    payload.StoreIn(mPanelData);
    // Without a payload the panel still opens, and pays for 0 minutes.
    const int minute = mPanelData ? mPanelData->minute : 0;
    time_text->SetText(LanguageMgr::GetTranstion(18, 2) + OfflineTimeText(minute));
    EnableButtons(true);
    GetOfflineAward(minute);
    PlaySound("g_win_push");
}

// Works out the amount but pays no coins yet. The roses are different: they are counted here, as
// the panel shows, so the choice of button doesn't affect them.
void OffLinePanel::GetOfflineAward(int minute) {
    const float bonus = economy::LoveMapAttribute::Instance().offline;
    const int chapter = PlayerDataMgr::Record().curChapterID;
    coinCount = OfflineIncome(minute, economy::BuildMgr::GetOfflineIncomePerMin(), bonus, chapter);
    coinCount_text->SetText("+" + NumberConvert::ConvertBigIntegerToFloat(coinCount));
    // Doubled as a BigInteger, because coinCount can already be the largest 64-bit amount.
    doubleCount_text->SetText(NumberConvert::ConvertBigIntegerToFloat(BigInteger(coinCount) * 2));
    offlineRate->SetText(Format("+{0:P0}", bonus));
    offlineRate->node->Parent()->SetActive(bonus > 0);
    customers::CustomerLogic::AddOfferRoseNum(minute);
}

void OffLinePanel::AdReward() {
    AdSpotMgr::Instance().AddWatchAd(kDoublePlacement);
    GetCurrentry(2);
}

void OffLinePanel::GetCurrentry(int rate) {
    // Off before anything else, so that a second tap during the closing can't pay again.
    EnableButtons(false);
    QuorAnalysticMgr::Instance().SendEvent(AnalysticEvent::event_ad, "ad_id", "ad_offline_1");
    if (rate > 1) BtnClickAnimation(obtain_Btn->node);
    HideCompleteCallBack = [] { SaveMgr::Instance().OfferDeferredMinutes(); };
    // The lambda holds its own copy of the total, so it doesn't depend on coinCount by the time it
    // runs. It saves after granting the coins, apart from the save below.
    Close([coins = BigInteger(coinCount) * rate] {
        scene::SceneUINode::Instance().ObtainRewardFx("ObtainEff", economy::CurrencyType::Coin, coins);
        PlayerDataMgr::SaveData(true);
    });
    PlayerDataMgr::SaveData(true);
}

void OffLinePanel::EnableButtons(bool enabled) {
    obtain_Btn->SetInteractable(enabled);
    colse_btn->SetInteractable(enabled);
}

}  // namespace services
