/*
 * Keeps a record of each chapter's carnival, ranks the good reviews gathered, and shows the result
 * once the main screen is in front. FinishCarnival stores the rank before it asks for the panel;
 * if that must wait, CarnivalSettingTag stays set and CheckCarnivalSettingShow tries again.
 */
#include "services/offers/ad_event_mgr.h"

#include "config/tables/activities.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "framework/panels/ui_mgr.h"
#include "framework/panels/ui_panel_manager.h"
#include "framework/save/player_data_mgr.h"

namespace services {

void AdEventMgr::ResetData() {
    for (auto& [chapter, carnival] : carnivalSerDatas) carnival.isJoin = carnival.isCanGetAward = false;
}

CarnivalSerData& AdEventMgr::GetCarnivalSerData(int chapter) {
    return carnivalSerDatas[PlayerDataMgr::ResolveChapter(chapter)];
}

void AdEventMgr::SetCarnivalItem(Owner item, Action joinActivity) {
    // Only the latest button may hear of the join, so the earlier one is dropped first.
    onJoin.Clear();
    onJoin.Add(item, std::move(joinActivity));
}

void AdEventMgr::FinishCarnival() {
    CarnivalSerData& carnival = GetCarnivalSerData();
    carnival.curRank = CarnivalRank(economy::Facilities().GetTotalGoodCommentNum(), carnival.requireGreatNum);
    carnival.isJoin = false;
    ShowCarnivalSettingPanel();
}

// More reviews give a lower number. If GreatRange were 0.5 to 1.5, MaxRank 200 and 100 reviews
// required, 100 gained would be halfway: 200 - 100 is rank 100. An empty span counts as no
// progress, which avoids a division by zero.
int AdEventMgr::CarnivalRank(int goodReviews, int requireGreatNum) {
    constexpr std::int64_t kFirst = 1, kLast = 199;
    const auto& rules = config::Carnival_DataBase::All()[0];
    const auto required = static_cast<float>(requireGreatNum);
    const float gained = static_cast<float>(goodReviews) - rules.GreatRange[0] * required;
    const float span = rules.GreatRange[1] * required - rules.GreatRange[0] * required;
    const std::int64_t passed = span != 0 ? Saturate<int>(gained / span * static_cast<float>(rules.MaxRank)) : 0;
    return static_cast<int>(std::clamp(rules.MaxRank - passed, kFirst, kLast));
}

void AdEventMgr::ShowCarnivalSettingPanel() {
    CarnivalSettingTag = !UIPanelManager::Instance().IsInMainUI();
    if (!CarnivalSettingTag) UIMgr::ShowPanel("CarnivalSettingPanel");
}

bool AdEventMgr::CheckCarnivalSettingShow() {
    if (!CarnivalSettingTag) return false;
    ShowCarnivalSettingPanel();
    return !CarnivalSettingTag;
}

}  // namespace services
