/*
 * Reads an <effect> or a <track> into a list of notes timed in seconds. An effect holds parts
 * directly, while a track holds sections, each with a chord chart that its parts are played over.
 * ReadPart splits a part into steps, Play joins held steps into one, and Strike turns each into
 * notes, with KeysOf choosing the keys. Beats count from the start of the section until SecondsAt
 * adds sectionStart and the swing. Sections must therefore be read in order, and their chords
 * before their parts.
 */
#include "bake/sounds/score.h"

#include "bake/sounds/notation.h"
#include "engine/core/random.h"

namespace bake {
using namespace engine;
namespace {

constexpr int kAccent = 18;
/// How far a player strays from the written note, so that a tune doesn't sound stamped out.
constexpr float kLooseSeconds = 0.006f;
constexpr int kLooseVelocity = 5;
/// The synthesiser's range for slides.
constexpr int kWidestSlide = 24;

// The pieces are views into the text, which must outlive them. Empty ones are dropped, so "| c4 |
// e4 |" has two bars, and a silent bar has to be written with rests.
std::vector<std::string_view> Split(std::string_view text, char separator) {
    std::vector<std::string_view> pieces;
    while (!text.empty()) {
        const std::size_t end = std::min(text.find(separator), text.size());
        if (const std::string_view piece = Trim(text.substr(0, end)); !piece.empty()) pieces.push_back(piece);
        text.remove_prefix(std::min(end + 1, text.size()));
    }
    return pieces;
}

template <class Work>
void At(const Element& element, Work work) {
    // The notation's functions know only the word that they were given. Refusing through the
    // element says where it stands.
    try {
        work();
    } catch (const Error& error) {
        element.Refuse(error.what());
    }
}

class ScoreReader {
public:
    explicit ScoreReader(const Element& root) : root(root) {
        root.AllowOnly({"name", "tempo", "beats", "swing", "level", "tail", "reverb"});
        score.isMusic = root.tag == "track";
        score.level = root.Get("level", score.isMusic ? -25.f : -19.f);
        score.tail = root.Get("tail", score.isMusic ? 2.5f : 0.6f);
        if (tempo <= 0 || beatsPerBar <= 0) root.Refuse("tempo and beats must be above 0");
    }

    Score Read() {
        for (const Element& child : root.children) score.isMusic ? ReadSection(child) : ReadPart(child);
        if (score.notes.empty()) root.Refuse("it has no notes");
        return std::move(score);
    }

private:
    /// What holds for every note of a <part>.
    struct Part {
        // The velocity is before accents, and lowest is the key from which chords are built. Gate
        // is the share of its written length that a note sounds for; strum is the seconds between
        // one key of a step and the next.
        int player, velocity, transpose, lowest;
        double beatsPerStep, gate, strum;
    };

    void ReadSection(const Element& section) {
        if (section.tag != "section") section.Refuse("a <track> holds only <section>s");
        section.AllowOnly({"chords"});
        const std::string chords = section.Get("chords");
        // Moves on by the bars of the section before, so it must come before they are cleared.
        // Eight bars of 4 beats move it by 32.
        sectionStart += static_cast<double>(bars.size()) * beatsPerBar;
        bars.clear();
        At(section, [&] {
            for (const std::string_view bar : Split(chords, '|')) {
                bars.emplace_back();
                for (const std::string_view name : Words(bar)) bars.back().emplace_back(name);
            }
        });
        for (const Element& part : section.children) ReadPart(part);
    }

    void ReadPart(const Element& element) {
        if (element.tag != "part") element.Refuse(fmt::format("expected a <part>, not <{}>", element.tag));
        element.AllowOnly({"play", "steps", "velocity", "transpose", "from", "gate", "strum", "pan"});
        // In a track a step is half a beat by default, in an effect a quarter.
        const int stepsPerBeat = element.Get("steps", score.isMusic ? 2 : 4);
        const std::string instrument = element.Get("play"), lowest = element.Get("from", "c3");
        Part part{.velocity = element.Get("velocity", 80),
                  .transpose = element.Get("transpose", 0),
                  .gate = element.Get("gate", 0.95),
                  .strum = element.Get("strum", 0.0)};
        const float pan = element.Get("pan", 0.f);
        At(element, [&] {
            if (stepsPerBeat <= 0) Fail("steps must be above 0");
            part.beatsPerStep = 1.0 / stepsPerBeat;
            part.player = PlayerIndex(instrument, pan);
            part.lowest = KeyOfNote(lowest);
            Play(part, score.isMusic ? FillSection(element.text, static_cast<std::size_t>(stepsPerBeat) * beatsPerBar)
                                     : Words(element.text));
        });
    }

    int PlayerIndex(std::string_view instrument, float pan) {
        Player player = PlayerOf(instrument);
        player.pan = pan;
        // Pan and reverb are part of the comparison, so they must be set before the search. The
        // same instrument at two pans makes two players and takes two MIDI channels.
        player.reverb = reverb;
        if (!std::ranges::count(score.players, player)) score.players.push_back(player);
        return static_cast<int>(std::ranges::find(score.players, player) - score.players.begin());
    }

    /// The steps of a part's bars, repeated to the end of the section.
    std::vector<std::string_view> FillSection(std::string_view text, std::size_t stepsPerBar) const {
        const std::vector<std::string_view> written = Split(text, '|');
        // Two written bars fill a section of eight by playing four times, and three are refused.
        // The test for none comes first, as it would divide by zero.
        if (written.empty() || bars.size() % written.size() != 0) {
            Fail("{} bars don't go into the section's {}", written.size(), bars.size());
        }
        std::vector<std::string_view> steps;
        for (std::size_t i = 0; i < bars.size(); ++i) {
            const std::vector<std::string_view> bar = Words(written[i % written.size()]);
            if (bar.size() != stepsPerBar) Fail("bar {} has {} steps, not {}", i + 1, bar.size(), stepsPerBar);
            steps.insert(steps.end(), bar.begin(), bar.end());
        }
        return steps;
    }

    void Play(const Part& part, const std::vector<std::string_view>& steps) {
        for (std::size_t first = 0, end = 0; first < steps.size(); first = end) {
            // Each "-" lengthens the step before it, even over a bar line. With 2 steps to a beat,
            // "c4 - - e4" holds c4 from beat 0 to 1.5. A part that opens with "-" has nothing to
            // hold, and Strike refuses it as an unknown name.
            for (end = first + 1; end < steps.size() && steps[end] == "-";) ++end;
            if (steps[first] != ".") Strike(part, steps[first], first * part.beatsPerStep, end * part.beatsPerStep);
        }
    }

    void Strike(const Part& part, std::string_view step, double beat, double endBeat) {
        // The length is the difference of two swung times, so a note that ends between beats ends
        // late with the swing.
        Note note{part.player, SecondsAt(beat), (SecondsAt(endBeat) - SecondsAt(beat)) * part.gate};
        // The marks come off in order: accent, slide, then the names joined by "+". "c4~g4!" is c4
        // at velocity 80 + 18, sliding up 7 semitones.
        const int accent = step.ends_with('!') - step.ends_with('?');
        step.remove_suffix(accent != 0);
        note.velocity = part.velocity + accent * kAccent;
        if (score.isMusic) {
            // Drawn once for the step, so its keys stay together. It only delays, by up to 12 ms,
            // so no note starts before 0.
            note.start += looseness.Real(0, 2 * kLooseSeconds);
            note.velocity += looseness.Closed(-kLooseVelocity, kLooseVelocity);
        }
        // MIDI takes a strike at velocity 0 for a release, hence at least 1.
        note.velocity = std::clamp(note.velocity, 1, 127);

        if (const std::size_t tilde = step.find('~'); tilde != step.npos) {
            // Both sides must be single notes. A chord, a degree or a drum can't slide and is
            // refused here.
            note.slide = KeyOfNote(step.substr(tilde + 1)) - KeyOfNote(step.substr(0, tilde));
            if (std::abs(note.slide) > kWidestSlide) Fail("\"{}\" slides more than two octaves", step);
            step = step.substr(0, tilde);
        }
        for (const std::string_view name : Split(step, '+')) {
            for (const int key : KeysOf(part, name, beat)) {
                note.key = key + part.transpose;
                score.notes.push_back(note);
                // With a strum of 0.02 the third key starts 40 ms after the first. The lengths
                // stay equal, so the releases are spread too.
                note.start += part.strum;
            }
        }
    }

    std::vector<int> KeysOf(const Part& part, std::string_view name, double beat) const {
        // Drums go first because their names can look like notes: "clap" starts with a note's
        // letter.
        if (score.players[part.player].isDrums) return {KeyOfDrum(name)};
        if (name == "X") return ChordAt(beat).Voicing(part.lowest);
        // Split drops empty pieces, so there is a first character. A digit means a degree of the
        // chord at this beat.
        if (name[0] < '0' || name[0] > '9') return {KeyOfNote(name)};
        int degree = 0;
        Parse(name, degree);
        return {ChordAt(beat).Degree(degree, part.lowest)};
    }

    const Chord& ChordAt(double beat) const {
        if (bars.empty()) Fail("only a <section> has chords");
        // The small addition keeps a beat that rounding left just under a boundary from getting
        // the chord before it. In bars of 4 beats with two chords each, beat 6 is at 1.5: bar 1,
        // second chord.
        const double bar = beat / beatsPerBar + 1e-6;
        const std::vector<Chord>& chords = bars.at(static_cast<std::size_t>(bar));
        return chords.at(static_cast<std::size_t>((bar - std::floor(bar)) * chords.size()));
    }

    /// Swing holds the middle of every beat back.
    double SecondsAt(double beat) const {
        // The delay grows from 0 on the beat to the full swing halfway, then shrinks again. At
        // tempo 150 with swing 0.1, beat 0.5 falls at 0.6 * 60 / 150 = 0.24 s instead of 0.2.
        const double within = beat - std::floor(beat);
        return (sectionStart + beat + swing * std::min(within, 1 - within) * 2) * 60 / tempo;
    }

    // Must stay above the members below, which are initialised from it in the order of
    // declaration. It is a reference, so the element has to outlive the reader.
    const Element& root;
    const double tempo = root.Get("tempo", 150.0), swing = root.Get("swing", 0.0);
    const int beatsPerBar = root.Get("beats", 4);
    const float reverb = root.Get("reverb", 0.3f);
    Score score;
    /// Of the section being read, which starts at this beat.
    std::vector<std::vector<Chord>> bars;
    double sectionStart = 0;
    RandomStream looseness;
};

}  // namespace

Score Score::Read(const Element& element) {
    if (element.tag != "effect" && element.tag != "track") element.Refuse("expected an <effect> or a <track>");
    return ScoreReader(element).Read();
}

}  // namespace bake
