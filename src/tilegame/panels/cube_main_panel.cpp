/*
 * Runs a level's clock and derives the stars and the time warning from it. OnShow refills the
 * clock, binds the tools, registers for events and starts the board; OnHide undoes the last two.
 * Each update takes the frame's time off levelTimer and passes the remaining share to
 * WarnOfTimeOut and UpdateStar, until at zero the fail panel opens. AddTime and Revival raise the
 * clock again, so stars and warning have to work in both directions.
 */
#include "tilegame/panels/cube_main_panel.h"

#include "config/app_const.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/animation/panel_skeleton.h"
#include "engine/core/clock.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/panels/ui_mgr.h"
#include "tilegame/board/cube_grids.h"
#include "tilegame/board/cube_props.h"
#include "tilegame/panels/cube_fail_panel.h"
#include "tilegame/panels/help_panel.h"
#include "tilegame/panels/item_buy_panel.h"
#include "tilegame/panels/pause_panel.h"
#include "tilegame/rules/cube_game_mgr.h"

namespace tilegame {
namespace {

constexpr int kToolIds[] = {kHint, kAutoClear, kShuffle};
/// Each star is lit while more than this share of the time is left.
constexpr float kStarShares[CubeGameMgr::kMostStars] = {0.02f, 0.3f, 0.6f};
// On a 60-second level the warning sounds as the clock reaches 3 seconds.
constexpr float kWarningShare = 0.05f;
constexpr float kRelightSpeed = 0.6f;

}  // namespace

void CubeMainPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(cubeGrids, cubeProps, HelpBtn_btn, PauseBtn_btn, LevelText_text, GoldTxt_text, StarTxt_text);
    BIND(FillSlide_img, sgs, lockStartsObj);
}

void CubeMainPanel::OnInit() {
    HelpBtn_btn->onClick.Add(this, [] { UIMgr::ShowPanel<HelpPanel>(); });
    PauseBtn_btn->onClick.Add(this, [] { UIMgr::ShowPanel<PausePanel>(); });
    cubeGrids->OnInit();
}

void CubeMainPanel::OnShow(const PanelPayload&) {
    UpdateData();
    UpdateItemEvent();
    Events().RegisterEvent(EventKey::ItemNumUpdate, this, &CubeMainPanel::UpdateItemEvent);
    Events().RegisterEvent(EventKey::SuccClearCEvent, this, &CubeMainPanel::SuccClearCEvent);
    cubeGrids->OnShow();
    Events().TriggerEvent(EventKey::CubeGameEvent, 1);
    isPlayStarLightSound = false;
}

void CubeMainPanel::OnHide() {
    // OnShow registers again at each showing, so the old registrations have to go here.
    Events().RemoveListening(this);
    isStart = false;
    cubeGrids->OnHide();
    Events().TriggerEvent(EventKey::CubeGameEvent, 0);
}

void CubeMainPanel::OnReset() {
    CubeGameMgr::Instance().ClearRFlayCI();
    OnHide();
    OnShow({});
}

void CubeMainPanel::UpdateData() {
    LevelText_text->SetText(fmt::format("level.{}", CubeGameMgr::Instance().curLevel));
    Revival();
}

void CubeMainPanel::Revival() {
    isStart = true;
    CubeGameMgr::Instance().isPause = false;
    totalTimer = CubeGameMgr::GetCurLevelTimer();
    levelTimer = static_cast<float>(totalTimer);
    // lastStarNum keeps its old value, so if it is below the new count the next UpdateStar sees a
    // gain and brings startNum up to date.
    LightAllStars();
}

void CubeMainPanel::UpdateItemEvent() {
    for (std::size_t i = 0; i < std::size(kToolIds); ++i) cubeProps.at(i)->BindData(kToolIds[i]);
    GoldTxt_text->SetText(economy::Wallet().GetItemNum(economy::CurrencyType::Coin).ToString());
    StarTxt_text->SetText(economy::Wallet().GetItemNum(economy::CurrencyType::Star).ToString());
}

void CubeMainPanel::SuccClearCEvent() {
    AddTime(config::AppConst().RemoveCubeAddTime);
}

void CubeMainPanel::AddTime(int time) {
    levelTimer = std::min(levelTimer + static_cast<float>(time), static_cast<float>(totalTimer));
}

void CubeMainPanel::UdpateLevelTimer() {
    // isStart is false until Revival has set totalTimer, so the division below doesn't meet its
    // initial 0.
    if (!isStart || CubeGameMgr::Instance().isPause) return;
    levelTimer = std::max(levelTimer - Time::Delta(), 0.f);
    FillSlide_img->SetFill(levelTimer / static_cast<float>(totalTimer));
    if (levelTimer > 0) {
        WarnOfTimeOut(FillSlide_img->Fill());
        return UpdateStar(FillSlide_img->Fill());
    }
    // Clearing this stops later updates at the top test, so the fail panel is asked for once per
    // run-out.
    isStart = false;
    // Shopping doesn't stop the clock, and the shop mustn't be left behind if the player now quits.
    UIMgr::HideUI<ItemBuyPanel>();
    UIMgr::ShowPanel<CubeFailPanel>();
}

void CubeMainPanel::WarnOfTimeOut(float share) {
    // The exchange keeps the former state, so the sound plays on the way down past the limit and
    // not on each later frame; rising above it arms the warning again.
    const bool wasArmed = std::exchange(isTimeOut, share > kWarningShare);
    if (wasArmed && !isTimeOut) PlaySound("c_time_out");
}

void CubeMainPanel::UpdateStar(float share) {
    // A share of 0.5 beats 0.02 and 0.3 but not 0.6, which gives two stars.
    const auto count = static_cast<int>(std::ranges::count_if(kStarShares, [=](float least) { return share > least; }));
    if (count == lastStarNum) return;
    CubeGameMgr::Instance().startNum = count;
    if (count > lastStarNum) {
        sgs.at(lastStarNum)->speed = kRelightSpeed;
        LightStar(lastStarNum);
        // The first gain after OnShow is silent. On the panel's first showing that is the rise
        // from 0 as the full clock is first measured.
        if (std::exchange(isPlayStarLightSound, true)) PlaySound("c_star_light");
    } else {
        for (int lost = count; lost < lastStarNum; ++lost) sgs.at(lost)->node->SetActive(false);
        PlaySound("c_star_fail");
    }
    lastStarNum = count;
}

void CubeMainPanel::LightStar(int index) {
    sgs.at(index)->node->SetActive(true);
    sgs[index]->Play("animation", false);
}

void CubeMainPanel::LightAllStars() {
    for (int i = 0; i < CubeGameMgr::kMostStars; ++i) {
        LightStar(i);
        lockStartsObj.at(i)->SetActive(true);
    }
}

}  // namespace tilegame
