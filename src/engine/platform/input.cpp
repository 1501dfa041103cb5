/*
 * Turns the queue of posted events into the state of one frame. Advance clears what lasted a
 * single frame, then applies events from the front until one refuses; that one and those behind it
 * wait for the next call. So events keep their order, and a press and its release land in separate
 * frames however fast they came.
 */
#include "engine/platform/input.h"

namespace engine {

int Input::TouchCount() {
    return KeyHeld(Key::FourFingers) ? 4 : static_cast<int>(Touches().size());
}

bool Input::KeyPressed(Key key) {
    return std::ranges::count(State().pressedKeys, key) > 0;
}

void Input::Advance() {
    Input& input = State();
    input.ForgetLastFrame();
    while (!input.queue.empty() && input.Apply(input.queue.front())) input.queue.pop_front();
}

void Input::ForgetLastFrame() {
    std::erase_if(touches, [](const Touch& touch) { return touch.ended; });
    for (Touch& touch : touches) {
        touch.began = false;
        touch.previousPosition = touch.position;
    }
    pointerPressed = pointerReleased = pointerCancelled = false;
    wheel = 0;
    pressedKeys.clear();
    keyStrokes.clear();
    typedText.clear();
}

bool Input::Apply(const Event& event) {
    const auto key = static_cast<Key>(event.id);
    switch (event.kind) {
        case Event::Wheel:
            wheel += event.steps;
            wheelPosition = event.position;
            return true;
        case Event::KeyDown:
            if (!heldKeys[event.id]) pressedKeys.push_back(key);
            heldKeys[event.id] = true;
            keyStrokes.push_back(key);
            return true;
        case Event::KeyUp:
            // A repeat isn't a press, so only the frame of the press holds the release back.
            if (KeyPressed(key)) return false;
            heldKeys[event.id] = false;
            return true;
        // The test leans on the order of Key: whatever stands before W, bar Space, counts as an
        // editing key here.
        case Event::Text:
            // Readers take the text before the keys, so text typed after an editing key has to wait.
            if (std::ranges::any_of(keyStrokes, [](Key stroke) { return stroke < Key::W && stroke != Key::Space; })) {
                return false;
            }
            typedText += event.text;
            return true;
        default: return ApplyTouch(event);
    }
}

bool Input::ApplyTouch(const Event& event) {
    const auto touch = std::ranges::find(touches, event.id, &Touch::id);
    if (event.kind == Event::TouchDown) {
        // A second down for a live touch is dropped; for one that ended in this frame it waits
        // until ForgetLastFrame has cleared the old.
        if (touch != touches.end()) return !touch->ended;
        if (pointerReleased || pointerCancelled) return false;
        if (touches.empty()) {
            pointerId = event.id;
            pointerPressed = pointerHeld = true;
            pointerPosition = event.position;
        }
        touches.push_back({event.id, event.position, event.position, event.position, true});
        return true;
    }
    // Events for an unknown touch are used up; refused, they would block the queue for ever.
    if (touch == touches.end() || touch->ended) return true;
    // The first frame of a touch shows where it landed, however slow that frame was.
    if (touch->began) return false;

    if (event.kind == Event::TouchCancel) {
        touch->ended = touch->cancelled = true;
        if (pointerHeld && event.id == pointerId) {
            pointerHeld = false;
            pointerCancelled = true;
        }
        return true;
    }
    touch->position = event.position;
    touch->ended = event.kind == Event::TouchUp;
    if (pointerHeld && event.id == pointerId) {
        pointerPosition = event.position;
        // Once it lifts, other fingers don't take over: a new pointer needs an empty list.
        pointerHeld = !touch->ended;
        pointerReleased = touch->ended;
    }
    return true;
}

}  // namespace engine
