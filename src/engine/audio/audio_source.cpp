#include "engine/audio/audio_source.h"

#include "engine/audio/speaker.h"
#include "engine/core/clock.h"
#include "engine/world/fields.h"

namespace engine {
namespace {

/// A shower of coins asks for one sound many times at once; the copies would only add up to a blast.
constexpr double kLeastGapSeconds = 0.04;
constexpr std::size_t kMostVoices = 8;

}  // namespace

void AudioSource::Bind(Fields& fields) {
    BIND(clip, loop, pitch, volume);
}

void AudioSource::Play() {
    Stop(false);
    Start({clip, pitch, loop, false});
}

void AudioSource::PlayOneShot(AssetRef<AudioClip> sound) {
    const auto justStarted = [&](const Voice& voice) {
        return voice.clip == sound && !voice.paused && voice.position < kLeastGapSeconds;
    };
    if (voices.size() >= kMostVoices || std::ranges::any_of(voices, justStarted)) return;
    Start({std::move(sound), pitch, false, true});
}

void AudioSource::Stop() {
    Stop(true);
}

bool AudioSource::IsPlaying() const {
    return !std::ranges::all_of(voices, &Voice::paused);
}

double AudioSource::Position() const {
    const auto played = std::ranges::find(voices, false, &Voice::oneShot);
    return played == voices.end() ? 0 : played->position;
}

void AudioSource::OnUpdate() {
    const Speaker& speaker = Service<Speaker>();
    for (Voice& voice : voices) {
        if (voice.paused) continue;
        MakeHeard(voice);
        if (voice.channel != 0) {
            // The device's own count: frames are cut short after a stall, and the sound plays on regardless.
            voice.position = speaker.Position(voice.channel).value_or(voice.clip->seconds);
            continue;
        }
        // A clip still being read starts from its beginning once it can be heard.
        if (speaker.IsPreparing(voice.clip)) continue;
        voice.position += Time::RealDelta() * voice.pitch;
        if (voice.loop) voice.position = std::fmod(voice.position, voice.clip->seconds);
    }
    // The speaker plays its last few milliseconds out by itself.
    std::erase_if(voices, [](const Voice& voice) { return voice.position >= voice.clip->seconds; });
}

void AudioSource::Start(Voice voice) {
    if (!voice.clip || !IsLive() || voice.pitch <= 0) return;
    MakeHeard(voices.emplace_back(std::move(voice)));
}

void AudioSource::MakeHeard(Voice& voice) const {
    if (voice.channel != 0 || voice.position >= voice.clip->seconds) return;
    voice.channel = Service<Speaker>().Play(voice.clip, {voice.position, volume, voice.pitch, voice.loop});
}

void AudioSource::Stop(bool oneShotsToo) {
    std::erase_if(voices, [&](const Voice& voice) {
        if (voice.oneShot && !oneShotsToo) return false;
        if (voice.channel != 0) Service<Speaker>().Stop(voice.channel);
        return true;
    });
}

void AudioSource::SetPaused(bool paused) {
    for (Voice& voice : voices) {
        voice.paused = paused;
        if (!paused || voice.channel == 0) continue;
        // It gives its channel back, and asks for another where it fell silent.
        if (const std::optional<double> silent = Service<Speaker>().Stop(std::exchange(voice.channel, 0))) {
            voice.position = voice.loop ? std::fmod(*silent, voice.clip->seconds) : *silent;
        }
    }
}

}  // namespace engine
