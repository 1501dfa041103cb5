// A window onto content that is dragged, flung or wheeled. Give the node a ClipMask too.
#pragma once

#include <deque>

#include "engine/ui/pointer_handler.h"
#include "engine/world/tween.h"

namespace engine {

/// The content's anchor and pivot lie on the top edge, or on the left edge if it scrolls sideways.
class ScrollArea : public PointerHandler {
public:
    enum class Movement { Elastic, Clamped };

    Handle<Node> content;
    /// Optional, in a track of its own; it shows how far down the view is, and is hidden when everything fits.
    Handle<Node> thumb;
    bool horizontal = false;
    Movement movement = Movement::Elastic;

    /// How far the view is from the content's start.
    float Offset() const;
    float MaxOffset() const;
    /// Within the limits. Ends any fling.
    void ScrollTo(float offset, float seconds = 0);
    void ScrollToTop() { ScrollTo(0); }
    /// Just far enough to show the whole of a node of the content.
    void Reveal(Handle<Node> item, float seconds = 0);

    void OnPointerDown(const PointerEvent&) override { velocity = 0; }
    /// While it glides, a touch on a row only stops it.
    bool ClaimsPress() const override;
    bool TakesDrag(Vec2 travel) const override;
    void OnBeginDrag(const PointerEvent& event) override;
    void OnDrag(const PointerEvent& event) override;
    void OnEndDrag(const PointerEvent& event) override;
    bool OnWheel(float steps) override;
    void Bind(Fields& fields) override;

protected:
    void OnWake() override;
    void OnLateUpdate() override;
    void OnDisable() override;
    /// The view moved, or a size changed.
    virtual void OnViewChanged() {}

    float Limited(float offset) const { return std::clamp(offset, 0.f, MaxOffset()); }

private:
    int Axis() const { return horizontal ? 0 : 1; }
    /// The offset grows as the finger moves this way.
    float Direction() const { return horizontal ? -1.f : 1.f; }
    float FingerAt(const PointerEvent& event) const;
    void MoveTo(float offset);
    void Coast(float seconds);
    void PlaceThumb();
    /// Notes where the view is now, while a finger drags it.
    void Follow();
    /// How fast the finger moved the view just before it lifted.
    float FlingSpeed() const;

    struct Sample {
        double time;
        float offset;
    };

    Tween glide;
    bool dragging = false, settled = false;
    float velocity = 0, grab = 0, wheelTarget = 0;
    /// The drag's recent places, oldest first.
    std::deque<Sample> trail;
};

}  // namespace engine
