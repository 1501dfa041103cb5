/*
 * Reads sound from wave files and game clips, and searches it for silences and for matches. Both
 * readers average the channels into one and bring the rate down to kRate, so that a tape and a
 * clip can be compared sample by sample. Samples past full scale are counted while a tape is read,
 * before the averaging. Silences and Find then work on the reduced sound and give their results in
 * seconds.
 */
#include "listen/tape.h"

#include <cmath>
#include <fstream>

#include "build_settings.h"
#include "engine/assets/library.h"
#include "engine/audio/audio_clip.h"
#include "engine/core/bytes.h"
#include "engine/core/error.h"
#include "framework/assets/ab_res_file_path.h"

namespace listen {

using namespace engine;

// Keeps to what exists instead of failing: at a rate of 1000 with 3000 samples, a second cut from
// 2.5 starts at 2500 and holds the 500 samples that are left. A negative start counts as 0.
Sound Sound::Cut(double from, double seconds) const {
    const auto first = static_cast<std::size_t>(std::clamp(from * rate, 0.0, static_cast<double>(samples.size())));
    const auto count = std::min(static_cast<std::size_t>(std::max(seconds, 0.0) * rate), samples.size() - first);
    return {rate, std::vector<float>(samples.begin() + first, samples.begin() + first + count)};
}

// Each output sample is the mean of factor frames over all channels, so stereo with a factor of 6
// averages 12 values. An incomplete block at the end is dropped.
Sound Shrink(const std::vector<float>& samples, double rate, int channels, int factor) {
    Sound shrunk{rate / factor, {}};
    const std::size_t block = static_cast<std::size_t>(channels) * factor;
    shrunk.samples.reserve(samples.size() / block);
    for (std::size_t at = 0; at + block <= samples.size(); at += block) {
        float sum = 0;
        for (std::size_t i = 0; i < block; ++i) sum += samples[at + i];
        shrunk.samples.push_back(sum / static_cast<float>(block));
    }
    return shrunk;
}

namespace {

/// Reads the samples of a recording a piece at a time and brings them to kRate: a recording of an hour is far larger
/// than what it is brought down to.
template <typename Sample>
void ReadSamples(std::istream& in, double rate, int channels, Sound& tape) {
    const double factor = rate / kRate;
    const std::size_t block = static_cast<std::size_t>(channels) * static_cast<std::size_t>(factor);
    // A whole number of blocks, so that no block is split between two full pieces.
    std::vector<Sample> piece(block * 4096);
    std::vector<float> samples;
    std::size_t read = 0;
    // The last read usually falls short and fails the stream, yet it has still delivered samples;
    // gcount() lets them through. The read after it gets nothing and ends the loop.
    while (
        in.read(reinterpret_cast<char*>(piece.data()), static_cast<std::streamsize>(piece.size() * sizeof(Sample))) ||
        in.gcount() > 0) {
        const auto count = static_cast<std::size_t>(in.gcount()) / sizeof(Sample);
        samples.resize(count);
        for (std::size_t i = 0; i < count; ++i) {
            if constexpr (std::is_same_v<Sample, float>) {
                samples[i] = piece[i];
            } else {
                // The lowest value, -32768, becomes exactly -1, so 16-bit samples never count as
                // past full scale.
                samples[i] = static_cast<float>(piece[i]) / 32768;
            }
            // Averaging would hide them.
            if (std::abs(samples[i]) <= 1) continue;
            // Counts from the start of the recording, earlier pieces included. In stereo, sample 9
            // belongs to frame 4.
            const std::size_t frame = (read + i) / channels;
            if (tape.overs.count++ == 0) tape.overs.first = static_cast<double>(frame) / rate;
            tape.overs.peak = std::max(tape.overs.peak, static_cast<double>(std::abs(samples[i])));
        }
        read += count;
        const Sound shrunk = Shrink(samples, rate, channels, static_cast<int>(factor));
        tape.samples.insert(tape.samples.end(), shrunk.samples.begin(), shrunk.samples.end());
    }
}

}  // namespace

Sound ReadWave(const std::filesystem::path& file) {
    std::ifstream in(file, std::ios::binary);
    const auto word = [&](int size) {
        std::uint32_t value = 0;
        // Wave files put the lowest byte first: 44 AC 00 00 in hexadecimal is 44100.
        for (int i = 0; i < size; ++i) value |= static_cast<std::uint32_t>(in.get() & 0xff) << (8 * i);
        return value;
    };
    const auto id = [&] {
        std::string text(4, '\0');
        in.read(text.data(), 4);
        return text;
    };
    // The comma steps over the file's size, which stands between the two names.
    if (id() != "RIFF" || (word(4), id()) != "WAVE") Fail("{} is not a wave file", file.string());
    constexpr std::uint32_t kIntegers = 1, kFloats = 3, kExtensible = 0xfffe;
    std::uint32_t format = 0;
    int channels = 0, bits = 0;
    double rate = 0;
    // Walks the chunks until the samples begin, leaving the stream at the first of them. If the
    // file ends before that, the stream has failed and the check below refuses it.
    while (in) {
        const std::string chunk = id();
        const std::uint32_t size = word(4);
        if (chunk == "fmt ") {
            format = word(2);
            channels = static_cast<int>(word(2));
            rate = word(4);
            word(6);
            bits = static_cast<int>(word(2));
            std::uint32_t skipped = 16;
            // The kind of sample then stands at the head of the extension's format id.
            if (format == kExtensible && size >= 40) {
                word(8);
                format = word(2);
                skipped = 26;
            }
            // Skips what is left of the chunk. Chunks are padded to an even length, which size % 2
            // adds: an extended one of 40 bytes has 40 - 26 = 14 to go.
            in.seekg(size - skipped + size % 2, std::ios::cur);
        } else if (chunk == "data") {
            break;
        } else {
            in.seekg(size + size % 2, std::ios::cur);
        }
    }
    const bool integers = format == kIntegers && bits == 16, floats = format == kFloats && bits == 32;
    if (!in || !(integers || floats) || channels < 1)
        Fail("{} has neither 16-bit nor 32-bit floating samples", file.string());
    const double factor = rate / kRate;
    // Shrink averages whole frames only, so the rate has to be a whole multiple, and a lower one
    // can't be raised.
    if (factor < 1 || factor != std::floor(factor)) Fail("{} is not at a multiple of {} Hz", file.string(), kRate);
    Sound tape{kRate, {}};
    tape.overs.counted = floats;
    floats ? ReadSamples<float>(in, rate, channels, tape) : ReadSamples<std::int16_t>(in, rate, channels, tape);
    return tape;
}

Sound ReadClip(std::string_view name) {
    // A static is set up once, so the packages are mounted at the first clip and not again.
    static const bool mounted = [] {
        Assets().Mount(framework::AB_ResFilePath::GetAssetBundleDirPath(), build::kScrambleKey);
        return true;
    }();
    (void)mounted;
    const Waveform waveform = DecodeOgg(LoadAsset<AudioClip>(fmt::format("sounds/{}", name))->ReadOgg());
    return Shrink(waveform.samples, Waveform::kRate, waveform.channels, static_cast<int>(Waveform::kRate / kRate));
}

// Measures the root mean square of each hundredth of a second against the limit; -50 dB is an
// amplitude of about 0.0032. Neighbouring quiet steps join into one stretch.
std::vector<Stretch> Silences(const Sound& tape, double seconds, double belowDb) {
    const auto step = static_cast<std::size_t>(tape.rate / 100);
    const double floor = std::pow(10, belowDb / 20);
    std::vector<Stretch> quiet;
    std::size_t start = 0;
    bool isQuiet = false;
    // Ends the current stretch, and keeps it only if it was quiet and long enough. It must run
    // before isQuiet and start are changed.
    const auto close = [&](std::size_t end) {
        const double from = static_cast<double>(start) / tape.rate,
                     length = static_cast<double>(end - start) / tape.rate;
        if (isQuiet && length >= seconds) quiet.push_back({from, length});
    };
    for (std::size_t at = 0; at + step <= tape.samples.size(); at += step) {
        double sum = 0;
        for (std::size_t i = at; i < at + step; ++i) sum += static_cast<double>(tape.samples[i]) * tape.samples[i];
        const bool nowQuiet = std::sqrt(sum / static_cast<double>(step)) < floor;
        if (nowQuiet == isQuiet) continue;
        if (isQuiet) close(at);
        isQuiet = nowQuiet;
        start = at;
    }
    // The sound may end while still quiet. Rounding down leaves out the unmeasured rest: 1050
    // samples in steps of 100 end at 1000.
    close(tape.samples.size() / step * step);
    return quiet;
}

// Slides the needle along and scores each place by the dot product over both energies, so loudness
// doesn't matter: 1 is the same shape at any volume. Of equal scores the earliest wins.
Match Find(const Sound& haystack, const Sound& needle, double from, double to) {
    const std::vector<float>&hay = haystack.samples, &pin = needle.samples;
    const std::size_t length = pin.size();
    if (length == 0 || hay.size() < length) return {};
    // The last place where the whole needle still fits; both ends of the search are held to it.
    const std::size_t last = hay.size() - length;
    const auto first = static_cast<std::size_t>(std::clamp(from * haystack.rate, 0.0, static_cast<double>(last)));
    const auto end = static_cast<std::size_t>(std::clamp(to * haystack.rate, 0.0, static_cast<double>(last)));
    double pinEnergy = 0;
    for (const float sample : pin) pinEnergy += static_cast<double>(sample) * sample;
    // The energy of the window under the needle, slid along with it.
    double window = 0;
    for (std::size_t i = first; i < first + length; ++i) window += static_cast<double>(hay[i]) * hay[i];
    // If to lies before from, nothing is tried and this score of -1 is returned.
    Match best{static_cast<double>(first) / haystack.rate, -1};
    for (std::size_t lag = first; lag <= end; ++lag) {
        float dot = 0;
        for (std::size_t i = 0; i < length; ++i) dot += pin[i] * hay[lag + i];
        // The lower bound keeps silence, or a sum that rounding took below zero, from spoiling the
        // root and the division.
        const double norm = std::sqrt(pinEnergy * std::max(window, 1e-12));
        if (const double score = dot / norm; score > best.score)
            best = {static_cast<double>(lag) / haystack.rate, score};
        // Adds the sample that enters and takes off the one that leaves, instead of summing again.
        // At the final place there may be no next sample to read.
        if (lag < end)
            window +=
                static_cast<double>(hay[lag + length]) * hay[lag + length] - static_cast<double>(hay[lag]) * hay[lag];
    }
    return best;
}

}  // namespace listen
