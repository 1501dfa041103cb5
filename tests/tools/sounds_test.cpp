/*
 * Checks the music notation and the finished sound clips. Score tests parse a tune from text and
 * compare its notes or its error; they need no assets. The clip tests start the game first, then
 * decode the real files and measure their samples.
 */
#include <set>

#include "bake/sounds/score.h"
#include "engine/assets/library.h"
#include "engine/audio/audio_clip.h"
#include "support/engine_test.h"
#include "support/play_test.h"

namespace bake {
namespace {

using namespace engine;

Score ScoreOf(std::string_view xml) {
    return Score::Read(Markup::Parse(xml, "tune.xml"));
}

TEST(ScoreTest, APatternFollowsTheChordsToTheEndOfItsSection) {
    // At tempo 60 a beat lasts a second, and each bar has two. The bass repeats root and fifth,
    // each at its first pitch from a2 (45) up: C gives 48 and 55, A minor 45 for its one beat,
    // then B flat's fifth 53. In the second section X plays the whole F chord from c4 up, and the
    // dash holds it for a second beat.
    const Score score = ScoreOf(R"(
        <track tempo="60" beats="2">
          <section chords="C | Am Bb7"><part play="bass" steps="1" from="a2">1 5</part></section>
          <section chords="F"><part play="piano" steps="1" from="c4" gate="1">X -</part></section>
        </track>)");
    std::vector<std::pair<int, int>> played;
    for (const Note& note : score.notes) played.emplace_back(RoundHalfEven(note.start), note.key);
    EXPECT_EQ(played, (decltype(played){{0, 48}, {1, 55}, {2, 45}, {3, 53}, {4, 60}, {4, 65}, {4, 69}}));
    EXPECT_DOUBLE_EQ(score.notes.back().length, 2);
}

TEST(ScoreTest, AMistakeIsReportedWithItsLine) {
    // The bar has four beats unless told otherwise, so three steps fall short. A C chord has tones
    // 1, 3 and 5 but no 2, and two bars don't fit a section of one chord.
    const std::pair<const char*, const char*> cases[] = {{"c4 d4 e4", "bar 1 has 3 steps, not 4"},
                                                         {"c4 h4 . .", "\"h4\""},
                                                         {"c d e f", "octave"},
                                                         {"1 2 3 5", "no tone 2"},
                                                         {"X - - - | X - - -", "2 bars"}};
    for (const auto& [notes, cause] : cases) {
        const std::string xml =
            fmt::format("<track><section chords='C'>\n<part play='harp' steps='1'>{}</part></section></track>", notes);
        EXPECT_THAT([&] { ScoreOf(xml); }, testing::AllOf(FailsWith("tune.xml:2"), FailsWith(cause)));
    }
}

using SoundsTest = drive::PlayTest;

TEST_F(SoundsTest, LongEveryClipIsDistinctAudibleAndFreeOfClicks) {
    StartIn("");
    std::set<std::vector<float>> openings;
    for (const AssetRef<AudioClip>& clip : Assets().Open("sounds")->LoadAll<AudioClip>()) {
        SCOPED_TRACE(clip->name);
        const Waveform waveform = DecodeOgg(clip->ReadOgg());
        const std::vector<float>& samples = waveform.samples;
        const auto [lowest, highest] = std::ranges::minmax(samples);
        EXPECT_THAT(std::max(-lowest, highest), testing::AllOf(testing::Gt(0.08f), testing::Lt(0.9f)));
        // A clip that starts or ends away from zero makes the speaker jump, which is heard as a
        // click.
        EXPECT_NEAR(samples.front(), 0, 0.01f);
        EXPECT_NEAR(samples.back(), 0, 0.002f);
        EXPECT_EQ(waveform.Seconds(), clip->seconds);
        // Counts samples of all channels together, so for a stereo clip this is its first half
        // second. Two clips with the same opening fail the insertion below.
        const auto opening = std::span(samples).first(std::min<std::size_t>(samples.size(), Waveform::kRate));
        EXPECT_TRUE(openings.emplace(opening.begin(), opening.end()).second);
    }
    // Without this, a folder in which no clip was found would pass.
    EXPECT_FALSE(openings.empty());
}

TEST_F(SoundsTest, ADamagedSoundIsAnError) {
    StartIn("");
    const Bytes whole = LoadAsset<AudioClip>("sounds/c_win_win")->ReadOgg();
    Bytes scrambled = whole;
    // The first four bytes stay, so the data still begins like an Ogg file and the decoder has to
    // notice the damage further on. The third case ends halfway and must fail too, not give a
    // shorter sound.
    std::reverse(scrambled.begin() + 4, scrambled.end());
    for (const Bytes& bad : {Bytes(), scrambled, Bytes(whole.begin(), whole.begin() + whole.size() / 2)}) {
        EXPECT_THAT([&] { DecodeOgg(bad); }, FailsWith("sound"));
    }
}

}  // namespace
}  // namespace bake
