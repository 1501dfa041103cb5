/*
 * Shows the leaderboard with the player placed among the rivals. PlayerRankInfo builds the list,
 * from which the podium takes the first places and UpdateItem serves the rest to the scrolling
 * list. It runs again on UpdatePlayerInfo and while RobotDataMgr asks for a refresh. The countdown
 * is read from RobotDataMgr when the panel is shown, then counted down locally in OnUpdate.
 */
#include "screens/main/ranking/ranking_list_panel.h"

#include "engine/core/clock.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/panels/ui_mgr.h"
#include "framework/startup/game_mgr.h"
#include "screens/main/profile/player_info_panel.h"
#include "screens/main/ranking/rank_award_panels.h"
#include "screens/main/ranking/robot_data_mgr.h"

namespace screens {

void RankingListPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(items, playerItem, infinity, rankAwardTip_btn, playerInfoBtn, countDown_text, redPointObj);
}

void RankingListPanel::OnInit() {
    infinity->onRow.Add(this, &RankingListPanel::UpdateItem);
    rankAwardTip_btn->onClick.Add(this, [] { UIMgr::ShowPanel<RankAwardPanel>(); });
    playerInfoBtn->onClick.Add(this, [] { UIMgr::ShowPanel<PlayerInfoPanel>(); });
    Events().RegisterEvent(EventKey::UpdatePlayerInfo, this, &RankingListPanel::UpdateInfo);
    Events().RegisterEvent(EventKey::UpdateRedPointStatus, this, &RankingListPanel::UpdateRedPointStatus);
}

void RankingListPanel::OnShow(const PanelPayload&) {
    PlayerRankInfo();
    StartCountDown();
    UpdateRedPointStatus();
}

void RankingListPanel::PlayerRankInfo() {
    const PlayerInfo& info = RobotDataMgr::Info();
    const auto player = std::make_shared<RobotData>(RobotData{kPlayerEntry, info.iconId, info.roseCount, info.name});
    // Copies the list, so that inserting the player below leaves the manager's own list alone.
    robotDatas = RobotDataMgr::Instance().Robots();
    int playerRank = 0;
    const bool isListed = RobotDataMgr::Instance().GetPlayerRank(info.roseCount, playerRank);
    playerItem->BindData(*player, playerRank);
    if (isListed && playerRank <= std::ssize(robotDatas)) {
        // Ranks start at 1. With 50 rivals and rank 3, the player goes in at index 2, the old
        // third becomes fourth, and the last rival drops off, so the length stays 50.
        robotDatas.insert(robotDatas.begin() + playerRank - 1, player);
        robotDatas.pop_back();
    }

    const int podium = static_cast<int>(items.size());
    // The list must be at least as long as the podium, or at() throws.
    for (int place = 0; place < podium; ++place) items[place]->BindData(*robotDatas.at(place), place + 1);
    infinity->Init(static_cast<int>(robotDatas.size()) - podium, 1);
}

void RankingListPanel::UpdateItem(int index, Handle<Node> row) {
    // The scrolling list starts after the podium: with three podium places, its row 0 is index 3
    // and rank 4.
    const int place = index + static_cast<int>(items.size());
    row->Get<RankItem>()->BindData(*robotDatas.at(place), place + 1);
}

void RankingListPanel::UpdateRedPointStatus() {
    redPointObj->SetActive(RobotDataMgr::IconIsNew());
}

void RankingListPanel::StartCountDown() {
    // Reads the times afresh at each call, so the line logged after a restart shows the corrected
    // values.
    const auto log = [&](fmt::format_string<std::int64_t&, std::int64_t, const char*> line) {
        LogError(fmt::format(line, RobotDataMgr::Info().getAwardTime,
                             GameMgr::CurrentDateTime() - RobotDataMgr::kAwardPeriod,
                             static_cast<const char*>(RobotDataMgr::IsPeriodInTheFuture() ? "True" : "False")));
    };
    if (!RobotDataMgr::IsAwardDue()) log("修正之前 last:{0} total:{1} 差:{2}");
    // A period that starts in the future is begun again, and this must come before the remaining
    // seconds are read.
    if (RobotDataMgr::IsPeriodInTheFuture()) {
        RobotDataMgr::RestartPeriod();
        log("强制修正时间 last:{0}  total:{1}  差:{2}");
    }
    // A reward already due gives a negative number, which is shown as zero.
    timeCount = std::max<std::int64_t>(RobotDataMgr::SecondsToAward(), 0);
    ShowCountDown();
}

void RankingListPanel::ShowCountDown() {
    countDown_text->SetText(LanguageMgr::GetTranstion(20, 3) + NumberConvert::TimeCovertTimeSpan(timeCount));
}

void RankingListPanel::OnUpdate() {
    timer += Time::RealDelta();
    // Takes off one second each time more than a second of real time has gathered, and stops at
    // zero.
    if (timer > 1 && timeCount > 0) {
        timer = 0;
        --timeCount;
        ShowCountDown();
    }
    if (RobotDataMgr::Instance().refresh) PlayerRankInfo();
}

}  // namespace screens
