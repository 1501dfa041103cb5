// The names that scores use: notes, chords, drums and instruments. An unknown one is an Error.
#pragma once

#include <string_view>
#include <vector>

#include "bake/sounds/score.h"

namespace bake {

/// "c4" is middle C; "f#5", "bb3".
int KeyOfNote(std::string_view name);
int KeyOfDrum(std::string_view name);
Player PlayerOf(std::string_view instrument);

class Chord {
public:
    /// "C", "F#m7", "Bbmaj7".
    explicit Chord(std::string_view name);

    /// 1, 3, 5 or 7, or 8, 10 or 12 an octave higher, over the first root at or above `lowest`.
    int Degree(int degree, int lowest) const;
    /// Every tone, within the octave from `lowest`, which keeps one chord close to the next.
    std::vector<int> Voicing(int lowest) const;

private:
    int root;
    std::vector<int> intervals;
};

}  // namespace bake
