/*
 * Shows, reuses and retires the widgets on the tables, each known by its type and id. A request
 * goes to the widget already shown for that pair, else to a retired one of the same type, else to
 * a newly loaded one. BindData then stores the request and redraws from it. Retired widgets keep
 * their Data, because Take matches on the type in it.
 */
#include "scene/widgets/wui_node.h"

#include "economy/builds/build_mgr.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/save/player_data_mgr.h"

namespace scene {
namespace {

constexpr int kChairTypes = 4;
constexpr int kBarChairType = 2, kCornerStool = 4;
constexpr float kFadeSeconds = 1;

// Types 0 to 3 load dirty dishes and 4 to 7 meals: type 6 in chapter 1 loads WUIDiningItem2_1.
// Other types give an empty handle.
Handle<Node> LoadWidget(int type) {
    if (type < 0 || type >= 2 * kChairTypes) return {};
    return AssetMgr::Instance().LoadGameobj(fmt::format("{}{}_{}", type < kChairTypes ? "RubbleFull" : "WUIDiningItem",
                                                        type % kChairTypes, PlayerDataMgr::Record().curChapterID));
}

}  // namespace

void WUIBase::BindData(WUIData request) {
    Data = std::move(request);
    node->SetActive(true);
    UpateContent();
}

void RubbleFullItem::Bind(Fields& fields) {
    BIND(nodeList);
}

// Index into nodeList. At the bar, position 4 gives 1 and the rest 0; elsewhere a table of level 3
// gives 2. Level 0 gives -1, which matches no node, so nothing is shown. The request's data must
// hold both numbers, or at() throws.
int RubbleFullItem::Look() const {
    const int buildId = Data.data.at(0), seat = Data.data.at(1);
    if (Data.type % kChairTypes == kBarChairType) return seat == kCornerStool ? 1 : 0;
    return economy::BuildMgr::GetCommboBuildLevelById(buildId, seat) - 1;
}

void RubbleFullItem::UpateContent() {
    node->SetPosition(Data.tf->Position() + Data.off);
    const int look = Look();
    for (int i = 0; i < std::ssize(nodeList); ++i) {
        nodeList[i]->SetActive(i == look);
        // From its template's clear look the first time; a widget back from the pool keeps what it reached.
        if (i == look) tween::Fade(nodeList[i]->GetInChildren<Image>(), 1, kFadeSeconds);
    }
}

void WUINode::SendCBBDataEvent(WUIData request) {
    Handle<WUIBase> widget = GetCBBItem(request.type, request.id);
    if (!widget) {
        widget = Take(request.type);
        if (!widget) return LogError(fmt::format("flyBBase == null {0} ", request.type));
        userBBs.push_back(widget);
    }
    widget->BindData(std::move(request));
}

Handle<WUIBase> WUINode::GetCBBItem(int type, int id) const {
    for (const Handle<WUIBase>& widget : userBBs) {
        if (widget->Data.type == type && widget->Data.id == id) return widget;
    }
    return {};
}

Handle<WUIBase> WUINode::Take(int type) {
    // A copy, not a reference: erasing shifts the list, and a reference into it would no longer
    // name this widget.
    for (const Handle<WUIBase> widget : closeBBs) {
        if (widget->Data.type != type) continue;
        std::erase(closeBBs, widget);
        return widget;
    }
    const Handle<Node> made = LoadWidget(type);
    if (!made) return {};
    made->SetParent(node, Keep::Local);
    return made->Get<WUIBase>();
}

void WUINode::RecycleFlyBBEvent(const WUIData& request) {
    const Handle<WUIBase> widget = GetCBBItem(request.type, request.id);
    if (!widget) return;
    std::erase(userBBs, widget);
    widget->node->SetActive(false);
    closeBBs.push_back(widget);
}

// Each pass looks up the last widget's own type and id, so it always finds one to remove and the
// loop ends.
void WUINode::RecycleAllBB() {
    while (!userBBs.empty()) RecycleFlyBBEvent(userBBs.back()->Data);
}

}  // namespace scene
