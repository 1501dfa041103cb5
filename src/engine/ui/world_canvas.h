// Widgets that stand in the scene and are sorted with its figures: a sign's text, the dish over a customer's head.
#pragma once

#include "engine/render/renderer.h"

namespace engine {

/// Scale its node to say how large a unit is: 0.01 matches the scene's sprites. Masks don't clip here.
class WorldCanvas : public Renderer {
public:
    /// Whether its controls can be touched.
    bool takesPointer = false;

    /// The live ones that take touches.
    static const std::vector<Handle<WorldCanvas>>& Touchable();

    Bounds LocalBounds() const override;
    void Paint(Painter& painter) override;
    void Bind(Fields& fields) override;

protected:
    void OnEnable() override;
    void OnDisable() override;
};

}  // namespace engine
