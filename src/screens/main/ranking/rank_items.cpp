/*
 * Fills the leaderboard's rows and reward cells from their data. RankItem draws what the rows
 * share, and RankElement adds the rank in words; BindData is virtual, so a caller holding a
 * RankItem gets the right one.
 */
#include "screens/main/ranking/rank_items.h"

#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "screens/main/profile/head_icon.h"
#include "screens/main/ranking/robot_data_mgr.h"

namespace screens {

std::string ShowRankText(int rank) {
    // Integer division drops the remainder: 250 gives 2, then "200+". Exactly 100 is still shown
    // in full.
    return rank <= 100 ? std::to_string(rank) : Format("{0}+", rank / 100 * 100);
}

void RankItem::Bind(Fields& fields) {
    BIND(icon, nameTxt, roseCount, highlight);
}

void RankItem::BindData(const RobotData& data, int) {
    icon->SetSprite(HeadIconSprite(data.iconId));
    roseCount->SetText(std::to_string(data.roseCount));
    // Names can be typed by the player, so tags are turned off before the text is set.
    nameTxt->SetTags(false);
    nameTxt->SetText(data.name.value_or(""));
    highlight->SetActive(data.id == kPlayerEntry);
}

void RankElement::Bind(Fields& fields) {
    RankItem::Bind(fields);
    BIND(rankText);
}

void RankElement::BindData(const RobotData& data, int rank) {
    RankItem::BindData(data, rank);
    rankText->SetText(ShowRankText(rank));
}

void RankAwardItem::Bind(Fields& fields) {
    BIND(icon, rateObj, count, rate);
}

void RankAwardItem::BindData(const RankAwardData& data) {
    const bool isBoost = data.type == RobotDataMgr::kBoost;
    rateObj->SetActive(data.rate != -1);
    icon->SetSprite(AssetMgr::Instance().LoadTexture("ItemProp", isBoost ? "buff" : "diamond"));
    // A boost puts its percentage in the main text and its hours, held in count, in the smaller
    // one: rate 50 and count 2 show 50 percent and "2h".
    count->SetText(isBoost ? Format("+{0:P0}", data.rate / 100.0) : std::to_string(data.count));
    if (isBoost) rate->SetText(Format("{0}h", data.count));
}

}  // namespace screens
