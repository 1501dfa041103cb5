// An orthographic camera that looks along its node's forward axis, and the light of the scene that it shows.
#pragma once

#include "engine/world/node.h"
#include "engine/world/tween.h"

namespace engine {

struct Lighting {
    Color background = Color::Hex(0x9ed68a);
    /// Towards the light: up, to the left and a little behind the viewer.
    Vec3 direction{-0.55f, 0.8f, -0.35f};
    /// Multiply a colour that faces the light, and one that faces away.
    Color lit = Color::Hex(0xffffff), shaded = Color::Hex(0xb5a6cc);
    /// Multiplies figures and decals, so that they belong in a dim scene.
    Color flatTint;
};

class Camera : public Component {
public:
    /// The live camera that draws the world; empty if the scene has none.
    static Handle<Camera> Main();

    void Bind(Fields& fields) override;

    /// x and y in screen pixels; z is the distance in front of the camera.
    Vec3 WorldToScreen(Vec3 world) const;
    Vec3 ScreenToWorld(Vec3 screen) const;
    Ray ScreenRay(Vec2 screen) const;
    /// Where the ray through a screen point meets the level plane at this height.
    Vec3 ScreenToGround(Vec2 screen, float height = 0) const;
    /// From the world to -1..1 on every axis.
    Mat4 ViewProjection() const;

    /// Half the height of the view, in world units.
    float orthographicSize = 5;
    /// Off for one that only converts points, such as the interface's.
    bool drawsWorld = true;
    Lighting lighting;

protected:
    void OnEnable() override;

private:
    float PixelsPerUnit() const;
};

namespace tween {
Tween CameraSize(Handle<Camera> camera, float size, float seconds);
}  // namespace tween

}  // namespace engine
