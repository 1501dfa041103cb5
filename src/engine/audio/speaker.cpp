#include "engine/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>
#include <fcntl.h>
#include <unistd.h>

#include <future>
#include <thread>

#include "engine/platform/device.h"
#include "engine/world/world.h"

namespace engine {
namespace {

constexpr int kChannels = 32;
/// Anything longer is music: it is decoded on another thread, and only the latest such clip is kept, with the one
/// read ahead.
constexpr float kLongestEffectSeconds = 8;

/// Without a sound card the system's libraries print a screenful of complaints, and silence is no error here.
ALCdevice* OpenQuietly() {
    const int errors = dup(STDERR_FILENO), nowhere = open("/dev/null", O_WRONLY);
    dup2(nowhere, STDERR_FILENO);
    ALCdevice* device = alcOpenDevice(nullptr);
    dup2(errors, STDERR_FILENO);
    close(nowhere);
    close(errors);
    return device;
}

struct Pcm {
    int channels = 0;
    std::vector<std::int16_t> samples;
};

Pcm ToPcm(const Bytes& ogg) {
    const Waveform waveform = DecodeOgg(ogg);
    Pcm pcm{waveform.channels, std::vector<std::int16_t>(waveform.samples.size())};
    std::ranges::transform(waveform.samples, pcm.samples.begin(),
                           [](float sample) { return Saturate<std::int16_t>(sample * 32767); });
    return pcm;
}

ALint Ask(ALuint source, ALenum what) {
    ALint value = 0;
    alGetSourcei(source, what, &value);
    return value;
}

}  // namespace

class Speaker::Output {
public:
    Output(ALCdevice* device, ALCcontext* context) : device(device), context(context) {
        alcMakeContextCurrent(context);
        for (Channel& channel : channels) alGenSources(1, &channel.source);
        ALCint refresh = 0;
        alcGetIntegerv(device, ALC_REFRESH, 1, &refresh);
        if (refresh > 0) updateSeconds = 1.0 / refresh;
    }
    ~Output() {
        for (Channel& channel : channels) alDeleteSources(1, &channel.source);
        for (auto& [clip, sound] : sounds) alDeleteBuffers(1, &sound.buffer);
        alcMakeContextCurrent(nullptr);
        alcDestroyContext(context);
        alcCloseDevice(device);
    }

    int Play(const AssetRef<AudioClip>& clip, const Playback& playback) {
        if (clip->seconds > kLongestEffectSeconds) latest = clip;
        const ALuint buffer = BufferOf(clip);
        const auto channel = std::ranges::find(channels, 0, &Channel::id);
        if (!buffer || channel == channels.end()) return 0;
        alSourcei(channel->source, AL_BUFFER, static_cast<ALint>(buffer));
        alSourcei(channel->source, AL_DIRECT_CHANNELS_SOFT, AL_TRUE);
        alSourcei(channel->source, AL_LOOPING, playback.loop);
        alSourcef(channel->source, AL_GAIN, playback.volume);
        alSourcef(channel->source, AL_PITCH, playback.pitch);
        // From a whole sample: between two the rest of the clip would be interpolated, which dulls its highs.
        alSourcei(channel->source, AL_SAMPLE_OFFSET, WholeSample(buffer, playback.fromSeconds));
        alSourcePlay(channel->source);
        return channel->id = ++lastId;
    }

    std::optional<double> Stop(int id) {
        const std::optional<double> position = Position(id);
        const auto channel = std::ranges::find(channels, id, &Channel::id);
        if (channel == channels.end()) return std::nullopt;
        // The mixer ramps a change of gain over its next update, where stopping at once would click.
        alSourcef(channel->source, AL_GAIN, 0);
        channel->framesToFade = kFadeFrames;
        float pitch = 1;
        alGetSourcef(channel->source, AL_PITCH, &pitch);
        if (position) return *position + pitch * updateSeconds;
        return std::nullopt;
    }

    std::optional<double> Position(int id) const {
        const auto channel = std::ranges::find(channels, id, &Channel::id);
        if (id == 0 || channel == channels.end() || channel->framesToFade > 0 ||
            Ask(channel->source, AL_SOURCE_STATE) != AL_PLAYING)
            return std::nullopt;
        return static_cast<double>(Ask(channel->source, AL_SAMPLE_OFFSET)) / Waveform::kRate;
    }

    bool IsPreparing(const AssetRef<AudioClip>& clip) const {
        const auto sound = sounds.find(clip);
        return sound != sounds.end() && sound->second.decoding.valid();
    }

    void ReadAhead(const AssetRef<AudioClip>& clip) {
        if (readAhead != clip) readAhead = clip;
        BufferOf(clip);
    }

    void FreeFinishedChannels() {
        bool musicFreed = false;
        for (Channel& channel : channels) {
            if (channel.id == 0) continue;
            bool faded = false;
            if (channel.framesToFade > 0) faded = --channel.framesToFade == 0;
            if (!faded && Ask(channel.source, AL_SOURCE_STATE) == AL_PLAYING) continue;
            const ALint buffer = Ask(channel.source, AL_BUFFER);
            alSourceStop(channel.source);
            alSourcei(channel.source, AL_BUFFER, 0);
            channel = {channel.source};
            musicFreed |= std::ranges::any_of(sounds, [&](const auto& entry) {
                return entry.first->seconds > kLongestEffectSeconds && std::cmp_equal(entry.second.buffer, buffer);
            });
        }
        // The track that gave way to another was still fading out as that one was read, and was kept then.
        if (musicFreed) ForgetIdleMusic();
    }

    void SetPaused(bool paused) {
        if (std::exchange(isPaused, paused) == paused) return;
        // Stopped mid-wave the device would tick: the mix falls silent over an update first, and the device stops once
        // that is heard. The mixer ramps a change of gain over its next update, whichever way it goes.
        if (paused) {
            alListenerf(AL_GAIN, 0);
            AwaitUpdates(2);
            alcDevicePauseSOFT(device);
        } else {
            alcDeviceResumeSOFT(device);
            alListenerf(AL_GAIN, 1);
        }
    }

private:
    static constexpr int kFadeFrames = 4;

    struct Channel {
        ALuint source = 0;
        /// 0 while it is free.
        int id = 0;
        int framesToFade = 0;
    };
    struct Sound {
        std::future<Pcm> decoding;
        ALuint buffer = 0;
    };

    /// 0 while it is being decoded, and for ever if it is damaged.
    ALuint BufferOf(const AssetRef<AudioClip>& clip) {
        const auto [entry, isNew] = sounds.try_emplace(clip);
        Sound& sound = entry->second;
        try {
            const bool isMusic = clip->seconds > kLongestEffectSeconds;
            if (isNew && isMusic) ForgetIdleMusic();
            if (isNew)
                sound.decoding =
                    std::async(isMusic ? std::launch::async : std::launch::deferred, ToPcm, clip->ReadOgg());
            if (sound.decoding.valid() &&
                sound.decoding.wait_for(std::chrono::seconds(0)) != std::future_status::timeout) {
                sound.buffer = Upload(sound.decoding.get());
            }
        } catch (const Error& error) {
            ReportFault(fmt::format("{}: {}", clip->name, error.what()));
        }
        return sound.buffer;
    }

    /// The sample nearest `seconds`, within the buffer.
    static ALint WholeSample(ALuint buffer, double seconds) {
        ALint bytes = 0, channels = 1;
        alGetBufferi(buffer, AL_SIZE, &bytes);
        alGetBufferi(buffer, AL_CHANNELS, &channels);
        const ALint frames = bytes / static_cast<ALint>(sizeof(std::int16_t)) / std::max(channels, 1);
        return std::clamp(static_cast<ALint>(std::lround(seconds * Waveform::kRate)), 0, std::max(frames - 1, 0));
    }

    /// Until the device has played that many more updates past what it held already, the one under way counted; not
    /// much longer if it stalls, and not at all once it has gone.
    void AwaitUpdates(int updates) const {
        using namespace std::chrono;
        std::array<ALCint64SOFT, 2> clock{};
        const auto heard = [&] {
            alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_LATENCY_SOFT, 2, clock.data());
            return clock[0] - clock[1];
        };
        const auto connected = [this] {
            ALCint connected = 0;
            alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
            return connected != 0;
        };
        const auto length = duration_cast<nanoseconds>(duration<double>(updateSeconds * updates));
        heard();
        const ALCint64SOFT until = clock[0] + length.count();
        const auto held = std::clamp(nanoseconds(clock[1]), 0ns, nanoseconds(200ms));
        for (const auto giveUp = steady_clock::now() + held + length + 50ms;
             heard() < until && connected() && steady_clock::now() < giveUp;)
            std::this_thread::sleep_for(1ms);
    }

    static ALuint Upload(const Pcm& pcm) {
        ALuint buffer = 0;
        alGenBuffers(1, &buffer);
        alBufferData(buffer, pcm.channels == 2 ? AL_FORMAT_STEREO16 : AL_FORMAT_MONO16, pcm.samples.data(),
                     static_cast<ALsizei>(std::span(pcm.samples).size_bytes()), Waveform::kRate);
        return buffer;
    }

    void ForgetIdleMusic() {
        std::erase_if(sounds, [&](const auto& entry) {
            const ALuint buffer = entry.second.buffer;
            const auto plays = [&](const Channel& channel) {
                return std::cmp_equal(Ask(channel.source, AL_BUFFER), buffer);
            };
            if (!buffer || entry.first->seconds <= kLongestEffectSeconds || entry.first == readAhead ||
                entry.first == latest || std::ranges::any_of(channels, plays))
                return false;
            alDeleteBuffers(1, &buffer);
            return true;
        });
    }

    ALCdevice* device;
    ALCcontext* context;
    /// How long the mixer takes to fade a sound out.
    double updateSeconds = 0;
    bool isPaused = false;
    std::array<Channel, kChannels> channels;
    std::map<AssetRef<AudioClip>, Sound> sounds;
    /// Outlasts the other tracks that begin meanwhile, or it would be read again at each.
    AssetRef<AudioClip> readAhead;
    /// The music last asked for, kept between its plays.
    AssetRef<AudioClip> latest;
    int lastId = 0;
};

Speaker::Speaker() = default;
Speaker::~Speaker() = default;

bool Speaker::SwitchOn() {
    if (output) return true;
    ALCdevice* device = OpenQuietly();
    if (!device) return false;
    ALCcontext* context = alcCreateContext(device, nullptr);
    if (!context) {
        alcCloseDevice(device);
        return false;
    }
    output = std::make_unique<Output>(device, context);
    OnPhase(Phase::EndOfFrame).Add(this, [this] { output->FreeFinishedChannels(); });
    GetWorld().onFocus.Add(this, [this](bool focused) { output->SetPaused(!focused && !Device::RunsInBackground()); });
    return true;
}

int Speaker::Play(const AssetRef<AudioClip>& clip, const Playback& playback) {
    return output ? output->Play(clip, playback) : 0;
}

std::optional<double> Speaker::Stop(int channel) {
    return output ? output->Stop(channel) : std::nullopt;
}

std::optional<double> Speaker::Position(int channel) const {
    return output ? output->Position(channel) : std::nullopt;
}

bool Speaker::IsPreparing(const AssetRef<AudioClip>& clip) const {
    return output && output->IsPreparing(clip);
}

void Speaker::ReadAhead(const AssetRef<AudioClip>& clip) {
    if (output && clip) output->ReadAhead(clip);
}

}  // namespace engine
