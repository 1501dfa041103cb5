// A control that reports clicks.
#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/controls/control.h"

namespace engine {

class Image;
struct Sprite;

/// For a component that answers to <Button action="Name"/> on or below its node.
class ActionTarget {
public:
    /// False passes the name on to those further up.
    virtual bool RunAction(std::string_view name) = 0;

protected:
    ~ActionTarget() = default;
};

class Button : public Control {
public:
    Signal<> onClick;

    /// The image whose sprite is swapped; the node's own unless content names another.
    Handle<Image> target;
    AssetRef<Sprite> pressedSprite, disabledSprite;

    /// What content may have a click do, before `onClick`.
    std::string action;
    std::vector<Handle<Node>> show, hide;

    /// Clicks it from code, silently. Nothing happens unless it is live and usable.
    void Submit();

    void OnPointerDown(const PointerEvent& event) override;
    void OnPointerUp(const PointerEvent& event) override;
    void OnPointerExit(const PointerEvent& event) override;
    void Bind(Fields& fields) override;

protected:
    void OnWake() override;
    void OnEnable() override { SwapSprite(); }
    void OnTap() override { Submit(); }
    void OnInteractableChanged() override { SwapSprite(); }
    bool HasDisabledLook() const override { return disabledSprite != nullptr; }

private:
    void SwapSprite();
    void RunDeclaredAction();
};

}  // namespace engine
