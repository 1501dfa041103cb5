// A control that reports clicks.
#pragma once

#include "engine/assets/asset.h"
#include "engine/ui/controls/action_target.h"
#include "engine/ui/controls/control.h"

namespace engine {

class Image;
struct Sprite;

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
