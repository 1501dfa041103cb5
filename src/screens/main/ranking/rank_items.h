// The leaderboard's rows and its rewards.
#pragma once

#include "engine/world/node.h"
#include "framework/save/records/profile.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace screens {

/// The player's own entry in a shown list.
inline constexpr int kPlayerEntry = -1;

/// Past 100 only the hundreds count: 150 is "100+".
std::string ShowRankText(int rank);

class RankItem : public Component {
public:
    void Bind(Fields& fields) override;
    virtual void BindData(const RobotData& data, int rank);

    Handle<Image> icon;
    Handle<Text> nameTxt, roseCount;
    /// Shown on the player's own row.
    Handle<Node> highlight;
};

class RankElement : public RankItem {
public:
    void Bind(Fields& fields) override;
    void BindData(const RobotData& data, int rank) override;

    Handle<Text> rankText;
};

class RankAwardItem : public Component {
public:
    void Bind(Fields& fields) override;
    void BindData(const RankAwardData& data);

    Handle<Image> icon;
    Handle<Node> rateObj;
    Handle<Text> count, rate;
};

}  // namespace screens
