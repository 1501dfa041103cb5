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

/// A recording as the sound library writes one: stereo, with a chunk before the samples, and a header that still says
/// it holds nothing, as it does until the device is closed. Floats are told by the extended format's id.
Bytes WaveOf(const std::vector<float>& stereo, bool floats = false) {
    ByteWriter wave;
    const auto text = [&](std::string_view id) { wave.bytes.insert(wave.bytes.end(), id.begin(), id.end()); };
    const std::uint16_t bytes = floats ? 4 : 2;
    text("RIFF");
    wave.Write(std::uint32_t{0});
    text("WAVEfmt ");
    wave.Write(std::uint32_t{floats ? 40u : 16u});
    for (const std::uint16_t field : {floats ? 0xfffe : 1, 2}) wave.Write(field);
    for (const std::uint32_t field : {44100, 44100 * 2 * bytes}) wave.Write(field);
    for (const std::uint16_t field : {2 * bytes, 8 * bytes}) wave.Write(field);
    if (floats) {
        for (const std::uint16_t field : {22, 32}) wave.Write(field);
        wave.Write(std::uint32_t{3});
        // The format's id: floats, then the rest of the id that every such format shares.
        for (const std::uint16_t field : {3, 0, 0x0000, 0x0010, 0x0080, 0xaa00, 0x3800, 0x719b}) wave.Write(field);
    }
    text("LIST");
    wave.Write(std::uint32_t{3});
    wave.bytes.insert(wave.bytes.end(), 4, 0);
    text("data");
    wave.Write(std::uint32_t{0});
    for (const float sample : stereo) {
        floats ? wave.Write(sample) : wave.Write(static_cast<std::int16_t>(sample * 32767));
    }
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

// At full scale a sound card clips, and only a recording of floats keeps what lies past it.
TEST_F(ListenTest, ARecordingOfFloatsTellsItsSamplesPastFullScale) {
    StartIn("");
    const std::filesystem::path file = folder.path / "tape.wav";
    // A second of a loud tone, whose right channel goes past full scale in one sample at 0.5 s, and once again.
    std::vector<float> tape(Waveform::kRate * 2);
    for (std::size_t i = 0; i < tape.size(); ++i) tape[i] = 0.9f * std::sin(static_cast<float>(i / 2) * 0.05f);
    tape[Waveform::kRate + 1] = -1.5f;
    tape[Waveform::kRate + 801] = 1.01f;
    struct Case {
        bool floats;
        std::size_t overs;
    };
    for (const auto [floats, overs] : {Case{false, 0}, Case{true, 2}}) {
        SCOPED_TRACE(floats ? "floats" : "16 bits");
        std::vector<float> written = tape;
        // Sixteen bits clip as a sound card would.
        if (!floats) std::ranges::for_each(written, [](float& sample) { sample = std::clamp(sample, -1.f, 1.f); });
        WriteFile(file, WaveOf(written, floats));
        const Sound heard = ReadWave(file);
        const std::vector<float> expected =
            Shrink(written, Waveform::kRate, 2, static_cast<int>(Waveform::kRate / kRate)).samples;
        ASSERT_EQ(heard.samples.size(), expected.size());
        for (std::size_t i = 0; i < expected.size(); ++i) ASSERT_NEAR(heard.samples[i], expected[i], 1e-4) << i;
        EXPECT_EQ(heard.overs.counted, floats) << "16 bits can't tell them";
        EXPECT_EQ(heard.overs.count, overs);
        if (overs == 0) continue;
        EXPECT_NEAR(heard.overs.first, 0.5, 1e-4);
        EXPECT_FLOAT_EQ(heard.overs.peak, 1.5);
    }
}

}  // namespace
}  // namespace listen
