/*
 * Runs background music and sound effects through MusicMgr in a simulated game and checks what
 * each audio source is playing. The music tests add a BgMusicController to a new node, let time
 * pass with Wait and then read the default background source. Waits are built from the clip's own
 * length, so they follow the asset.
 */
#include "engine/core/clock.h"
#include "framework/assets/asset_mgr.h"
#include "framework/audio/bg_music_controller.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/scene_change_mgr.h"
#include "support/play_test.h"
#include "support/sample_record.h"

namespace drive {
namespace {

class MusicTest : public PlayTest {
protected:
    MusicTest() {
        StartIn("");
        PlayerDataMgr::SetRecord(SampleRecord(1));
        // Chapter 2 is why the tests expect "m_2_1" as the restaurant's track.
        PlayerDataMgr::Record().curChapterID = 2;
        PlayerDataMgr::Record().isCloseBG = PlayerDataMgr::Record().IsCloseEff = false;
        AssetMgr::Instance().Init(AssetLoadMode::AssetBundleMode);
        MusicMgr& music = MusicMgr::Instance();
        for (auto* source : {&music.defaultBGAudioSource, &music.defaultEffectAudioSource, &music.buildAudioSource}) {
            *source = Node::Create()->Add<AudioSource>();
        }
        music.Init();
    }
};

TEST_F(MusicTest, TheRestaurantsTrackComesRoundAgainAndWaitsWhileSwitchedOff) {
    MusicMgr& music = MusicMgr::Instance();
    const Handle<AudioSource> source = music.defaultBGAudioSource;
    Node::Create()->Add<BgMusicController>();
    Wait(0.2);
    ASSERT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->clip->name, "m_2_1");

    music.SetCloseBG(true);
    Wait(30);
    EXPECT_FALSE(source->IsPlaying());
    music.SetCloseBG(false);
    // The 30 silent seconds must not count against the track: one second short of a full length
    // after switching on, it still sounds. Two seconds later it is over, and one more brings it
    // round again.
    Wait(source->clip->seconds - 1);
    EXPECT_TRUE(source->IsPlaying());
    Wait(2);
    EXPECT_FALSE(source->IsPlaying());
    Wait(1);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(MusicTest, TheTileGamesPanelHasItsOwnPlaylistAndGivesTheRestaurantsBackFromItsStart) {
    MusicMgr& music = MusicMgr::Instance();
    const Handle<AudioSource> source = music.defaultBGAudioSource;
    Node::Create()->Add<BgMusicController>();
    Wait(5);
    Events().TriggerEvent(EventKey::CubeGameEvent, 1);
    Wait(0.2);
    ASSERT_TRUE(source->IsPlaying());
    EXPECT_EQ(source->clip->name, "c_bg_1");

    // Closing it in the breath between two tracks needn't wait that out.
    Wait(source->clip->seconds + 0.1);
    ASSERT_FALSE(source->IsPlaying());
    Events().TriggerEvent(EventKey::CubeGameEvent, 0);
    Wait(0.2);
    EXPECT_EQ(source->clip->name, "m_2_1");
    // The track had run for about five seconds before the panel opened, so a position under 0.2
    // shows a restart, not a resume.
    EXPECT_LT(source->Position(), 0.2);
}

TEST_F(MusicTest, TheNextTrackComesInTheIdlePause) {
    MusicMgr& music = MusicMgr::Instance();
    const Handle<AudioSource> source = music.defaultBGAudioSource;
    Node::Create()->Add<BgMusicController>();
    Wait(0.2);
    Time::SetScale(0);
    // Game time stands still at scale 0, yet the track must end, pause and start again. A track
    // looping without a pause would already stand near 1.8 here, not under 0.5.
    Wait(source->clip->seconds + 1.6);
    EXPECT_TRUE(source->IsPlaying());
    EXPECT_LT(source->Position(), 0.5);
    Time::SetScale(1);
}

TEST_F(MusicTest, TheBreathBetweenTracksLastsWhatReallyPassesWhenFramesAreCutShort) {
    MusicMgr& music = MusicMgr::Instance();
    const Handle<AudioSource> source = music.defaultBGAudioSource;
    Node::Create()->Add<BgMusicController>();
    Wait(0.2);
    Wait(source->clip->seconds);
    // The track has been over for about 0.2 seconds. The four frames below add 0.8 seconds of game
    // time but 2 of real time, and the pause must go by the latter.
    ASSERT_FALSE(source->IsPlaying());
    // Stalls of half a second, which the game takes as a fifth each.
    for (int frame = 0; frame < 4; ++frame) GetWorld().Update(0.2f, 0.5f);
    EXPECT_TRUE(source->IsPlaying());
}

TEST_F(MusicTest, SwitchingOffJustAsAChapterOpensLeavesTheOldTrackBehind) {
    MusicMgr& music = MusicMgr::Instance();
    music.PlayMusicBG("m_1_1");
    Node::Create()->Add<BgMusicController>();
    // Only two frames pass, so the music is switched off when the controller has barely begun;
    // m_1_1 must not come back afterwards.
    Player().Frames(2);
    music.SetCloseBG(true);
    Wait(1);
    EXPECT_FALSE(music.defaultBGAudioSource->IsPlaying());
    music.SetCloseBG(false);
    Wait(0.2);
    EXPECT_EQ(music.defaultBGAudioSource->clip->name, "m_2_1");
}

TEST_F(MusicTest, EffectsCutEachOtherShortOnlyOnTheDefaultSource) {
    MusicMgr& music = MusicMgr::Instance();
    // The long effect has to go first: d_click then cuts it off on the default source and is over
    // within the second, while on buildAudioSource c_win_win sounds on.
    for (const char* name : {"c_win_win", "d_click"}) {
        music.PlayMusicEff(name);
        music.PlayMusicEff(name, music.buildAudioSource);
    }
    Wait(1);
    EXPECT_FALSE(music.defaultEffectAudioSource->IsPlaying());
    EXPECT_TRUE(music.buildAudioSource->IsPlaying());
}

TEST_F(MusicTest, EffectsAreSilentWhenSwitchedOffOrLoadingAndAMissingOneIsAFault) {
    MusicMgr& music = MusicMgr::Instance();
    music.SetCloseEff(true);
    PlaySound("d_click");
    music.SavePlayerSetting();
    EXPECT_TRUE(PlayerDataMgr::Record().IsCloseEff);

    music.SetCloseEff(false);
    SceneChangeMgr::Instance().isLoading = true;
    PlaySound("d_click");
    // No time passes between the two clicks, so this check covers the switched-off one as well.
    EXPECT_FALSE(music.defaultEffectAudioSource->IsPlaying());

    SceneChangeMgr::Instance().isLoading = false;
    PlaySound("d_clack");
    EXPECT_THAT(Faults(), testing::ElementsAre(testing::HasSubstr("d_clack")));
    ClearFaults();
}

}  // namespace
}  // namespace drive
