#include "framework/panels/ui_panel_manager.h"
#include "activities/couples/love_data_mgr.h"

#include "customers/catalogue/customer_logic.h"
#include "devtools/m_debug_mgr.h"
#include "engine/core/clock.h"
#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/pointer.h"
#include "engine/world/fields.h"
#include "engine/world/scenes.h"
#include "framework/assets/asset_mgr.h"
#include "framework/panels/mask_panel.h"

namespace framework {
namespace {

constexpr std::string_view kTopBarKey = "topuipanel";
/// Real seconds without a touch, a key or the wheel that count as the player pausing. A second is only a look at the
/// screen, and the card that came then took the tap the player had already aimed.
constexpr double kIdleSeconds = 3;
/// Escape's tap, which no mouse or finger uses.
constexpr int kEscapeFinger = 1 << 20;
/// Real seconds that Escape waits for a panel's close button to show, as it opens or an input block lifts.
constexpr double kEscapeWaitSeconds = 2;

/// A toast lets touches through, and so does nothing to keep Escape from what lies below it.
bool TakesTouches(const Node& node) {
    if (!node.IsActive()) return false;
    for (const auto& component : node.ComponentList()) {
        const auto* widget = component->IsLive() ? component->AsWidget() : nullptr;
        if (widget && widget->CatchesPointer()) return true;
    }
    return std::ranges::any_of(node.ChildList(), [](const auto& child) { return TakesTouches(*child); });
}

}  // namespace

void UIPanelManager::Bind(Fields& fields) {
    BIND(PreloadUIPanel, PreLoadPanelName, UICanvas);
    BIND(WorldToScreenTrans, BottomTrans, ViewTrans, DialogTrans, FrontTrans, GuideTrans, TipsTrans);
    BIND_OPTIONAL(DesignObj);
}

void UIPanelManager::Init() {
    if (DesignObj) DesignObj->SetActive(false);
    for (const std::string& name : PreLoadPanelName) {
        if (PreloadUIPanel && !name.empty()) PreLoad(name);
    }
    Scenes().onLoaded.Add(this, [this](const std::string&) { ClearWaitList(); });
    OnPhase(Phase::Input).Add(this, &UIPanelManager::WatchInput);
}

bool UIPanelManager::IsPlayerIdle() const {
    return Input::TouchCount() == 0 && Time::RealNow() - lastInput >= kIdleSeconds;
}

bool UIPanelManager::IsTimeForWaitingPopUps() const {
    if (!IsPlayerIdle()) return false;
    // Coins still flying from a collect would cross the card over it.
    return std::ranges::none_of(dicShowingUI, [](const auto& entry) { return entry.second->HoldsBackPopUps(); });
}

void UIPanelManager::WatchInput() {
    // A turning wheel is a player at work in a list too.
    if (Input::TouchCount() > 0 || Input::AnyKeyPressed() || Input::Wheel() != 0) lastInput = Time::RealNow();
    WatchEscape();
    if (offerWhenIdle && IsTimeForWaitingPopUps()) OfferWaitingPopUps();
}

Handle<UIBase> UIPanelManager::TopPanel() const {
    return TopPanelWhere([](const UIBase&) { return true; });
}

Handle<UIBase> UIPanelManager::EscapeTarget() const {
    // An input block is no panel a player closes: Escape is for what lies under it.
    return TopPanelWhere([](const UIBase& panel) { return !dynamic_cast<const MaskPanel*>(&panel); });
}

Handle<UIBase> UIPanelManager::TopPanelWhere(const std::function<bool(const UIBase&)>& counts) const {
    for (const Handle<Node>& layer : {TipsTrans, GuideTrans, FrontTrans, DialogTrans, ViewTrans}) {
        if (!layer) continue;
        for (auto child = layer->ChildList().rbegin(); child != layer->ChildList().rend(); ++child) {
            const Handle<UIBase> panel = (*child)->Get<UIBase>();
            if (!panel || !IsShowing(panel->node->name) || panel->IsHiding() || !TakesTouches(**child)) continue;
            if (counts(*panel)) return panel;
        }
    }
    return {};
}

void UIPanelManager::WatchEscape() {
    // A text field takes Escape for itself.
    if (Input::KeyPressed(Key::Escape) && !Input::IsTextEntry()) {
        // An open list is one step back of its own, over whatever panel it belongs to.
        const bool folded = Dropdown::CloseOpenOne();
        escape = folded ? Escape{} : Escape{EscapeTarget(), Time::RealNow() + kEscapeWaitSeconds};
        if (folded || escape.panel) EndPresses();
    }
    if (!escape.panel) return;
    // Only for the panel it was meant for, and not once the player has moved on.
    if (IsEscapeBusy() || Time::RealNow() > escape.until || EscapeTarget() != escape.panel) {
        escape = {};
        return;
    }
    // However long an input block over it lasts, the wait for its button starts when the block lifts.
    if (TopPanel() != escape.panel) {
        escape.until = Time::RealNow() + kEscapeWaitSeconds;
    } else if (TapClosingButton()) {
        escape = {};
    }
}

bool UIPanelManager::IsEscapeBusy() {
    // A touch that Escape itself ended is no player moving on, though its end takes a frame or two to come through.
    std::erase_if(escape.ending, [](int id) {
        const auto touch = std::ranges::find(Input::Touches(), id, &Touch::id);
        return touch == Input::Touches().end() || touch->cancelled;
    });
    const auto pressing = [this](const Touch& touch) {
        return !touch.cancelled && std::ranges::count(escape.ending, touch.id) == 0;
    };
    return Input::IsTextEntry() || Input::KeyHeld(Key::FourFingers) || std::ranges::any_of(Input::Touches(), pressing);
}

void UIPanelManager::EndPresses() {
    for (const Touch& touch : Input::Touches()) {
        // An earlier Escape's tap, still on its way.
        if (touch.ended || touch.id == kEscapeFinger) continue;
        Input::PostTouchCancel(touch.id);
        escape.ending.push_back(touch.id);
    }
}

bool UIPanelManager::TapClosingButton() {
    // Mid-opening its button is still moving: it opens the rest of the way first.
    escape.panel->FinishShowing();
    const Handle<Button> button = escape.panel->ClosingButton();
    if (!button) return false;
    const Rect rect = ScreenRectOf(button->node);
    const Vec2 point = rect.Center();
    const Handle<Node> hit = HitTestInterface(point);
    if (!hit || !hit->IsWithin(button->node)) return false;
    // The tap lands a frame later, so the button has to stand about still, as one that a panel animates in doesn't.
    const bool still = escape.seen && glm::distance(point, *escape.seen) < std::min(rect.Width(), rect.Height()) / 4;
    escape.seen = point;
    if (!still) return false;
    // A real tap, so that the button sounds and does what it always does.
    Input::PostTouchDown(kEscapeFinger, point);
    Input::PostTouchUp(kEscapeFinger, point);
    return true;
}

void UIPanelManager::PreLoad(const std::string& name) {
    if (GetUIByAllUIDic(name)) return LogInfo(ToLower(name) + ":该面板已经预加载过!");
    const Handle<UIBase> panel = MakePanel(name);
    if (!panel) return;
    dicAllUI[ToLower(name)] = panel;
    panel->PreLoad();
    LogInfo("预加载面板:" + name);
}

Handle<Node> UIPanelManager::LayerOf(UILevel level) const {
    const Handle<Node> layers[] = {WorldToScreenTrans, BottomTrans, ViewTrans, DialogTrans,
                                   FrontTrans,         GuideTrans,  TipsTrans};
    return layers[static_cast<int>(level)];
}

Handle<UIBase> UIPanelManager::MakePanel(std::string_view name) {
    const std::string key = ToLower(name);
    const auto refuse = [&](const std::string& why) {
        LogError(why);
        LogError(fmt::format("加载{}失败！", name));
        ReportFault(fmt::format("the panel {} can't be made", name));
        return Handle<UIBase>();
    };
    const AssetRef<Template> source = AssetMgr::Instance().LoadAsset<Template>(key, key);
    if (!source) return refuse("加载:" + key + "失败!");
    if (!source->Prototype()->Get<UIBase>()) return refuse("请在" + key + "上挂载脚本！");
    if (!source->Prototype()->HasRect()) return refuse("加载" + key + "失败！");

    // Made on the canvas, so that its widgets wake at their real size.
    const Handle<Node> root = Instantiate(source, ViewTrans);
    const Handle<UIBase> panel = root->Get<UIBase>();
    panel->SetUp();
    root->SetParent(LayerOf(panel->uiLevel), Keep::Local);
    root->Stretch();
    return panel;
}

void UIPanelManager::ShowUI(std::string_view panelAb_Name, const PanelPayload& uiDataBase) {
    const std::string key = ToLower(panelAb_Name);
    Handle<UIBase> panel = GetUIByAllUIDic(key);
    if (panel) panel->FinishHiding();
    if (dicShowingUI.contains(key)) return LogInfo(key + ":该面板已经显示出来了!");
    if (!panel) panel = MakePanel(panelAb_Name);
    if (!panel) return;

    UpdateOtherUIState(*panel);
    dicAllUI[key] = panel;
    dicShowingUI[key] = panel;
    if (initPanelList.insert(key).second) panel->OnInit();
    panel->Show(uiDataBase);
}

void UIPanelManager::UpdateOtherUIState(const UIBase& panel) {
    if (panel.showMode != UIShowMode::DoNothing) HideAllUI(panel.showMode == UIShowMode::HideAll);
}

void UIPanelManager::HideUI(std::string_view name, Action action) {
    const std::string key = ToLower(name);
    if (!dicShowingUI.contains(key)) return;
    const Handle<UIBase> panel = dicShowingUI[key];
    if (action) {
        panel->Hide([this, key, action] {
            Guarded(action);
            dicShowingUI.erase(key);
        });
    } else {
        panel->Hide({});
        dicShowingUI.erase(key);
    }
    CheckIsNeedShowWaitedUI();
}

void UIPanelManager::HideWhere(const std::function<bool(UIBase&)>& matches) {
    Names hidden;
    for (const std::string& name : ShowingNames()) {
        const Handle<UIBase> panel = GetUIByAllUIDic(name);
        // An earlier panel's OnHide may have closed this one.
        if (!IsShowing(name) || !matches(*panel)) continue;
        panel->Hide({});
        hidden.push_back(ToLower(name));
    }
    for (const std::string& key : hidden) dicShowingUI.erase(key);
}

void UIPanelManager::HideAllUI(bool isHideAbove) {
    HideWhere([=](UIBase& panel) {
        const bool hides = isHideAbove || panel.uiLevel != UILevel::Bottom;
        if (hides && !isHideAbove) devtools::ComLog("{}", panel.node->name);
        return hides;
    });
}

void UIPanelManager::HideAllUI(const Names& noHideUI) {
    HideWhere([&](UIBase& panel) {
        devtools::ComLog("2 {}", panel.node->name);
        return std::ranges::count(noHideUI, panel.node->name) == 0;
    });
}

void UIPanelManager::HideUIByUILevel(UILevel uILevel) {
    HideWhere([=](UIBase& panel) { return panel.uiLevel == uILevel; });
}

void UIPanelManager::DestroyUI(std::string_view panelName) {
    HideUI(panelName);
    RemoveDic(panelName);
}

void UIPanelManager::RemoveDic(std::string_view panelName) {
    const std::string key = ToLower(panelName);
    dicShowingUI.erase(key);
    dicAllUI.erase(key);
    // The next one is a new object, whose buttons need wiring too.
    initPanelList.erase(key);
}

bool UIPanelManager::IsCanShowUI(std::string_view panelType, const PanelPayload& uiDataBase,
                                 const Names& conditonPanelType) {
    if (conditonPanelType.empty()) return true;
    if (dicShowingUI.empty()) return false;
    const auto isCondition = [&](const std::string& name) { return std::ranges::count(conditonPanelType, name) > 0; };
    if (std::ranges::all_of(ShowingNames(), isCondition)) return true;

    const auto parked = std::ranges::find(WaitingShowList, panelType, &WaitParam::panelType);
    if (parked == WaitingShowList.end()) {
        WaitingShowList.push_back({uiDataBase, conditonPanelType, std::string(panelType)});
    } else {
        parked->uiDataBase = uiDataBase;
    }
    return false;
}

void UIPanelManager::CheckIsNeedShowWaitedUI() {
    for (const WaitParam& wait : std::vector(WaitingShowList)) {
        const auto isThis = [&](const WaitParam& other) { return other.panelType == wait.panelType; };
        if (std::ranges::none_of(WaitingShowList, isThis)) continue;
        if (!IsCanShowUI(wait.panelType, wait.uiDataBase, wait.conditionPanelArray)) continue;
        std::erase_if(WaitingShowList, isThis);
        ShowUI(wait.panelType, wait.uiDataBase);
    }
}

Handle<UIBase> UIPanelManager::GetUIByAllUIDic(std::string_view panelName) const {
    const std::string key = ToLower(panelName);
    return dicAllUI.contains(key) ? dicAllUI.at(key) : nullptr;
}

bool UIPanelManager::IsShowing(std::string_view panelName) const {
    return dicShowingUI.contains(ToLower(panelName));
}

UIPanelManager::Names UIPanelManager::ShowingNames() const {
    Names names;
    for (const auto& [key, panel] : dicShowingUI) names.push_back(panel->node->name);
    return names;
}

int UIPanelManager::GetDicShowingUIByLayout(UILevel layout, bool isRemoveSpeUI) const {
    int count = 0;
    for (const auto& [key, panel] : dicShowingUI) {
        if (isRemoveSpeUI && key == kTopBarKey) continue;
        if (panel->uiLevel != UILevel::View && panel->uiLevel != layout) continue;
        devtools::ComLog(" 点击到的uiPanel num = {0} {1}", ++count, key);
    }
    return count;
}

bool UIPanelManager::IsClearUnderThePress() const {
    return std::ranges::none_of(dicShowingUI, [](const auto& entry) {
        const auto& [key, panel] = entry;
        const bool covers = key != kTopBarKey && (panel->uiLevel == UILevel::View || panel->uiLevel == UILevel::Dialog);
        return covers && panel->TakesTouches() && !Pointer::OpenedOverThePress(panel->node);
    });
}

int UIPanelManager::GetDicShowingUIByLayouts(const std::vector<UILevel>& lists) const {
    int count = 0;
    for (const auto& [key, panel] : dicShowingUI) count += std::ranges::count(lists, panel->uiLevel) > 0 ? 1 : 0;
    return count;
}

void UIPanelManager::HandleWindow(PopUp popUp) {
    if (IsInMainUI()) return popUp.show();
    const auto isSame = [&](const PopUp& other) { return other.owner == popUp.owner && other.method == popUp.method; };
    if (std::ranges::none_of(delegateQueue, isSame)) delegateQueue.push_back(std::move(popUp));
}

void UIPanelManager::ShowQueueUI() {
    std::erase_if(delegateQueue, [](const PopUp& popUp) { return !popUp.owner; });
    if (delegateQueue.empty() || !IsInMainUI()) return;
    const PopUp oldest = std::move(delegateQueue.front());
    delegateQueue.pop_front();
    oldest.show();
}

void UIPanelManager::OfferWaitingPopUps() {
    // What waited comes one at a time, each once the player pauses, not one after another under a busy finger.
    offerWhenIdle = !IsTimeForWaitingPopUps();
    if (offerWhenIdle) return;
    customers::CustomerLogic::CheckMapInfoPanel();
    // Nothing can wait there before the handbook exists.
    if (auto* couples = FindService<activities::LoveDataMgr>()) couples->CheckLoveDataQueue();
    ShowQueueUI();
}

}  // namespace framework
