/*
 * Runs a strip of timed items: offers, boost countdowns, special guests and activities. Events
 * bring an index and a time to the AdSpotNode handlers, which bind the item; a positive time
 * slides it in and zero slides it out. Once a second Tick counts the items down, and one that
 * reaches zero runs its TimeEnd, which starts a cooldown, ends a boost or sends a guest away. An
 * offer or activity whose cooldown is over triggers its event again. Slots open and close only
 * while no finger is down, so OnUpdate applies what had to wait.
 */
#include "services/offers/ad_spot_node.h"

#include "activities/activity_panel_data.h"
#include "activities/guests/customer_spe_mgr.h"
#include "activities/guests/guest_panels_data.h"
#include "config/app_const.h"
#include "customers/catalogue/customer_logic.h"
#include "customers/customer_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/assets/library.h"
#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "engine/world/template.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/panels/ui_common_util.h"
#include "framework/panels/ui_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "services/offers/ad_event_mgr.h"
#include "services/offers/ad_spot_mgr.h"
#include "services/offers/ad_spot_panel.h"

namespace services {
namespace {

const config::AppConst_Property& Constants() {
    return config::AppConst();
}

AdSpotMgr& Offers() {
    return AdSpotMgr::Instance();
}

bool TutorialOver() {
    return screens::GuideMgr::Instance().IsEndGuide();
}

// Does nothing without a director or when the guest isn't there. The event names the guest by its
// hash code, not by its id.
void SendGuestAway(int guestId) {
    const auto& director = activities::CustomerSpeMgr::instance;
    if (!director) return;
    if (const Handle<activities::CustomerSpe> guest = director->GetCSById(guestId))
        Events().TriggerEvent(EventKey::SpeRoleLeave, guest->MHashCode());
}

/// The activities' panels are made elsewhere; a button for one that isn't there would open nothing.
bool HasPanel(int activityId) {
    return Assets().Has(activityId == Activity::kCarnival ? "carnivalpanel" : "lotterypanel");
}

AdSpotNode* Strip() {
    return AdSpotNode::instance ? AdSpotNode::instance.operator->() : nullptr;
}

/// Any finger, not only the one that presses: a second may rest on the column after the first has lifted.
bool FingerDown() {
    return Input::TouchCount() > 0;
}

}  // namespace

void AdSpotItemBase::Bind(Fields& fields) {
    BIND(timeTxt, content, openTf, closeTf);
    BIND_OPTIONAL(showTimeType);
}

void AdSpotItemBase::ShowTime() {
    timeTxt->SetText(UICommonUtil::FormtTime(std::max(showTime, 0), showTimeType));
}

// A slide that is still running is stopped first, or two would pull the content to different
// places.
void AdSpotItemBase::SlideTo(Handle<Node> place, float seconds, bool thenEnd) {
    KillTweens(content);
    Tween slide = tween::MoveAnchored(content, place->AnchoredPosition(), seconds).SetEase(Ease::Linear);
    if (thenEnd) slide.OnComplete([this] { PlayAniEnd(); });
}

// With isInit the item disappears at once, without a slide, and showTime keeps its value.
// Otherwise the slot is opened even for a time of 0, because the slide out needs it; PlayAniEnd
// closes it afterwards.
void AdSpotItemBase::BindData(int newId, int newShowTime, bool isInit) {
    id = newId;
    if (isInit) {
        KillTweens(content);
        content->SetActive(false);
        shown = false;
        node->SetActive(false);
        return;
    }
    SetShown(true);
    showTime = newShowTime;
    if (showTime > 0) {
        content->SetActive(true);
        SlideTo(openTf, kSlideIn, false);
    } else {
        SlideTo(closeTf, kSlideIn, true);
    }
    ShowTime();
}

// A time of -1 means one second less; other values are taken as they are. Going from 1 to 0 slides
// the item out and runs TimeEnd. The next tick goes from 0 to -1 and only rewrites the text, and
// after that the item is left alone, so TimeEnd runs once for each countdown.
void AdSpotItemBase::UpdateData(int time) {
    if (time == -1) {
        if (showTime < 0) return;
        time = showTime - 1;
    }
    showTime = time;
    ShowTime();
    if (showTime != 0) return;
    SlideTo(closeTf, kSlideOut, true);
    TimeEnd();
}

void AdSpotItemBase::PlayAniEnd() {
    const bool stays = showTime > 0;
    content->SetActive(stays);
    SetShown(stays);
}

void AdSpotItemBase::SetShown(bool value) {
    shown = value;
    // Taking a slot or giving one up moves the items below it, so that waits until no finger is down.
    if (!FingerDown()) node->SetActive(value);
}

// Carries out a change of visibility that SetShown had to put off. It is called each frame without
// a finger down and returns at once if nothing is pending.
void AdSpotItemBase::Settle() {
    if (node->IsActive() == shown) return;
    node->SetActive(shown);
    // Its slide in ran on out of sight while it waited, so it comes in now, as it would have.
    if (shown && showTime > 0) {
        content->SetAnchoredPosition(closeTf->AnchoredPosition());
        SlideTo(openTf, kSlideIn, false);
    }
}

void AdSpotItem::Bind(Fields& fields) {
    AdSpotItemBase::Bind(fields);
    BIND(btn);
}

void AdSpotItem::OnWake() {
    btn->onClick.Add(this, &AdSpotItem::AdSpotOnClick);
}

// The constant is added to each cooldown. If it were 5, CDTime(10) would bring the offer back on
// the 15th tick.
void AdSpotItem::CDTime(int seconds) {
    cdTime = seconds + Constants().comIntParam4[6];
}

// Zero or less means that no cooldown is running. The event goes out on the step from 1 to 0, and
// its handler may start another cooldown if the offer can't be shown yet.
void AdSpotItem::RefreshCDTime() {
    if (cdTime <= 0) return;
    if (--cdTime > 0) return;
    const int time = id == SpotOffer::kDoubleIncome ? Constants().comIntParam4[0] : Constants().comIntParam4[1];
    Events().TriggerEvent(EventKey::AdSpotEvent, AdSpotEventData{id, time});
}

// An offer that runs out unanswered gets the plain cooldown, without the extra that AdSpotEvent
// adds for an accepted one.
void AdSpotItem::TimeEnd() {
    CDTime(id == SpotOffer::kDoubleIncome ? Constants().AdSpotTime[1] : Constants().AdSpotTime[3]);
}

void AdSpotItem::AdSpotOnClick() {
    UIMgr::ShowPanel<AdSpotPanel>(AdSpotPanelData{.index = id});
}

void AdSpotBuffTime::Bind(Fields& fields) {
    AdSpotItemBase::Bind(fields);
    BIND_OPTIONAL(comTxt);
}

void AdSpotBuffTime::BindData(int newId, int newShowTime, bool isInit) {
    // Set before the base binds, because that already writes the time in this format.
    showTimeType = -1;
    AdSpotItemBase::BindData(newId, newShowTime, isInit);
}

// Ends the wheel's and cupid's boosts. The factors of the other two are put back by UpdateGainTime
// and UpdateSpeepUPTime.
void AdSpotBuffTime::TimeEnd() {
    if (id == BoostTimer::kWheel) economy::Wallet().ResetTurnTableBuff();
    if (id != BoostTimer::kCupid) return;
    Offers().cpMatchSuccRatio = 0;
    SendGuestAway(activities::GuestKind::kCupid);
}

void AdSpotCSItem::Bind(Fields& fields) {
    AdSpotItemBase::Bind(fields);
    BIND(btn, bgColor, icons);
}

void AdSpotCSItem::OnWake() {
    btn->onClick.Add(this, &AdSpotCSItem::BtnClick);
}

void AdSpotCSItem::BindData(int newId, int newShowTime, bool isInit) {
    // A guest dismissed early gives up its place in the count here; one whose time runs out does
    // so in TimeEnd. By then showTime is 0, so a close that follows doesn't count it twice. The
    // test has to come before the base overwrites showTime.
    if (!isInit && newShowTime == 0 && showTime > 0) {
        if (AdSpotNode* strip = Strip()) strip->ReduceCsEventNum();
        if (Offers().selectCsId == newId) Offers().selectCsId = -1;
    }
    AdSpotItemBase::BindData(newId, newShowTime, isInit);
    // Guest ids start at 1, so id 3 lights icons[2]. The backgrounds repeat instead: with three
    // sprites, id 5 takes number 2.
    for (std::size_t i = 0; i < icons.size(); ++i) icons[i]->SetActive(static_cast<int>(i) == newId - 1);
    if (AdSpotNode* strip = Strip(); strip && !strip->csIconSprites.empty())
        bgColor->SetSprite(strip->csIconSprites[newId % strip->csIconSprites.size()]);
}

void AdSpotCSItem::BtnClick() {
    // Tick passes over the selected guest, so its countdown stands still while the dialog is open.
    Offers().selectCsId = id;
    if (id == activities::GuestKind::kCupid) {
        UIMgr::ShowPanel<AdSpotPanel>(AdSpotPanelData{.index = id});
        return;
    }
    const auto& director = activities::CustomerSpeMgr::instance;
    const Handle<activities::CustomerSpe> guest = director ? director->GetCSById(id) : nullptr;
    if (!guest) return;
    UIMgr::ShowPanel("RoleDialoguePanel", activities::RoleDialoguePanelData{.csp = guest.operator->()});
}

void AdSpotCSItem::TimeEnd() {
    SendGuestAway(id);
    if (AdSpotNode* strip = Strip()) strip->ReduceCsEventNum();
    if (Offers().selectCsId == id) Offers().selectCsId = -1;
}

void AdEventItem::Bind(Fields& fields) {
    AdSpotItemBase::Bind(fields);
    BIND(btn, nameTxt, redPoint);
}

void AdEventItem::OnWake() {
    btn->onClick.Add(this, &AdEventItem::BtnClick);
}

void AdEventItem::OnEnable() {
    Events().RegisterEvent(EventKey::LanguageChange, this, &AdEventItem::LanguageChangeEvent);
    // The language may have changed while it was hidden.
    LanguageChangeEvent();
}

void AdEventItem::OnDisable() {
    Events().RemoveListening(EventKey::LanguageChange, this);
}

void AdEventItem::CDTime(int seconds) {
    cdTime = seconds + Constants().comIntParam4[6];
}

void AdEventItem::LanguageChangeEvent() {
    // The table is first looked up by a binding with isInit, and the item may be enabled before
    // that.
    if (!table) return;
    nameTxt->SetText(isJoinActivity ? LanguageMgr::GetTranstion(5, 13) : LanguageMgr::GetTranstion(table->Name));
}

void AdEventItem::BindData(int newId, int newShowTime, bool isInit) {
    showTimeType = 1;
    // Binding anew also ends the joined state, so the name replaces the joined text. The table is
    // looked up only with isInit and kept for later bindings.
    AdSpotItemBase::BindData(newId, newShowTime, isInit);
    isJoinActivity = false;
    if (isInit) table = config::ActivityEvent_DataBase::GetPropertyByID(newId);
    if (newShowTime > 0) {
        redPoint->SetActive(true);
        LanguageChangeEvent();
    }
}

// The cooldown stands still during the tutorial. If the strip is full when it ends, the activity
// tries again after 30 seconds plus the constant that CDTime adds.
void AdEventItem::RefreshCDTime() {
    if (cdTime <= 0 || !TutorialOver()) return;
    if (--cdTime > 0) return;
    AdSpotNode* strip = Strip();
    if (strip && strip->ISCanSendNewAdEvent()) {
        Events().TriggerEvent(EventKey::AdActivityEvent, AdSpotEventData{id, table->Duration});
    } else {
        CDTime(30);
    }
}

// The state chooses between the table's cooldowns for success and failure. With isSetOtherEventCd
// the other activity is held back too, so that it doesn't follow at once.
void AdEventItem::ResetCD(bool state, bool isSetOtherEventCd) {
    if (!table) return;
    CDTime(state ? table->SuccedCD : table->FailCD);
    if (AdSpotNode* strip = Strip(); strip && isSetOtherEventCd) strip->SetOtherAdEventCDTime(table->ID);
}

// Plays the sound once, when the slot is really open. A finger on the screen may delay that, so
// both AdActivityEvent and SettleAll call this; if the activity is over before then, the sound is
// dropped.
void AdEventItem::Announce() {
    if (!IsUsering()) announce = false;
    if (!announce || !node->IsActive()) return;
    announce = false;
    MusicMgr::Instance().PlayMusicEff("g_event", MusicMgr::Instance().popWindowVoiceAudioSource);
}

void AdEventItem::BtnClick() {
    redPoint->SetActive(false);
    if (id == Activity::kCarnival) {
        // Only stores the callback. It runs when AdEventMgr::JoinCarnival raises the signal.
        AdEventMgr::Instance().SetCarnivalItem(this, [this] { JoinActivity(); });
        UIMgr::ShowPanel("CarnivalPanel", activities::CarnivalPanelData{.remainTime = showTime});
    } else {
        UIMgr::ShowPanel("LotteryPanel", activities::LotteryPanelData{.TimeDownSeconds = showTime});
    }
}

void AdEventItem::JoinActivity() {
    isJoinActivity = true;
    if (id == Activity::kCarnival) {
        const int duration = AdEventMgr::Instance().GetCarnivalSerData().durTime;
        // The carnival's own duration replaces what was left of the invitation. The base version
        // is called on purpose: the override would clear isJoinActivity and light the red point
        // again.
        AdSpotItemBase::BindData(id, duration, false);
    }
    LanguageChangeEvent();
}

void AdEventItem::TimeEnd() {
    if (id == Activity::kWheel) {
        ResetCD(true, true);
        return;
    }
    CarnivalSerData& carnival = AdEventMgr::Instance().GetCarnivalSerData();
    // Read before FinishCarnival, which clears isJoin; the choice of cooldown below still needs
    // the old value.
    const bool joined = carnival.isJoin;
    if (joined) AdEventMgr::Instance().FinishCarnival();
    ResetCD(joined, true);
    // The next carnival draws a new requirement. This comes last because FinishCarnival ranks
    // against the old one.
    carnival.requireGreatNum = -1;
}

void AdSpotNode::Bind(Fields& fields) {
    BIND(list, asbts, adEvents, adcsItem, adItemGrid);
    BIND_OPTIONAL(csIconSprites, initShowTime);
}

void AdSpotNode::OnWake() {
    instance = this;
    adcsItem->SetActive(false);
    HideAllItem();
}

void AdSpotNode::OnDestroy() {
    // Another strip may have taken over the pointer already, and that one must stay.
    if (instance == this) instance = nullptr;
}

// Hides everything at once and gives the items their ids, which their buttons and cooldowns rely
// on. Offers and boosts use their position as id.
void AdSpotNode::HideAllItem() {
    for (std::size_t i = 0; i < list.size(); ++i) list[i]->BindData(static_cast<int>(i), 0, true);
    for (std::size_t i = 0; i < asbts.size(); ++i) asbts[i]->BindData(static_cast<int>(i), 0, true);
    // Their guests leave with the scene, so nothing is left to dismiss when the time would run out.
    for (const Handle<AdSpotCSItem>& item : csLists) {
        item->BindData(item->id, 0, true);
        item->showTime = 0;
    }
    const auto& activities = config::ActivityEvent_DataBase::All();
    // Rows and items are paired by position, up to the shorter list. AdActivityEvent looks an item
    // up at id - 1, so the rows have to stand in order of id, starting at 1.
    for (std::size_t i = 0; i < adEvents.size() && i < activities.size(); ++i)
        adEvents[i]->BindData(activities[i].ID, 0, true);
}

void AdSpotNode::InitData() {
    csEventNum = 0;
    EventManager& events = Events();
    // Drops this node's handlers for all events. The opening offers below therefore call
    // AdSpotEvent directly instead of triggering the event.
    events.RemoveListening(this);
    if (customers::CustomerLogic::IsUnlock(customers::CusType::Special, activities::GuestKind::kInvestor, 0))
        AdSpotEvent({SpotOffer::kDoubleIncome, initShowTime});
    if (economy::BuildMgr::GetAdTargetStallNum() >= Constants().AdSpotTime[6])
        AdSpotEvent({SpotOffer::kSpeedUp, initShowTime});
    // Starts at most one activity's cooldown. The other gets one when an activity ends, through
    // ResetCD and SetOtherAdEventCDTime.
    if (TutorialOver()) {
        adEvents[Activity::kWheel - 1]->ResetCD(false, false);
    } else if (economy::Facilities().GetTotalGoodCommentNum() >= Constants().comIntParam1[2]) {
        adEvents[Activity::kCarnival - 1]->ResetCD(false, false);
    }
    // Once, however many chapters are entered: a second registration would run each handler twice.
    events.RegisterEvent(EventKey::AdSpotEvent, this, &AdSpotNode::AdSpotEvent);
    events.RegisterEvent(EventKey::AdSpotBufferTime, this, &AdSpotNode::AdSpotBufferTime);
    events.RegisterEvent(EventKey::StallNumAdd, this, &AdSpotNode::StallNumAdd);
    events.RegisterEvent(EventKey::AdSpotCSEvent, this, &AdSpotNode::AdSpotCSEvent);
    events.RegisterEvent(EventKey::AdActivityEvent, this, &AdSpotNode::AdActivityEvent);
}

// Offers on show and guests share one limit; activities and boost countdowns don't count towards
// it. Guests are counted in csEventNum because csLists keeps the items of those who have left.
bool AdSpotNode::ISCanSendNewAdEvent() const {
    const auto shown = std::ranges::count_if(list, [](const Handle<AdSpotItem>& item) { return item->IsUsering(); });
    return shown + csEventNum < kMostOffers;
}

void AdSpotNode::AddCsEventNum() {
    ++csEventNum;
    LogWarning(Format("AddCsEventNum {0}", csEventNum));
    if (csEventNum > kMostOffers) {
        LogWarning("AddCsEventNum 计算有误");
        csEventNum = kMostOffers;
    }
}

void AdSpotNode::ReduceCsEventNum() {
    --csEventNum;
    LogWarning(Format("ReduceCsEventNum {0}", csEventNum));
    // A count below zero would let in more than the limit: at -1, one extra offer would fit.
    if (csEventNum < 0) {
        LogWarning("ReduceCsEventNum 计算有误");
        csEventNum = 0;
    }
}

void AdSpotNode::SetOtherAdEventCDTime(int activityId) {
    // The two ids are 1 and 2. For 1 this gives 3 - 1 - 1 = 1, the index of activity 2; for 2 it
    // gives 0. An id of 3 would wrap to a huge number, which the bounds check turns away.
    const std::size_t other = 3 - activityId - 1;
    if (other < adEvents.size()) adEvents[other]->CDTime(Constants().comIntParam4[7]);
}

// One activity at a time: AdActivityEvent puts a new one off while this is false.
bool AdSpotNode::ISCanSendAEvent() const {
    return std::ranges::none_of(adEvents, [](const Handle<AdEventItem>& item) { return item->IsUsering(); });
}

Handle<AdSpotCSItem> AdSpotNode::GetCsItemByIndex(int guestId) const {
    const auto found = std::ranges::find(csLists, guestId, [](const Handle<AdSpotCSItem>& item) { return item->id; });
    return found != csLists.end() ? *found : nullptr;
}

void AdSpotNode::SettleAll() {
    for (const Handle<AdSpotItem>& item : list) item->Settle();
    for (const Handle<AdSpotBuffTime>& item : asbts) item->Settle();
    for (const Handle<AdSpotCSItem>& item : csLists) item->Settle();
    for (const Handle<AdEventItem>& item : adEvents) {
        item->Settle();
        item->Announce();
    }
}

void AdSpotNode::OnUpdate() {
    if (!FingerDown()) SettleAll();
    // What goes beyond a second is dropped, and Tick runs at most once a frame, so a frame of
    // three seconds takes one second off the countdowns.
    timer += Time::Delta();
    if (timer < 1) return;
    timer = 0;
    Tick();
}

void AdSpotNode::Tick() {
    if (!TutorialOver()) return;
    AdSpotMgr& offers = Offers();
    list[SpotOffer::kDoubleIncome]->RefreshCDTime();
    // The flag pauses only the time on show; the cooldown above goes on.
    if (offers.isSAdTimer) list[SpotOffer::kDoubleIncome]->UpdateData(-1);
    list[SpotOffer::kSpeedUp]->RefreshCDTime();
    if (offers.isSTimeBufferTimer) list[SpotOffer::kSpeedUp]->UpdateData(-1);
    // By value: an item's end may show another.
    for (const Handle<AdSpotCSItem> item : std::vector(csLists)) {
        if (item->id != offers.selectCsId) item->UpdateData(-1);
    }
    for (const Handle<AdEventItem>& item : adEvents) {
        // While its dialog is open, an activity stands still altogether, cooldown included.
        if (item->id == offers.selectEventId) continue;
        item->RefreshCDTime();
        item->UpdateData(-1);
    }
    // The seconds of these two boosts are kept in AdSpotMgr and copied to their items. The wheel's
    // and cupid's are kept by the items themselves, which count down on their own.
    UpdateGainTime();
    UpdateSpeepUPTime();
    asbts[BoostTimer::kWheel]->UpdateData(-1);
    asbts[BoostTimer::kCupid]->UpdateData(-1);
}

void AdSpotNode::AdSpotEvent(const AdSpotEventData& data) {
    const Handle<AdSpotItem> item = list.at(data.index);
    const AdSpotMgr& offers = Offers();
    // A positive time is a request that may be turned down. While the boost still runs it is
    // simply ignored, since the end of the boost sets a new cooldown. If the strip is full, or too
    // few customers are in for the speed-up, a short cooldown makes it try again.
    if (data.time > 0) {
        if (data.index == SpotOffer::kDoubleIncome && offers.gainTime > 0) return;
        if (data.index == SpotOffer::kSpeedUp && offers.speedUpTime > 0) return;
        // An offer already on show may be bound again in a full strip, because it needs no new
        // place.
        if (!ISCanSendNewAdEvent() && !item->IsUsering()) return item->CDTime(10);
        if (data.index == SpotOffer::kSpeedUp && customers::CustomerMgr::Instance &&
            customers::CustomerMgr::Instance->GetCTInNUm() < Constants().comIntParam2[3])
            return item->CDTime(30);
    }
    LogInfo(Format("AdSpotEvent : {0}", data.index));
    item->BindData(data.index, data.time, false);
    if (data.time != 0) return;
    const bool accepted = data.state == 1;
    if (data.index == SpotOffer::kDoubleIncome) {
        // Accepting lengthens the wait. If the two values were 120 and 60, a refusal would cost
        // 120 seconds and an acceptance 180, each plus what CDTime adds.
        item->CDTime(Constants().AdSpotTime[1] + (accepted ? Constants().AdSpotTime[7] : 0));
        UIMgr::HideUI("AdSpotPanel");
        UIMgr::HideUI("AdDoubleIncomePanel");
    } else {
        item->CDTime(Constants().AdSpotTime[3] + (accepted ? Constants().AdSpotTime[8] : 0));
        UIMgr::HideUI("AdSpotPanel");
    }
}

void AdSpotNode::AdSpotCSEvent(const AdSpotEventData& data) {
    Handle<AdSpotCSItem> item = GetCsItemByIndex(data.index);
    // Each guest id gets one item, made at its first event. It stays in csLists when the guest
    // leaves, and the next visit uses it again.
    if (!item) {
        const Handle<Node> copy = Instantiate(adcsItem, adItemGrid);
        item = copy->Get<AdSpotCSItem>();
        csLists.push_back(item);
    }
    // The binding activates it, once no finger is down.
    item->BindData(data.index, data.time, false);
}

void AdSpotNode::AdSpotBufferTime(const AdSpotEventData& data) {
    const Handle<AdSpotBuffTime> timer = asbts.at(data.index);
    timer->BindData(data.index, data.time, false);
    if (data.time <= 0) return;
    AdSpotMgr& offers = Offers();
    // UpdateGainTime and UpdateSpeepUPTime count these down and end the boost, so the item's own
    // time isn't enough.
    if (data.index == BoostTimer::kDoubleIncome) offers.gainTime = data.time;
    if (data.index == BoostTimer::kSpeedUp) offers.speedUpTime = data.time;
    FlyToTimer(data.index);
}

void AdSpotNode::FlyToTimer(int index) {
    const Handle<AdSpotBuffTime> timer = asbts.at(index);
    // The double takings and the speed-up say what they do on their own icons.
    if (!timer->comTxt || (index != BoostTimer::kWheel && index != BoostTimer::kCupid)) return;
    // Read now, so the text shows the bonus as it was at the start of the delay.
    const int percent =
        index == BoostTimer::kWheel ? economy::Wallet().GetTurnTableBuff() : Constants().comIntParam5[0];
    timer->After(index == BoostTimer::kWheel ? 1.5f : 0.1f,
                 [timer, percent] { timer->comTxt->SetText(Format("+{0}%", percent)); });
}

void AdSpotNode::AdActivityEvent(const AdSpotEventData& data) {
    if (data.index < 1 || static_cast<std::size_t>(data.index) > adEvents.size()) return;
    const Handle<AdEventItem> item = adEvents[data.index - 1];
    // The order of the checks matters. A repeat is ignored before anything can touch the running
    // activity's cooldown; one without a panel gets its failure cooldown and leaves the other
    // alone; one that meets another activity waits for the constant's time.
    if (data.time != 0 && item->IsUsering()) return;
    if (data.time != 0 && !HasPanel(data.index)) return item->ResetCD(false, false);
    if (data.time != 0 && !ISCanSendAEvent()) return item->CDTime(Constants().comIntParam4[7]);
    item->BindData(data.index, data.time, false);
    item->announce = data.time > 0;
    item->Announce();
    // Closing with 0 counts as a failure, and holds the other activity back as well.
    if (data.time == 0) item->ResetCD(false, true);
}

void AdSpotNode::StallNumAdd() {
    // Equality makes the offer appear once, on reaching the threshold, and not again with each
    // further stall. InitData covers a chapter entered with that many or more.
    if (economy::BuildMgr::GetAdTargetStallNum() != Constants().AdSpotTime[6]) return;
    AdSpotEvent({SpotOffer::kSpeedUp, Constants().AdSpotTime[0]});
}

void AdSpotNode::UpdateGainTime() {
    AdSpotMgr& offers = Offers();
    if (offers.gainTime <= 0) return;
    // The check above keeps the value passed at 0 or more. A -1 would be read by UpdateData as an
    // order to count down by itself.
    asbts[BoostTimer::kDoubleIncome]->UpdateData(--offers.gainTime);
    if (offers.gainTime > 0) return;
    // Replaces whatever was left of the cooldown set when the offer was accepted, so the wait
    // starts from the end of the boost.
    list[SpotOffer::kDoubleIncome]->CDTime(Constants().AdSpotTime[2]);
    offers.gainIncome = 1;
}

void AdSpotNode::UpdateSpeepUPTime() {
    AdSpotMgr& offers = Offers();
    if (offers.speedUpTime <= 0) return;
    asbts[BoostTimer::kSpeedUp]->UpdateData(--offers.speedUpTime);
    if (offers.speedUpTime > 0) return;
    list[SpotOffer::kSpeedUp]->CDTime(Constants().AdSpotTime[4]);
    // Waiting and walking speed go back to normal together.
    offers.ResetSpeedUpRatio();
}

}  // namespace services
