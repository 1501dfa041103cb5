// What the player is doing in this frame. The mouse is a finger: it exists only while its button is held.
#pragma once

#include <bitset>
#include <deque>
#include <string>
#include <vector>

#include "engine/core/math.h"
#include "engine/core/service.h"

namespace engine {

/// FourFingers stands for touching the screen with four fingers, which a mouse can't.
enum class Key {
    Enter,
    Escape,
    Backspace,
    Delete,
    Tab,
    Space,
    Left,
    Right,
    Up,
    Down,
    Home,
    End,
    W,
    E,
    R,
    T,
    FourFingers,
    Other
};

/// Positions are in screen pixels, from the bottom left. A touch never begins and ends in the same frame.
struct Touch {
    int id = 0;
    Vec2 position{0}, previousPosition{0}, pressPosition{0};
    /// Ended without lifting, as when the window lost the release: no tap, no fling.
    bool began = false, ended = false, cancelled = false;
};

class Input {
public:
    /// The pointer is the finger that touched an empty screen; later fingers only pinch.
    static bool PointerPressed() { return State().pointerPressed; }
    static bool PointerHeld() { return State().pointerHeld; }
    static bool PointerReleased() { return State().pointerReleased; }
    /// The pointer's touch ended in this frame without a release, so nothing may take it for a tap.
    static bool PointerCancelled() { return State().pointerCancelled; }
    /// Where the pointer is, or was last.
    static Vec2 PointerPosition() { return State().pointerPosition; }

    /// Oldest first, with those that end in this frame.
    static const std::vector<Touch>& Touches() { return State().touches; }
    static int TouchCount();

    /// Steps of the mouse wheel in this frame, positive away from the player, and where the mouse was.
    static float Wheel() { return State().wheel; }
    static Vec2 WheelPosition() { return State().wheelPosition; }

    static bool KeyPressed(Key key);
    static bool KeyHeld(Key key) { return State().heldKeys[static_cast<int>(key)]; }
    /// A key or the pointer went down in this frame.
    static bool AnyKeyPressed() { return !State().pressedKeys.empty() || PointerPressed(); }
    /// The keys that went down or repeated in this frame, in order. They come after TypedText.
    static const std::vector<Key>& KeyStrokes() { return State().keyStrokes; }
    /// UTF-8.
    static const std::string& TypedText() { return State().typedText; }

    /// A text field switches this on while it is being edited, which brings up the input method.
    static void SetTextEntry(bool wanted) { State().textEntry = wanted; }
    static bool IsTextEntry() { return State().textEntry; }

    // The window, the driver and tests report here. It takes effect with the next frame.

    static void PostTouchDown(int id, Vec2 position) { Post({Event::TouchDown, id, position}); }
    static void PostTouchMove(int id, Vec2 position) { Post({Event::TouchMove, id, position}); }
    static void PostTouchUp(int id, Vec2 position) { Post({Event::TouchUp, id, position}); }
    /// Where it last was. For a touch whose release can't have been seen.
    static void PostTouchCancel(int id) { Post({Event::TouchCancel, id}); }
    static void PostWheel(float steps, Vec2 position) { Post({Event::Wheel, 0, position, steps}); }
    /// Again while it is held, for a repeat.
    static void PostKeyDown(Key key) { Post({Event::KeyDown, static_cast<int>(key)}); }
    static void PostKeyUp(Key key) { Post({Event::KeyUp, static_cast<int>(key)}); }
    static void PostText(std::string text) { Post({.kind = Event::Text, .text = std::move(text)}); }

    /// The world calls this as a frame begins.
    static void Advance();

private:
    struct Event {
        enum Kind { TouchDown, TouchMove, TouchUp, TouchCancel, Wheel, KeyDown, KeyUp, Text } kind;
        int id = 0;
        Vec2 position{0};
        float steps = 0;
        std::string text;
    };

    static Input& State() { return Service<Input>(); }
    static void Post(Event event) { State().queue.push_back(std::move(event)); }

    void ForgetLastFrame();
    /// False if the event has to wait for the next frame, so that a quick tap isn't lost.
    bool Apply(const Event& event);
    bool ApplyTouch(const Event& event);

    std::deque<Event> queue;
    std::vector<Touch> touches;
    int pointerId = 0;
    bool pointerPressed = false, pointerHeld = false, pointerReleased = false, pointerCancelled = false;
    bool textEntry = false;
    Vec2 pointerPosition{0}, wheelPosition{0};
    float wheel = 0;
    std::bitset<static_cast<int>(Key::Other) + 1> heldKeys;
    std::vector<Key> pressedKeys, keyStrokes;
    std::string typedText;
};

}  // namespace engine
