/*
 * Draws a weighted prize, turns a wheel to its slot and pays it. Spin leads to RewardAdEvent,
 * which fixes rollId before the wheel moves, so the animation only illustrates a result already
 * drawn. isGetAward marks a prize still owed: it goes up with the draw and Grant takes it down,
 * whether Grant is reached from the wheel's callback or from OnHide. Slots count from 1 in the
 * panel and from 0 inside the wheel.
 */
#include "activities/lottery/lottery_panel.h"

#include "devtools/m_debug_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/startup/game_mgr.h"
#include "scene/rewards/scene_ui_node.h"
#include "services/offers/ad_spot_event_data.h"
#include "services/offers/ad_spot_mgr.h"

namespace activities {

using config::Lottery_DataBase;
using services::AdSpotMgr;

namespace {

constexpr int kCoins = 1, kDiamonds = 2, kIncomeBuff = 3;
/// A new player's first spin lands here.
constexpr int kFirstSpinSlot = 6;
constexpr float kStopWithin = 1;

AssetRef<Sprite> Icon(std::string_view name) {
    return AssetMgr::Instance().LoadTexture("lotteryitemicon", name);
}

}  // namespace

// The wheel.

void LotteryTurnTable::StartTurnWheel(int id, Action turnComplete) {
    // While a turn is running, a new call is dropped along with its callback. Each accepted turn
    // starts from angle 0.
    if (curState != RollState::None) return;
    turnCompleteCallBack = std::move(turnComplete);
    RestRollPanel();
    tempAngle = 0;
    rollID = id - 1;
    allTime = 0;
    pending = 0;
    LogInfo(fmt::format("rollID: {}", rollID));
    endAngle = EndAngle(rollID);
    LogInfo(fmt::format("endAngle: {}", endAngle));
    curState = RollState::SpeedUp;
}

void LotteryTurnTable::RestRollPanel() {
    node->SetLocalEuler(Vec3(0));
    curState = RollState::None;
}

float LotteryTurnTable::GetTempAngle() const {
    return std::fmod(360 - node->LocalEuler().z, 360.f);
}

void LotteryTurnTable::OnUpdate() {
    if (curState == RollState::None) return;
    // The turn advances in fixed steps, so its course does not depend on the frame rate. A frame
    // worth 2.5 steps runs two and leaves half a step in pending. The state is tested again each
    // time because a step may end the turn.
    pending += Time::Delta();
    while (pending >= Time::kFixedStep && curState != RollState::None) {
        pending -= Time::kFixedStep;
        Step(Time::kFixedStep);
    }
}

void LotteryTurnTable::Step(float t) {
    if (curState == RollState::None) return;
    allTime += t;
    if (curState == RollState::SpeedUp) {
        factor = std::min(allTime / accelerateTime, 1.f);
        Vec3 euler = node->LocalEuler();
        euler.z = std::fmod(euler.z - factor * maxSpeed * t, 360.f);
        node->SetLocalEuler(euler);
        if (allTime < speedUpTime) return;
        // Slowing from where the wheel is, rather than from its mirror image, keeps it from jumping.
        tempAngle = node->LocalEuler().z;
        curState = RollState::SpeedDown;
    }
    // Each step closes a fixed share of the gap, so the wheel slows as it nears endAngle: with a
    // share of 0.1, a gap of 100 becomes 90, then 81. The cap at 1 keeps a large share from
    // overshooting. Since smaller shares never quite close the gap, kStopWithin ends the turn
    // within a degree of the target.
    tempAngle += (endAngle - tempAngle) * std::min(t * reduceCoeff, 1.f);
    node->SetLocalEuler(Vec3(0, 0, tempAngle));
    if (std::abs(tempAngle - endAngle) > kStopWithin) return;
    LogInfo(fmt::format("指针停下时的角度：{}", GetTempAngle()));
    curState = RollState::None;
    // The callback is moved out and the state cleared before it runs, so that it may start another
    // turn.
    if (const Action done = std::exchange(turnCompleteCallBack, {})) done();
}

// A slot's label.

void LotteryItem::Bind(Fields& fields) {
    BIND(icon, desc, desc2);
}

void LotteryItem::SetDetails(config::RowPtr<config::Lottery_Property> row) {
    itemDetails = row;
    if (!row) return;
    desc2->node->SetActive(false);
    switch (row->rewardType) {
        case kCoins:
            icon->SetSprite(Icon("lotterycoin"));
            desc->SetText(NumberConvert::ConvertBigIntegerToFloat(BigInteger(row->rewardNum) *
                                                                  economy::BuildMgr::GetEffPerMinGetCoin()));
            break;
        case kDiamonds:
            icon->SetSprite(Icon("lotterydiamond"));
            desc->SetText(std::to_string(row->rewardNum));
            break;
        case kIncomeBuff:
            icon->SetSprite(Icon("lotteryearn"));
            desc2->node->SetActive(true);
            desc2->SetText(Format("+{0}%", row->rewardNum));
            desc->SetText(Format("{0}{1}", row->param, LanguageMgr::GetTranstion(1, 3)));
            break;
        default: break;
    }
    icon->SetNativeSize();
}

// The panel.

int LotteryPanel::SlotFor(int r) {
    // Walks the running total of the weights until it reaches r. With weights 10, 20 and 70, draws
    // up to 10 give the first row, 11 to 30 the second and 31 to 100 the third. Rows with a
    // negative rewardID are passed over.
    int sum = 0;
    for (const auto& row : Lottery_DataBase::All()) {
        if (row.rewardID < 0) continue;
        sum += row.rewardPropor;
        if (sum >= r) {
            LogInfo(fmt::format("随机数：{},随机id：{}", r, row.rewardID));
            return row.rewardID;
        }
    }
    LogInfo(fmt::format("没有随机到，随机数为：{}", r));
    return -1;
}

int LotteryPanel::GetRanId() {
    int total = 0;
    // This total includes the rows SlotFor passes over, so a high draw can come back as -1;
    // RewardAdEvent turns that into slot 1.
    for (const auto& row : Lottery_DataBase::All()) total += row.rewardPropor;
    return SlotFor(Random::Closed(0, total));
}

void LotteryPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(lotteryItemArr, turnTable, flicker_1, flicker_2, Lottery_Btn, LotteryBtn_Text, turningTxt, Title_Text);
}

void LotteryPanel::OnInit() {
    Lottery_Btn->onClick.Add(this, &LotteryPanel::Spin);
    // Grant looks up rewardArr by rollId - 1, so the table must list its rows in rewardID order,
    // starting from 1.
    for (int at = 0; at < Lottery_DataBase::GetArrayLenth(); ++at) {
        rewardArr.push_back(Lottery_DataBase::GetPropertyByIndex(at));
    }
}

void LotteryPanel::OnShow(const PanelPayload&) {
    Title_Text->SetText(LanguageMgr::GetTranstion(21, 1));
    LotteryBtn_Text->SetText(LanguageMgr::GetTranstion(21, 3));
    turningTxt->SetText(LanguageMgr::GetTranstion(21, 14));
    for (int at = 0; at < std::ssize(lotteryItemArr); ++at) {
        lotteryItemArr[at]->SetDetails(at < std::ssize(rewardArr) ? rewardArr[at] : nullptr);
    }
    AdSpotMgr::Instance().selectEventId = services::Activity::kWheel;
    isGetAward = hasSpun = false;
    signTime = GameMgr::CurrentDateTime();
    Lottery_Btn->node->SetActive(true);
    Lottery_Btn->SetInteractable(true);
    turningTxt->node->SetActive(false);
    if (CloseBtn) CloseBtn->SetInteractable(true);
}

void LotteryPanel::OnHide() {
    AdSpotMgr::Instance().selectEventId = -1;
    // Hidden mid-spin, by a chapter change: the drawn slot is paid now rather than lost.
    if (isGetAward) Grant();
}

void LotteryPanel::OnUpdate() {
    FlickerAnim();
}

void LotteryPanel::FlickerAnim() {
    // signTime holds the last clock value seen, so the lamps swap only when the clock has moved
    // on. One lamp's state decides both, which keeps them opposite.
    const std::int64_t now = GameMgr::CurrentDateTime();
    if (now - signTime <= 0) return;
    signTime = now;
    const bool first = flicker_1->IsActive();
    flicker_1->SetActive(!first);
    flicker_2->SetActive(first);
}

void LotteryPanel::Spin() {
    // hasSpun stays set after the prize is paid, which limits each opening to one spin.
    if (isGetAward || hasSpun) return;
    PlaySound("g_btn_gen");
    AdSpotMgr::Instance().AddWatchAd(services::Placement::kWheel);
    RewardAdEvent();
}

void LotteryPanel::RewardAdEvent() {
    LogInfo("Lottery!!!");
    if (CloseBtn) CloseBtn->SetInteractable(false);
    isGetAward = hasSpun = true;
    Lottery_Btn->node->SetActive(false);
    turningTxt->node->SetActive(true);
    rollId = GetRanId();
    // The later line wins: a forced slot replaces the draw, and the first counted spin replaces
    // both. The count is read after Spin has called AddWatchAd, hence 1 rather than 0.
    if (const int forced = devtools::Switches().LotteryAwardTag; forced != -1) rollId = forced;
    if (AdSpotMgr::Instance().GetWatchAdNum(services::Placement::kWheel) == 1) rollId = kFirstSpinSlot;
    // A draw that reaches no slot lands on the first, so that the wheel still stops where it pays.
    if (rollId < 1 || rollId > std::ssize(rewardArr)) rollId = 1;
    turnTable->StartTurnWheel(rollId, [this] { TurnComplete(); });
}

void LotteryPanel::TurnComplete() {
    Grant();
    Close();
}

void LotteryPanel::Grant() {
    // The exchange makes the prize payable once, so a hide that follows TurnComplete finds nothing
    // owed.
    if (!std::exchange(isGetAward, false)) return;
    if (CloseBtn) CloseBtn->SetInteractable(true);
    turningTxt->node->SetActive(false);
    Events().TriggerEvent(EventKey::AdActivityEvent, services::AdSpotEventData{services::Activity::kWheel, 0, 0});
    const auto& row = rewardArr.at(rollId - 1);
    LogInfo(fmt::format("## rollId:{0};;Type:{1}  {2}", rollId, row->rewardType, row->rewardNum));
    switch (row->rewardType) {
        case kCoins:
            // The same product that SetDetails puts on the slot's label; the two must change
            // together.
            scene::SceneUINode::Instance().ObtainRewardFx(
                "ObtainEff", 1, BigInteger(row->rewardNum) * economy::BuildMgr::GetEffPerMinGetCoin(), Vec3(0.3f),
                Vec3(1), 0.4f);
            break;
        case kDiamonds: scene::SceneUINode::Instance().PlayGetDiamondUI(row->rewardNum); break;
        case kIncomeBuff:
            // A rewardNum of 50 is shown on the slot as +50% and logged here as a factor of 1.5.
            LogInfo(fmt::format("播放加倍特效 : {}", static_cast<float>(row->rewardNum) / 100 + 1));
            economy::Wallet().SetTurnBuff(row->rewardNum, row->param * 60);
            break;
        default: break;
    }
}

}  // namespace activities
