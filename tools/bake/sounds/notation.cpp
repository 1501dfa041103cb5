/*
 * Turns the words of a score into MIDI keys, programs and trims. Fixed tables hold the names, and
 * Lookup reads them and fails on an unknown one. Notes and chord roots both go through TakePitch,
 * which eats the front of the text and leaves the octave or the chord's quality to its caller. A
 * Chord keeps its root as a pitch without an octave; Degree and Voicing place it on the keyboard.
 */
#include "bake/sounds/notation.h"

#include <map>

namespace bake {
using namespace engine;
namespace {

constexpr int kOctave = 12;

template <class T>
using Names = std::map<std::string_view, T>;

// clang-format off
const Names<int> kInstruments = {
    {"piano", 0}, {"electric-piano", 4}, {"celesta", 8}, {"glockenspiel", 9}, {"music-box", 10}, {"vibraphone", 11},
    {"marimba", 12}, {"xylophone", 13}, {"bells", 14}, {"accordion", 21}, {"guitar", 24}, {"jazz-guitar", 26},
    {"bass", 32}, {"fretless-bass", 35}, {"pizzicato", 45}, {"harp", 46}, {"timpani", 47}, {"strings", 49},
    {"voice", 53}, {"trumpet", 56}, {"trombone", 57}, {"tuba", 58}, {"muted-trumpet", 59}, {"horn", 60},
    {"bassoon", 70}, {"clarinet", 71}, {"flute", 73}, {"pan-flute", 75}, {"whistle", 78}, {"ocarina", 79},
    {"square", 80}, {"pad", 89}, {"koto", 107}, {"kalimba", 108}, {"steel-drum", 114}, {"wood-block", 115},
    {"waves", 122}};
const Names<int> kKits = {{"drums", 0}, {"brushes", 40}};
/// The font's instruments differ by 20 dB. With these, a velocity means about the same on all of them.
const Names<int> kTrims = {
    {"electric-piano", -6}, {"celesta", -2}, {"vibraphone", 6}, {"xylophone", 8}, {"guitar", -2}, {"bass", -4},
    {"fretless-bass", -4}, {"pizzicato", -3}, {"strings", 3}, {"voice", -3}, {"trombone", -5}, {"bassoon", -2},
    {"clarinet", -5}, {"whistle", -7}, {"ocarina", -3}, {"square", -3}, {"pad", 6}, {"koto", 4}, {"kalimba", 5},
    {"steel-drum", 3}, {"wood-block", 4}, {"waves", 3}, {"drums", 3}, {"brushes", 2}};
const Names<int> kDrums = {
    {"kick", 36}, {"rim", 37}, {"snare", 38}, {"clap", 39}, {"hat", 42}, {"pedal", 44}, {"tom", 45}, {"ride", 51},
    {"tambourine", 54}, {"splash", 55}, {"bongo", 60}, {"low-bongo", 61}, {"conga", 63}, {"low-conga", 64},
    {"cabasa", 69}, {"clave", 75}, {"block", 76}, {"low-block", 77}, {"triangle", 81}, {"shaker", 82},
    {"sleigh", 83}, {"chimes", 84}};
// Semitones above the root, in the order root, third or fourth, fifth, then sixth or seventh.
// Degree finds a tone by its position here, so a new quality must keep that order.
const Names<std::vector<int>> kQualities = {
    {"", {0, 4, 7}}, {"m", {0, 3, 7}}, {"sus", {0, 5, 7}}, {"6", {0, 4, 7, 9}}, {"m6", {0, 3, 7, 9}},
    {"7", {0, 4, 7, 10}}, {"m7", {0, 3, 7, 10}}, {"maj7", {0, 4, 7, 11}}};
// clang-format on

template <class T>
const T& Lookup(const Names<T>& names, std::string_view name, const char* kind) {
    const auto found = names.find(name);
    if (found == names.end()) Fail("there is no {} \"{}\"", kind, name);
    return found->second;
}

/// Takes a letter, from `a` on, and its sharp or flat off the front of the text. Semitones above C.
int TakePitch(std::string_view& text, char a, std::string_view whole) {
    // Indexed by the letter's distance from A, so A and B come first, with the 9 and 11 semitones
    // that they have above C.
    constexpr int kSemitones[] = {9, 11, 0, 2, 4, 5, 7};
    if (text.empty() || text[0] < a || text[0] > a + 6) Fail("\"{}\" doesn't start with a note's letter", whole);
    const int natural = kSemitones[text[0] - a];
    text.remove_prefix(1);
    // The letter is already gone, so in "bb3" this sees the second b and takes it for a flat: 11 -
    // 1 = 10. In "b3" it sees the 3.
    const int accidental = text.starts_with('#') - text.starts_with('b');
    text.remove_prefix(accidental != 0);
    return natural + accidental;
}

// The remainder of a negative number is negative in C++, hence the second addition. For lowest 48
// and pitch 7, -41 % 12 is -5, which becomes 7 and gives key 55.
int FirstAtOrAbove(int lowest, int pitch) {
    return lowest + ((pitch - lowest) % kOctave + kOctave) % kOctave;
}

}  // namespace

int KeyOfNote(std::string_view name) {
    std::string_view rest = name;
    const int pitch = TakePitch(rest, 'a', name);
    if (rest.size() != 1 || rest[0] < '0' || rest[0] > '8') Fail("\"{}\" needs an octave from 0 to 8", name);
    // Octave 4 begins at 5 * 12 = 60. An accidental may cross the octave's edge: "cb4" is 59.
    return pitch + (rest[0] - '0' + 1) * kOctave;
}

int KeyOfDrum(std::string_view name) {
    return Lookup(kDrums, name, "drum");
}

Player PlayerOf(std::string_view instrument) {
    // A name that is in neither table goes on to kInstruments, where Lookup refuses it.
    const bool isDrums = kKits.contains(instrument);
    const int trim = kTrims.contains(instrument) ? kTrims.at(instrument) : 0;
    return {Lookup(isDrums ? kKits : kInstruments, instrument, "instrument"), isDrums, trim};
}

Chord::Chord(std::string_view name) {
    std::string_view quality = name;
    root = TakePitch(quality, 'A', name);
    intervals = Lookup(kQualities, quality, "kind of chord");
}

int Chord::Degree(int degree, int lowest) const {
    // Degrees count from 1 and seven make an octave, so 10 is octave 1, step 2: the third, an
    // octave up. Odd steps, such as degree 2, aren't chord tones.
    const int octaves = (degree - 1) / 7, step = (degree - 1) % 7;
    if (degree < 1 || octaves > 1 || step % 2 != 0) Fail("a chord has no tone {}", degree);
    const std::size_t index = step / 2;
    // A triad has no fourth tone, so its 7 becomes the root an octave higher.
    return FirstAtOrAbove(lowest, root) + octaves * kOctave + (index < intervals.size() ? intervals[index] : kOctave);
}

// Each tone is moved on its own, so the root needn't be lowest: C from key 52 gives 52, 55, 60.
std::vector<int> Chord::Voicing(int lowest) const {
    std::vector<int> keys;
    keys.reserve(intervals.size());
    for (const int interval : intervals) keys.push_back(FirstAtOrAbove(lowest, root + interval));
    std::ranges::sort(keys);
    return keys;
}

}  // namespace bake
