/*
 * Shows the reward for the player's last rank, to be claimed, and the table of rewards for all
 * ranks. Both panels keep the nodes they create and add more only when the data needs them. The
 * claim goes through RobotDataMgr before the panel closes, and the first one ever also opens the
 * praise guide. The table finds its texts by node name once, then fills them by tier index.
 */
#include "screens/main/ranking/rank_award_panels.h"

#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/world/fields.h"
#include "engine/world/template.h"
#include "framework/assets/asset_mgr.h"
#include "framework/language/language_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/progress.h"
#include "screens/main/ranking/rank_items.h"
#include "screens/main/ranking/robot_data_mgr.h"
#include "services/rating/praise_guide_mgr.h"

namespace screens {
namespace {

// Each tier starts one past the bound before it. Bounds 0 and 1 give "No.1", 3 and 10 give "No.4 -
// No.10", and a bound repeated, as 100 and 100, gives the open-ended "No.100+".
std::string TierLabel(int previousBound, int bound) {
    if (bound == previousBound) return Format("No.{0}+", bound);
    return bound == previousBound + 1 ? Format("No.{0}", bound) : Format("No.{0} - No.{1}", previousBound + 1, bound);
}

}  // namespace

void RankListAwardPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(rank_text, getAward_btn, awardParent);
}

void RankListAwardPanel::OnInit() {
    getAward_btn->onClick.Add(this, &RankListAwardPanel::GetAward);
}

void RankListAwardPanel::OnShow(const PanelPayload&) {
    rank_text->SetText(ShowRankText(RobotDataMgr::Info().lastRank));
    SpwanAward();
}

void RankListAwardPanel::SpwanAward() {
    const auto& awards = RobotDataMgr::Instance().GetAwardDatas(RobotDataMgr::Info().lastRank);
    // Ends because each new object becomes a child of awardParent.
    while (awardParent->ChildCount() < std::ssize(awards)) {
        AssetMgr::Instance().LoadGameobj("RankAwardObj")->SetParent(awardParent, Keep::Local);
    }
    // Runs over the children, not the awards, so that objects left from a longer list are hidden.
    for (int i = 0; i < awardParent->ChildCount(); ++i) {
        awardParent->Child(i)->SetActive(i < std::ssize(awards));
        if (i < std::ssize(awards)) awardParent->Child(i)->Get<RankAwardItem>()->BindData(*awards[i]);
    }
}

void RankListAwardPanel::GetAward() {
    // Keeps a second tap during closing from claiming twice.
    if (!IsShowing()) return;
    RobotDataMgr::Instance().ClaimAwards();
    Close();
    // The flag is true once a reward has been claimed. The exchange sets it and returns the old
    // value, so the guide opens after the first claim alone.
    if (std::exchange(PlayerDataMgr::Record().GetPraiseGuideData().isFirstGetRankAward, true)) return;
    LogInfo("  好评引导 ----- 解锁了第一次领取排行榜奖励  ");
    services::PraiseGuideMgr::Instance().ShowPraiseGuidePanel();
}

void RankAwardPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(wire);
}

void RankAwardPanel::OnShow(const PanelPayload&) {
    while (wire->ChildCount() < config::RankAward_DataBase::All().Count()) Instantiate(wire->Child(0), wire);
    // The texts are looked up again only when the number of lines has changed.
    if (std::ssize(ranks) != wire->ChildCount()) InitObj();
    InitAllText();
}

void RankAwardPanel::InitObj() {
    // The four lists are filled together in child order, so index i means the same line in each,
    // and the line for tier i.
    for (auto* list : {&ranks, &diamondNums, &buffTimes, &buffRate}) list->clear();
    for (const Handle<Node>& line : wire->Children()) {
        ranks.push_back(line->FindDeep("ranktxt")->Get<Text>());
        diamondNums.push_back(line->FindDeep("awardText")->Get<Text>());
        buffTimes.push_back(line->FindDeep("awardText2")->Get<Text>());
        buffRate.push_back(line->FindDeep("awardText3")->Get<Text>());
    }
}

void RankAwardPanel::InitAllText() {
    const auto& tiers = config::RankAward_DataBase::All();
    for (int i = 0; i < tiers.Count(); ++i) {
        const config::RankAward_Property& tier = tiers[i];
        ranks[i]->SetText(TierLabel(i == 0 ? 0 : tiers[i - 1].rankRange, tier.rankRange));
        // An award of -1 means no diamonds, and hides the parent that holds the number.
        diamondNums[i]->node->Parent()->SetActive(tier.diamondAward != -1);
        diamondNums[i]->SetText(Format("{0}", tier.diamondAward));

        // The first value is the boost in percent, or -1 for none, and the second is how long it
        // lasts. A rate of 50 is divided to 0.5, which the percent format shows as 50 percent.
        const bool hasBoost = tier.incomeBuff[0] != -1;
        buffTimes[i]->node->Parent()->SetActive(hasBoost);
        if (!hasBoost) continue;
        buffRate[i]->SetText(Format("+{0:P0}", tier.incomeBuff[0] / 100.0));
        buffTimes[i]->SetText(Format("{0}", tier.incomeBuff[1]) + LanguageMgr::GetTranstion(1, 2));
    }
}

}  // namespace screens
