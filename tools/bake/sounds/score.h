// Reads the score notation of content/sounds into notes. docs/sound.md describes it.
#pragma once

#include "engine/core/element.h"

namespace bake {

/// One player. Parts that agree in all of this share one.
struct Player {
    /// A General MIDI program, or a drum kit's.
    int program = 0;
    bool isDrums = false;
    /// Decibels that bring the instrument in line with the others.
    int trim = 0;
    /// From -1, left, to 1, and from 0 to 1.
    float pan = 0, reverb = 0;

    bool operator==(const Player&) const = default;
};

struct Note {
    int player = 0;
    /// In seconds.
    double start = 0, length = 0;
    /// MIDI's numbers: 60 is middle C.
    int key = 60, velocity = 80;
    /// Semitones that it slides by while it sounds.
    int slide = 0;
};

struct Score {
    /// Of an <effect> or a <track>. An Error, with file and line, for a wrong note or a bar that doesn't add up.
    static Score Read(const engine::Element& element);

    bool isMusic = false;
    /// In decibels below full scale: of an effect's loudest moment, or of a track on average.
    float level = 0;
    /// The most seconds that it may ring on after the last note.
    float tail = 0;
    std::vector<Player> players;
    std::vector<Note> notes;
};

}  // namespace bake
