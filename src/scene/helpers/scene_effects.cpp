/*
 * Takes effects from the pool by name, places them and, for those that fly, gives them back on
 * landing. A flight has three parts: PlayOverPanels places the node, a tween moves it, and Landing
 * despawns it and runs the caller's action. PlayAt and PlayInFront only place an effect and
 * arrange no return. FoodFly and SetAward work on widgets that the caller passes in, and take
 * nothing from the pool.
 */
#include "scene/helpers/scene_effects.h"

#include "config/fixed_constants.h"
#include "config/tables/chapters.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "framework/assets/asset_mgr.h"
#include "framework/assets/pool_mgr.h"
#include "framework/audio/music_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/panels/ui_panel_manager.h"
#include "scene/helpers/local_common_util.h"
#include "scene/rewards/scene_ui_node.h"

namespace scene::LocalCommonUtil {
namespace {

constexpr float kTowardsCamera = 10;

void PlayBuildSound(std::string_view name) {
    MusicMgr::Instance().PlayMusicEff(name, MusicMgr::Instance().buildAudioSource);
}

Handle<Node> PlayOverPanels(std::string_view name, Vec3 pos) {
    const Handle<Node> effect = SceneUINode::Instance().Spawn(name);
    effect->SetPosition(pos);
    return effect;
}

/// A mark on a button of the main screen lies with the screen, so that a panel opened meanwhile covers it as it
/// covers the button.
Handle<Node> PlayOnMainScreen(std::string_view name, Vec3 pos) {
    const Handle<Node> effect = AssetMgr::Instance().LoadGameobjFromPool(name);
    effect->SetParent(UIPanelManager::Instance().LayerOf(UILevel::Bottom), Keep::Local);
    effect->SetAsLastSibling();
    // Comes after SetParent, which keeps the local values and would shift a world position set
    // earlier.
    effect->SetPosition(pos);
    return effect;
}

// The effect is back in the pool before the action runs, so an action must not count on it. An
// empty action is fine and leaves just the despawn.
Action Landing(Handle<Node> effect, Action action) {
    return [effect, action = std::move(action)] {
        PoolMgr::Instance().DespawnOne(effect);
        if (action) action();
    };
}

void Fly(Handle<Node> effect, Vec3 endPos, float delay, float time, Action action, Ease ease) {
    tween::Move(effect, endPos, time).SetDelay(delay).SetEase(ease).OnComplete(Landing(effect, std::move(action)));
}

}  // namespace

Handle<Node> PlayAt(std::string_view name, Vec3 pos) {
    const Handle<Node> effect = AssetMgr::Instance().LoadGameobjFromPool(name);
    effect->SetPosition(pos);
    return effect;
}

Handle<Node> PlayInFront(std::string_view name, Vec3 pos) {
    const Handle<Camera> camera = Camera::Main();
    // Going against the camera's forward direction brings the effect 10 units nearer. Without a
    // main camera it stays at `pos`.
    return PlayAt(name, camera ? pos - kTowardsCamera * camera->node->Forward() : pos);
}

void PlayBuildEff(int type, int id, int pos, int level) {
    const Handle<Node> box = GetBuildBoxTfByType(type, pos);
    if (!box) return;
    // Any level but 1 counts as an upgrade, with its own effect and no sound.
    if (level != 1) return void(PlayInFront("BuildUpEff", box->Position()));

    const bool isLarge = id == config::APPConst::slId;
    // The scale is set in both cases, so that a pooled effect doesn't depend on what its last use
    // left.
    PlayInFront("BuildPutUpEff", box->Position() + Vec3(0, isLarge ? 0.3f : 0, 0))->SetLocalScale(isLarge ? 1.4f : 1);
    PlayBuildSound("g_build_boxdown");
}

bool PlayBuildAreaEffByAreaId(int id, Vec3 pos) {
    if (id != config::APPConst::ptAreaId) return false;
    PlayAt("BuildComSeatEff", pos);
    return true;
}

void PlayMoneyFlyEff(Handle<Node> customer) {
    PlayAt("BuildFlyMoney", customer->Position() + Vec3(0, 0.4f, 0));
}

void FlyHighlightEffects(Vec3 startPos, Vec3 endPos, Action action, bool isPlayEndEff, int power, int time, float scale,
                         float delay) {
    const Handle<Node> spark = PlayOverPanels("HighlightEffectsItem", startPos);
    spark->SetLocalScale(scale);
    tween::Jump(spark, endPos, static_cast<float>(power), 1, static_cast<float>(time))
        .SetDelay(delay)
        .OnComplete(Landing(spark, [=] {
            // The marker flies from `endPos` to `endPos`: the tween serves as a one-second timer,
            // after which Landing takes the marker away.
            if (isPlayEndEff) Fly(PlayOnMainScreen("BuildYingDaoDJ", endPos), endPos, 0, 1, {}, Ease::Linear);
            if (action) action();
        }));
    // Sounds at the call, even if `delay` holds the spark back.
    PlayBuildSound("g_line_light");
}

void FlyComEffects(std::string_view name, Vec3 startPos, Vec3 endPos, float delay, float time, Action action,
                   Ease ease) {
    Fly(PlayOverPanels(name, startPos), endPos, delay, time, std::move(action), ease);
}

void FlyStar_2(std::string_view assetName, Vec3 startPoint, Vec3 endPoint, Action action) {
    const Handle<Node> star = PlayOverPanels(assetName, startPoint);
    // The dip takes 0.25 seconds, the flight 0.45 and the pause 0.1, which makes the 0.8 before
    // the action. The star stays 0.3 longer and goes back to the pool at 1.1.
    Timeline(star)
        .Append(tween::Jump(star, startPoint + Vec3(-2.5f, 0.8f, 0), -1, 1, 0.25f))
        .Append(tween::Jump(star, endPoint, 0, 1, 0.45f))
        .AppendWait(0.1f)
        .AppendCall([action = std::move(action)] {
            if (action) action();
        })
        .AppendWait(0.3f)
        .OnComplete(Landing(star, {}));
}

void FoodFly(Handle<Image> img, Vec3 end, Action action, Handle<Image> targetImg) {
    if (targetImg) targetImg->SetSprite(img->GetSprite());
    // Swells for 0.3 seconds, then shrinks and flies together for 0.5, so the action comes at 0.8.
    // The image is left at `end` with a scale of 0.72; whoever uses it again has to reset both.
    Timeline(img)
        .Append(tween::Scale(img->node, 1.2f, 0.3f).SetEase(Ease::OutBack))
        .Append(tween::Scale(img->node, 0.72f, 0.5f).SetEase(Ease::OutBack))
        .Join(tween::Move(img->node, end, 0.5f))
        .OnComplete(std::move(action));
}

void SetAward(Handle<Image> icon, Handle<Text> txt, const economy::AwardData& ad) {
    const auto item = config::Item_DataBase::GetPropertyByID(ad.id);
    icon->SetSprite(AssetMgr::Instance().LoadTexture(item->IconDir, item->IconName));
    txt->SetText(NumberConvert::ConvertBigIntegerToFloat(ad.num));
}

}  // namespace scene::LocalCommonUtil
