// Loads panels, keeps track of which are showing, and holds pop-ups back until the screen is clear.
// Most code wants the shorter forms in ui_mgr.h. Panels go by their class name, in any case.
#pragma once

#include <deque>
#include <optional>
#include <set>

#include "engine/core/ordered_map.h"
#include "framework/base/event_manager.h"
#include "framework/base/singleton.h"
#include "framework/panels/ui_base.h"

namespace framework {

class UIPanelManager : public Singleton<UIPanelManager> {
public:
    using Names = std::vector<std::string>;

    void Bind(Fields& fields) override;
    void Init();

    /// Does nothing if it is showing already. A hide that is still running is finished first.
    void ShowUI(std::string_view panelAb_Name, const PanelPayload& uiDataBase = {});
    /// With an action, the panel counts as showing until its animation ends and the action has run.
    void HideUI(std::string_view name, Action action = {});
    /// False spares the level Bottom.
    void HideAllUI(bool isHideAbove);
    void HideAllUI(const Names& noHideUI);
    void HideUIByUILevel(UILevel uILevel);
    /// Its next show makes a new panel.
    void DestroyUI(std::string_view panelName);
    void RemoveDic(std::string_view panelName);

    /// True if only the condition panels are showing; otherwise the show is parked until they are.
    bool IsCanShowUI(std::string_view panelType, const PanelPayload& uiDataBase, const Names& conditonPanelType);
    void CheckIsNeedShowWaitedUI();
    void ClearWaitList() { WaitingShowList.clear(); }

    /// Loaded, whether showing or not.
    Handle<UIBase> GetUIByAllUIDic(std::string_view panelName) const;
    bool IsShowing(std::string_view panelName) const;
    /// In the order they were shown.
    Names ShowingNames() const;
    int GetDicShowingUI() const { return static_cast<int>(dicShowingUI.size()); }
    /// Views always count. `isRemoveSpeUI` leaves out the top bar.
    int GetDicShowingUIByLayout(UILevel layout, bool isRemoveSpeUI) const;
    int GetDicShowingUIByLayouts(const std::vector<UILevel>& lists) const;
    bool IsInMainUI() const { return GetDicShowingUIByLayout(UILevel::Dialog, true) <= 0; }
    /// Clear as the latest press sees it: a card that lets touches through, or came by itself over the press, doesn't
    /// count.
    bool IsClearUnderThePress() const;
    /// No finger on the screen and no key, nor for a few seconds before.
    bool IsPlayerIdle() const;
    /// The player is idle and no showing panel holds pop-ups back.
    bool IsTimeForWaitingPopUps() const;

    /// Runs a pop-up's method now if the screen is clear, or else queues it, once.
    template <class T>
    void HandleWindow(T* owner, void (T::*method)()) {
        HandleWindow({owner, IdOf(method), [=] { (owner->*method)(); }});
    }
    void ShowQueueUI();
    /// The end of every hide: what waited for a clear screen, once the player pauses and the screen is still.
    void OfferWaitingPopUps();

    Handle<Node> LayerOf(UILevel level) const;
    /// The frontmost panel over the main screen that takes touches, if any; one on its way out doesn't count.
    Handle<UIBase> TopPanel() const;

    bool PreloadUIPanel = false;
    Names PreLoadPanelName;
    Handle<Node> WorldToScreenTrans, BottomTrans, ViewTrans, DialogTrans, FrontTrans, GuideTrans, TipsTrans;
    Handle<Node> DesignObj, UICanvas;

private:
    /// What showing this panel hides first, by its show mode.
    void UpdateOtherUIState(const UIBase& panel);

    struct WaitParam {
        PanelPayload uiDataBase;
        Names conditionPanelArray;
        std::string panelType;
    };
    struct PopUp {
        Owner owner;
        MethodId method;
        Action show;
    };

    struct Escape {
        Handle<UIBase> panel;
        double until = 0;
        /// Where its close button was in the last frame.
        std::optional<Vec2> seen;
        /// The touches it ended, until their end comes through.
        std::vector<int> ending;
    };

    /// Escape taps the top panel's close button once a tap there would reach it, which may be a moment later: while
    /// the panel opens, its button shows or an input block lifts. A panel that hides its button, or lies under a
    /// tutorial step, stays.
    void WatchEscape();
    /// Text being typed, or a finger on the screen: the player is at something else.
    bool IsEscapeBusy();
    /// Ends what the fingers hold without a click, a held button's repeat above all, so that the close button's tap
    /// can land.
    void EndPresses();
    /// The panel Escape is for: the top one, or what lies under an input block.
    Handle<UIBase> EscapeTarget() const;
    Handle<UIBase> TopPanelWhere(const std::function<bool(const UIBase&)>& counts) const;
    bool TapClosingButton();
    /// Escape, and the pause that offers what waited for a panel to close.
    void WatchInput();
    Handle<UIBase> MakePanel(std::string_view name);
    void PreLoad(const std::string& name);
    void HideWhere(const std::function<bool(UIBase&)>& matches);
    void HandleWindow(PopUp popUp);

    OrderedMap<std::string, Handle<UIBase>> dicAllUI, dicShowingUI;
    std::set<std::string> initPanelList;
    std::vector<WaitParam> WaitingShowList;
    std::deque<PopUp> delegateQueue;
    Escape escape;
    double lastInput = -1e9;
    bool offerWhenIdle = false;
};

}  // namespace framework
