// Components that react to a finger. One takes touches anywhere in its node's rectangle, or on a child that blocks.
#pragma once

#include "engine/ui/widget.h"

namespace engine {

/// In screen pixels, from the bottom left.
struct PointerEvent {
    Vec2 position{0};
    Vec2 pressPosition{0};
};

/// A press goes to every handler on the nearest node that has one: down, then up, a click if the finger is still on
/// it, and exit when the finger slides off, something else opens over it, or the finger lifts. Once it moves far enough
/// to drag something else, the press ends there without a click. A card that comes by itself over it doesn't end it,
/// but is told once (`OnPointerCovered`).
class PointerHandler : public Widget {
public:
    virtual void OnPointerDown(const PointerEvent&) {}
    virtual void OnPointerUp(const PointerEvent&) {}
    virtual void OnPointerExit(const PointerEvent&) {}
    virtual void OnPointerClick(const PointerEvent&) {}
    /// A card or offer came by itself over the resting finger: the press goes on, but work done while held stops.
    virtual void OnPointerCovered(const PointerEvent&) {}

    /// `travel` is how far the finger has come, so that crossed scroll areas can each take their own direction.
    virtual bool TakesDrag(Vec2 /*travel*/) const { return false; }
    virtual void OnBeginDrag(const PointerEvent&) {}
    virtual void OnDrag(const PointerEvent&) {}
    virtual void OnEndDrag(const PointerEvent&) {}

    /// True takes a press that lands on a control inside it, away from that control: a gliding list stops instead.
    virtual bool ClaimsPress() const { return false; }

    /// A turn of the mouse wheel, positive away from the player. True if it was used.
    virtual bool OnWheel(float /*steps*/) { return false; }

    bool CatchesPointer() const override { return true; }
};

/// The same events as signals, for code that listens from outside.
class PointerTrigger : public PointerHandler {
public:
    Signal<const PointerEvent&> onDown, onUp, onExit, onClick, onDrag;

    void OnPointerDown(const PointerEvent& event) override { onDown.Raise(event); }
    void OnPointerUp(const PointerEvent& event) override { onUp.Raise(event); }
    void OnPointerExit(const PointerEvent& event) override { onExit.Raise(event); }
    void OnPointerClick(const PointerEvent& event) override { onClick.Raise(event); }
    bool TakesDrag(Vec2) const override { return onDrag.Count() > 0; }
    void OnDrag(const PointerEvent& event) override { onDrag.Raise(event); }
};

}  // namespace engine
