// A fixture with a canvas and a finger.
#pragma once

#include "engine/platform/input.h"
#include "engine/ui/canvas.h"
#include "support/engine_test.h"

namespace engine {

// Builds nodes from markup under a canvas and moves a single touch over them. Each touch event is
// followed by a frame in which the world can handle it, and `finger` keeps the position from one
// call to the next. Show comes first, because names are looked up in the canvas that it builds.
class InterfaceTest : public EngineTest {
protected:
    /// Makes these nodes the canvas's children, and runs a frame.
    void Show(std::string_view nodes) {
        canvas = Build(fmt::format("<node name='canvas'><Canvas/>{}</node>", nodes));
        Frames(1);
    }

    Handle<Node> At(std::string_view name) const { return canvas->FindDeep(name); }
    template <class T>
    Handle<T> The(std::string_view name) const {
        return At(name)->Get<T>();
    }
    Vec2 CenterOf(std::string_view name) const { return ScreenRectOf(At(name)).Center(); }

    void Press(Vec2 point) {
        Input::PostTouchDown(0, finger = point);
        Frames(1);
    }
    // Goes on from where the last touch was, in equal parts: a travel of 30 over 3 frames moves 10
    // in each.
    void Slide(Vec2 travel, int frames = 1) {
        for (int i = 0; i < frames; ++i) {
            Input::PostTouchMove(0, finger += travel / static_cast<float>(frames));
            Frames(1);
        }
    }
    void Lift() {
        Input::PostTouchUp(0, finger);
        Frames(1);
    }
    void Tap(std::string_view name) {
        // Down and up fall in separate frames at the same point.
        Press(CenterOf(name));
        Lift();
    }

    Handle<Node> canvas;
    Vec2 finger{0};
};

}  // namespace engine
