// Plays clips. What is heard keeps the device's time; what isn't keeps its own, in real seconds, so the game runs the
// same whether or not anything is heard.
#pragma once

#include "engine/audio/audio_clip.h"
#include "engine/world/component.h"

namespace engine {

/// Silent while it isn't live, and being hidden stops it.
class AudioSource : public Component {
public:
    void Bind(Fields& fields) override;

    /// Starts `clip` from its beginning, in place of what the last Play started.
    void Play();
    /// Over whatever else is playing. It never loops.
    void PlayOneShot(AssetRef<AudioClip> sound);
    /// These three take the one-shots along.
    void Stop();
    void Pause() { SetPaused(true); }
    void Resume() { SetPaused(false); }
    /// Not while paused.
    bool IsPlaying() const;
    /// Seconds into what Play started, as far as it has been heard; 0 once it has ended.
    double Position() const;

    AssetRef<AudioClip> clip;
    /// Read when a sound starts.
    bool loop = false;
    float pitch = 1, volume = 1;

protected:
    void OnUpdate() override;
    void OnDisable() override { Stop(); }

private:
    struct Voice {
        AssetRef<AudioClip> clip;
        float pitch;
        bool loop, oneShot, paused = false;
        double position = 0;
        /// The speaker's, once it has begun to play it.
        int channel = 0;
    };

    void Start(Voice voice);
    void MakeHeard(Voice& voice) const;
    void Stop(bool oneShotsToo);
    void SetPaused(bool paused);

    std::vector<Voice> voices;
};

}  // namespace engine
