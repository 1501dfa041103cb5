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

    /// Marks the pressed control at work, as a held button's repeat: what it opens meanwhile is its own answer, and
    /// the press goes on under it. Anything else that opens over a resting finger ends the press without a click.
    class Acting {
    public:
        Acting() { ++Service<Pointer>().acting; }
        ~Acting();
        Acting(const Acting&) = delete;
        Acting& operator=(const Acting&) = delete;
    };
    /// What opens calls this: it is the press's own if the pressed control is at work.
    static void Opened(Handle<Node> node);
    /// What starts to close calls this: a press inside it ends without a click, since what it pressed is going.
    static void Closing(Handle<Node> node);

    void OnCreate();

private:
    void Update();
    void Press();
    void Move();
    void LeaveIfCovered();
    /// What now lies over the pressed control under the finger, unless the control opened it.
    Handle<Node> Covering() const;
    void Release();
    void TurnWheel();
    void TryBeginDrag();
    void EndPress(bool click);

    PointerEvent event;
    Handle<Node> touched, pressed;
    Handle<PointerHandler> dragged;
    /// What the pressed control opened.
    std::vector<Handle<Node>> answers;
    int acting = 0;
    bool beganOnInterface = false, inside = false, travelled = false;
};

}  // namespace engine
