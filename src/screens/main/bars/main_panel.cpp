/*
 * Wires the main screen's buttons and keeps its badges, mission light, ranking button and portrait
 * current. Most changes arrive as events; the map's dot and the change of day are polled about
 * once a second in OnUpdate. OnInit registers the handlers and then calls several of them by hand
 * to draw the first state, with isStart holding back the mission tip meanwhile. The ranking button
 * goes from hidden to masked to open, and once open it stops listening for the rating.
 */
#include "screens/main/bars/main_panel.h"
#include "activities/couples/love_data_mgr.h"

#include "config/tables/chapters.h"
#include "customers/catalogue/customer_logic.h"
#include "economy/builds/build_area_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/animation/panel_skeleton.h"
#include "engine/core/clock.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/numbers/time_help.h"
#include "framework/panels/anim_tool.h"
#include "framework/panels/tip_common_tool.h"
#include "framework/panels/ui_common_util.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/profile.h"
#include "framework/startup/game_mgr.h"
#include "scene/reviews/opinion_collection.h"
#include "screens/facilities/benefit/benefit_mgr.h"
#include "screens/main/map/map_mgr.h"
#include "screens/main/missions/mission_mgr.h"
#include "screens/main/profile/head_icon.h"
#include "screens/main/profile/player_info_panel.h"
#include "screens/main/ranking/rank_award_panels.h"
#include "screens/main/ranking/ranking_list_panel.h"
#include "screens/main/ranking/robot_data_mgr.h"
#include "screens/main/tutorial/guide_mgr.h"
#include "services/shop/game_mall_panel.h"
#include "tilegame/tile_game.h"

namespace screens {

// These panels are only named as template arguments here, so a declaration is enough.
class DataMgrPanel;
class InitNamePanel;
class MapPanel;
class SettingPanel;

namespace {

constexpr int kFirstChapter = 1;
constexpr float kRankingStars = 3;
constexpr int kMissionTipGapSeconds = 3;
constexpr float kOffersHiddenX = 200;
constexpr float kGuideDelay = 0.3f;

}  // namespace

void MainPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(Setting_btn, Data_btn, customer_btn, Map_btn, restaurant_btn, task_btn, rank_btn, storeBtn);
    BIND(playerInfoBtn, Customs_btn, Custons_text, sg, head_img, toggle);
    BIND(customerRedPoint_obj, mapRedPoint_obj, taskObj, rankListObj, rankMaskObj, awardTip, newHeadIconObj);
    BIND(top_Rect, adRtf, downObj, showTf, hideTf);
}

void MainPanel::OnInit() {
    // Taken before the events are registered, since ShowPartUI moves this column and needs the
    // resting place to bring it back.
    anchor = top_Rect->AnchoredPosition();
    BindButtons();
    newHeadIconObj->SetActive(false);
    // Has to come before ActiveRankListBtn below: that call may unlock the ranking and drop the
    // RankListBtn handler, which must already be registered to be dropped.
    RegisterEvent();
    MissionUpdateEvent();
    ActiveRankListBtn(economy::Wallet().GetCurChapterStar(kFirstChapter));
    ShowCurLevel();
    ShowHeadIcon();
    // From here on a completed mission may announce itself. The MissionUpdateEvent call above ran
    // with isStart still true and only set the button and the light.
    isStart = false;
    // Starting from the saved offline time lets the first check in OnUpdate notice that the date
    // changed while the player was away.
    time = PlayerDataMgr::Record().playerOfflineTime;
    // No panel may be opened in the moment before the tutorial takes over.
    const auto enterGuide = [] { GuideMgr::Instance().EnterGameGuide(); };
    GameMgr::Instance().Run(UICommonUtil::DelayedHandle(enterGuide, kGuideDelay, !GuideMgr::Instance().IsEndGuide()));
}

void MainPanel::BindButtons() {
    rank_btn->onClick.Add(this, &MainPanel::OpenRanking);
    playerInfoBtn->onClick.Add(this, &MainPanel::OpenProfile);
    Data_btn->onClick.Add(this, [] { UIMgr::ShowPanel<scene::OpinionCollection>(); });
    Setting_btn->onClick.Add(this, [] { UIMgr::ShowPanel<SettingPanel>(); });
    Map_btn->onClick.Add(this, [] { UIMgr::ShowPanel<MapPanel>(); });
    restaurant_btn->onClick.Add(this, [] { UIMgr::ShowPanel<DataMgrPanel>(); });
    storeBtn->onClick.Add(this, [] { UIMgr::ShowPanel<services::GameMallPanel>(); });
    customer_btn->onClick.Add(this, [] { UIMgr::ShowPanel("CusMapPanel"); });
    Customs_btn->onClick.Add(this, tilegame::OpenTileGame);
}

void MainPanel::RegisterEvent() {
    Events().RegisterEvent(EventKey::UIAni, this, &MainPanel::UIAniMove);
    Events().RegisterEvent(EventKey::MissionUpdate, this, &MainPanel::MissionUpdateEvent);
    Events().RegisterEvent(EventKey::OnHidePartUI, this, &MainPanel::ShowPartUI);
    Events().RegisterEvent(EventKey::CusRedRoot, this, &MainPanel::CusRedRootEvent);
    Events().RegisterEvent(EventKey::AwardTip, this, &MainPanel::ShowAwardTip);
    Events().RegisterEvent(EventKey::ShowNewHeadIcon, this, &MainPanel::ShowNewHeadIconTip);
    Events().RegisterEvent(EventKey::RankListBtn, this, &MainPanel::ActiveRankListBtn);
    Events().RegisterEvent(EventKey::UpdatePlayerInfo, this, &MainPanel::ShowHeadIcon);
    Events().RegisterEvent(EventKey::CubeGameEvent, this, &MainPanel::ShowCurLevel);
}

void MainPanel::OnShow(const PanelPayload&) {
    // ShowPartUI may have left the column moved and faded, so each showing puts back both its
    // place and its alpha.
    top_Rect->SetAnchoredPosition(anchor);
    top_Rect->GetOrAdd<OpacityGroup>()->alpha = 1;
    CusRedRootEvent();
}

void MainPanel::OnUpdate() {
    timer += Time::Delta();
    // Everything below runs about once a second instead of each frame.
    if (timer <= 1) return;
    timer = 0;
    // Opening a restaurant makes no noise of its own, so the map says it.
    mapRedPoint_obj->SetActive(MapMgr::Instance().IsRestaurantWaiting());
    // Date() is the midnight that began today. A last reset at 23:50 yesterday lies before it and
    // starts a new day; one at 09:00 today lies after it and doesn't.
    if (TimeHelp::GetNowTime().Date() > time) StartNewDay();
}

void MainPanel::StartNewDay() {
    // Storing the present moment puts time past today's midnight, so the check in OnUpdate stays
    // false until the date changes again.
    time = TimeHelp::GetNowTime();
    RobotDataMgr::Instance().IncreaseRoseCountPerDay();
    BenefitMgr::Instance().ResetData();
    PlayerDataMgr::Record().onlineTime = 0;
}

void MainPanel::OpenRanking() {
    // The mask means the rating is still too low, so a tap only explains that.
    if (rankMaskObj->IsActive()) return TipCommonTool::Instance().ShowTip(3, 10);
    if (PlayerDataMgr::Record().isFirstName) return UIMgr::ShowPanel<InitNamePanel>();
    // The badge itself decides which panel opens, so ShowAwardTip has to keep it current.
    awardTip->IsActive() ? UIMgr::ShowPanel<RankListAwardPanel>() : UIMgr::ShowPanel<RankingListPanel>();
}

void MainPanel::OpenProfile() {
    IconAnim(false);
    UIMgr::ShowPanel<PlayerInfoPanel>(PlayerInfoPanelData{.info = PlayerDataMgr::Record().playerInfo});
}

void MainPanel::MissionUpdateEvent() {
    const int state = MissionMgr::Instance().GetCurMissionState();
    taskObj->SetActive(state != MissionMgr::kClaimed);
    toggle->SetOn(state == MissionMgr::kComplete);
    // The button and the light are set in any case; only the tip waits for a finished mission, the
    // end of OnInit and the end of the tutorial.
    if (state != MissionMgr::kComplete || isStart || !GuideMgr::Instance().IsEndGuide()) return;

    const std::int64_t now = GameMgr::CurrentDateTime();
    // Several updates can come close together. After a tip at second 100, one at 103 is dropped
    // and one at 104 is shown; a dropped one doesn't extend the wait.
    if (now - lastShowMissTipTime <= kMissionTipGapSeconds) return;
    lastShowMissTipTime = now;
    TipCommonTool::Instance().ShowMissionTip();
}

void MainPanel::ActiveRankListBtn(float stars) {
    // Without the area the button is hidden. With the area and 2.5 stars it shows under its mask,
    // and from 3 stars it opens for good.
    const bool hasUpstairs = economy::BuildAreaMgr::GetIsUnLockAreaByChapter(config::APPConst::eLAreaId, kFirstChapter);
    rankListObj->SetActive(hasUpstairs);
    rankMaskObj->SetActive(stars < kRankingStars);
    if (!hasUpstairs || stars < kRankingStars) return;
    UnlockRankList();
    // Must be set before ShowAwardTip, which returns at once while it is false.
    RobotDataMgr::Instance().rankUnlock = true;
    ShowAwardTip();
}

void MainPanel::UnlockRankList() {
    rankListObj->SetActive(true);
    rankMaskObj->SetActive(false);
    // With the handler gone, a later rating event can't put the mask back.
    Events().RemoveListening(EventKey::RankListBtn, this);
}

void MainPanel::ShowAwardTip() {
    if (!RobotDataMgr::Instance().rankUnlock) return;
    PlayerInfo& player = RobotDataMgr::Info();
    // A getAwardTime of 0, or a period that lies in the future, gets a fresh period before
    // IsAwardDue is asked, so the badge doesn't rest on an unusable time.
    if (player.getAwardTime == 0 || RobotDataMgr::IsPeriodInTheFuture()) RobotDataMgr::RestartPeriod();
    awardTip->SetActive(RobotDataMgr::IsAwardDue());
    // The rank is worked out only when an award is due and none is pending, so repeated events
    // don't do it again while awards wait.
    if (awardTip->IsActive() && RobotDataMgr::PendingAwards().empty()) {
        RobotDataMgr::Instance().GetPlayerRank(player.roseCount, player.lastRank);
    }
}

void MainPanel::CusRedRootEvent() {
    customerRedPoint_obj->SetActive(customers::CustomerLogic::IsHaveLUCs() ||
                                    activities::LoveDataMgr::Instance().IsNew());
    // Sent on each call, whether or not the dot above changed.
    Events().TriggerEvent(EventKey::UpdateRedPoint);
}

void MainPanel::ShowNewHeadIconTip(const Payload& payload) {
    // The pointer form of any_cast gives null for a payload of another type instead of throwing,
    // so such an event is ignored.
    const auto* row = std::any_cast<HeadIconRow>(&payload);
    if (row) RobotDataMgr::Instance().AddNewPlayerIcon({.id = (*row)->id, .isNew = true});
}

void MainPanel::ShowHeadIcon() {
    head_img->SetSprite(HeadIconSprite(PlayerDataMgr::Record().playerInfo->iconId));
}

void MainPanel::IconAnim(bool isFade) {
    // Despite its name, isFade true brings the badge in. It is activated first so that the fade
    // can be seen; on the way out it stays active until the tween ends and the callback switches
    // it off.
    if (isFade) newHeadIconObj->SetActive(true);
    tween::Fade(newHeadIconObj->GetOrAdd<OpacityGroup>(), isFade ? 1 : 0, 0.2f).OnComplete([=, this] {
        newHeadIconObj->SetActive(isFade);
    });
}

void MainPanel::ShowPartUI(bool hide) {
    // Hiding sends the left column to x 0 at alpha 0, and showing returns it to anchor.x at alpha
    // 1, while the right column slides between 200 and 0.
    AnimTool::Instance().MoveAndFade(top_Rect, hide ? 0 : anchor.x, hide ? 0 : 1);
    AnimTool::Instance().DoUIMove(adRtf, hide ? kOffersHiddenX : 0);
}

void MainPanel::UIAniMove(int state) {
    // Ends a slide still under way, so that two tweens don't pull the row in different directions.
    // State 1 then shows the row and 0 hides it; another state leaves it where it stopped.
    KillTweens(downObj);
    if (state == 0 || state == 1) tween::MoveAnchored(downObj, (state == 1 ? showTf : hideTf)->AnchoredPosition(), 1);
}

void MainPanel::ShowCurLevel() {
    Custons_text->SetText(FormatNumber(tilegame::TileLevelReached()));
}

// This is the button that BindButtons makes open CusMapPanel.
Handle<Node> MainPanel::GetCusMapBtnTf() const {
    return customer_btn->node;
}

Handle<Node> MainPanel::GetMissionBtnTf() const {
    return task_btn->node;
}

void MainPanel::PlayAnimation(bool loop) {
    sg->Play("animation", loop);
}

}  // namespace screens
