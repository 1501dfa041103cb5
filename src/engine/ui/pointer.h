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

    void OnCreate();

private:
    void Update();
    void Press();
    void Move();
    void Release();
    void TurnWheel();
    void TryBeginDrag();
    void EndPress(bool click);

    PointerEvent event;
    Handle<Node> touched, pressed;
    Handle<PointerHandler> dragged;
    bool beganOnInterface = false, inside = false, travelled = false;
};

}  // namespace engine
