// The components that show something in the world.
#pragma once

#include "engine/assets/asset.h"
#include "engine/render/material.h"
#include "engine/world/node.h"

namespace engine {

class DrawList;
class Mesh;
class Painter;
struct Sprite;

/// Drawn while it is live and in view. A subclass that overrides OnEnable or OnDisable calls this class's too.
/// Flat ones override Paint; they are drawn from far to near, hidden by meshes but never hiding them.
class Renderer : public Component {
public:
    void Bind(Fields& fields) override;

    /// In the node's own coordinates; a generous guess will do for something that moves.
    virtual Bounds LocalBounds() const = 0;
    Bounds WorldBounds() const { return LocalBounds().Transformed(node->WorldMatrix()); }

    /// Adds it to the frame if it can be seen. As it stands: as one flat thing, sorted by its node's position.
    virtual void Submit(DrawList& list);
    /// The painter holds the node's transform and the material.
    virtual void Paint(Painter&) {}

    Material material;
    /// Sorts it as if it stood this much nearer the camera.
    float sortBias = 0;

    /// Every live one.
    static const std::vector<Renderer*>& All();

protected:
    void OnEnable() override;
    void OnDisable() override;

private:
    int liveIndex = -1;
};

class MeshRenderer : public Renderer {
public:
    void Bind(Fields& fields) override;
    Bounds LocalBounds() const override;
    void Submit(DrawList& list) override;

    AssetRef<Mesh> mesh;
};

/// A picture in its node's x-y plane, around the sprite's pivot.
class SpriteRenderer : public Renderer {
public:
    static constexpr float kCanvasUnitsPerWorldUnit = 100;

    void Bind(Fields& fields) override;
    Bounds LocalBounds() const override;
    void Paint(Painter& painter) override;

    AssetRef<Sprite> sprite;
    Color color;

private:
    Vec2 Cells() const;
    Rect Area() const;
    int CurrentCell();

    double sheetCells = 0, sheetTime = 0;
};

}  // namespace engine
