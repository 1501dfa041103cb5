/*
 * Shows a guest's offer, pays it on acceptance and gives the last word after a game. OnShow works
 * out the reward and keeps it in num, duration or count, and RewardAdEvent later pays from those
 * same fields. The guest stays in csp between openings, so a game can reopen the panel without a
 * payload. Each of the three buttons passes through Answer before it touches csp, and the guest's
 * fate is passed on in events that carry its hash code.
 */
#include "activities/guests/role_dialogue_panel.h"

#include "activities/guests/customer_spe_mgr.h"
#include "config/app_const.h"
#include "customers/catalogue/customer_logic.h"
#include "economy/builds/build_mgr.h"
#include "economy/ids.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "scene/rewards/scene_ui_node.h"
#include "services/offers/ad_spot_event_data.h"
#include "services/offers/ad_spot_mgr.h"

namespace activities {
namespace {

using namespace GuestKind;

void SetWatchAds(const config::CustomerSpecial_Property& row, bool isWatchAds) {
    if (CustomerSpeMgr::instance) CustomerSpeMgr::instance->SetWatchAds(row, isWatchAds);
}

void CloseOffer(int id) {
    Events().TriggerEvent(EventKey::AdSpotCSEvent, services::AdSpotEventData{id});
}

}  // namespace

void RoleDialoguePanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(Icon_img, img, Title_Text, content_text, left_text, righ_text, middle_text, reward_text, vip, left_btn,
         right_btn, middle_btn, rewardBg, SpriteSwitch, sprites);
}

void RoleDialoguePanel::OnInit() {
    left_btn->onClick.Add(this, &RoleDialoguePanel::Left_btnClick);
    right_btn->onClick.Add(this, &RoleDialoguePanel::Right_btnClick);
    middle_btn->onClick.Add(this, &RoleDialoguePanel::Middle_btnClick);
}

void RoleDialoguePanel::OnShow(const PanelPayload& payload) {
    if (const auto data = payload.As<RoleDialoguePanelData>()) csp = data->csp;
    isAnswered = false;
    if (!csp) return Close();
    const config::CustomerSpecial_Property& row = csp->Data();
    // The clown has no reward branch below, so the reward box is hidden rather than left with
    // another guest's text.
    rewardBg->SetActive(row.ID != kClown);
    // A negative RoleIndex becomes a huge number in the cast, so this one test rejects both ends.
    if (static_cast<std::size_t>(row.RoleIndex) < SpriteSwitch.size()) Icon_img->SetSprite(SpriteSwitch[row.RoleIndex]);
    Title_Text->SetText(LanguageMgr::GetTranstion(row.Name));
    vip->node->SetActive(row.ID == kMagician);

    if (row.ID == kDancer) {
        // With 10 stars num is 14 and the label reads +28; RewardAdEvent sends the undoubled 14.
        num = static_cast<int>(economy::Wallet().StarNum()) + 4;
        img->SetSprite(sprites.at(1));
        reward_text->SetText(Format("+{0}", num * 2));
    } else if (row.ID == kMagician) {
        duration = config::AppConst().comIntParam3[7];
        img->SetSprite(sprites.at(1));
        reward_text->SetText(Format("<color=#519F87>+100%</color>  <color=#54ADD6>({0}s)</color>", duration));
        vip->SetText("<color=#A1665E>VIP</color>");
    } else if (row.ID == kInvestor) {
        count = economy::BuildMgr::GetAddCoinBuffer(3);
        img->SetSprite(sprites.at(0));
        reward_text->SetText(NumberConvert::ConvertBigIntegerToFloat(count));
    }
    ShowClickDialogue();
    left_text->SetText(LanguageMgr::GetTranstion(7, 2));
    righ_text->SetText(LanguageMgr::GetTranstion(7, 1));
    middle_text->SetText(LanguageMgr::GetTranstion(7, 3));
}

void RoleDialoguePanel::ShowClickDialogue() {
    left_btn->node->SetActive(true);
    right_btn->node->SetActive(true);
    middle_btn->node->SetActive(false);
    const config::CustomerSpecial_Property& row = csp->Data();
    content_text->SetText(LanguageMgr::GetTranstion(row.Content));
    std::string_view voice;
    switch (row.ID) {
        // The exchange yields the old value and flips it: the first opening plays hi, the second
        // win, then hi again.
        case kClown: voice = std::exchange(endDia, !endDia) ? "d_guests_c_win" : "d_guests_c_hi"; break;
        case kDancer: voice = "d_guests_dancer_hi"; break;
        case kMagician: voice = "d_guests_m_hi"; break;
        case kInvestor: voice = "d_guests_f_hi"; break;
        default: break;
    }
    if (!voice.empty()) MusicMgr::Instance().PlayMusicEff(voice, MusicMgr::Instance().characterVoiceAudioSource);
}

// Replaces the greeting that OnShow has put up. Clearing isAnswered lets the middle button answer
// even if another button was already used in this opening.
void RoleDialoguePanel::ShowLastWord(bool won) {
    left_btn->node->SetActive(false);
    right_btn->node->SetActive(false);
    middle_btn->node->SetActive(true);
    isAnswered = false;
    if (csp) content_text->SetText(LanguageMgr::GetTranstion(won ? csp->Data().GameSuc : csp->Data().GameFail));
}

// True only for the first press, and only with a live guest. The flag is set before csp is looked
// at, so once the guest has gone the first press closes the panel and later ones do nothing.
bool RoleDialoguePanel::Answer() {
    if (std::exchange(isAnswered, true)) return false;
    if (csp) return true;
    Close();
    return false;
}

void RoleDialoguePanel::RewardAdEvent() {
    if (!Answer()) return;
    const config::CustomerSpecial_Property& row = csp->Data();
    // Copied now, as the events below need it after the panel has closed.
    const int hash = csp->MHashCode();
    services::AdSpotMgr& offers = services::AdSpotMgr::Instance();
    if (row.ID == kInvestor) offers.AddWatchAd(services::Placement::kInvestor);
    if (row.ID == kMagician) offers.AddWatchAd(services::Placement::kMagician);
    if (row.ID == kDancer) offers.AddWatchAd(services::Placement::kDancer);
    if (row.ID != kClown) SetWatchAds(row, true);
    CloseOffer(row.ID);
    Close();
    switch (row.ID) {
        case kMagician:
            Events().TriggerEvent(EventKey::FastCreateCnInTime, duration);
            Events().TriggerEvent(EventKey::SpeRoleTriggerEvent, hash);
            customers::CustomerLogic::ShowCusMapInfoPanle(nullptr, row.ID);
            break;
        case kDancer:
            Events().TriggerEvent(EventKey::FastCreateCusBuff, num);
            Events().TriggerEvent(EventKey::SpeRoleTriggerEvent, hash);
            customers::CustomerLogic::ShowCusMapInfoPanle(nullptr, row.ID);
            break;
        case kClown: Events().TriggerEvent(EventKey::SpeRoleTriggerEvent, hash); break;
        // The investor is sent off on acceptance, while the other three get SpeRoleTriggerEvent
        // instead. The sum paid is the one OnShow displayed, even if income has changed since.
        case kInvestor:
            scene::SceneUINode::Instance().ObtainRewardFx("ObtainEff", economy::CurrencyType::Coin, count);
            Events().TriggerEvent(EventKey::SpeRoleLeave, hash);
            customers::CustomerLogic::ShowCusMapInfoPanle(nullptr, row.ID);
            customers::CustomerLogic::AddCsId(kInvestor);
            break;
        default: break;
    }
}

void RoleDialoguePanel::Left_btnClick() {
    if (!Answer()) return;
    // Fetched first, because after SpeRoleLeave the code no longer goes through csp.
    const config::CustomerSpecial_Property& row = csp->Data();
    CloseOffer(row.ID);
    Events().TriggerEvent(EventKey::SpeRoleLeave, csp->MHashCode());
    SetWatchAds(row, false);
    Close();
}

void RoleDialoguePanel::Middle_btnClick() {
    if (!Answer()) return;
    // The dancer is excepted because her game's End has already raised SpeRoleLeave on a loss or
    // DancingPlayAction on a win.
    if (csp->Id() != kDancer) Events().TriggerEvent(EventKey::SpeRoleLeave, csp->MHashCode());
    Close();
}

}  // namespace activities
