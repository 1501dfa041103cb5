#include "framework/audio/bg_music_controller.h"

#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/save/player_data_mgr.h"

namespace framework {
namespace {

constexpr float kFirstTrackDelay = 0.1f, kGapBetweenTracks = 1.5f;

}  // namespace

void BgMusicController::Bind(Fields& fields) {
    BIND(musicNum, chapter1BG, chapter2BG, musicCubeNum);
}

void BgMusicController::CubeGameEvent(int playType) {
    currentPlayMusicIndex = currentPlayCubeMusicIndex = 0;
    currentPlayType = playType;
    MusicMgr& music = MusicMgr::Instance();
    music.IsCloseBG() ? music.PauseBG() : music.ResumBG();
    isResetPlay = true;
    // A track already on its way would still wait out the gap after the last one.
    if (nextTrack.IsRunning()) {
        nextTrack.Stop();
        isLoopMusic = true;
    }
}

void BgMusicController::OnStart() {
    const int chapter = PlayerDataMgr::Record().curChapterID;
    if (chapter == 1) musicNum = chapter1BG;
    if (chapter == 2) musicNum = chapter2BG;
    Events().RegisterEvent(EventKey::CubeGameEvent, this, &BgMusicController::CubeGameEvent);
}

void BgMusicController::OnUpdate() {
    const MusicMgr& music = MusicMgr::Instance();
    if (isLoopMusic && !music.IsCloseBG() && (isResetPlay || !music.IsPlayingMusic())) nextTrack = Run(PlayNext());
    // A long track takes a while to read, and the other playlist's opening should start with the panel that asks
    // for it. Not before this playlist's track has been asked for: that may be the one read ahead until now, which
    // reading the other's would let go.
    const std::vector<std::string>& other = currentPlayType != 0 ? musicNum : musicCubeNum;
    if (!other.empty() && !music.IsCloseBG() && !isResetPlay) music.ReadAheadBG(other.front());
}

Routine BgMusicController::PlayNext() {
    isLoopMusic = false;
    // What really passes: the idle pause stops the game's clock, and frames after a stall are cut short, while the
    // silence between tracks is heard in full.
    co_await WallSeconds(isResetPlay ? kFirstTrackDelay : kGapBetweenTracks);
    MusicMgr& music = MusicMgr::Instance();
    isLoopMusic = true;
    // Switched off in the meantime: the track is still owed, or the last restaurant's would come back.
    if (music.IsCloseBG()) co_return;
    isResetPlay = false;
    music.ResumBG();
    const std::vector<std::string>& playlist = currentPlayType != 0 ? musicCubeNum : musicNum;
    std::size_t& index = currentPlayType != 0 ? currentPlayCubeMusicIndex : currentPlayMusicIndex;
    if (!playlist.empty()) music.PlayMusicBG(playlist[index++ % playlist.size()]);
}

}  // namespace framework
