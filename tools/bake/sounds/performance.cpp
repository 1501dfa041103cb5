/*
 * Renders a score to stereo samples with FluidSynth and masters the result. EventsOf flattens the
 * notes into one list ordered by time, and Band plays it, recording up to each event before
 * applying it. Each of the score's players has the MIDI channel of its index, so notes, events and
 * channels share one numbering. Perform then removes offsets, trims and fades the ends, and sets
 * the level, in that order, because each step measures what the one before it left.
 */
#include "bake/sounds/performance.h"

#include <fluidsynth.h>

#include <mutex>

namespace bake {
using namespace engine;
namespace {

constexpr int kStereo = 2;
constexpr int kVolumeControl = 7, kPanControl = 10, kReverbControl = 91, kDrumBank = 128;
// Bends run from 0 to 16383 around this centre. Seat sets the synthesiser to the same number of
// semitones that EventsOf scales by; the two must agree or slides miss their note.
constexpr int kBendCentre = 8192, kBendSemitones = 24;
constexpr double kSlideStepSeconds = 0.004;

/// Leaves room for the encoder's overshoot and for sounds that overlap.
constexpr float kHighestPeak = 0.7f;
/// Of the peak: what is quieter than this at the end is dropped.
constexpr float kSilence = 0.002f;
constexpr double kMomentSeconds = 0.08, kFadeInSeconds = 0.002;

// Counts both channels. Rounding down to a whole frame before doubling keeps the result even, so
// left and right never swap.
std::size_t SamplesIn(double seconds) {
    return static_cast<std::size_t>(seconds * Waveform::kRate) * kStereo;
}

struct Event {
    /// Of events at one time, the order.
    enum Kind { Release, Bend, Strike };

    double time;
    Kind kind;
    // The key is 0 for a bend, which moves the whole channel. The value is a velocity for a strike
    // and a position for a bend.
    int channel, key, value;
};

std::vector<Event> EventsOf(const Score& score) {
    std::vector<Event> events;
    for (const Note& note : score.notes) {
        // The channel may still be bent from an earlier slide, so every note centres it first.
        events.push_back({note.start, Event::Bend, note.player, 0, kBendCentre});
        events.push_back({note.start, Event::Strike, note.player, note.key, note.velocity});
        for (double time = kSlideStepSeconds; note.slide != 0 && time < note.length; time += kSlideStepSeconds) {
            // It arrives a little early, so that the note it was heading for is heard.
            const double semitones = note.slide * glm::smoothstep(0.0, 0.8, time / note.length);
            // An octave up ends at 8192 + 4095 = 12287, and the widest slide, 24, at 16383, the
            // top of the range.
            const int bend = kBendCentre + static_cast<int>(semitones / kBendSemitones * (kBendCentre - 1));
            events.push_back({note.start + time, Event::Bend, note.player, 0, bend});
        }
        events.push_back({note.start + note.length, Event::Release, note.player, note.key, 0});
    }
    // At equal times a release goes first, or it would cut off a new note on the same key, and the
    // bend is centred before the strike.
    std::ranges::stable_sort(events, {}, [](const Event& event) { return std::pair(event.time, event.kind); });
    return events;
}

class Band {
public:
    // A failure is only noted in ready, and Play reports it. Throwing here would skip the
    // destructor and leak the synthesiser.
    explicit Band(const std::vector<Player>& players) {
        const std::lock_guard lock(setUp);
        // It warns of the drum channel that it prepares and we don't use.
        fluid_set_log_function(FLUID_WARN, nullptr, nullptr);
        settings = new_fluid_settings();
        fluid_settings_setnum(settings, "synth.sample-rate", Waveform::kRate);
        fluid_settings_setint(settings, "synth.midi-channels", 32);
        // Samples load when a program is selected, so Seat has to run under the lock as well.
        fluid_settings_setint(settings, "synth.dynamic-sample-loading", 1);
        fluid_settings_setint(settings, "synth.lock-memory", 0);
        fluid_settings_setint(settings, "synth.chorus.active", 0);
        fluid_settings_setnum(settings, "synth.reverb.room-size", 0.5);
        fluid_settings_setnum(settings, "synth.reverb.damp", 0.4);
        synth = new_fluid_synth(settings);
        const int font = fluid_synth_sfload(synth, kSoundFont, 0);
        for (int channel = 0; const Player& player : players) ready &= Seat(player, channel++, font);
    }
    // The two pointers are owned, and a copy would free them twice.
    Band(const Band&) = delete;
    ~Band() {
        const std::lock_guard lock(setUp);
        // The synthesiser uses the settings, so it must go first.
        delete_fluid_synth(synth);
        delete_fluid_settings(settings);
    }

    // Needs at least one note, which Score::Read ensures, and works once for each Band, as it
    // gives the tape away.
    Waveform Play(const Score& score) {
        if (!ready) Fail("can't load the instruments from {}, or there are more than 32", kSoundFont);
        const std::vector<Event> events = EventsOf(score);
        for (const Event& event : events) {
            RecordUntil(event.time);
            if (event.kind == Event::Release) fluid_synth_noteoff(synth, event.channel, event.key);
            if (event.kind == Event::Bend) fluid_synth_pitch_bend(synth, event.channel, event.value);
            if (event.kind == Event::Strike) fluid_synth_noteon(synth, event.channel, event.key, event.value);
        }
        RecordUntil(events.back().time + score.tail);
        return std::move(tape);
    }

private:
    // A trim of 6 dB gives volume 64 * 10^0.15, about 90. A pan of -1, 0 or 1 gives 1, 64 or 127.
    // Selecting the program fails if the font didn't load or the channel is beyond the 32 set up,
    // which clears ready.
    bool Seat(const Player& player, int channel, int font) {
        // MIDI's volume goes by the square; the middle of its range leaves 12 dB to turn up.
        fluid_synth_cc(synth, channel, kVolumeControl, RoundHalfEven(64 * std::pow(10.0, player.trim / 40.0)));
        fluid_synth_cc(synth, channel, kPanControl, RoundHalfEven(64 + 63 * player.pan));
        fluid_synth_cc(synth, channel, kReverbControl, RoundHalfEven(127 * player.reverb));
        fluid_synth_pitch_wheel_sens(synth, channel, kBendSemitones);
        const int bank = player.isDrums ? kDrumBank : 0;
        return fluid_synth_program_select(synth, channel, font, bank, player.program) == FLUID_OK;
    }

    void RecordUntil(double seconds) {
        // The tape's length is the clock. Times are measured from the start, so rounding doesn't
        // add up over many events, and events within one frame record nothing between them.
        const std::size_t done = tape.samples.size(), end = SamplesIn(seconds);
        if (end <= done) return;
        tape.samples.resize(end);
        float* out = &tape.samples[done];
        // Both channels go into one buffer, at offsets 0 and 1 with a stride of 2, so left and
        // right alternate.
        fluid_synth_write_float(synth, static_cast<int>((end - done) / kStereo), out, 0, kStereo, out, 1, kStereo);
    }

    /// The library's first-use set-up and its cache of samples are shared between synthesisers.
    static inline std::mutex setUp;

    fluid_settings_t* settings;
    fluid_synth_t* synth;
    bool ready = true;
    Waveform tape{kStereo};
};

float Peak(std::span<const float> samples) {
    // The maximum is chosen by size but returned with its sign, hence the outer abs. The span
    // mustn't be empty.
    return std::abs(std::ranges::max(samples, {}, [](float sample) { return std::abs(sample); }));
}

/// The root mean square of the loudest stretch of this many samples.
float Loudness(std::span<const float> samples, std::size_t window) {
    double sum = 0, most = 0;
    for (std::size_t i = 0; i < samples.size(); ++i) {
        // A running sum: each sample enters, and the one that falls out of the window leaves. A
        // clip shorter than the window counts as if silence filled the rest.
        sum += samples[i] * samples[i] - (i >= window ? samples[i - window] * samples[i - window] : 0);
        most = std::max(most, sum);
    }
    return static_cast<float>(std::sqrt(most / window));
}

/// Some of the font's samples sit off centre, which would thump when a clip is paused.
void RemoveRumble(std::vector<float>& samples) {
    // A high-pass filter at about 20 Hz. Each channel's centre drifts after its signal, so a
    // constant offset fades to nothing while audible pitches stay.
    constexpr float kFollow = 2 * kPi * 20 / Waveform::kRate;
    float centres[kStereo] = {};
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] -= centres[i % kStereo];
        centres[i % kStereo] += samples[i] * kFollow;
    }
}

void FadeEnds(std::vector<float>& samples, double fadeOutSeconds) {
    // At least 1, so that a tail of 0 doesn't give smoothstep two equal edges, and at most half
    // the clip. Perform's trimming always leaves the loudest frame, so that half is at least 1.
    const float in = SamplesIn(kFadeInSeconds),
                out = std::clamp(SamplesIn(fadeOutSeconds), std::size_t{1}, samples.size() / 2);
    for (std::size_t i = 0; i < samples.size(); ++i) {
        samples[i] *= Clamp01(i / in) * glm::smoothstep(0.f, out, static_cast<float>(samples.size() - 1 - i));
    }
}

}  // namespace

Waveform Perform(const Score& score) {
    Waveform waveform = Band(score.players).Play(score);
    std::vector<float>& samples = waveform.samples;
    RemoveRumble(samples);
    // Taken after the rumble is gone, since an offset would raise the peak and keep a silent end
    // from being trimmed. The check below also keeps the gain from dividing by zero.
    const float peak = Peak(samples);
    if (peak < 1e-5f) Fail("it is silent; its notes may be out of the instrument's range");

    while (Peak(std::span(samples).last(kStereo)) < peak * kSilence) samples.resize(samples.size() - kStereo);
    FadeEnds(samples, score.tail * 0.7);

    const float loudness = Loudness(samples, score.isMusic ? samples.size() : SamplesIn(kMomentSeconds));
    // For a level of -20 dB the target is 0.1. With loudness 0.05 the gain would be 2, but a peak
    // of 0.5 allows only 0.7 / 0.5 = 1.4, so the clip stays quieter than asked.
    const float gain = std::min(std::pow(10.f, score.level / 20) / loudness, kHighestPeak / peak);
    for (float& sample : samples) sample *= gain;
    return waveform;
}

}  // namespace bake
