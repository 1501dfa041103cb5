// The base of every screen and pop-up: its hooks, and its open and close animations.
//
// A panel is a class derived from this, a layout in content/panels, a row in panel_table.cpp and a line in its
// folder's components.cpp.
#pragma once

#include <typeinfo>

#include "engine/ui/controls/action_target.h"
#include "engine/world/tween.h"
#include "framework/panels/panel_table.h"

namespace engine {
class Button;
}

namespace framework {

/// Marks a panel's payload: struct StallPanelData : UIDataBase { int id; }, given as StallPanelData{.id = 12013}.
struct UIDataBase {};

/// A payload of any class, or none.
class PanelPayload {
public:
    PanelPayload() = default;
    template <std::derived_from<UIDataBase> Data>
    PanelPayload(Data value) : data(std::make_shared<Data>(std::move(value))), type(&typeid(Data)) {}

    explicit operator bool() const { return data != nullptr; }
    /// Null if there is none, or it is of another class.
    template <class Data>
    std::shared_ptr<Data> As() const {
        return data && *type == typeid(Data) ? std::static_pointer_cast<Data>(data) : nullptr;
    }
    /// The usual start of OnShow: without a payload, the one stored before stays.
    template <class Data>
    void StoreIn(std::shared_ptr<Data>& stored) const {
        if (data) stored = As<Data>();
    }

private:
    std::shared_ptr<void> data;
    const std::type_info* type = nullptr;
};

class UIBase : public Component, public ActionTarget {
public:
    /// A subclass's Bind calls this one first.
    void Bind(Fields& fields) override;

    /// Once a run, just before the first show: wire buttons and set fixed texts here.
    virtual void OnInit() {}
    /// On every show, once the panel is active and its animation has started.
    virtual void OnShow(const PanelPayload&) {}
    /// At the start of every hide.
    virtual void OnHide() {}
    virtual void OnPreLoad() {}

    /// Hides this panel through the manager.
    void Close(Action action = {});
    /// Knows "Close". A panel with actions of its own passes the rest on to this.
    bool RunAction(std::string_view name) override;
    bool IsShowing() const;
    /// Its close animation is running.
    bool IsHiding() const { return hideSeq.IsActive(); }

    /// The shown button a player closes it with: CloseBtn, or else one named for closing, and of those first the one a
    /// tap reaches, as a sheet's over the panel's. Escape taps it.
    virtual Handle<Button> ClosingButton() const;

    /// A card or offer that opens by itself rather than in answer to the player: a press already down finishes under
    /// it as it began.
    virtual bool ComesUnasked() const { return false; }
    /// False while it lets touches through to what lies beneath, as though it weren't there.
    bool TakesTouches() const;

    /// While true, what waited for a clear screen waits on: an effect still crossing the main screen.
    virtual bool HoldsBackPopUps() const { return false; }

    /// While true, touches pass through the whole panel.
    void LetTouchesThrough(bool through);

    /// A press bounce on one of its buttons.
    void BtnClickAnimation(Handle<Node> trans, Action complete = {}, float pressedScale = 0.8f, float time = 0.2f);

    UIShowMode showMode = UIShowMode::DoNothing;
    UILevel uiLevel = UILevel::View;
    UIAnimType animType = UIAnimType::DoNothing;

    // Unless the layout names others, these three are the nodes below that are called the same, if there are any.

    /// What the animations move; else the root.
    Handle<Node> DoAnimContent;
    /// Fades in and out.
    Handle<Node> UIBackGround;
    Handle<Button> CloseBtn;

    float scaleSize = 1.1f;
    float AnimPlayTime = 0.2f;
    /// Runs when the next hide completes, and is then cleared.
    Action HideCompleteCallBack;

private:
    friend class UIPanelManager;

    void SetUp();
    void Show(const PanelPayload& payload);
    void Hide(Action action);
    void FinishHiding() { hideSeq.Complete(); }
    void FinishShowing() { showSeq.Complete(); }
    void PreLoad();

    void AddOpenTweens();
    void AddCloseTweens();
    Tween FadeRootImage(float alpha, float seconds) const;
    void OnHidden();

    /// The show, the hide, and the latest press bounce.
    Timeline showSeq, hideSeq, otherSeq;
    std::vector<Action> afterHide;
    /// How far a slide goes.
    Vec2 slide{0};
};

}  // namespace framework
