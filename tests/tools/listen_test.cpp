#include "engine/assets/library.h"
#include "engine/audio/audio_clip.h"
#include "listen/tape.h"
#include "support/play_test.h"

namespace listen {
namespace {

using namespace engine;
using testing::DoubleNear;
using testing::ElementsAre;
using testing::FieldsAre;

using ListenTest = drive::PlayTest;

/// A recording as the sound library writes one: 16-bit stereo, with a chunk before the samples, and a header that
/// still says it holds nothing, as it does until the device is closed.
Bytes WaveOf(const std::vector<float>& stereo) {
    ByteWriter wave;
    const auto text = [&](std::string_view id) { wave.bytes.insert(wave.bytes.end(), id.begin(), id.end()); };
    text("RIFF");
    wave.Write(std::uint32_t{0});
    text("WAVEfmt ");
    wave.Write(std::uint32_t{16});
    for (const std::uint16_t field : {1, 2}) wave.Write(field);
    for (const std::uint32_t field : {44100, 44100 * 4}) wave.Write(field);
    for (const std::uint16_t field : {4, 16}) wave.Write(field);
    text("LIST");
    wave.Write(std::uint32_t{3});
    wave.bytes.insert(wave.bytes.end(), 4, 0);
    text("data");
    wave.Write(std::uint32_t{0});
    for (const float sample : stereo) wave.Write(static_cast<std::int16_t>(sample * 32767));
    return wave.bytes;
}

TEST_F(ListenTest, ATapesSilencesAreFoundAndWhatItPlaysIsKnownByItsClip) {
    StartIn("");
    const Waveform clip = DecodeOgg(LoadAsset<AudioClip>("sounds/m_1_1")->ReadOgg());
    ASSERT_EQ(clip.channels, 2);
    // Half a second of silence, two seconds of the track from its second 10, a second of silence, and its opening.
    std::vector<float> tape(Waveform::kRate * 2 / 2);
    const auto play = [&](double from, double seconds) {
        const auto first = clip.samples.begin() + static_cast<std::ptrdiff_t>(from * Waveform::kRate) * 2;
        tape.insert(tape.end(), first, first + static_cast<std::ptrdiff_t>(seconds * Waveform::kRate) * 2);
    };
    play(10, 2);
    tape.resize(tape.size() + Waveform::kRate * 2);
    play(0, 3);
    const std::filesystem::path file = folder.path / "tape.wav";
    WriteFile(file, WaveOf(tape));

    const Sound heard = ReadWave(file);
    EXPECT_NEAR(heard.Seconds(), 6.5, 0.01);
    EXPECT_THAT(Silences(heard, 0.3, -50), ElementsAre(FieldsAre(DoubleNear(0, 0.02), DoubleNear(0.5, 0.02)),
                                                       FieldsAre(DoubleNear(2.5, 0.02), DoubleNear(1, 0.02))));

    const Sound track = ReadClip("m_1_1");
    const Match opening = listen::Find(heard, track.Cut(0, 1), 0, 6);
    EXPECT_NEAR(opening.at, 3.5, 0.002);
    EXPECT_GT(opening.score, 0.99);
    const Match where = listen::Find(track, heard.Cut(1, 1), 5, 15);
    EXPECT_NEAR(where.at, 10.5, 0.002);
    EXPECT_GT(where.score, 0.95);
    EXPECT_LT(listen::Find(heard, ReadClip("c_bg_1").Cut(0, 1), 0, 6).score, 0.5) << "another track is told apart";
}

}  // namespace
}  // namespace listen
