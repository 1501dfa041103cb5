/*
 * Poses nodes from curves, relative to how they stood when Play was called. Play remembers each
 * key's node, OnUpdate moves the time on and Show applies the curves to what was remembered, so
 * errors don't add up from frame to frame. Stop applies a neutral pose, which puts the nodes back;
 * OnDisable does this, and OnEnable starts autoplay again.
 */
#include "engine/animation/animator.h"

#include "engine/core/clock.h"
#include "engine/render/renderer.h"
#include "engine/ui/graphic.h"
#include "engine/ui/groups.h"
#include "engine/world/fields.h"

namespace engine {
namespace {

float& AlphaOf(const Node& node) {
    if (const auto group = node.Get<OpacityGroup>()) return group->alpha;
    if (const auto graphic = node.Get<Graphic>()) return graphic->color.a;
    if (const auto sprite = node.Get<SpriteRenderer>()) return sprite->color.a;
    Fail("{} has nothing to fade", node.Path());
}

}  // namespace

void Animator::Key::Bind(Fields& fields) {
    BIND_OPTIONAL(on);
    for (std::size_t i = 0; i < curves.size(); ++i) fields.Add(kChannelNames[i], curves[i]);
}

void Animator::Key::Remember() {
    position = on->AnchoredPosition3D();
    euler = on->LocalEuler();
    scale = on->LocalScale();
    // AlphaOf fails on a node with nothing to fade, so it is asked only when a curve needs it.
    if (Has(Channel::Alpha)) alpha = AlphaOf(*on);
}

// What a key has no curve for is left to layouts and tweens.
void Animator::Key::Apply(const Pose& pose) const {
    using enum Channel;
    if (!on) return;
    if (Has(X) || Has(Y)) on->SetAnchoredPosition3D(position + Vec3(pose.Offset(), 0));
    if (Has(Rot)) on->SetLocalEuler(euler + Vec3(0, 0, pose[Rot]));
    if (Has(Scale) || Has(ScaleX) || Has(ScaleY)) on->SetLocalScale(scale * Vec3(pose.Stretch(), pose[Scale]));
    if (Has(Alpha)) AlphaOf(*on) = pose[Alpha];
}

void Animator::Clip::Bind(Fields& fields) {
    BIND(name, length, speed, loop);
    fields.Add("key", keys);
}

void Animator::Bind(Fields& fields) {
    BIND(autoplay, unscaled);
    fields.Add("clip", clips);
}

Animator::Clip& Animator::Find(std::string_view clipName) {
    const auto found = std::ranges::find(clips, clipName, &Clip::name);
    if (found == clips.end()) Fail("{} has no clip \"{}\"", node->Path(), clipName);
    // Written so that NaN fails too; Show divides by the length.
    if (!(found->length > 0)) Fail("the clip \"{}\" of {} has no length", clipName, node->Path());
    return *found;
}

void Animator::SetClipSpeed(std::string_view clipName, float speed) {
    Find(clipName).speed = speed;
}

void Animator::Play() {
    Play(clips.empty() ? std::string_view() : clips.front().name);
}

void Animator::Play(std::string_view clipName) {
    Clip& clip = Find(clipName);
    // Must come before Remember, or a half-played pose would be taken for the resting one.
    Stop();
    for (Key& key : clip.keys) {
        if (!key.on) key.on = node;
        key.Remember();
    }
    current = &clip;
    time = clip.speed < 0 ? clip.length : 0;
    playing = true;
    paused = false;
    Show();
}

void Animator::Stop() {
    playing = false;
    if (!current) return;
    // Clearing current makes a second Stop do nothing. A clip that ran out keeps it set, so its
    // held pose can still be undone.
    for (const Key& key : std::exchange(current, nullptr)->keys) {
        Pose rest;
        // Alpha is absolute, so its neutral value is the remembered one, not 1.
        rest[Channel::Alpha] = key.alpha;
        key.Apply(rest);
    }
}

void Animator::OnEnable() {
    if (!playing && !autoplay.empty()) Play(autoplay);
}

void Animator::OnUpdate() {
    if (!playing || paused) return;
    const Clip& clip = *current;
    time += (unscaled ? Time::RealDelta() : Time::Delta()) * clip.speed;
    const bool atEnd = clip.speed < 0 ? time <= 0 : time >= clip.length;
    // Carries the overshoot into the next round. With a length of 1.2, 1.25 becomes 0.05, and
    // backwards -0.05 becomes 1.15.
    if (atEnd && clip.loop) time = std::fmod(time, clip.length) + (clip.speed < 0 ? clip.length : 0);
    playing = !atEnd || clip.loop;
    Show();
    // Raised on every round of a loop too. It comes last, so a listener can call Play without this
    // frame drawing over the new clip.
    if (atEnd) onComplete.Raise(clip.name);
}

void Animator::Show() const {
    for (const Key& key : current->keys) {
        Pose pose;
        for (std::size_t i = 0; i < key.curves.size(); ++i) {
            pose.values[i] = key.curves[i].At(time / current->length, pose.values[i]);
        }
        key.Apply(pose);
    }
}

}  // namespace engine
