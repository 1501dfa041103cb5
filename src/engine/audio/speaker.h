// The sound device. Until it is switched on, and if there is none, it plays nothing and costs nothing.
#pragma once

#include <memory>
#include <optional>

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
    /// Fades it out. The second of its clip at which it falls silent, or none if the channel had ended.
    std::optional<double> Stop(int channel);
    /// Seconds into its clip that the channel has played, as the device has it. None once it has ended.
    std::optional<double> Position(int channel) const;
    /// A long clip is still being read: Play can't start it yet, and nothing of it has been heard.
    bool IsPreparing(const AssetRef<AudioClip>& clip) const;
    /// Starts reading a long clip that is soon wanted, so that Play can start it at once. Kept until another clip is
    /// read ahead while it is idle.
    void ReadAhead(const AssetRef<AudioClip>& clip);

private:
    class Output;
    std::unique_ptr<Output> output;
};

}  // namespace engine
