// Sparks, steam and confetti, in the scene or in a panel. A particle is worked out from its number and its age when
// it is drawn, so an effect costs nothing per frame while unseen and never touches the game's random numbers.
#pragma once

#include "engine/animation/curve.h"
#include "engine/render/texture.h"
#include "engine/world/node.h"

namespace engine {

class Painter;

/// Lengths are canvas units (100 to a world unit), y up, facing the camera. A pair of numbers is a range to draw from.
class Particles : public Component {
public:
    /// These act on the effects of the nodes below it too. Play starts afresh; Stop lets what is in the air finish.
    void Play();
    void Stop();
    /// Stops, and takes away what is in the air.
    void Clear();
    /// Still to emit, or with something in the air.
    bool IsPlaying() const;

    void Bind(Fields& fields) override;
    /// Under the painter's transform, which must be flat and upright on the screen.
    void Paint(Painter& painter, Color tint);
    /// How far from the node a particle can get.
    float Reach() const;

    bool inPanel = false;
    /// Starts afresh whenever the node is shown.
    bool playOnShow = true;
    /// Goes on while the game is paused.
    bool unscaled = false;
    bool additive = false;
    /// Particles stay where they were let go while the node moves on.
    bool trail = false;

    /// Each particle takes one of each; with no sprite it is a square.
    std::vector<AssetRef<Sprite>> sprites;
    std::vector<Color> colors;

    /// `burst` at once after the delay, then `rate` a second for `duration` seconds, or for ever if that is 0.
    int burst = 0;
    float rate = 0, duration = 0, delay = 0;

    /// The half-sizes of the oval that they start in.
    Vec2 area{0};
    /// Degrees from the right, anticlockwise, and the width of the fan.
    float direction = 90, spread = 360;
    Vec2 life{1}, speed{100}, size{20};
    /// Degrees a second.
    Vec2 spin{0};
    /// Downwards; negative makes them rise.
    float gravity = 0;
    /// How quickly they lose their first speed, per second.
    float drag = 0;
    /// Over a particle's life.
    Curve grow, fade{{{0.6f, 1}, {1, 0}}};

protected:
    void OnWake() override;
    void OnEnable() override;
    void OnDisable() override { startTime = kNever; }

private:
    static constexpr double kNever = std::numeric_limits<double>::infinity();

    double Now() const;
    void Start();
    /// Seconds from the first particle to the last.
    double EmitSeconds() const;
    Vec2 TrailOffset(std::int64_t number, const Mat4& transform);
    void PaintOne(Painter& painter, Color tint, std::int64_t number, float age);

    double startTime = kNever, stopTime = kNever;
    std::uint64_t plays = 0;
    /// Where the node stood at each particle's birth, by its number.
    std::vector<std::pair<std::int64_t, Vec3>> births;
};

}  // namespace engine
