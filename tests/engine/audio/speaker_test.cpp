#include "engine/audio/speaker.h"

#define AL_ALEXT_PROTOTYPES
#include <AL/alext.h>

#include <thread>

#include "engine/assets/library.h"
#include "engine/audio/audio_source.h"
#include "engine/world/world.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "support/play_test.h"

namespace drive {
namespace {

using namespace std::chrono_literals;

class SpeakerTest : public PlayTest {
protected:
    /// The sound library can take a file for its device, which it fills as fast as a sound card would play. It reads
    /// its settings once in a process, so every test gives it the same, and one without a device takes the folder away.
    static std::filesystem::path TapeFolder() {
        static const TempFolder shared;
        const std::filesystem::path settings = shared.path / "alsoft.conf", tapes = shared.path / "tapes";
        const std::string tape = (tapes / "tape.wav").string();
        WriteFile(settings, AsBytes("drivers=wave\nsample-type=int16\n[wave]\nfile=" + tape + "\n"));
        setenv("ALSOFT_CONF", settings.c_str(), 1);
        std::filesystem::create_directories(tapes);
        return tapes;
    }
    std::filesystem::path SwitchOnToTape() {
        const std::filesystem::path tape = TapeFolder() / "tape.wav";
        StartIn("");
        EXPECT_TRUE(Service<Speaker>().SwitchOn());
        return tape;
    }
    /// The 16-bit stereo frames written so far, left and right in turn.
    static std::vector<std::int16_t> TapeSamples(const std::filesystem::path& tape) {
        const Bytes heard = ReadFile(tape);
        const std::string_view text(reinterpret_cast<const char*>(heard.data()), heard.size());
        const std::size_t data = text.find("data");
        if (data == std::string_view::npos) return {};
        std::vector<std::int16_t> samples((heard.size() - data - 8) / 4 * 2);
        std::memcpy(samples.data(), &heard[data + 8], samples.size() * 2);
        return samples;
    }
    /// Frames of the game's usual length, each taking `each` of real time.
    void SlowFrames(int count, std::chrono::milliseconds each) {
        for (int frame = 0; frame < count; ++frame) {
            Player().Frames(1);
            std::this_thread::sleep_for(each);
        }
    }
    /// Plays a track on the source, giving way to the one before it, and returns once the track is read.
    void PlayUntilRead(const Handle<AudioSource>& source, std::string_view track) {
        source->clip = LoadAsset<AudioClip>(track);
        source->Play();
        for (int frame = 0; frame < 600 && Service<Speaker>().IsPreparing(source->clip); ++frame) SlowFrames(1, 16ms);
    }
    void ReadAheadUntilRead(const AssetRef<AudioClip>& clip) {
        for (int frame = 0; frame < 600 && (frame == 0 || Service<Speaker>().IsPreparing(clip)); ++frame) {
            Service<Speaker>().ReadAhead(clip);
            SlowFrames(1, 16ms);
        }
        ASSERT_FALSE(Service<Speaker>().IsPreparing(clip));
    }
    /// A restaurant's track, the tile game's opening read ahead, then the restaurant's next track; gives the opening.
    AssetRef<AudioClip> MoveOnWithTheTileGamesOpeningReadAhead(const Handle<AudioSource>& source) {
        PlayUntilRead(source, "sounds/m_1_1");
        const AssetRef<AudioClip> ahead = LoadAsset<AudioClip>("sounds/c_bg_1");
        ReadAheadUntilRead(ahead);
        PlayUntilRead(source, "sounds/m_2_1");
        return ahead;
    }
};

TEST_F(SpeakerTest, LongMusicIsHeardExceptWhilePaused) {
    const std::filesystem::path tape = SwitchOnToTape();

    const auto soonHears = [&](bool sound) {
        constexpr std::size_t kStretch = 20'000;
        for (int frame = 0; frame < 1200; ++frame) {
            Player().Frames(1);
            std::this_thread::sleep_for(std::chrono::milliseconds(16));
            const Bytes heard = ReadFile(tape);
            if (heard.size() < 2 * kStretch) continue;
            std::vector<std::int16_t> latest(kStretch / 2);
            std::memcpy(latest.data(), &heard[heard.size() / 2 * 2 - kStretch], kStretch);
            if (sound ? std::ranges::max(latest) > 1000 : std::ranges::max(latest) < 5) return true;
        }
        return false;
    };
    const Handle<AudioSource> source = Node::Create()->Add<AudioSource>();
    source->clip = LoadAsset<AudioClip>("sounds/d_bg_1");
    source->Play();
    EXPECT_TRUE(soonHears(true));
    source->Pause();
    EXPECT_TRUE(soonHears(false));
    source->Resume();
    EXPECT_TRUE(soonHears(true));
    source->node->Destroy();
    EXPECT_TRUE(soonHears(false));
}

TEST_F(SpeakerTest, MusicStartsFromItsOpeningOnceReadAndKeepsTheTimeOfWhatIsHeard) {
    SwitchOnToTape();
    const Handle<AudioSource> source = Node::Create()->Add<AudioSource>();
    source->clip = LoadAsset<AudioClip>("sounds/m_1_1");
    source->Play();
    for (int frame = 0; frame < 600 && Service<Speaker>().IsPreparing(source->clip); ++frame) SlowFrames(1, 16ms);
    ASSERT_FALSE(Service<Speaker>().IsPreparing(source->clip));
    EXPECT_LT(source->Position(), 0.05) << "the opening was skipped while the clip was read";

    // After stalls the game's frames fall behind the clock on the wall, and the sound doesn't wait for them.
    const auto began = std::chrono::steady_clock::now();
    const double from = source->Position();
    SlowFrames(5, 200ms);
    Player().Frames(1);
    const std::chrono::duration<double> played = std::chrono::steady_clock::now() - began;
    EXPECT_NEAR(source->Position() - from, played.count(), 0.15);

    // Switched off and on, it goes on from where it was heard to stop.
    source->Pause();
    const double stopped = source->Position();
    SlowFrames(10, 30ms);
    source->Resume();
    Player().Frames(1);
    EXPECT_NEAR(source->Position(), stopped, 0.05);
}

// Between two samples the rest of the track would be interpolated to its end, its highs a few dB down.
TEST_F(SpeakerTest, MusicSwitchedOffAndOnGoesOnFromAWholeSampleOfItsClip) {
    const std::filesystem::path tape = SwitchOnToTape();
    const Handle<AudioSource> source = Node::Create()->Add<AudioSource>();
    PlayUntilRead(source, "sounds/m_1_1");
    SlowFrames(40, 16ms);
    source->Pause();
    SlowFrames(10, 16ms);
    source->Resume();
    SlowFrames(60, 16ms);

    // Stretches of what was heard last, each matched where in the clip it fits best, near where the clip was at the
    // last frame. The tape goes on meanwhile, so it is taken before anything slow. On a busy machine a stall can still
    // spoil a stretch or two; from between two samples every stretch is off.
    const std::vector<std::int16_t> heard = TapeSamples(tape);
    const auto near = static_cast<std::size_t>(std::max(source->Position(), 1.0) * Waveform::kRate);
    constexpr std::size_t kStretch = 2048, kStretches = 6, kSearched = 256, kLast = 8192;
    ASSERT_GT(heard.size(), 2 * (kStretches * kStretch + kLast));
    const Waveform clip = DecodeOgg(source->clip->ReadOgg());
    std::vector<std::int16_t> track;
    for (const float each : clip.samples) track.push_back(Saturate<std::int16_t>(each * 32767));
    int matched = 0;
    std::vector<double> errors;
    for (std::size_t each = 0; each < kStretches; ++each) {
        const std::span stretch(&heard[heard.size() - 2 * ((kStretches - each) * kStretch + kLast)], 2 * kStretch);
        const auto error = [&](std::size_t frame, std::size_t frames) {
            double sum = 0;
            for (std::size_t i = 0; i < 2 * frames; ++i) {
                const double difference = stretch[i] - track[2 * frame + i];
                sum += difference * difference;
            }
            return std::sqrt(sum / static_cast<double>(2 * frames));
        };
        std::size_t best = 0;
        double least = 1e9;
        for (std::size_t frame = near - Waveform::kRate; frame < near + Waveform::kRate / 2; ++frame) {
            if (const double found = error(frame, kSearched); found < least)
                std::tie(best, least) = std::tie(frame, found);
        }
        double level = 0;
        for (const std::int16_t heardSample : stretch)
            level = std::max(level, std::abs(static_cast<double>(heardSample)));
        if (level < 500) continue;
        // What is left is the last bit's rounding.
        errors.push_back(error(best, kStretch));
        matched += errors.back() < 2 ? 1 : 0;
    }
    ASSERT_GE(errors.size(), kStretches / 2) << "too quiet to tell";
    EXPECT_GE(2 * matched, std::ssize(errors)) << "off by " << testing::PrintToString(errors);
}

TEST_F(SpeakerTest, MinimisedTheSoundFadesOutBeforeTheDeviceStopsAndFadesInAfter) {
    const std::filesystem::path tape = SwitchOnToTape();
    const Handle<AudioSource> source = Node::Create()->Add<AudioSource>();
    PlayUntilRead(source, "sounds/m_1_1");
    SlowFrames(60, 16ms);
    GetWorld().SetFocused(false);
    std::this_thread::sleep_for(100ms);
    const std::vector<std::int16_t> before = TapeSamples(tape);
    std::this_thread::sleep_for(300ms);
    EXPECT_EQ(TapeSamples(tape).size(), before.size()) << "the device went on";
    GetWorld().SetFocused(true);
    SlowFrames(30, 16ms);
    // The sound library's file device writes what it mixes after a pause over the head of the file.
    const Bytes file = ReadFile(tape);
    const bool overHead = std::string_view(reinterpret_cast<const char*>(&file[8]), 4) != "WAVE";
    const std::vector<std::int16_t> whole = TapeSamples(tape);
    std::vector<std::int16_t> after(overHead ? file.size() / 4 * 2 - 2 : whole.size() - before.size());
    std::memcpy(after.data(), overHead ? static_cast<const void*>(&file[8]) : &whole[before.size()], after.size() * 2);

    const auto peak = [](std::span<const std::int16_t> samples, std::size_t frame, std::size_t frames) {
        int loudest = 0;
        for (std::size_t i = 2 * frame; i < 2 * (frame + frames); ++i)
            loudest = std::max(loudest, std::abs(samples[i]));
        return loudest;
    };
    // Music on either side, and at the edges of the pause, where a step would tick, near silence. Before it the fade
    // and what the device held while it was heard lie silent too.
    constexpr std::size_t kEdge = 16, kAround = 8192, kBefore = 4 * kAround;
    ASSERT_GT(before.size() / 2, kBefore);
    ASSERT_GT(after.size() / 2, kAround);
    EXPECT_GT(peak(before, before.size() / 2 - kBefore, kBefore), 1000);
    EXPECT_GT(peak(after, 0, kAround), 1000);
    EXPECT_LE(peak(before, before.size() / 2 - kEdge, kEdge), 16) << "stopped at once";
    EXPECT_LE(peak(after, 0, kEdge), 16) << "went on at once";
}

// A device plays what it mixed a while after: stopped as soon as the fade is mixed, it would cut what came before.
TEST_F(SpeakerTest, MinimisedTheDeviceStopsOnlyOnceItsFadeIsHeard) {
    SwitchOnToTape();
    const Handle<AudioSource> source = Node::Create()->Add<AudioSource>();
    PlayUntilRead(source, "sounds/m_1_1");
    SlowFrames(30, 16ms);
    ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
    ALCint refresh = 0;
    alcGetIntegerv(device, ALC_REFRESH, 1, &refresh);
    ASSERT_GT(refresh, 0);
    std::array<ALCint64SOFT, 2> clock{};
    alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_LATENCY_SOFT, 2, clock.data());
    const ALCint64SOFT faded = clock[0] + 1'000'000'000 / refresh;
    ASSERT_GT(clock[1], 0) << "a device that plays at once shows nothing";
    GetWorld().SetFocused(false);
    alcGetInteger64vSOFT(device, ALC_DEVICE_CLOCK_LATENCY_SOFT, 2, clock.data());
    EXPECT_GE(clock[0] - clock[1], faded);
    GetWorld().SetFocused(true);
}

// A device that has gone plays nothing more, so there is no fade to wait for.
TEST_F(SpeakerTest, MinimisedWithItsDeviceGoneTheGameDoesNotWait) {
    const std::filesystem::path tape = TapeFolder() / "tape.wav";
    std::filesystem::remove(tape);
    std::filesystem::create_symlink("/dev/full", tape);
    StartIn("");
    ASSERT_TRUE(Service<Speaker>().SwitchOn());
    ALCdevice* device = alcGetContextsDevice(alcGetCurrentContext());
    ALCint connected = 1;
    for (int frame = 0; frame < 100 && connected; ++frame) {
        SlowFrames(1, 10ms);
        alcGetIntegerv(device, ALC_CONNECTED, 1, &connected);
    }
    std::filesystem::remove(tape);
    ASSERT_FALSE(connected) << "the full disk didn't take the device away";
    const auto before = std::chrono::steady_clock::now();
    GetWorld().SetFocused(false);
    EXPECT_LT(std::chrono::steady_clock::now() - before, 40ms);
    GetWorld().SetFocused(true);
}

TEST_F(SpeakerTest, MusicReadAheadWhileAnotherPlaysStartsAtOnceAndLeavesThatOnePlaying) {
    SwitchOnToTape();
    Speaker& speaker = Service<Speaker>();
    const Handle<AudioSource> source = Node::Create()->Add<AudioSource>();
    source->clip = LoadAsset<AudioClip>("sounds/m_1_1");
    source->Play();
    for (int frame = 0; frame < 600 && speaker.IsPreparing(source->clip); ++frame) SlowFrames(1, 16ms);

    const AssetRef<AudioClip> next = LoadAsset<AudioClip>("sounds/c_bg_1");
    for (int frame = 0; frame < 600 && (frame == 0 || speaker.IsPreparing(next)); ++frame) {
        speaker.ReadAhead(next);
        SlowFrames(1, 16ms);
    }
    EXPECT_NE(speaker.Play(next, {0, 1, 1, false}), 0) << "the clip read ahead still had to be read";
    const double playing = source->Position();
    SlowFrames(10, 16ms);
    EXPECT_GT(source->Position(), playing);
}

// The other playlist's opening is asked for every frame, and reading a whole track again at each change of track
// would take a core for a while every few minutes.
TEST_F(SpeakerTest, MusicReadAheadOutlastsTheNextTrackOfThePlaylistThatPlays) {
    SwitchOnToTape();
    Speaker& speaker = Service<Speaker>();
    const Handle<AudioSource> source = Node::Create()->Add<AudioSource>();
    const AssetRef<AudioClip> ahead = MoveOnWithTheTileGamesOpeningReadAhead(source);
    speaker.ReadAhead(ahead);
    EXPECT_FALSE(speaker.IsPreparing(ahead)) << "read again";
    EXPECT_NE(speaker.Play(ahead, {0, 1, 1, false}), 0);
}

// A decoded track is some twenty megabytes. The one that gives way is still fading out as the next is read, and a
// change of restaurant would keep it for as long as the next plays.
TEST_F(SpeakerTest, MusicKeepsOnlyTheLatestTrackAndTheOneReadAheadOnceTheOneBeforeHasFaded) {
    SwitchOnToTape();
    Speaker& speaker = Service<Speaker>();
    const Handle<AudioSource> source = Node::Create()->Add<AudioSource>();
    const AssetRef<AudioClip> ahead = MoveOnWithTheTileGamesOpeningReadAhead(source);
    // Between two plays of the latest, as between a restaurant's tracks.
    source->Stop();
    SlowFrames(10, 16ms);

    const AssetRef<AudioClip> latest = source->clip, before = LoadAsset<AudioClip>("sounds/m_1_1");
    EXPECT_FALSE(speaker.IsPreparing(latest));
    EXPECT_NE(speaker.Play(latest, {0, 1, 1, false}), 0) << "the latest track was forgotten between its plays";
    EXPECT_NE(speaker.Play(ahead, {0, 1, 1, false}), 0) << "the track read ahead was forgotten";
    EXPECT_EQ(speaker.Play(before, {0, 1, 1, false}), 0) << "the track that gave way is still held";
    EXPECT_TRUE(speaker.IsPreparing(before));
}

// The restaurant's opening is read ahead all through the tile game, and was let go as the tile game's opening, gone
// since its list moved on, began to be read again on the way back.
TEST_F(SpeakerTest, TheRestaurantsTrackReadAheadComesBackAtOnceAfterTheTileGamesListMovedOn) {
    TapeFolder();
    Start();
    Speaker& speaker = Service<Speaker>();
    ASSERT_TRUE(speaker.SwitchOn());
    Do("skip-tutorial");
    framework::MusicMgr& music = framework::MusicMgr::Instance();
    const AssetRef<AudioClip> restaurant = LoadAsset<AudioClip>("sounds/m_1_1"),
                              tile = LoadAsset<AudioClip>("sounds/c_bg_1");
    const auto playsAndIsRead = [&](const AssetRef<AudioClip>& clip) {
        return music.defaultBGAudioSource->clip == clip && !speaker.IsPreparing(clip);
    };
    const auto slowFramesUntil = [&](const std::function<bool()>& done) {
        for (int frame = 0; frame < 600 && !done(); ++frame) SlowFrames(1, 16ms);
        return done();
    };
    ASSERT_TRUE(slowFramesUntil([&] { return playsAndIsRead(restaurant); }));
    // Nothing tells when the tile game's opening has been read ahead; asking starts nothing more.
    ASSERT_TRUE(slowFramesUntil([&] {
        speaker.ReadAhead(tile);
        return !speaker.IsPreparing(tile);
    }));
    framework::Events().TriggerEvent(framework::EventKey::CubeGameEvent, 1);
    ASSERT_TRUE(slowFramesUntil([&] { return playsAndIsRead(tile); }));
    // The tile game's first track ends, a minute later.
    SlowFrames(10, 16ms);
    music.PlayMusicBG("c_bg_2");
    ASSERT_TRUE(slowFramesUntil([&] { return playsAndIsRead(LoadAsset<AudioClip>("sounds/c_bg_2")); }));
    SlowFrames(10, 16ms);

    framework::Events().TriggerEvent(framework::EventKey::CubeGameEvent, 0);
    int framesReading = 0;
    for (int frame = 0; frame < 30; ++frame) {
        SlowFrames(1, 16ms);
        framesReading += speaker.IsPreparing(restaurant);
    }
    EXPECT_EQ(framesReading, 0) << "read again";
    EXPECT_TRUE(playsAndIsRead(restaurant));
}

TEST_F(SpeakerTest, WithoutADeviceTheGameKeepsTheSoundsTimeInSilence) {
    std::filesystem::remove_all(TapeFolder());
    StartIn("");
    EXPECT_FALSE(Service<Speaker>().SwitchOn());

    const Handle<AudioSource> source = Node::Create()->Add<AudioSource>();
    source->clip = LoadAsset<AudioClip>("sounds/c_win_win");
    source->Play();
    source->PlayOneShot(source->clip);
    Wait(source->clip->seconds / 2);
    EXPECT_TRUE(source->IsPlaying());
    Wait(source->clip->seconds);
    EXPECT_FALSE(source->IsPlaying());
}

}  // namespace
}  // namespace drive
