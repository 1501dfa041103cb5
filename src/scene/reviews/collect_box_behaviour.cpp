/*
 * Fills a box with the good comments of leaving customers and pays diamonds when the full box is
 * pressed. Each frame RayCast looks for such a customer and throws a mark, and the mark's landing
 * raises the progress. SetProgress writes it to the player's record, and Init then brings the
 * read-out, the collider and the animation in line with it. A press on the full box runs
 * GainDiamond, which pays, empties the box and throws the icons.
 */
#include "scene/reviews/collect_box_behaviour.h"

#include "customers/customer_nor.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/animation/world_skeleton.h"
#include "engine/world/fields.h"
#include "engine/world/picking.h"
#include "framework/assets/asset_mgr.h"
#include "framework/panels/anim_tool.h"
#include "framework/panels/ui_common_util.h"
#include "framework/panels/ui_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/save/records/reviews.h"
#include "scene/camera/screen_to_world_mgr.h"
#include "scene/props/clock.h"
#include "scene/rewards/animation_range.h"
#include "screens/main/bars/top_ui_panel.h"
#include "staff/service/customer_ray.h"

namespace scene {
namespace {

using economy::CurrencyType;

constexpr Shape kDiamondBurst{5, 100};
constexpr float kRayHeight = 0.1f, kReach = 4.5f;
constexpr float kMarkScale = 2, kHeadHeight = 1.5f, kArcHeight = 2;
constexpr float kSecondsBetweenCalls = 1.2f, kSecondsBetweenNods = 4;

}  // namespace

void CollectBoxBehaviour::Bind(Fields& fields) {
    BIND(offsetY);
}

// A reference into the player's record, so a write through it changes the record itself.
CollectBoxData& CollectBoxBehaviour::Data() {
    return PlayerDataMgr::Record().GetCollectBoxData();
}

void CollectBoxBehaviour::OnStart() {
    sa = node->Get<WorldSkeleton>();
    box = node->Get<BoxCollider>();
    box->onPress.Add(this, &CollectBoxBehaviour::GainDiamond);
    c = AssetMgr::Instance().LoadGameobj("ProgressBox")->Get<Clock>();
    // The read-out hangs in the bubble layer, not under the box, so PlaceDisplay has to move it
    // along every frame.
    ScreenToWorldMgr::Instance().AddChild(c->node);
    PlaceDisplay();
    Init();
}

void CollectBoxBehaviour::OnDestroy() {
    // The bubble layer outlives the scene.
    if (c) c->node->Destroy();
}

void CollectBoxBehaviour::OnUpdate() {
    PlaceDisplay();
    RayCast();
}

void CollectBoxBehaviour::PlaceDisplay() {
    const Vec2 place = ScreenToWorldMgr::Instance().GetUILocalPostion(node->Position() + Vec3(0, offsetY, 0));
    c->node->SetLocalPosition(Vec3(place, 0));
}

void CollectBoxBehaviour::RayCast() {
    const Ray acrossTheExit{node->Position() + Vec3(0, kRayHeight, 0), Normalized(Vec3(1, 0, -1))};
    const auto customer = staff::CustomerAlong(acrossTheExit, kReach, customers::NCSuatus::Leave);
    // Asked again in every frame that the customer is on the ray, so the answer of
    // IsGiveGoodComment alone decides how many marks fly.
    if (customer && customer->IsGiveGoodComment()) ThrowMark(customer->Position() + Vec3(0, kHeadHeight, 0));
}

void CollectBoxBehaviour::ThrowMark(Vec3 from) {
    const Handle<Node> mark = GetGoodComment();
    mark->SetLocalScale(kMarkScale);
    mark->SetPosition(from);
    // Reads the progress on landing, not at the throw, so that marks in the air together each add
    // to the latest value.
    const auto land = [this] { SetProgress(Progress() + economy::BuildUpgradeMgr::Instance().GetAllGoodCommentNum()); };
    AnimTool::Instance().Parabola(mark, node->Position(), land, kArcHeight);
}

Handle<Node> CollectBoxBehaviour::GetGoodComment() {
    // A mark is free while its node is inactive. The list grows only when none is.
    for (const Handle<Node>& mark : lists) {
        if (mark->IsActive()) continue;
        mark->SetActive(true);
        return mark;
    }
    lists.push_back(AssetMgr::Instance().LoadGameobj("GoodComment3D"));
    lists.back()->SetParent(node);
    return lists.back();
}

float CollectBoxBehaviour::Progress() const {
    return Data().progress;
}

void CollectBoxBehaviour::SetProgress(float value) {
    // Marks that land on a full box are lost, and so is the part of a step that goes past kFull.
    if (Progress() >= kFull) return;
    Data().progress = std::clamp<float>(value, 0, kFull);
    Init();
}

void CollectBoxBehaviour::Init() {
    c->Progress(Progress(), kFull);
    // Presses reach GainDiamond through this collider, so it is enabled only when there is
    // something to collect.
    box->SetEnabled(Progress() >= kFull);
    if (box->IsEnabled()) {
        StartPlay("click", kSecondsBetweenCalls);
    } else if (sa->CurrentClip() != "collect") {
        // Left alone if the clip is already on, as every landing mark comes through here and would
        // start it over.
        StartPlay("collect", kSecondsBetweenNods);
    }
}

void CollectBoxBehaviour::StartPlay(std::string name, float delay) {
    // The loop in PlayEvery has no end of its own. Without this stop, two of them would play over
    // each other.
    animRoutine.Stop();
    animRoutine = Run(PlayEvery(std::move(name), delay));
}

Routine CollectBoxBehaviour::PlayEvery(std::string name, float delay) {
    while (true) {
        sa->Play(name, false);
        co_await Seconds(delay);
    }
}

config::RowPtr<config::CollectBox_Property> CollectBoxBehaviour::GetProperty(int id) {
    const auto& rows = config::CollectBox_DataBase::All();
    if (const auto row = config::FindRow(rows, [id](const auto& each) { return each.id == id; })) return row;
    // Past the end the last reward repeats: with 10 rows, id 11 gives the tenth. This counts on
    // ids that run from 1 without gaps.
    if (id > rows.Count() && !rows.empty()) return &rows.back();
    LogError(fmt::format("没有找到id:{}", id));
    return {};
}

int CollectBoxBehaviour::MaxNum() {
    const auto reward = GetProperty(Data().id);
    if (!reward) return 0;
    // More than a getter: each call moves on to the next reward, so call it once per collection.
    // After the last of 10 rows the id stays at 11.
    Data().id = reward->id + 1;
    return reward->num;
}

void CollectBoxBehaviour::GainDiamond() {
    // Without a reward row, nothing is paid and the box stays full.
    if (!GetProperty(Data().id)) return;
    economy::Wallet().AddItem(CurrencyType::Diamond, MaxNum());
    ClickCollect();
    ThrowDiamonds();
}

void CollectBoxBehaviour::ThrowDiamonds() const {
    const auto top = UIMgr::GetUI<screens::TopUIPanel>();
    // Only the show is left out without the top bar, since the diamonds are already in the wallet.
    if (!top) return;
    const auto fly = [](Handle<Node> icon, Handle<Node> counter) {
        AnimTool::Instance().DiamondRotateAnim(icon, counter, 0);
    };
    AnimationRange::Instance().PlayCircleAnim(CurrencyType::Diamond, UICommonUtil::GetUIPosByWorldPos(node->Position()),
                                              top->GetFlyAniTfById(CurrencyType::Diamond), kDiamondBurst, fly);
}

void CollectBoxBehaviour::ClickCollect() {
    // Written directly, because SetProgress ignores a full box. Init then disables the collider,
    // so a second press pays nothing.
    Data().progress = 0;
    Init();
}

void CollectGoodComment::OnStart() {
    node->Get<BoxCollider>()->onTriggerEnter.Add(this, [](Handle<BoxCollider>) { LogInfo("有顾客进来"); });
}

}  // namespace scene
