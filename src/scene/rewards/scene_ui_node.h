// Hands out a reward with a pop-up that says so, and hosts the other effects that fly over the panels.
#pragma once

#include "engine/assets/asset.h"
#include "engine/core/big_integer.h"
#include "framework/base/singleton.h"

namespace engine {
class Image;
struct Sprite;
class Text;
}  // namespace engine

namespace scene {

class SceneUINode : public Singleton<SceneUINode> {
public:
    void Bind(Fields& fields) override;

    /// The wallet has the reward by the time this returns. An empty name is the usual pop-up.
    void ObtainRewardFx(std::string_view name, int id, const BigInteger& num, Vec3 startScale = Vec3(0.3f),
                        Vec3 endScale = Vec3(1), float time = 0.4f, Action action = {});
    void PlayGetDiamondUI(std::int64_t value);
    /// The card for the wheel's income boost of that many percent. It grants nothing.
    void PlayerLottlyEff(int value, Action action = {});

    /// A pooled effect, in the middle of the screen and over every panel.
    Handle<Node> Spawn(std::string_view name) const;
    /// For a chapter change, which takes the cards away before they have ended.
    void Clear();

    /// Blocks touches while a card is up.
    Handle<Node> maskObj;

private:
    void Present(Handle<Node> card, Vec3 startScale, Vec3 endScale, float seconds, float holdSeconds, Action action);

    int cardsUp = 0;
};

/// On the reward pop-up.
class ObtainAward : public Component {
public:
    void Bind(Fields& fields) override;
    void SetInfo(int id, const BigInteger& amount);

    Handle<Image> mainTexture;
    Handle<Text> mainText;
    /// Coins, diamonds, and anything else.
    std::vector<AssetRef<Sprite>> sprites;
};

/// On the wheel's card.
class LotteryIncomBuff : public Component {
public:
    void Bind(Fields& fields) override;
    void BindData(int value);

    Handle<Text> mTxt;
};

}  // namespace scene
