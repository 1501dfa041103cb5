/*
 * Hands out bubbles and takes them back. A request comes by ShowBB or by event to CreateBTEle,
 * which gets a bubble from GetCBBItem, moves it from closeBBs to userBBs and binds the request to
 * it. Shelve is the way back. A bubble is in one of the two lists at a time, and the type in its
 * data names its pool. OnUpdate runs the shown ones, and FollowAll moves them when
 * ScreenToWorldMgr raises onFollow.
 */
#include "scene/bubbles/ui_bb_node.h"

#include "framework/assets/asset_mgr.h"
#include "framework/base/event_manager.h"
#include "scene/camera/screen_to_world_mgr.h"

namespace scene {
namespace {

// Kinds that share a template still have a pool each, since pools go by type. An unknown kind gets
// an empty name, which Load reports as an error.
std::string_view TemplateOf(int type) {
    switch (type) {
        case BBType::Collect:
        case BBType::CollectAgain: return "BuildCollect";
        case BBType::IncomeText: return "BuildFlyTxt";
        case BBType::TakeMealWait: return "CusTMWait";
        case BBType::StallSign:
        case BBType::AreaSign: return "CanBuildItem";
        case BBType::MissionTag: return "BuildTagItem";
        case BBType::MoodBar: return "CusMoodBar";
        case BBType::OutOfStock: return "StallNoHaveFood";
        case BBType::Restocking: return "Supplement";
        case BBType::SeatsFull: return "BuildCusFull";
        case BBType::DiningBar: return "CusDiningBar";
        case BBType::CoupleWait: return "CpWaitBar";
        case BBType::CoupleTag: return "CpBuffTag";
        case BBType::DateSuccess: return "CpAXSuc";
        case BBType::DateFailure: return "CpAXFile";
        case BBType::CommonWait: return "CusComWaitBar";
        case BBType::Roses: return "CpGetRose";
        case BBType::Emotion: return "CommonEmo";
        case BBType::BarWait: return "CusBarWaitItem";
        case BBType::Test: return "BuildTest";
        case BBType::CustomerDebug: return "CusDebugItem";
        case BBType::WaiterTips: return "GoldSkeleton";
        case BBType::HandOver: return "ConnectTime";
        case BBType::VendingMoney: return "ColaBubble";
        case BBType::StockAccelerate: return "StockAccelerate";
        case BBType::Mascot: return "Mascotbubble";
        case BBType::GachaAward: return "GachaAwardBubble";
        default: return {};
    }
}

}  // namespace

void UIBBNode::OnEnable() {
    // Senders must put a CBBData into the payload, because any_cast throws on any other type.
    const auto listen = [this](EventKey key, auto handle) {
        Events().RegisterEvent(key, this,
                               [handle](const Payload& data) { handle(std::any_cast<const CBBData&>(data)); });
    };
    listen(EventKey::SendCBBData, [this](const CBBData& data) { CreateBTEle(data); });
    listen(EventKey::RecycleCBBData, [this](const CBBData& data) { RecycleFlyBB(data.type, data.id); });
    listen(EventKey::ISShowBBData, [this](const CBBData& data) { SetShown(data); });
}

void UIBBNode::OnStart() {
    ScreenToWorldMgr::Instance().onFollow.Add(this, &UIBBNode::FollowAll);
}

void UIBBNode::OnDisable() {
    Events().RemoveListening(this);
}

void UIBBNode::OnUpdate() {
    updating = userBBs;
    for (const Handle<FlyBBBase>& bubble : updating) {
        // An update may shelve a bubble that comes later in the copy, and that one must not run
        // any more. A bubble added meanwhile waits for the next frame.
        if (std::ranges::find(userBBs, bubble) != userBBs.end()) Guarded([&] { bubble->FlyBBUpdate(); });
    }
}

void UIBBNode::FollowAll() {
    // This walks userBBs itself, so a Follow that showed or shelved a bubble would break the loop.
    for (const Handle<FlyBBBase>& bubble : userBBs) bubble->Follow();
}

// Leaves param2 unset; a caller who needs it fills a CBBData for CreateBTEle.
Handle<FlyBBBase> UIBBNode::ShowBB(int type, Handle<Node> tf, int id, float num, float param1, Vec2 offset) {
    return CreateBTEle({.type = type, .tf = tf, .num = num, .param1 = param1, .id = id, .offPos = Vec3(offset, 0)});
}

Handle<FlyBBBase> UIBBNode::CreateBTEle(CBBData request) {
    const Handle<FlyBBBase> bubble = GetCBBItem(request.type, request.id);
    if (!bubble) return {};
    // Only a bubble that came out of the pool is added. One that is already shown keeps its place
    // and isn't listed twice.
    if (std::erase(closeBBs[request.type], bubble) > 0) userBBs.push_back(bubble);
    // Beneath the older ones, which the player may be about to tap.
    bubble->node->SetSiblingIndex(0);
    bubble->BindData(std::move(request));
    return bubble;
}

Handle<FlyBBBase> UIBBNode::GetCBBItem(int type, int id) {
    if (const Handle<FlyBBBase> shown = GetUserBBItem(type, id)) return shown;
    std::vector<Handle<FlyBBBase>>& pooled = closeBBs[type];
    if (pooled.empty()) {
        const Handle<FlyBBBase> made = Load(type);
        if (!made) return {};
        // Even a new bubble goes through the pool, because CreateBTEle adds to userBBs only what
        // it could erase from there.
        pooled.push_back(made);
    }
    return pooled.front();
}

Handle<FlyBBBase> UIBBNode::Load(int type) {
    const std::string_view name = TemplateOf(type);
    const Handle<Node> made = name.empty() ? nullptr : AssetMgr::Instance().LoadGameobj(name);
    const Handle<FlyBBBase> bubble = made ? made->Get<FlyBBBase>() : nullptr;
    if (!bubble) {
        // A template without a bubble component would otherwise stay behind in the scene with no
        // one to remove it.
        if (made) made->Destroy();
        LogError(fmt::format("flyBBase == null {0} ", type));
        return {};
    }
    made->SetActive(false);
    made->SetParent(node, Keep::Local);
    made->SetLocalScale(1);
    return bubble;
}

Handle<FlyBBBase> UIBBNode::GetUserBBItem(int type, int id, bool logMiss) const {
    for (const Handle<FlyBBBase>& bubble : userBBs) {
        if (bubble->data.type == type && bubble->data.id == id) return bubble;
    }
    if (logMiss) LogError(fmt::format("没有找到对应的泡泡 {0}  {1}", type, id));
    return {};
}

void UIBBNode::RecycleFlyBB(int type, int id) {
    // If no bubble matches, Shelve gets an empty handle and does nothing.
    if (type != BBType::StallSign && type != BBType::AreaSign) return Shelve(GetUserBBItem(type, id));
    // Walks a copy, because Shelve erases from userBBs.
    for (const Handle<FlyBBBase>& bubble : std::vector(userBBs)) {
        if (bubble->data.type == type) Shelve(bubble);
    }
}

void UIBBNode::RecycleAllBB() {
    while (!userBBs.empty()) Shelve(userBBs.back());
}

void UIBBNode::Shelve(Handle<FlyBBBase> bubble) {
    // Stops here for an empty handle or a bubble that isn't shown, so recycling twice can't pool
    // it twice.
    if (std::erase(userBBs, bubble) == 0) return;
    closeBBs[bubble->data.type].push_back(bubble);
    // A late tween would recycle whichever bubble has its id by then.
    bubble->node->CancelPending();
    bubble->node->SetActive(false);
}

// Here num picks the bubble, not id, and the first match is the only one changed. A param1 of 1
// shows it and any other value hides it. A hidden one stays in userBBs, so it is still updated and
// found.
void UIBBNode::SetShown(const CBBData& request) {
    for (const Handle<FlyBBBase>& bubble : userBBs) {
        if (bubble->data.type != request.type || bubble->data.num != request.num) continue;
        return bubble->node->SetActive(request.param1 == 1);
    }
}

}  // namespace scene
