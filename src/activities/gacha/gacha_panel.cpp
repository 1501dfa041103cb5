/*
 * Lets the player pick one capsule, reveals what all of them hold and pays out. SelectAward leads
 * to RandomAward, which rolls an award for each capsule and starts a DelayDeal routine to reveal
 * it; the picked one's routine finally shows the collect button. CollectAll pays the sum of all
 * capsules, while hiding or quitting before that pays the picked one alone. The flag isReset is
 * true while a pick is still unpaid, and each way of paying clears it so that no other pays again.
 */
#include "activities/gacha/gacha_panel.h"

#include "activities/gacha/gacha_award_bubble.h"
#include "config/app_const.h"
#include "economy/builds/build_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/animation/panel_skeleton.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "engine/world/routine.h"
#include "engine/world/tween.h"
#include "framework/assets/asset_mgr.h"
#include "framework/audio/music_mgr.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/game_mgr.h"
#include "scene/rewards/scene_ui_node.h"

namespace activities {

using config::AppConst;

namespace {

constexpr int kCoin = 1, kDiamond = 4;
constexpr float kPickedReveal = 0.8f, kOtherReveal = 1.5f, kOtherRise = 0.7f;

}  // namespace

// Applies the factor and rounds, with a minimum of 1. At a factor of 1.5, an amount of 3 becomes
// 4.5 and rounds half to even to 4, while an amount of 0 still gives 1.
std::int64_t GachaPanel::ScaledAmount(float amount) {
    const float scaled = AppConst().FreeADAfterFactor * amount;
    return scaled < 1 ? 1 : RoundHalfEven(scaled);
}

// Everything that is not a coin is added to the diamonds, so a third award type would be counted
// there.
std::pair<std::int64_t, std::int64_t> GachaPanel::Totals(std::span<const AwardData> datas) {
    std::int64_t coins = 0, diamonds = 0;
    for (const AwardData& award : datas) (award.type == kCoin ? coins : diamonds) += award.num;
    return {coins, diamonds};
}

void GachaPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(Close_btn, AllGet_btn, SelectBtns_obj, texts_obj, award_obj, GetBtns_obj, h_layout, pickTip, AllGet_text, btns,
         texts, images, sgs);
}

void GachaPanel::OnInit() {
    for (int i = 0; i < std::ssize(btns); ++i) btns[i]->onClick.Add(this, [this, i] { SelectAward(i); });
    Close_btn->onClick.Add(this, [this] {
        PlaySound("g_win_close");
        // OnShow hid the bubble's image; closing without a pick brings it back through this
        // action.
        CloseWith(&GachaPanel::ActiveImage);
    });
    AllGet_btn->onClick.Add(this, &GachaPanel::CollectAll);
}

void GachaPanel::OnShow(const PanelPayload&) {
    picked = collected = false;
    awards.clear();
    SelectBtns_obj->SetActive(true);
    GetBtns_obj->SetActive(false);
    pickTip->GetOrAdd<OpacityGroup>()->alpha = 1;
    AllGet_btn->node->SetActive(false);
    AllGet_btn->node->SetLocalScale(0);
    for (int i = 0; i < std::ssize(btns); ++i) {
        sgs[i]->node->SetLocalScale(1);
        sgs[i]->Play("niudan_again", true);
        texts[i]->SetText("");
        texts[i]->node->SetLocalScale(1);
        // The picture is transparent and the text empty until DelayDeal fills them in.
        images[i]->color.a = 0;
        btns[i]->SetInteractable(true);
    }
    if (const auto bubble = GachaAwardBubble::Shown()) bubble->DisableImage();
}

void GachaPanel::SelectAward(int index) {
    // The first press wins. Later ones return here, so the awards are rolled once per showing.
    if (std::exchange(picked, true)) return;
    for (const Handle<Button>& btn : btns) btn->SetInteractable(false);
    GetBtns_obj->SetActive(true);
    // Faded rather than hidden: its room keeps the gift box where it was.
    pickTip->GetOrAdd<OpacityGroup>()->alpha = 0;
    RandomAward(index);
}

void GachaPanel::RandomAward(int picked_) {
    h_layout->SetActive(true);
    // From here until CloseWith or GrantPicked clears the flag, OnHide and OnQuit owe the player
    // the picked award.
    isReset = true;
    awards.assign(btns.size(), {});
    const auto& constants = AppConst();
    const int stars = static_cast<int>(economy::Wallet().StarNum());
    for (int j = 0; j < std::ssize(btns); ++j) {
        AwardData& award = awards[j];
        // The comparison is strict: with a probability of 30, a roll of 29 gives diamonds and a
        // roll of 30 gives coins.
        const bool isDiamond = Random::HalfOpen(0, 100) < constants.FreeADAfterProbability;
        float amount = 0;
        if (isDiamond) {
            award.type = kDiamond;
            // Stars move both bounds up equally. A configured range of 5 and 10 with 3 stars
            // becomes 8 and 13.
            amount = static_cast<float>(
                Random::HalfOpen(constants.GachaDiamondCount[0] + stars, constants.GachaDiamondCount[1] + stars));
            sgs[j]->SetSkin("zuanshi");
            images[j]->SetSprite(AssetMgr::Instance().LoadTexture("ItemProp", "diamond"));
        } else {
            award.type = kCoin;
            const float factor = Random::Real(constants.GachaMoneyFactor[0], constants.GachaMoneyFactor[1]);
            // The fraction is cut off before scaling: a factor of 2.5 on an income of 33 gives
            // 82.5, then 82.
            amount = std::trunc(factor * static_cast<float>(economy::BuildMgr::GetEffPerMinGetCoin()));
            sgs[j]->SetSkin("money");
            images[j]->SetSprite(AssetMgr::Instance().LoadTexture("ItemProp", "money2"));
        }
        award.num = ScaledAmount(amount);

        const bool isPicked = j == picked_;
        if (isPicked) {
            sgs[j]->node->SetLocalScale(1.1f);
            sgs[j]->Play("1_up", false);
            sgs[j]->Queue("1_again", true);
        } else {
            sgs[j]->node->SetLocalScale(0.8f);
            sgs[j]->Clear();
            // The delayed call keeps its own copy of the handle, since the loop index is gone by
            // the time it runs.
            const Handle<PanelSkeleton> capsule = sgs[j];
            After(kOtherRise, [capsule] {
                capsule->Play("2_up", false);
                capsule->Queue("2_again", true);
            });
        }
        // Only the picked capsule passes true as the last argument, so the collect button is shown
        // by a single routine.
        Run(DelayDeal(isPicked ? kPickedReveal : kOtherReveal, j, award.num, isPicked));
    }
    AllGet_text->SetText(LanguageMgr::GetTranstion(5, 3));
    // A separate copy for GrantPicked, which pays this capsule alone.
    selectedAward = awards[picked_];
}

// The picked capsule is revealed after 0.8 + 0.2 = 1 second and brings up the button 0.8 later, at
// 1.8. The others are revealed at 1.5 + 0.2 = 1.7 seconds, so all awards are visible before they
// can be collected.
Routine GachaPanel::DelayDeal(float time, int index, std::int64_t num, bool isOnly) {
    co_await Seconds(time);
    PlaySound("d_guests_c_select");
    co_await Seconds(0.2f);
    texts[index]->SetText(NumberConvert::ConvertBigIntegerToFloat(num));
    images[index]->color = Color(1, 1, 1, 1);
    if (!isOnly) co_return;
    co_await Seconds(0.8f);
    AllGet_btn->node->SetActive(true);
    tween::Scale(AllGet_btn->node, 1, 0.2f).SetEase(Ease::OutBack);
}

void GachaPanel::CollectAll() {
    // The button stays on screen while the panel closes; a second press must not pay again.
    if (!isReset || std::exchange(collected, true)) return;
    PlaySound("g_collect_win_push");
    const auto [coins, diamonds] = Totals(awards);
    GetAllAward(coins, diamonds);
}

// The reward effect is started for one currency. When there are diamonds it shows those, and the
// coins are added straight to the wallet; otherwise it shows the coins.
void GachaPanel::GetAllAward(std::int64_t money, std::int64_t diamond) {
    RefeshGachaBubbleStatus();
    if (diamond > 0) {
        return CloseWith([money, diamond] {
            scene::SceneUINode::Instance().ObtainRewardFx("ObtainEff", kDiamond, diamond, Vec3(0.3f), Vec3(1), 0.4f);
            if (money > 0) economy::Wallet().AddItem(kCoin, money, false, false);
        });
    }
    CloseWith([money] {
        scene::SceneUINode::Instance().ObtainRewardFx("ObtainEff", kCoin, money, Vec3(0.3f), Vec3(1), 0.4f);
    });
}

// The stored time and the bubble start from the same countdown, so they agree on when the next
// draw is due.
void GachaPanel::RefeshGachaBubbleStatus() {
    const int countdown = AppConst().GachaCountdown;
    PlayerDataMgr::Record().nextGetAwardTime = GameMgr::CurrentDateTime() + countdown;
    if (const auto bubble = GachaAwardBubble::Shown()) bubble->SwapStatus(static_cast<float>(countdown));
}

void GachaPanel::CloseWith(Action action) {
    // Must be cleared before Close, or OnHide would take the pick as unpaid and grant it again.
    isReset = false;
    for (const Handle<Button>& btn : btns) btn->SetInteractable(false);
    GetBtns_obj->SetActive(false);
    Close(std::move(action));
}

void GachaPanel::ActiveImage() {
    if (const auto bubble = GachaAwardBubble::Shown()) bubble->ActiveImage();
}

void GachaPanel::OnHide() {
    // Reveals still waiting are stopped first, so none goes on working on the hidden panel.
    StopAllRoutines();
    // Hidden by a chapter change after the pick: as on quitting, the picked capsule is paid.
    if (isReset) GrantPicked();
}

void GachaPanel::OnQuit() {
    // With no pick waiting there is nothing to grant, and no save is made here.
    if (!isReset) return;
    GrantPicked();
    PlayerDataMgr::SaveData(false);
}

void GachaPanel::GrantPicked() {
    // Clearing this first means that a hide following a quit does not pay twice, and setting
    // collected also shuts out CollectAll.
    isReset = false;
    collected = true;
    economy::Wallet().AddItem(selectedAward.type, selectedAward.num, false, false);
    PlayerDataMgr::Record().nextGetAwardTime = GameMgr::CurrentDateTime() + AppConst().GachaCountdown;
}

void GiftBoxAnim::OnWake() {
    sg = node->Get<PanelSkeleton>();
}

void GiftBoxAnim::OnEnable() {
    // Ends the loop of an earlier enable, so that two of them never run side by side.
    StopAllRoutines();
    Run(Hop());
}

// Runs until it is stopped from outside. The pause is counted from the start of the clip, not from
// its end.
Routine GiftBoxAnim::Hop() {
    co_await Seconds(kFirstDelay);
    while (true) {
        sg->Play("animation", false);
        co_await Seconds(kPause);
    }
}

}  // namespace activities
