// The leaderboard: a podium, the rest of the top fifty, the player's own place, and the time to the next reward.
#pragma once

#include "framework/panels/ui_base.h"
#include "screens/main/ranking/rank_items.h"

namespace engine {
class VirtualList;
}

namespace screens {

class RankingListPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload&) override;

    /// The podium, first place first.
    std::vector<Handle<RankItem>> items;
    Handle<RankItem> playerItem;
    Handle<VirtualList> infinity;
    Handle<Button> rankAwardTip_btn, playerInfoBtn;
    Handle<Text> countDown_text;
    Handle<Node> redPointObj;

protected:
    void OnUpdate() override;

private:
    void PlayerRankInfo();
    /// After a change of name or icon: the player's line and place afresh.
    void UpdateInfo() { PlayerRankInfo(); }
    void UpdateItem(int index, Handle<Node> row);
    void UpdateRedPointStatus();
    void StartCountDown();
    void ShowCountDown();

    RecordList<RobotData> robotDatas;
    std::int64_t timeCount = 0;
    float timer = 0;
};

}  // namespace screens
