/*
 * Fills the dialog for the offer whose index the payload carries, then takes one answer. It goes
 * out as events: AdSpotEvent for double income and the speed-up, AdSpotCSEvent for the two offers
 * that guests bring, and AdSpotBufferTime when a boost starts counting. The boost values are
 * written straight into the shared AdSpotMgr. OnShow must run before either button, because it
 * rearms the answer and fixes the investor's sum. A second small panel explains double income and
 * grants nothing.
 */
#include "services/offers/ad_spot_panel.h"

#include "activities/guests/customer_spe_mgr.h"
#include "config/app_const.h"
#include "customers/catalogue/customer_logic.h"
#include "devtools/m_debug_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/ids.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "scene/rewards/scene_ui_node.h"
#include "services/offers/ad_spot_mgr.h"

namespace services {
namespace {

using Data = AdSpotPanelData;

const config::AppConst_Property& Constants() {
    return config::AppConst();
}

/// The guest of that kind, while it is in the scene.
Handle<activities::CustomerSpe> GuestOf(int kind) {
    const auto& director = activities::CustomerSpeMgr::instance;
    return director ? director->GetCSById(kind) : nullptr;
}

void SendAway(int kind) {
    if (const auto guest = GuestOf(kind)) Events().TriggerEvent(EventKey::SpeRoleLeave, guest->MHashCode());
}

// The pictures are numbered without the gap in the offers' indexes: the investor is index 4 but
// picture 3, cupid is index 5 but picture 2. An unknown index falls back to picture 0, that of
// double income.
int SpriteOf(int index) {
    switch (index) {
        case Data::kSpeedUp: return 1;
        case Data::kCupid: return 2;
        case Data::kInvestor: return 3;
        default: return 0;
    }
}

}  // namespace

void AdSpotPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(Ad_btn, Reject_btn, icon_img, icon_bg, name_text, coinCount_text, jj_text, hd_text, reward_text, time_text,
         award_text, award4Time4_text, award4Buff_text, timeObj, awardObj4, adTagObj);
    BIND_OPTIONAL(sprites, bgSprites);
}

void AdSpotPanel::OnInit() {
    Reject_btn->onClick.Add(this, &AdSpotPanel::Reject_btnClick);
    Ad_btn->onClick.Add(this, &AdSpotPanel::Ad_btnClick);
}

void AdSpotPanel::OnShow(const PanelPayload& payload) {
    // A payload of another type, or none, leaves the data of the previous opening in place. If
    // there never was any, Index() gives 0, which is double income.
    if (const auto data = payload.As<AdSpotPanelData>()) mPanelData = data;
    isAnswered = false;
    jj_text->SetText(LanguageMgr::GetTranstion(4, 3));
    hd_text->SetText(LanguageMgr::GetTranstion(4, 2));
    reward_text->SetText(LanguageMgr::GetTranstion(9, 2));
    adTagObj->SetActive(false);

    const int index = Index();
    award_text->node->SetActive(index == Data::kDoubleIncome || index == Data::kInvestor);
    timeObj->SetActive(index == Data::kSpeedUp);
    awardObj4->SetActive(index == Data::kCupid);
    const auto& spot = Constants().AdSpotTime;
    std::string_view voice;
    switch (index) {
        case Data::kDoubleIncome:
            name_text->SetText(LanguageMgr::GetTranstion(19, 1));
            coinCount_text->SetText(LanguageMgr::GetTranstion(19, 2, spot[7]));
            award_text->SetText("X2");
            voice = "d_win_reporter";
            break;
        case Data::kSpeedUp:
            name_text->SetText(LanguageMgr::GetTranstion(19, 6));
            coinCount_text->SetText(LanguageMgr::GetTranstion(19, 4));
            time_text->SetText(std::to_string(spot[8]) + "s");
            voice = "d_win_drtime";
            break;
        case Data::kInvestor:
            name_text->SetText(LanguageMgr::GetTranstion(39, 16));
            coinCount_text->SetText(LanguageMgr::GetTranstion(40, 6));
            // RewardAdEvent pays this same figure, so income that changes while the dialog is open
            // can't make the payout differ from what was shown.
            count = economy::BuildMgr::GetAddCoinBuffer(3);
            award_text->SetText(NumberConvert::ConvertBigIntegerToFloat(count));
            voice = "d_guests_f_hi";
            break;
        case Data::kCupid: {
            name_text->SetText(LanguageMgr::GetTranstion(39, 26));
            coinCount_text->SetText(LanguageMgr::GetTranstion(40, 7));
            time_text->SetText(std::to_string(spot[8]) + "s");
            // Whole minutes and the rest, both padded to two digits: 90 seconds give 01:30.
            // Accepting starts cupid's timer from the same constant.
            const int seconds = Constants().comIntParam3[8];
            award4Time4_text->SetText(Format("{0:00}:{1:00}", seconds / 60, seconds % 60));
            award4Buff_text->SetText(Format("+{0}%", Constants().comIntParam5[0]));
            voice = "d_win_cupid";
            break;
        }
        default: break;
    }
    if (!voice.empty()) MusicMgr::Instance().PlayMusicEff(voice, MusicMgr::Instance().characterVoiceAudioSource);
    const std::size_t look = SpriteOf(index);
    if (look < bgSprites.size()) icon_bg->SetSprite(bgSprites[look]);
    if (look < sprites.size()) icon_img->SetSprite(sprites[look]);

    AdSpotMgr& offers = AdSpotMgr::Instance();
    if (index == Data::kDoubleIncome) offers.isSAdTimer = false;
    if (index == Data::kSpeedUp) offers.isSTimeBufferTimer = false;
}

void AdSpotPanel::RewardAdEvent() {
    // Reject_btnClick shares this flag, so the first button pressed wins: a second press can
    // neither grant twice nor refuse what was granted.
    if (std::exchange(isAnswered, true)) return;
    if (devtools::Switches().IsOpenComLog) {
        LogError("");
        return;
    }
    AdSpotMgr& offers = AdSpotMgr::Instance();
    const auto& spot = Constants().AdSpotTime;
    switch (Index()) {
        case Data::kDoubleIncome:
            offers.gainIncome = 2;
            // A refusal sends the same event with the index alone; the 0 and 1 after it are what
            // set an acceptance apart for the listener.
            Events().TriggerEvent(EventKey::AdSpotEvent, AdSpotEventData{Data::kDoubleIncome, 0, 1});
            Events().TriggerEvent(EventKey::AdSpotBufferTime, AdSpotEventData{BoostTimer::kDoubleIncome, spot[7]});
            offers.AddWatchAd(Placement::kDoubleIncome);
            Close();
            break;
        case Data::kSpeedUp:
            // Both values are in place before SpeedUpBufferEvent goes out, so a listener that
            // reads them then gets the new ones.
            offers.speedUpRatio = 0.5f;
            offers.cusMoveAddSpeed = 2;
            Events().TriggerEvent(EventKey::AdSpotEvent, AdSpotEventData{Data::kSpeedUp, 0, 1});
            Events().TriggerEvent(EventKey::AdSpotBufferTime, AdSpotEventData{BoostTimer::kSpeedUp, spot[8]});
            Events().TriggerEvent(EventKey::SpeedUpBufferEvent);
            offers.AddWatchAd(Placement::kSpeedUp);
            Close();
            break;
        case Data::kInvestor:
            Events().TriggerEvent(EventKey::AdSpotCSEvent, AdSpotEventData{Data::kInvestor});
            // She may have gone while the dialog was open; what she offered is still paid.
            SendAway(activities::GuestKind::kInvestor);
            offers.AddWatchAd(Placement::kInvestor);
            Close([coins = count] {
                scene::SceneUINode::Instance().ObtainRewardFx("", economy::CurrencyType::Coin, coins);
            });
            break;
        case Data::kCupid: {
            Events().TriggerEvent(EventKey::AdSpotCSEvent, AdSpotEventData{Data::kCupid});
            Events().TriggerEvent(EventKey::AdSpotBufferTime,
                                  AdSpotEventData{BoostTimer::kCupid, Constants().comIntParam3[8]});
            // Unlike the investor, cupid isn't told to leave but triggered. If the guest has
            // already gone, this step is skipped and the boost still applies.
            if (const auto cupid = GuestOf(activities::GuestKind::kCupid))
                Events().TriggerEvent(EventKey::SpeRoleTriggerEvent, cupid->MHashCode());
            customers::CustomerLogic::ShowCusMapInfoPanle(nullptr, activities::GuestKind::kCupid);
            // The constant the dialog showed as a percentage, stored unscaled: +20% on the screen
            // is 20 here, not 0.2.
            offers.cpMatchSuccRatio = Constants().comIntParam5[0];
            offers.AddWatchAd(Placement::kCupid);
            Close();
            break;
        }
        default: Close(); break;
    }
}

void AdSpotPanel::Reject_btnClick() {
    if (std::exchange(isAnswered, true)) return;
    const int index = Index();
    if (index == Data::kDoubleIncome || index == Data::kSpeedUp) {
        Events().TriggerEvent(EventKey::AdSpotEvent, AdSpotEventData{index});
    } else {
        Events().TriggerEvent(EventKey::AdSpotCSEvent, AdSpotEventData{index});
        // The offer's index doubles as the guest's kind here, so kInvestor and kCupid must stay
        // equal to their GuestKind counterparts, or a refusal would look for the wrong guest.
        SendAway(index);
    }
    Close();
}

void AdSpotPanel::OnHide() {
    AdSpotMgr& offers = AdSpotMgr::Instance();
    offers.selectCsId = -1;
    offers.ResetSBufferTimer();
}

void AdDoubleIncomePanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(txts, enter_btn);
}

void AdDoubleIncomePanel::OnInit() {
    enter_btn->onClick.Add(this, &AdDoubleIncomePanel::OnEnter_btnClick);
}

void AdDoubleIncomePanel::OnEnter_btnClick() {
    Close();
}

void AdDoubleIncomePanel::OnShow(const PanelPayload&) {
    // The first three lines take texts 4, 5 and 6 of group 19, and a shorter list fills only what
    // it has. The fourth starts with the duration: a constant of 60 gives "60s " before the words.
    for (int i = 0; i < 3 && i < std::ssize(txts); ++i) txts[i]->SetText(LanguageMgr::GetTranstion(19, 4 + i));
    if (txts.size() > 3) txts[3]->SetText(Format("{0}s ", Constants().AdSpotTime[7]) + LanguageMgr::GetTranstion(5, 2));
}

}  // namespace services
