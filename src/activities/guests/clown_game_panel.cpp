/*
 * Runs the clown's pick of a box, from the draw to the handing over of the prize, and then a short
 * closing show. OnShow fills `ad` with this opening's prizes, SelectedAward draws the slot `k`,
 * and PlaySgAni and ShowPrize reveal it before Take pays it out. `isSelect` admits one pick and
 * `isTaken` one ending, whether the player takes the prize or walks away. While the guest's lease
 * holds, the ending also sets how long his kind waits until it is due again.
 */
#include "activities/guests/clown_game_panel.h"

#include "activities/guests/customer_spe_mgr.h"
#include "activities/guests/role_dialogue_panel.h"
#include "customers/catalogue/customer_logic.h"
#include "economy/builds/build_mgr.h"
#include "economy/ids.h"
#include "engine/animation/panel_skeleton.h"
#include "engine/core/random.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/panels/ui_mgr.h"
#include "scene/helpers/scene_effects.h"
#include "scene/rewards/scene_ui_node.h"
#include "services/offers/ad_spot_mgr.h"

namespace activities {
namespace {

constexpr float kFlight = 0.5f;
/// Where the clown waits while the box flies.
constexpr float kOutOfView = 1000;

void SetWatchAds(const Lease<CustomerSpe>& guest, bool isWatchAds) {
    if (guest && CustomerSpeMgr::instance) CustomerSpeMgr::instance->SetWatchAds(guest->Data(), isWatchAds);
}

}  // namespace

void ClownGamePanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(SelectedBtns, closeBtn, getAwardBtn, getDoubleAwardBtn, title_text, zjTxt, sbTxt, awardTxt, unSelectObj,
         selectObj, awardObj, tf, targetetTf, awardIcon, sprites, sg);
}

void ClownGamePanel::OnInit() {
    for (std::size_t i = 0; i < SelectedBtns.size(); ++i) {
        SelectedBtns[i]->onClick.Add(this, [this, i] { SelectedAward(static_cast<int>(i)); });
    }
    // Walking away from the boxes sends the clown on his way, so that he doesn't stand there for ever.
    closeBtn->onClick.Add(this, [this] {
        // Shares `isTaken` with the two award buttons: a tap here after a prize was taken does
        // nothing, and neither award button pays once this has run.
        if (std::exchange(isTaken, true)) return;
        SetWatchAds(csp, false);
        // The code names this one visit, so the event can't send away a later visit by the same
        // pooled guest.
        if (csp) Events().TriggerEvent(EventKey::SpeRoleLeave, csp->MHashCode());
        Close();
    });
    getAwardBtn->onClick.Add(this, &ClownGamePanel::GetOnClick);
    getDoubleAwardBtn->onClick.Add(this, &ClownGamePanel::GetDoubleOnClick);
}

// With 3 stars and 500 coins a minute, slot 0 holds 8 to 12 diamonds and slots 1 and 2 hold 1000
// coins each.
std::array<economy::AwardData, 3> ClownGamePanel::Prizes(int stars, std::int64_t coinsPerMinute) {
    const std::int64_t coins = 2 * coinsPerMinute;
    return {{{economy::CurrencyType::Diamond, Random::Closed(stars + 5, stars + 9)},
             {economy::CurrencyType::Coin, coins},
             {economy::CurrencyType::Coin, coins}}};
}

// Until a double has been taken the answer is 1, whatever the draw. After that, draws 1 to 85 give
// 1 and draws 86 to 100 give 0. Slot 2 is never drawn, but it holds the same as slot 1.
int ClownGamePanel::DrawPrize(bool doubleTakenBefore) {
    const int draw = Random::Closed(1, 100);
    return !doubleTakenBefore || draw <= kCoinChance ? 1 : 0;
}

void ClownGamePanel::OnShow(const PanelPayload& payload) {
    if (const auto data = payload.As<ClownGamePanelData>()) csp = data->csp;
    isTaken = false;
    getAwardBtn->SetInteractable(true);
    getDoubleAwardBtn->SetInteractable(true);
    const int stars = static_cast<int>(economy::ItemPropsManager::GetCurChapterStar(-1));
    // Rebuilt at every opening, which also undoes the doubling that GetDoubleOnClick writes into
    // `ad`.
    ad = Prizes(stars, economy::BuildMgr::GetEffPerMinGetCoin());
    title_text->SetText(LanguageMgr::GetTranstion(40, 2));
    zjTxt->SetText(LanguageMgr::GetTranstion(74, 5));
    sbTxt->SetText(LanguageMgr::GetTranstion(5, 11));
    isSelect = false;
    unSelectObj->SetActive(true);
    selectObj->SetActive(false);
    awardObj->SetActive(false);
    tf->SetActive(false);
    sg->node->SetLocalPosition(Vec3(0));
    sg->Play("breath", true);
}

// The tapped box only decides where the flight starts; the prize comes from DrawPrize. `isSelect`
// drops further taps until OnShow clears it.
void ClownGamePanel::SelectedAward(int index) {
    LogInfo(" SelectedAward " + std::to_string(index));
    if (std::exchange(isSelect, true)) return;
    const bool doubleTakenBefore = services::AdSpotMgr::Instance().GetWatchAdNum(services::Placement::kClown) > 0;
    k = DrawPrize(doubleTakenBefore);
    sg->node->SetLocalPosition(Vec3(0, kOutOfView, 0));
    tf->SetActive(true);
    tf->SetPosition(SelectedBtns.at(index)->node->Position());
    // The prize shows about 1.7 seconds after the pick: 0.5 of flight, then the 1 and the 0.2 that
    // ShowPrize waits.
    tween::Move(tf, targetetTf->Position(), kFlight).OnComplete([this] { PlaySgAni(); });
    scene::LocalCommonUtil::SetAward(awardIcon, awardTxt, ad[k]);
    if (ad[k].id == economy::CurrencyType::Coin && !sprites.empty()) awardIcon->SetSprite(sprites[0]);
    unSelectObj->SetActive(false);
    selectObj->SetActive(true);
}

void ClownGamePanel::PlaySgAni() {
    tf->SetActive(false);
    sg->Clear();
    sg->node->SetLocalPosition(Vec3(0));
    sg->Play("action", false);
    Run(ShowPrize());
}

Routine ClownGamePanel::ShowPrize() {
    co_await Seconds(1);
    PlaySound("d_guests_c_select");
    co_await Seconds(0.2f);
    awardObj->SetActive(true);
}

void ClownGamePanel::GetOnClick() {
    if (isTaken) return;
    SetWatchAds(csp, false);
    Take(false);
}

void ClownGamePanel::GetDoubleOnClick() {
    if (isTaken) return;
    ad[k].num *= 2;
    services::AdSpotMgr::Instance().AddWatchAd(services::Placement::kClown);
    if (csp) customers::CustomerLogic::ShowCusMapInfoPanle(nullptr, csp->Id());
    SetWatchAds(csp, true);
    Take(true);
}

// Sets `isTaken` first, so a second tap on either button pays nothing. The closing callback holds
// its own copy of the prize, so GetDoubleOnClick has to double `ad[k]` before it calls this: 1000
// coins become 2000 there.
void ClownGamePanel::Take(bool isDouble) {
    isTaken = true;
    getAwardBtn->SetInteractable(false);
    getDoubleAwardBtn->SetInteractable(false);
    if (isDouble) BtnClickAnimation(getDoubleAwardBtn->node);
    Close([prize = ad[k]] {
        scene::SceneUINode::Instance().ObtainRewardFx("ObtainEff", prize.id, prize.num);
        UIMgr::ShowPanel<ClownPDPanel>(ClownPDPanelData{});
        UIMgr::ShowPanel<RoleDialoguePanel>();
        if (const auto dialogue = UIMgr::GetUI<RoleDialoguePanel>()) dialogue->ShowVictoryDialogue();
    });
}

void ClownPDPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(skeletonAnim_Obj);
}

void ClownPDPanel::OnInit() {
    skeleton = skeletonAnim_Obj->GetInChildren<PanelSkeleton>();
    skeleton->onComplete.Add(this, [this](std::string_view clip) {
        // The handler hears of clips by name, and only the end of "pd" may close the panel.
        if (clip == "pd") Close();
    });
}

void ClownPDPanel::OnShow(const PanelPayload&) {
    skeleton->Play("pd", false);
}

}  // namespace activities
