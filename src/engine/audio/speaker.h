// The sound device. Until it is switched on, and if there is none, it plays nothing and costs nothing.
#pragma once

#include <memory>

#include "engine/audio/audio_clip.h"
#include "engine/core/handle.h"

namespace engine {

class Speaker : public Object {
public:
    struct Playback {
        double fromSeconds;
        float volume, pitch;
        bool loop;
    };

    Speaker();
    ~Speaker() override;

    /// Only the game's window does this. False if the machine has no sound.
    bool SwitchOn();

    /// A channel for Stop, or 0 if the clip can't be heard yet: ask again in the next frame.
    int Play(const AssetRef<AudioClip>& clip, const Playback& playback);
    /// Does nothing if the channel has ended.
    void Stop(int channel);

private:
    class Output;
    std::unique_ptr<Output> output;
};

}  // namespace engine
