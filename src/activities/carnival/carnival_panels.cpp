/*
 * Runs the two panels of a carnival: one lets the player join, the other pays out at the end. They
 * meet in the carnival data held by AdEventMgr: joining writes the flag, the award ratio and the
 * duration there, and the settlement reads the ratio back and clears the flag. The join panel's
 * OnShow must come before its buttons, since it fetches the pointer they use. In the settlement
 * isGetAward makes sure that either a button or the hiding of the panel pays, not both.
 */
#include "activities/carnival/carnival_panels.h"

#include "devtools/m_debug_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/panels/ui_common_util.h"
#include "framework/save/player_data_mgr.h"
#include "services/offers/ad_event_mgr.h"
#include "services/offers/ad_spot_event_data.h"
#include "services/offers/ad_spot_mgr.h"

namespace activities {

using services::AdEventMgr;
using services::AdSpotMgr;

namespace {

constexpr int kDiamond = 4, kCoin = 1;
/// Above this, the range may lie below the requirement.
constexpr int kLowRangeFrom = 100;

// The table's first row holds the rules, so the table must not be empty.
const config::Carnival_Property& Rules() {
    return config::Carnival_DataBase::All()[0];
}

/// The developer log shortens every carnival.
int Duration() {
    return devtools::Switches().IsOpenComLog ? 5 : Rules().Duration;
}

int GoodReviews() {
    return economy::Facilities().GetTotalGoodCommentNum();
}

// Gives the bare number; the callers put the percent sign after it.
std::string Percent(float ratio) {
    return Format("{0}", RoundHalfEven(ratio * 100));
}

}  // namespace

// Goes in a straight line from mul[0] at min to mul[1] at max. With ratios of 0.5 and 1 and a
// range of 100 to 200, 150 reviews give 0.5 + 0.5 / 100 * 50 = 0.75. Below min the line would run
// on under mul[0], but OnCanjiaBtnClick turns such a count away.
float CarnivalPanel::GetCarnivalNormalMul(int max, int min, int curNum) {
    const auto& mul = Rules().NormalMul;
    if (curNum >= max) return mul[1];
    // The test for max == min keeps the division below from dividing by zero.
    if (curNum == min || max == min) return mul[0];
    return mul[0] + (mul[1] - mul[0]) / static_cast<float>(max - min) * static_cast<float>(curNum - min);
}

// One end is the requirement itself. 150 with coin 1 and distance 60 gives 150 to 210, and with
// coin 0 it gives 90 to 150. A requirement of 80 gives 80 to 140 with either coin. As only values
// above 100 go down, and by at most 100, the low end stays above zero.
std::pair<int, int> CarnivalPanel::RangeOf(int requireGreatNum, int coin, int distance) {
    int low = requireGreatNum;
    if (coin == 0 && low > kLowRangeFrom) distance = -distance;
    int high = low + distance;
    if (high < low) std::swap(low, high);
    return {low, high};
}

void CarnivalPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(joinObj, noJoinObj, canjiaBtn, vipBtn, tag1_text, tag2_text, cjjnh_text, haoPingyqTxt, dangqianhp, awardTxt,
         ruchangQuanTxt, canjiaTxt, jiaNianhjTxt, greatRequireTxt, curGreatTxt, awardNumTxt, costDiamondNumTxt,
         costDiamondNumOl, awardRatioTxt, awardOutline, vipAwardRatioTxt, reaminTimeTxt, doubleAwardValue,
         defaultAwardValue);
}

void CarnivalPanel::OnInit() {
    vipBtn->onClick.Add(this, &CarnivalPanel::OnVipBtnClick);
    canjiaBtn->onClick.Add(this, &CarnivalPanel::OnCanjiaBtnClick);
}

void CarnivalPanel::OnShow(const PanelPayload& payload) {
    // Without a payload of this type the seconds from the last showing stay.
    if (const auto data = payload.As<CarnivalPanelData>()) remainTime = data->remainTime;
    // Points at the manager's own data, so what Join writes through it is seen by the settlement.
    carnivalSerData = &AdEventMgr::Instance().GetCarnivalSerData();
    timer = 0;
    RefreshUI();
}

// Takes back the selection that RefreshUI makes while the carnival is not joined.
void CarnivalPanel::OnHide() {
    AdSpotMgr::Instance().selectEventId = -1;
}

void CarnivalPanel::RefreshUI() {
    services::CarnivalSerData& carnival = *carnivalSerData;
    joinObj->SetActive(carnival.isJoin);
    noJoinObj->SetActive(!carnival.isJoin);
    table = &Rules();
    const int g = GoodReviews();
    // -1 means that no requirement has been drawn. It is a random share of the present good
    // reviews, rounded up, and is kept in the carnival's data so that it isn't drawn anew each
    // time: a share of 0.9 of 205 reviews is 184.5, which becomes 185.
    if (carnival.requireGreatNum == -1) {
        const float u = Random::Real(table->GreatRange[0], table->GreatRange[1]);
        carnival.requireGreatNum = static_cast<int>(std::ceil(u * static_cast<float>(g)));
        const int coin = Random::Closed(0, 1);
        const int distance = Random::Closed(50, 100);
        std::tie(min, max) = RangeOf(carnival.requireGreatNum, coin, distance);
        greatRequireTxt->SetText(Format("{0}~{1}", min, max));
        devtools::ComLog("嘉年华 要求好评 {0} {1}~{2}", carnival.requireGreatNum, min, max);
    }
    curGreatTxt->SetText(std::to_string(g));
    tag1_text->SetText(LanguageMgr::GetTranstion(21, 2));
    tag2_text->SetText(LanguageMgr::GetTranstion(21, 2));
    cjjnh_text->SetText(LanguageMgr::GetTranstion(21, 4));
    haoPingyqTxt->SetText(LanguageMgr::GetTranstion(21, 5));
    dangqianhp->SetText(LanguageMgr::GetTranstion(21, 6));
    awardTxt->SetText(LanguageMgr::GetTranstion(21, 7));
    // This is the award before any ratio; AwardFor multiplies the ratio in at the settlement.
    const auto perMinute = static_cast<float>(economy::BuildMgr::GetEffPerMinGetCoin());
    awardNumTxt->SetText(
        NumberConvert::ConvertBigIntegerToFloat(Saturate<std::int64_t>(table->AwardParam * perMinute)));
    // Noted here so that OnUpdate reacts only to later changes. Join sets the flag before it
    // refreshes, so its own change isn't taken for one.
    lastIsJoin = carnival.isJoin;

    if (carnival.isJoin) {
        jiaNianhjTxt->SetText(LanguageMgr::GetTranstion(21, 12));
        reaminTimeTxt->SetText(UICommonUtil::FormtTime(remainTime, 0));
        AdSpotMgr::Instance().selectEventId = -1;
    } else {
        AdSpotMgr::Instance().selectEventId = services::Activity::kCarnival;
        // Too few good reviews disable the button and turn its outline grey.
        canjiaBtn->SetInteractable(g >= min);
        awardOutline->outlineColor = g < min ? Color::Hex(0x7a7a7a) : Color::Hex(0x98590f);
        ruchangQuanTxt->SetText(LanguageMgr::GetTranstion(21, 8));
        vipAwardRatioTxt->SetText(LanguageMgr::GetTranstion(21, 7));
        doubleAwardValue->SetText(Format("{0}%", Percent(table->VipMul)));
        costDiamondNumTxt->SetText(std::to_string(table->CostDiamond));
        const bool canPay = economy::Wallet().GetItemNum(kDiamond) >= table->CostDiamond;
        costDiamondNumTxt->color = canPay ? Color::Hex(0x6f5555) : Color::Hex(0xffffff);
        costDiamondNumOl->outlineColor = canPay ? Color(0, 0, 0, 0) : Color::Hex(0xd23c3c);
        canjiaTxt->SetText(LanguageMgr::GetTranstion(21, 9));
        awardRatioTxt->SetText(LanguageMgr::GetTranstion(21, 7));
        defaultAwardValue->SetText(Format("{0}%-{1}%", Percent(table->NormalMul[0]), Percent(table->NormalMul[1])));
        reaminTimeTxt->SetText(UICommonUtil::FormtTime(0, 0));
    }
}

void CarnivalPanel::OnCanjiaBtnClick() {
    // Counts the reviews afresh, since the number may have changed since the button was drawn.
    if (carnivalSerData->isJoin || GoodReviews() < min) return;
    PlaySound("g_btn_gen");
    Join(GetCarnivalNormalMul(max, min, GoodReviews()));
}

// This way in has no requirement and takes a fixed ratio from the table.
void CarnivalPanel::OnVipBtnClick() {
    if (carnivalSerData->isJoin) return;
    PlaySound("g_btn_gen");
    AdSpotMgr::Instance().AddWatchAd(services::Placement::kCarnival);
    Join(table->VipMul);
}

// The data must be complete before RefreshUI, which reads the flag and the seconds, and before the
// manager is told of the joining. Closing comes last.
void CarnivalPanel::Join(float ratio) {
    services::CarnivalSerData& carnival = *carnivalSerData;
    carnival.isJoin = true;
    carnival.awardRatio = ratio;
    carnival.durTime = Duration();
    remainTime = Duration();
    RefreshUI();
    AdEventMgr::Instance().JoinCarnival();
    Close();
}

void CarnivalPanel::OnUpdate() {
    if (!carnivalSerData || IsHiding()) return;
    // The flag can be cleared from outside, as the settlement's OnShow does. Going from joined to
    // not joined closes this panel.
    if (carnivalSerData->isJoin != lastIsJoin) {
        lastIsJoin = carnivalSerData->isJoin;
        if (!lastIsJoin) {
            reaminTimeTxt->SetText(UICommonUtil::FormtTime(0, 0));
            return Close();
        }
    }
    if (!carnivalSerData->isJoin) return;
    timer += Time::Delta();
    if (timer < 1) return;
    timer = 0;
    // At zero the text is left alone: the panel closes on the flag, not on this countdown.
    if (--remainTime > 0) reaminTimeTxt->SetText(UICommonUtil::FormtTime(remainTime, 0));
}

// The settlement.

CarnivalSettingPanel::Look CarnivalSettingPanel::LookFor(int curRank, int last) {
    // A smaller rank is the better one, and a last rank of 0 means there is none to compare with.
    // Against a last rank of 5, rank 3 gives banner 0, rank 5 banner 1 and rank 7 banner 2.
    if (last == 0 || curRank < last) return {0, 0, 0};
    if (curRank == last) return {1, 0, -18};
    return {2, -34.4f, -44.9f};
}

// A parameter of 2, 1000 coins a minute and a ratio of 1.5 make 3000 coins.
std::int64_t CarnivalSettingPanel::AwardFor(float awardParam, std::int64_t perMinute, float ratio) {
    return Saturate<std::int64_t>(awardParam * static_cast<float>(perMinute) * ratio);
}

void CarnivalSettingPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(getAwar_btn, mCloseBtn, banner_img, bannerIcons, leftRankTf, rightRankTf, bccc_text, sccc_text, jl_text,
         curGreatNum_text, lastGreatNum_text, award_text, awarNum_text);
}

void CarnivalSettingPanel::OnInit() {
    getAwar_btn->onClick.Add(this, &CarnivalSettingPanel::WatchADGetAwarBtnClick);
    mCloseBtn->onClick.Add(this, &CarnivalSettingPanel::DirectlyGetAwardBtnClick);
}

void CarnivalSettingPanel::OnShow(const PanelPayload&) {
    services::CarnivalSerData& carnival = AdEventMgr::Instance().GetCarnivalSerData();
    // Both flags fall as soon as the result is shown, before the player has chosen how to take the
    // award.
    carnival.isCanGetAward = false;
    carnival.isJoin = false;
    table = &Rules();
    // Fixed here from the present earnings, so both buttons and OnHide work from the same amount.
    award = AwardFor(table->AwardParam, economy::BuildMgr::GetEffPerMinGetCoin(), carnival.awardRatio);
    awarNum_text->SetText(NumberConvert::ConvertBigIntegerToFloat(award));
    award_text->SetText(Format("{0}X{1}", LanguageMgr::GetTranstion(21, 7), table->SettingMul));

    int& lastRank = PlayerDataMgr::Record().lastRankNum;
    // A copy, because lastRank refers to the record itself and is overwritten below, once the
    // comparison has been shown.
    const int last = lastRank;
    curGreatNum_text->SetText(std::to_string(carnival.curRank));
    lastGreatNum_text->SetText(last == 0 ? "--" : std::to_string(last));
    const Look look = LookFor(carnival.curRank, last);
    // With too few icons the banner keeps the sprite it has.
    if (look.banner < std::ssize(bannerIcons)) banner_img->SetSprite(bannerIcons[look.banner]);
    leftRankTf->SetLocalPosition(Vec3(look.left, 0, 0));
    rightRankTf->SetLocalPosition(Vec3(look.right, 0, 0));
    lastRank = carnival.curRank;

    bccc_text->SetText(LanguageMgr::GetTranstion(21, 10));
    sccc_text->SetText(LanguageMgr::GetTranstion(21, 11));
    jl_text->SetText(LanguageMgr::GetTranstion(21, 7));
    // Lets the panel pay again when it is shown for another carnival.
    isGetAward = false;
    PlaySound("g_rank_grade");
}

void CarnivalSettingPanel::OnHide() {
    // Hidden without an answer, by a chapter change: the plain award is still the player's.
    if (!isGetAward) {
        isGetAward = true;
        economy::Wallet().AddItem(kCoin, award, false, false);
    }
}

void CarnivalSettingPanel::WatchADGetAwarBtnClick() {
    if (isGetAward) return;
    AdSpotMgr::Instance().AddWatchAd(services::Placement::kCarnival);
    // The same factor that award_text shows after the X.
    Pay(award * table->SettingMul);
}

void CarnivalSettingPanel::DirectlyGetAwardBtnClick() {
    // Also guarded: the buttons answer during the closing bounce, and the settlement pays once.
    if (isGetAward) return;
    Pay(award);
}

void CarnivalSettingPanel::Pay(std::int64_t coins) {
    // Set before closing, so that OnHide finds the award paid and adds nothing.
    isGetAward = true;
    PlaySound("g_collect_win_push");
    economy::Wallet().AddItem(kCoin, coins, true, false);
    Close();
}

}  // namespace activities
