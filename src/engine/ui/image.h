// A sprite, or without one a plain colour, over the node's rectangle.
#pragma once

#include "engine/render/material.h"
#include "engine/render/texture.h"
#include "engine/ui/graphic.h"

namespace engine {

/// A sprite with a border is nine-sliced, and its corners shrink evenly if the rectangle is too small for them.
class Image : public Graphic {
public:
    /// From the left, from the bottom, or clockwise from the top.
    enum class FillMethod { None, Horizontal, Vertical, Radial };

    FillMethod fillMethod = FillMethod::None;
    /// From the right, from the top, or anticlockwise.
    bool fillReversed = false;
    bool sliced = true;
    bool keepAspect = false;
    Material material;

    const AssetRef<Sprite>& GetSprite() const { return sprite; }
    void SetSprite(AssetRef<Sprite> value);
    /// Shown in the sprite's place until it is set to null.
    void SetOverrideSprite(AssetRef<Sprite> value) { overrideSprite = std::move(value); }
    const AssetRef<Sprite>& ShownSprite() const { return overrideSprite ? overrideSprite : sprite; }
    void SetNativeSize();

    /// From 0 to 1.
    float Fill() const { return Clamp01(fill); }
    void SetFill(float value) { fill = Clamp01(value); }

    float PreferredWidth() const override { return sprite ? sprite->size.x : 0; }
    float PreferredHeight(float width) const override;
    void Paint(Painter& painter) override;
    void Bind(Fields& fields) override;

private:
    AssetRef<Sprite> sprite, overrideSprite;
    float fill = 1;
};

namespace tween {
Tween Fill(Handle<Image> image, float fill, float seconds);
}

}  // namespace engine
