/*
 * Keeps a clock for each track, and works out where the bones are only when the skeleton is
 * painted. Play and Queue put clips on tracks through Start; Advance moves the clocks and hands a
 * track that reaches its end to ReachEnd, which starts a queued clip, loops or stops, then tells
 * the listeners. PaintPose reads the clocks through ApplyTracks, places the bones and draws the
 * skin's layers. Tracks hold clips as indices into the current data, so SetData empties them when
 * it swaps the data.
 */
#include "engine/animation/skeleton_player.h"

#include "engine/render/painter.h"
#include "engine/world/fields.h"

namespace engine {
namespace {

constexpr int kNone = SkeletonData::kNone;

/// Where a bone takes the points of its pictures.
struct Placement {
    Vec2 Along(Vec2 v) const { return across * v.x + up * v.y; }
    Vec2 Place(Vec2 p) const { return origin + Along(p); }

    Vec2 across, up, origin;
    float alpha;
};

// Turns and stretches about the pivot, which itself lands where the parent puts pivot plus offset.
// With pivot (10, 0) under the root and a turn of 90 degrees, across is (0, 1), up is (-1, 0) and
// the origin (10, -10), so the point (12, 0) goes to (10, 2).
Placement PlaceBone(const Placement& parent, Vec2 pivot, const Pose& pose) {
    const float alpha = parent.alpha * pose[Channel::Alpha];
    // The vectors needn't be worked out: children multiply by this alpha, so they return here too,
    // and PaintPose skips such layers.
    if (alpha <= 0) return {.alpha = 0};
    const float angle = glm::radians(pose[Channel::Rot]);
    const Vec2 heading = angle == 0 ? Vec2(1, 0) : Vec2(std::cos(angle), std::sin(angle));
    const Vec2 stretch = pose.Stretch();
    Placement placed{
        parent.Along(heading * stretch.x), parent.Along(Vec2(-heading.y, heading.x) * stretch.y), {}, alpha};
    placed.origin = parent.Place(pivot + pose.Offset()) - placed.Along(pivot);
    return placed;
}

}  // namespace

void SkeletonPlayer::BindPlayer(Fields& fields) {
    fields.Add("data", source);
    fields.Add("skin", authoredSkin);
    fields.Add("clip", authoredClip);
    fields.Add("loop", authoredLoop);
    BIND(speed);
}

void SkeletonPlayer::Wake(int seed) {
    constexpr double kGoldenRatio = 0.618034;
    // Steps of the golden ratio keep neighbouring seeds well apart: 1, 2 and 3 give about 0.62,
    // 0.24 and 0.85.
    scatter = static_cast<float>(std::fmod(seed * kGoldenRatio, 1));
    // kNone here, and a track count of 0 below, mark that nothing has been chosen yet. Unlike in
    // SetData, an authored name that the data lacks is an Error.
    if (skin == kNone && !authoredSkin.empty()) SetSkin(authoredSkin);
    if (trackCount == 0 && !authoredClip.empty()) Play(authoredClip, authoredLoop);
}

void SkeletonPlayer::SetData(AssetRef<SkeletonData> value) {
    source.asset = std::move(value);
    for (int track = 0; track < kTracks; ++track) Clear(track);
    if (!IsReady()) return;
    // An unknown name gives -1, which becomes the default skin 0.
    skin = std::max(Data()->FindSkin(authoredSkin), 0);
    if (Data()->FindClip(authoredClip) != kNone) Play(authoredClip, authoredLoop);
}

void SkeletonPlayer::SetSkin(std::string_view skinName) {
    if (!IsReady()) return;
    const int index = Data()->FindSkin(skinName);
    if (index == kNone) Fail("{} has no skin \"{}\"", Data()->name, skinName);
    skin = index;
}

void SkeletonPlayer::SetSkin(int index) {
    if (!IsReady()) return;
    if (index < 0 || index >= SkinCount()) Fail("{} has no skin {}", Data()->name, index);
    skin = index;
}

std::string_view SkeletonPlayer::CurrentSkin() const {
    if (!IsReady()) return {};
    return skin == kNone && !authoredSkin.empty() ? authoredSkin : Data()->skins[std::max(skin, 0)].name;
}

int SkeletonPlayer::ClipIndex(std::string_view clipName) const {
    const int index = Data()->FindClip(clipName);
    if (index == kNone) Fail("{} has no clip \"{}\"", Data()->name, clipName);
    return index;
}

const SkeletonData::Clip& SkeletonPlayer::ClipAt(int index) const {
    if (index < 0 || index >= std::ssize(Data()->clips)) Fail("{} has no clip {}", Data()->name, index);
    return Data()->clips[index];
}

void SkeletonPlayer::Play(std::string_view clipName, bool loop, int track) {
    if (IsReady()) Play(ClipIndex(clipName), loop, track);
}

void SkeletonPlayer::Play(int clipIndex, bool loop, int track) {
    if (!IsReady()) return;
    // Start comes first, as it throws for a bad clip or track, and the queue is then left as it
    // was.
    Start(track, clipIndex, loop);
    std::erase_if(queue, [track](const Queued& queued) { return queued.track == track; });
}

void SkeletonPlayer::Queue(std::string_view clipName, bool loop, int track) {
    if (!IsReady()) return;
    const int clip = ClipIndex(clipName);
    // Advance passes over an empty or ended track, so a clip queued behind it would wait for ever.
    if (tracks.at(track).clip == kNone || tracks[track].ended) return Start(track, clip, loop);
    queue.push_back({track, clip, loop});
}

// Leaves the queue alone, because ReachEnd still holds an iterator into it when it calls this.
void SkeletonPlayer::Start(int track, int clip, bool loop) {
    const float length = ClipAt(clip).length;
    tracks.at(track) = {clip, speed < 0 ? length : 0, loop};
    trackCount = std::max(trackCount, track + 1);
}

void SkeletonPlayer::Clear(int track) {
    tracks.at(track) = {};
    // Counting a track as used, even if none was, keeps Wake from starting the authored clip after
    // a Clear.
    trackCount = std::max(trackCount, 1);
    std::erase_if(queue, [track](const Queued& queued) { return queued.track == track; });
}

std::string_view SkeletonPlayer::CurrentClip(int track) const {
    return tracks.at(track).clip == kNone ? std::string_view() : Data()->clips[tracks[track].clip].name;
}

float SkeletonPlayer::ClipLength(std::string_view clipName) const {
    return IsReady() ? ClipLength(ClipIndex(clipName)) : 0;
}

float SkeletonPlayer::ClipLength(int clipIndex) const {
    return IsReady() ? ClipAt(clipIndex).length : 0;
}

void SkeletonPlayer::Advance(float seconds) {
    for (int i = 0; i < trackCount; ++i) {
        Track& track = tracks[i];
        if (track.clip == kNone || track.ended) continue;
        const float step = seconds * speed;
        track.time += step;
        if (step < 0 ? track.time <= 0 : track.time >= Data()->clips[track.clip].length) ReachEnd(i);
    }
}

// The signal goes last, once the track is settled, so that what a listener plays or queues isn't
// overwritten. It carries the clip that ended, even if the next has already taken the track.
void SkeletonPlayer::ReachEnd(int index) {
    // A listener may swap the data.
    const AssetRef<SkeletonData> data = Data();
    Track& track = tracks[index];
    const SkeletonData::Clip& clip = data->clips[track.clip];
    if (const auto next = std::ranges::find(queue, index, &Queued::track); next != queue.end()) {
        Start(index, next->clip, next->loop);
        queue.erase(next);
    } else if (track.loop) {
        // With a length of 2, a time of 2.3 goes on from 0.3, and backwards -0.3 goes on from 1.7.
        track.time = std::fmod(track.time, clip.length) + (speed < 0 ? clip.length : 0);
    } else {
        track.time = std::clamp(track.time, 0.f, clip.length);
        track.ended = true;
    }
    onComplete.Raise(clip.name);
}

float SkeletonPlayer::Nearer() const {
    return tracks[0].clip == kNone ? Data()->nearer : Data()->clips[tracks[0].clip].nearer.value_or(Data()->nearer);
}

// Values are written over, not mixed, in rising track order. A channel that no clip moves keeps
// what the caller put there.
void SkeletonPlayer::ApplyTracks(std::span<Pose> poses) const {
    for (const Track& track : std::span(tracks.data(), trackCount)) {
        if (track.clip == kNone) continue;
        const SkeletonData::Clip& clip = Data()->clips[track.clip];
        float progress = track.time / clip.length;
        if (clip.scattered && track.loop) progress = glm::fract(progress + scatter);
        for (const auto& [bone, channel, curve] : clip.motions) poses[bone][channel] = curve.At(progress);
    }
}

void SkeletonPlayer::PaintPose(Painter& painter, Color tint) const {
    if (!IsReady()) return;
    const SkeletonData& data = *Data();
    // Scratch space, shared because only the main thread draws.
    static std::array<Pose, SkeletonData::kMaxBones> poses;
    static std::array<Placement, SkeletonData::kMaxBones> placements;

    // The arrays still hold the last skeleton drawn, so each bone starts from rest again.
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        poses[i] = {};
        poses[i][Channel::Alpha] = data.bones[i].alpha;
    }
    ApplyTracks(poses);
    const Placement root{{1, 0}, {0, 1}, {0, 0}, tint.a};
    for (std::size_t i = 0; i < data.bones.size(); ++i) {
        const SkeletonData::Bone& bone = data.bones[i];
        // Decoding has made sure that a parent comes earlier, so its placement is from this pass.
        placements[i] = PlaceBone(bone.parent == kNone ? root : placements[bone.parent], bone.pivot, poses[i]);
    }

    for (const SkeletonData::Layer& layer : data.skins[std::max(skin, 0)].layers) {
        const Placement& placed = placements[layer.bone];
        if (placed.alpha <= 0) continue;
        const auto& [page, uv, area] = data.pictures[layer.picture];
        const Vec2 corner = placed.Place(area.min);
        const Vec2 across = placed.across * area.Width(), up = placed.up * area.Height();
        const std::array<Vec2, 4> corners{corner, corner + up, corner + up + across, corner + across};
        painter.DrawQuad(data.pages[page].get(), corners, uv, tint.WithAlpha(placed.alpha));
    }
}

}  // namespace engine
