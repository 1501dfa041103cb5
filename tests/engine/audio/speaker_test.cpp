#include "engine/audio/speaker.h"

#include <thread>

#include "engine/assets/library.h"
#include "engine/audio/audio_source.h"
#include "support/play_test.h"

namespace drive {
namespace {

using SpeakerTest = PlayTest;

TEST_F(SpeakerTest, LongMusicIsHeardExceptWhilePaused) {
    // The sound library can take a file for its device.
    const std::filesystem::path settings = folder.path / "alsoft.conf", tape = folder.path / "tape.wav";
    WriteFile(settings, AsBytes("drivers=wave\nsample-type=int16\n[wave]\nfile=" + tape.string() + "\n"));
    setenv("ALSOFT_CONF", settings.c_str(), 1);
    unsetenv("ALSOFT_DRIVERS");
    StartIn("");
    ASSERT_TRUE(Service<Speaker>().SwitchOn());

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

TEST_F(SpeakerTest, WithoutADeviceTheGameKeepsTheSoundsTimeInSilence) {
    setenv("ALSOFT_DRIVERS", "no-such-device", 1);
    StartIn("");
    EXPECT_FALSE(Service<Speaker>().SwitchOn());
    unsetenv("ALSOFT_DRIVERS");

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
