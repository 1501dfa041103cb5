// Finds the widget under the finger and sends it the pointer's events, at the start of each frame.
#pragma once

#include "engine/core/service.h"
#include "engine/ui/pointer_handler.h"

namespace engine {

/// The frontmost node that catches a touch at this screen point, or none.
Handle<Node> HitTestInterface(Vec2 screenPoint);

class Pointer : public Object {
public:
    /// Canvases call this; until then, no frame pays for it.
    static void Listen() { Service<Pointer>(); }
    /// Whether the latest touch began on the interface, and so is none of the scene's business.
    static bool BeganOnInterface() { return Service<Pointer>().beganOnInterface; }
    /// The node that the finger holds down, if any.
    static Handle<Node> Pressed() { return Service<Pointer>().pressed; }

    /// Marks the pressed control at work. What it opens as the finger lands is its own answer, and the press goes on
    /// under it. What a held button's repeat opens, a new dish or an offer for want of coins, covers the button as
    /// anything else would, and ends the hold: the player can't mean to buy on unseen.
    class Acting {
    public:
        enum Kind { kPress, kRepeat };
        explicit Acting(Kind kind = kPress);
        ~Acting();
        Acting(const Acting&) = delete;
        Acting& operator=(const Acting&) = delete;

    private:
        Kind previous;
    };
    /// What opens calls this. `comesUnasked` is a card or offer that comes by itself: a press already down finishes as
    /// it began, as though it weren't there, but a held button stops repeating. Anything else that opens over a resting
    /// finger, a tutorial's prompt or mask say, ends the press without a click.
    static void Opened(Handle<Node> node, bool comesUnasked);
    /// What starts to close calls this: a press inside it ends without a click, since what it pressed is going.
    static void Closing(Handle<Node> node);
    /// The frontmost node at the point as the latest press sees it: what opened unasked over it isn't there.
    static Handle<Node> HitUnderThePress(Vec2 screenPoint);
    /// Whether the node opened unasked over the latest press, which may have just ended.
    static bool OpenedOverThePress(Handle<Node> node);

    void OnCreate();

private:
    void Update();
    void Press();
    void Move();
    void LeaveIfCovered();
    /// What now lies over the pressed control under the finger, unless the control opened it or it came unasked.
    Handle<Node> Covering() const;
    /// Whether something that came unasked lies over the pressed control under the finger.
    bool CoveredUnasked() const;
    /// The press goes on, but the control hears once that it lies under a card, so that a hold stops.
    void TellIfCoveredUnasked();
    void Release();
    void TurnWheel();
    void TryBeginDrag();
    void EndPress(bool click);

    PointerEvent event;
    Handle<Node> touched, pressed;
    Handle<PointerHandler> dragged;
    /// What the pressed control opened, and what opened over the press by itself.
    std::vector<Handle<Node>> answers, unasked;
    /// What a held button's repeat opened: it covers the button, as anything else would.
    std::vector<Handle<Node>> repeatOpened;
    int acting = 0;
    Acting::Kind actingKind = Acting::kPress;
    bool beganOnInterface = false, inside = false, travelled = false, down = false;
    /// The pressed control has been told once that something came over it.
    bool toldCovered = false;
};

}  // namespace engine
