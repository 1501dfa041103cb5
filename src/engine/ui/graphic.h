// The base of everything that is drawn in the interface: images, texts, skeletons and particles.
#pragma once

#include "engine/ui/widget.h"
#include "engine/world/tween.h"

namespace engine {

/// Draws in place of the graphic on its node.
class MeshEffect : public Component {
public:
    virtual void Paint(Painter& painter) = 0;

protected:
    void OnWake() override;
};

/// A subclass overrides Paint, which runs only while the node can be seen.
class Graphic : public Widget {
public:
    Color color;
    /// Keeps touches from whatever lies behind. Buttons and other controls take theirs without it.
    bool blocksPointer = false;
    Handle<MeshEffect> effect;

    void SetAlpha(float alpha) { color.a = alpha; }

    /// In the node's own coordinates; the painter already holds its transform, opacity and clip.
    virtual void Paint(Painter&) {}

    /// The size it would like, for layouts and fitters.
    virtual float PreferredWidth() const { return 0; }
    virtual float PreferredHeight(float /*width*/) const { return 0; }

    /// Paints it, or has its effect do so.
    void Draw(Painter& painter) { effect && effect->IsLive() ? effect->Paint(painter) : Paint(painter); }
    Graphic* AsGraphic() final { return this; }
    bool CatchesPointer() const override { return blocksPointer; }
    void Bind(Fields& fields) override;

protected:
    /// Lets the layouts around it know. Cheap, and measures nothing.
    void PreferredSizeChanged();
};

namespace tween {
Tween Fade(Handle<Graphic> graphic, float alpha, float seconds);
Tween Tint(Handle<Graphic> graphic, Color color, float seconds);
}  // namespace tween

}  // namespace engine
