// What a recording of the game's sound holds: where it is quiet, and where a clip of the game is heard in it.
#pragma once

#include <filesystem>
#include <string_view>
#include <vector>

namespace listen {

/// Samples of a recording past full scale, which only one of floats can hold.
struct Overs {
    /// Only a recording of floats can tell them: 16 bits end at full scale.
    bool counted = false;
    std::size_t count = 0;
    /// Seconds into the recording of the first, and the largest of them (above 1).
    double first = 0, peak = 0;
};

/// Mono samples from -1 to 1.
struct Sound {
    double Seconds() const { return static_cast<double>(samples.size()) / rate; }
    /// The stretch from `from`, no longer than `seconds`, within the sound.
    Sound Cut(double from, double seconds) const;

    double rate = 0;
    std::vector<float> samples;
    /// Counted as it is read, before its samples are averaged; none in what is cut from it.
    Overs overs;
};

/// Comparisons run at this rate: the music lies well under half of it.
constexpr double kRate = 44100.0 / 8;

/// A wave file of 16-bit or 32-bit floating samples, as the sound library writes its mix, brought to kRate. It is read
/// to its end, whatever its header says: a recording that was cut off never had its length written.
Sound ReadWave(const std::filesystem::path& file);
/// A clip of the game's package of sounds, brought to kRate.
Sound ReadClip(std::string_view name);
/// Averages of `factor` samples, and of the channels.
Sound Shrink(const std::vector<float>& samples, double rate, int channels, int factor);

struct Stretch {
    double from, seconds;
};
/// Where the level stays below `belowDb` (of full scale, in steps of 10 ms) for at least `seconds`.
std::vector<Stretch> Silences(const Sound& tape, double seconds, double belowDb);

struct Match {
    /// Seconds into what was searched.
    double at = 0;
    /// Normalised correlation: 1 for the same sound at any volume.
    double score = 0;
};
/// Where `needle` starts in `haystack`, searched from `from` to `to` seconds.
Match Find(const Sound& haystack, const Sound& needle, double from, double to);

}  // namespace listen
