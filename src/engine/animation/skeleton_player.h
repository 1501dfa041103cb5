// Which skin a skeleton wears and which clips it plays. Time only moves a few clocks; the bones are posed when drawn.
#pragma once

#include "engine/animation/skeleton_data.h"
#include "engine/core/signal.h"

namespace engine {

class Fields;
class Painter;

/// Without data it shows nothing and ignores what it is told. With data, a skin or clip that it lacks is an Error.
class SkeletonPlayer {
public:
    static constexpr int kTracks = 6;

    /// Starts afresh: every track empty and the default skin, then the authored skin and clip if the data has them.
    void SetData(AssetRef<SkeletonData> value);
    const AssetRef<SkeletonData>& Data() const { return source.asset; }
    bool IsReady() const { return Data() != nullptr; }

    void SetSkin(std::string_view skinName);
    /// 0 is the default skin.
    void SetSkin(int index);
    int SkinCount() const { return IsReady() ? static_cast<int>(Data()->skins.size()) : 0; }
    std::string_view CurrentSkin() const;

    /// From its start, or from its end while the speed is negative. One that doesn't loop holds its last pose.
    /// Where two tracks move the same thing, the higher wins.
    void Play(std::string_view clipName, bool loop, int track = 0);
    void Play(int clipIndex, bool loop, int track = 0);
    /// Plays it once the track's clip, and whatever is queued already, has come to its end.
    void Queue(std::string_view clipName, bool loop, int track = 0);
    /// With every track empty it stands at rest.
    void Clear(int track = 0);

    /// Empty if the track is.
    std::string_view CurrentClip(int track = 0) const;
    /// Seconds into it.
    float ClipTime(int track = 0) const { return tracks.at(track).time; }
    /// Seconds at speed 1; 0 without data.
    float ClipLength(std::string_view clipName) const;
    float ClipLength(int clipIndex) const;

    /// Negative plays backwards.
    float speed = 1;
    /// With the clip's name, each time one reaches its end: once if it doesn't loop.
    Signal<std::string_view> onComplete;

protected:
    void BindPlayer(Fields& fields);
    /// Applies the authored skin and clip, unless the code has chosen others while the node was still hidden.
    void Wake(int seed);
    void Advance(float seconds);
    /// In canvas units, under the painter's transform.
    void PaintPose(Painter& painter, Color tint) const;
    float Nearer() const;

private:
    struct Track {
        int clip = SkeletonData::kNone;
        float time = 0;
        bool loop = false, ended = false;
    };
    struct Queued {
        int track, clip;
        bool loop;
    };

    int ClipIndex(std::string_view clipName) const;
    const SkeletonData::Clip& ClipAt(int index) const;
    void Start(int track, int clip, bool loop);
    void ReachEnd(int track);
    void ApplyTracks(std::span<Pose> poses) const;

    SkeletonSource source;
    std::array<Track, kTracks> tracks;
    /// The tracks from here up have never been used.
    int trackCount = 0;
    int skin = SkeletonData::kNone;
    float scatter = 0;
    std::vector<Queued> queue;
    std::string authoredSkin, authoredClip;
    bool authoredLoop = true;
};

}  // namespace engine
