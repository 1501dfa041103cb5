/*
 * Draws particles without storing them: each paint works out which numbers are alive from the time
 * since Start, and PaintOne rebuilds a particle from its number and age. OnWake adds a view that
 * suits the scene or the interface, and that view calls Paint. Stop merely sets a time, so
 * particles already out live on. Only a trail keeps something for each particle, its birthplace,
 * in slots that Start sizes.
 */
#include "engine/animation/particles.h"

#include "engine/core/clock.h"
#include "engine/core/random.h"
#include "engine/render/camera.h"
#include "engine/render/draw_list.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/world/fields.h"

namespace engine {
namespace {

constexpr float kUnit = 1 / SpriteRenderer::kCanvasUnitsPerWorldUnit;
/// World units; keeps sparks at someone's feet from sinking into the floor.
constexpr float kNearer = 1;

// Particles adds the one of these that suits it, so that the game's code has one type for every effect.

class SceneParticleView : public Renderer {
public:
    Bounds LocalBounds() const override { return {Vec3(-effect->Reach() * kUnit), Vec3(effect->Reach() * kUnit)}; }
    void Submit(DrawList& list) override {
        if (effect && effect->IsPlaying()) Renderer::Submit(list);
    }
    void Paint(Painter& painter) override {
        const Mat3 camera = Camera::Main()->node->Rotation();
        // The camera's own axes keep the quads facing it. The node gives only place and vertical
        // scale; abs keeps a mirrored node from flipping them.
        Mat4 facing(camera * (std::abs(node->WorldScale().y) * kUnit));
        facing[3] = Vec4(node->Position() - camera[2] * kNearer, 1);
        painter.SetTransform(facing);
        effect->Paint(painter, {});
    }

    Handle<Particles> effect;
};

class PanelParticleView : public Graphic {
public:
    void Paint(Painter& painter) override {
        if (effect) effect->Paint(painter, color);
    }

    Handle<Particles> effect;
};

Vec2 Heading(float degrees) {
    return {std::cos(glm::radians(degrees)), std::sin(glm::radians(degrees))};
}

}  // namespace

void Particles::Bind(Fields& fields) {
    BIND(inPanel, playOnShow, unscaled, additive, trail, sprites, colors, burst, rate, duration, delay);
    BIND(area, direction, spread, life, speed, size, spin, gravity, drag, grow, fade);
}

void Particles::OnWake() {
    if (inPanel) {
        node->GetOrAdd<PanelParticleView>()->effect = this;
        return;
    }
    const auto view = node->GetOrAdd<SceneParticleView>();
    view->effect = this;
    view->sortBias = kNearer;
}

void Particles::OnEnable() {
    if (playOnShow) Start();
}

double Particles::Now() const {
    return unscaled ? Time::RealNow() : Time::Now();
}

void Particles::Start() {
    startTime = Now() + delay;
    stopTime = kNever;
    // Part of the random seed, so each play looks different.
    ++plays;
    // One slot for each particle that can be alive at once: a burst of 10 and 20 a second for 2
    // seconds take 52, with 2 added for rounding. Owner -1 matches no particle.
    if (trail) births.assign(static_cast<std::size_t>(burst + rate * life.y) + 2, {-1, Vec3(0)});
}

void Particles::Play() {
    for (const auto& each : node->GetAllInChildren<Particles>()) each->Start();
}

void Particles::Stop() {
    // The earlier stop wins, so a second call doesn't prolong the effect. Stopping during the
    // delay leaves nothing to show.
    for (const auto& each : node->GetAllInChildren<Particles>()) each->stopTime = std::min(each->stopTime, each->Now());
}

void Particles::Clear() {
    for (const auto& each : node->GetAllInChildren<Particles>()) each->startTime = kNever;
}

double Particles::EmitSeconds() const {
    // Without a rate there is only the burst; with a rate but no duration, emission goes on until
    // Stop.
    const double planned = rate <= 0 ? 0 : duration > 0 ? duration : kNever;
    return std::min(planned, stopTime - startTime);
}

bool Particles::IsPlaying() const {
    return startTime < stopTime && Now() < startTime + EmitSeconds() + life.y;
}

float Particles::Reach() const {
    return glm::length(area) + speed.y * life.y + std::abs(gravity) * life.y * life.y / 2 + size.y;
}

void Particles::Paint(Painter& painter, Color tint) {
    const double elapsed = Now() - startTime;
    if (!IsPlaying() || elapsed < 0) return;
    if (additive) painter.SetMaterial({.shader = Shader::Additive});
    for (int i = 0; i < burst && elapsed < life.y; ++i) PaintOne(painter, tint, i, static_cast<float>(elapsed));
    if (rate <= 0) return;
    // Only numbers that can still be alive are visited: 3 seconds in and still emitting, at 10 a
    // second and a life of up to 2, those are 10 to 30. Number i was born at i / rate.
    const auto oldest = Saturate<std::int64_t>(std::max(elapsed - life.y, 0.0) * rate);
    const auto newest = Saturate<std::int64_t>(std::min(elapsed, EmitSeconds()) * rate);
    for (std::int64_t i = oldest; i <= newest; ++i) {
        PaintOne(painter, tint, burst + i, static_cast<float>(elapsed - static_cast<double>(i) / rate));
    }
}

Vec2 Particles::TrailOffset(std::int64_t number, const Mat4& transform) {
    if (births.empty()) return Vec2(0);
    const Vec3 here(transform[3]), across(transform[0]), up(transform[1]);
    auto& [owner, place] = births[static_cast<std::size_t>(number) % births.size()];
    // The first paint of a number claims the slot and records where the emitter is; later ones
    // keep that place.
    if (std::exchange(owner, number) != number) place = here;
    // Dividing by the squared axis length turns world distance into the transform's units: 6 along
    // an axis of length 2 is 12 / 4 = 3. The tiny floor covers a scale of 0.
    const Vec2 squares = glm::max(Vec2(glm::dot(across, across), glm::dot(up, up)), 1e-12f);
    return Vec2(glm::dot(place - here, across), glm::dot(place - here, up)) / squares;
}

void Particles::PaintOne(Painter& painter, Color tint, std::int64_t number, float age) {
    // The same seed each frame gives the same particle, provided the draws below keep their order
    // and none hangs on age.
    RandomStream random((static_cast<std::uint64_t>(node->Id()) << 44) ^ (plays << 32) ^ number);
    const auto within = [&](Vec2 range) { return random.Real(range.x, range.y); };
    const float progress = age / within(life);
    // Also skips a NaN, which a life of 0 gives at age 0.
    if (!(progress < 1)) return;

    Vec2 middle = area * Heading(within({0, 360}));
    // The root spreads particles evenly over the area; without it they would crowd the middle.
    middle *= std::sqrt(random.Real());
    const Vec2 heading = Heading(direction + spread * within({-0.5f, 0.5f}));
    // With drag the way tends to speed / drag: 100 at a drag of 2 never passes 50.
    middle += heading * within(speed) * (drag > 0 ? (1 - std::exp(-drag * age)) / drag : age);
    middle.y -= gravity * age * age / 2;
    middle += TrailOffset(number, painter.GetTransform());

    const Sprite* sprite = sprites.empty() ? nullptr : sprites[number % std::ssize(sprites)].get();
    const Color color = colors.empty() ? tint : tint * colors[random.HalfOpen(0, static_cast<int>(colors.size()))];
    const float radius = within(size) * grow.At(progress, 1) / 2;
    const float turnRate = within(spin);
    const Vec2 across = radius * Heading(turnRate == 0 ? 0 : within({0, 360}) + turnRate * age);
    // A quarter turn of across, scaled by the sprite's proportions: 64 wide and 32 high makes it
    // half as long.
    const Vec2 up = Vec2(-across.y, across.x) * (sprite ? sprite->size.y / sprite->size.x : 1);
    const std::array<Vec2, 4> corners{middle - across - up, middle - across + up, middle + across + up,
                                      middle + across - up};
    painter.DrawQuad(sprite ? sprite->texture.get() : nullptr, corners, sprite ? sprite->uv : Rect(),
                     color.WithAlpha(color.a * fade.At(progress, 1)));
}

}  // namespace engine
