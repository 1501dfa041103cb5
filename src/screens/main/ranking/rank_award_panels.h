// The leaderboard's rewards: claiming one, and the table of them all.
#pragma once

#include "framework/panels/ui_base.h"

namespace engine {
class Text;
}

namespace screens {

class RankListAwardPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload&) override;

    Handle<Text> rank_text;
    Handle<Button> getAward_btn;
    Handle<Node> awardParent;

private:
    void SpwanAward();
    void GetAward();
};

struct RankAwardPanelData : UIDataBase {};

class RankAwardPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnShow(const PanelPayload&) override;

    /// Its first child is a line, copied for each tier.
    Handle<Node> wire;

private:
    /// Takes the texts of each line of `wire`.
    void InitObj();
    void InitAllText();

    std::vector<Handle<Text>> ranks, diamondNums, buffTimes, buffRate;
};

}  // namespace screens
