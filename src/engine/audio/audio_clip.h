// A sound. Its length is known at once; its samples are read only if there is a speaker to play them.
#pragma once

#include "engine/assets/asset.h"
#include "engine/core/bytes.h"

namespace engine {

/// Interleaved samples from -1 to 1.
struct Waveform {
    static constexpr int kRate = 44100;

    std::size_t Frames() const { return samples.size() / channels; }
    float Seconds() const { return static_cast<float>(Frames()) / kRate; }

    int channels = 1;
    std::vector<float> samples;
};

Bytes EncodeOgg(const Waveform& waveform);
/// An Error if the data is no sound of ours or is cut short. Any thread.
Waveform DecodeOgg(ByteSpan ogg);

/// Two entries of a package: this one holds the length, and a "<name>.ogg" beside it the sound.
struct AudioClip : Asset {
    static constexpr const char* kExtension = "sound";
    static constexpr const char* kSamplesExtension = "ogg";
    static Bytes Encode(float seconds);
    static std::shared_ptr<AudioClip> Decode(Bytes bytes, Package& package);

    Bytes ReadOgg() const;

    float seconds = 0;

private:
    std::shared_ptr<Package> package;
};

}  // namespace engine
