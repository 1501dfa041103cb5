// Values that move over time. A tween starts by itself with the next frame, and ends with its target.
//
//     tween::Scale(icon, 1.2f, 0.3f).SetEase(Ease::OutBack).OnComplete([this] { Land(); });
//     Timeline(this).Append(tween::Move(coin, purse, 0.4f)).Join(tween::Scale(coin, 0, 0.4f)).AppendCall(pay);
#pragma once

#include "engine/world/node.h"

namespace engine {

enum class Ease {
    Linear,
    InSine,
    OutSine,
    InOutSine,
    InQuad,
    OutQuad,
    InOutQuad,
    InCubic,
    OutCubic,
    InQuart,
    OutQuart,
    OutQuint,
    OutExpo,
    InBack,
    OutBack,
    InOutBack,
    OutBounce,
};

inline constexpr Ease kDefaultEase = Ease::OutQuad;

float Eased(Ease ease, float progress);

enum class Loop { Restart, Yoyo };

/// A handle to a tween or timeline; every operation is harmless once it has ended. Where two move the same property,
/// the later one wins.
class Tween {
public:
    Tween() = default;

    Tween SetEase(Ease ease) const;
    Tween SetDelay(float seconds) const;
    /// -1 for ever.
    Tween SetLoops(int count, Loop loop = Loop::Restart) const;
    /// Runs in real time, even while the game is paused.
    Tween Unscaled() const;
    /// Also ends with this owner, and answers to KillTweens of it. For callbacks that outlive their target's owner.
    Tween OwnedBy(Owner owner) const;
    Tween OnStart(Action action) const;
    Tween OnUpdate(Action action) const;
    Tween OnComplete(Action action) const;

    bool IsActive() const;
    /// Stops where it stands, without its completion.
    void Kill() const;
    /// Jumps to the end, with its callbacks.
    void Complete() const;
    void SetPaused(bool paused) const;

    struct State;
    explicit Tween(Owner state) : state(state) {}

protected:
    friend class Timeline;
    State* Find() const;

    Owner state;
};

/// Tweens in a row or side by side. Build it in the frame it is made; even an empty one completes.
class Timeline : public Tween {
public:
    /// No timeline, as a member starts out.
    Timeline() = default;
    explicit Timeline(Owner owner);

    /// Starts when everything so far has ended.
    Timeline Append(Tween tween) const;
    /// Starts with the item added before it.
    Timeline Join(Tween tween) const;
    Timeline Insert(float seconds, Tween tween) const;
    Timeline AppendWait(float seconds) const;
    Timeline AppendCall(Action action) const;
    Timeline InsertCall(float seconds, Action action) const;
};

/// These take the target a tween was made for, a timeline's owner, or the owner given to OwnedBy. A node also stands
/// for its components. A tween inside a timeline is killed alone, and the timeline goes on.
void KillTweens(Owner target);
void PauseTweens(Owner target, bool paused = true);
/// Completes every tween that has an end, including those that the completions start.
void CompleteAllTweens();
void KillAllTweens();
int TweenCount();

namespace tween {

/// The general form. `begin` runs as the tween starts, after any delay, and returns what takes the eased progress.
Tween Make(Owner target, float seconds, std::function<std::function<void(float)>()> begin);

/// From whatever `get` gives when the tween starts.
template <class T, class Get, class Set>
Tween Value(Owner target, Get get, Set set, T to, float seconds) {
    return Make(target, seconds,
                [=] { return [=, from = T(get())](float t) { set(t == 1 ? to : Lerp(from, to, t)); }; });
}

enum Axis { X, Y, Z };

Tween Move(Handle<Node> node, Vec3 to, float seconds);
Tween Move(Handle<Node> node, Axis axis, float to, float seconds);
Tween MoveLocal(Handle<Node> node, Vec3 to, float seconds);
Tween MoveLocal(Handle<Node> node, Axis axis, float to, float seconds);
Tween MoveAnchored(Handle<Node> node, Vec2 to, float seconds);
Tween MoveAnchored(Handle<Node> node, Axis axis, float to, float seconds);
Tween Scale(Handle<Node> node, Vec3 to, float seconds);
Tween Scale(Handle<Node> node, float to, float seconds);
Tween Scale(Handle<Node> node, Axis axis, float to, float seconds);
Tween Resize(Handle<Node> node, Vec2 sizeDelta, float seconds);

enum class Turn { Shortest, Literal };
Tween Rotate(Handle<Node> node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);
Tween RotateLocal(Handle<Node> node, Vec3 degrees, float seconds, Turn turn = Turn::Shortest);

/// To a world point in `hops` arcs of this height, which may be 0 or negative. Linear unless told otherwise.
Tween Jump(Handle<Node> node, Vec3 to, float height, int hops, float seconds);
/// Along a Catmull-Rom curve from where the node stands through these world points.
Tween Path(Handle<Node> node, std::vector<Vec3> points, float seconds);

}  // namespace tween
}  // namespace engine
