/*
 * Grants rewards and shows cards that grow, stay a moment and go back to the pool. ObtainRewardFx
 * and PlayerLottlyEff each fill a card and pass it to Present, which runs it. `cardsUp` counts the
 * cards on show, so that overlapping ones share the mask and the last to end takes it away.
 */
#include "scene/rewards/scene_ui_node.h"

#include "economy/wallet/item_props_manager.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/assets/pool_mgr.h"
#include "framework/numbers/number_convert.h"

namespace scene {
namespace {

using economy::CurrencyType;

constexpr float kRewardHoldSeconds = 0.4f;
constexpr float kBoostGrowSeconds = 0.5f, kBoostHoldSeconds = 1;

}  // namespace

void SceneUINode::Bind(Fields& fields) {
    BIND(maskObj);
}

Handle<Node> SceneUINode::Spawn(std::string_view name) const {
    const Handle<Node> effect = AssetMgr::Instance().LoadGameobjFromPool(name);
    effect->SetParent(node, Keep::Local);
    return effect;
}

void SceneUINode::ObtainRewardFx(std::string_view name, int id, const BigInteger& num, Vec3 startScale, Vec3 endScale,
                                 float time, Action action) {
    // Granted before the card appears, so the reward doesn't hang on the animation reaching its
    // end.
    economy::Wallet().AddItem(id, num, true, false);
    const Handle<Node> card = Spawn(name.empty() ? "ObtainEff" : name);
    // A card without an ObtainAward is shown as it is, with no amount filled in.
    if (const Handle<ObtainAward> row = card->Get<ObtainAward>()) row->SetInfo(id, num);
    Present(card, startScale, endScale, time, kRewardHoldSeconds, std::move(action));
}

void SceneUINode::PlayGetDiamondUI(std::int64_t value) {
    ObtainRewardFx({}, CurrencyType::Diamond, value);
}

void SceneUINode::PlayerLottlyEff(int value, Action action) {
    const Handle<Node> card = Spawn("LotteryIncomBuff");
    card->Get<LotteryIncomBuff>()->BindData(value);
    Present(card, Vec3(0), Vec3(1), kBoostGrowSeconds, kBoostHoldSeconds, std::move(action));
}

void SceneUINode::Present(Handle<Node> card, Vec3 startScale, Vec3 endScale, float seconds, float holdSeconds,
                          Action action) {
    ++cardsUp;
    maskObj->SetActive(true);
    // Set on each showing, so a card from the pool doesn't depend on the scale its last one ended
    // with.
    card->SetLocalScale(startScale);
    Timeline(card)
        .Append(tween::Scale(card, endScale, seconds).SetEase(Ease::Linear))
        .AppendWait(holdSeconds)
        .OnComplete([this, card, action = std::move(action)] {
            PoolMgr::Instance().DespawnOne(card);
            // After a Clear, a card that still ends takes the count to -1; `<= 0` catches that,
            // and Clear sets it back to 0.
            if (--cardsUp <= 0) Clear();
            // Comes last, so that a card put up by `action` raises the mask again after it was
            // lowered.
            if (action) action();
        });
}

void SceneUINode::Clear() {
    cardsUp = 0;
    maskObj->SetActive(false);
}

void ObtainAward::Bind(Fields& fields) {
    BIND(mainTexture, mainText, sprites);
}

void ObtainAward::SetInfo(int id, const BigInteger& amount) {
    mainText->SetText("+" + NumberConvert::ConvertBigIntegerToFloat(amount));
    mainTexture->SetSprite(sprites.at(id == CurrencyType::Coin ? 0 : id == CurrencyType::Diamond ? 1 : 2));
}

void LotteryIncomBuff::Bind(Fields& fields) {
    BIND(mTxt);
}

void LotteryIncomBuff::BindData(int value) {
    mTxt->SetText(fmt::format("+{}%", value));
}

}  // namespace scene
