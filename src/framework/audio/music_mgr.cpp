/*
 * Finds clips by name in a dictionary that Init fills from the sound package, and plays them on
 * one source for music and on another, or the caller's own, for effects. Music and effects each
 * have a closed flag, which is the player's switch and is loaded from the record, and a pause flag
 * set by the pause methods. Either flag stops new sounds of its kind from starting.
 */
#include "framework/audio/music_mgr.h"

#include "engine/audio/speaker.h"
#include "engine/ui/controls/control.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/save/player_data_mgr.h"
#include "framework/startup/scene_change_mgr.h"

namespace framework {

void MusicMgr::Bind(Fields& fields) {
    BIND(defaultBGAudioSource, defaultEffectAudioSource, buildAudioSource, characterVoiceAudioSource,
         popWindowVoiceAudioSource, turntableVoiceAudioSource, isOpenLog);
}

void MusicMgr::Init() {
    LoadPlayerSetting();
    allEffectAudioSourceList.push_back(defaultEffectAudioSource);
    for (const AssetRef<AudioClip>& clip : AssetMgr::Instance().LoadAllAssets<AudioClip>(soundAB_Name)) {
        // The first clip of a name is kept; a later one is logged and ignored.
        if (!allMusicDictionary.emplace(clip->name, clip).second) LogError("  music " + clip->name + " repeat");
    }
    // Removed first, so that running Init again doesn't leave two handlers playing each control's
    // sound.
    OnControlSound().RemoveAllOf(this);
    OnControlSound().Add(this, PlaySound);
    ResumBG();
}

void MusicMgr::PlayMusicBG(std::string_view audioName, bool loop) {
    // A refused track is dropped, not queued. That is why BgMusicController::PlayNext calls
    // ResumBG before it asks for one.
    if (isCloseBG || isPauseBG) return;
    const AssetRef<AudioClip> clip = FindClip(audioName);
    if (!clip) return;
    LogWarning(fmt::format("PlayMusicBG：{}", audioName));
    if (defaultBGAudioSource) {
        defaultBGAudioSource->loop = loop;
        defaultBGAudioSource->clip = clip;
        defaultBGAudioSource->Play();
    } else {
        LogError("找不到默认播放源！");
    }
    if (isOpenLog) LogError(fmt::format("播放的音效：{} ", audioName));
}

void MusicMgr::ReadAheadBG(std::string_view audioName) const {
    Speaker& speaker = Service<Speaker>();
    // The track being played is read first.
    if (!defaultBGAudioSource || speaker.IsPreparing(defaultBGAudioSource->clip)) return;
    // Unlike FindClip, this passes over an unknown name in silence; the complaint comes when the
    // track is really played.
    if (const auto found = allMusicDictionary.find(audioName); found != allMusicDictionary.end())
        speaker.ReadAhead(found->second);
}

void MusicMgr::PlayMusicEff(std::string_view audioName, Handle<AudioSource> otherAudioSource, bool loop, float pitch) {
    if (isCloseEff || isPauseEffect || SceneChangeMgr::Instance().isLoading) return;
    const AssetRef<AudioClip> clip = FindClip(audioName);
    if (!clip) return;
    LogInfo(fmt::format("播放：{}", audioName));

    const Handle<AudioSource> source = otherAudioSource ? otherAudioSource : defaultEffectAudioSource;
    source->clip = clip;
    source->loop = loop;
    source->pitch = pitch;
    if (!otherAudioSource) source->Stop();
    source->PlayOneShot(clip);

    // PauseEffect and ResumEffect work through this list, so a caller's source joins it once, on
    // its first effect. The default source was added by Init.
    if (!otherAudioSource || std::ranges::count(allEffectAudioSourceList, source)) return;
    // Drops sources that no longer exist before the list grows.
    std::erase_if(allEffectAudioSourceList, [](const Handle<AudioSource>& known) { return !known; });
    allEffectAudioSourceList.push_back(source);
}

bool MusicMgr::IsPlayingMusic() const {
    return isPauseBG || (defaultBGAudioSource && defaultBGAudioSource->IsPlaying());
}

void MusicMgr::SetCloseBG(bool closed) {
    isCloseBG = closed;
    closed ? PauseBG() : ResumBG();
}

void MusicMgr::LoadPlayerSetting() {
    SetCloseBG(PlayerDataMgr::Record().isCloseBG);
    // Nothing is paused here: this switch is only looked at when an effect starts, so one already
    // sounding plays on.
    isCloseEff = PlayerDataMgr::Record().IsCloseEff;
}

void MusicMgr::SavePlayerSetting() const {
    PlayerDataMgr::Record().isCloseBG = isCloseBG;
    PlayerDataMgr::Record().IsCloseEff = isCloseEff;
}

void MusicMgr::PauseBG() {
    // Set even without a source, so that PlayMusicBG and IsPlayingMusic still see the pause.
    isPauseBG = true;
    if (defaultBGAudioSource) defaultBGAudioSource->Pause();
}

void MusicMgr::ResumBG() {
    isPauseBG = false;
    if (defaultBGAudioSource) defaultBGAudioSource->Resume();
}

void MusicMgr::PauseEffect() {
    isPauseEffect = true;
    for (const Handle<AudioSource>& source : allEffectAudioSourceList) {
        // A source may have gone since it played its effect.
        if (!source) continue;
        LogInfo("音效名字：" + source->node->name);
        source->Pause();
    }
}

void MusicMgr::ResumEffect() {
    isPauseEffect = false;
    for (const Handle<AudioSource>& source : allEffectAudioSourceList) {
        if (source) source->Resume();
    }
}

void MusicMgr::PauseAll() {
    PauseBG();
    PauseEffect();
}

void MusicMgr::ResumAll() {
    ResumBG();
    ResumEffect();
}

AssetRef<AudioClip> MusicMgr::FindClip(std::string_view audioName) const {
    if (const auto found = allMusicDictionary.find(audioName); found != allMusicDictionary.end()) return found->second;
    LogError(fmt::format("找不到：{}", audioName));
    // An empty dictionary means that no clips have been loaded, so a miss is then only logged and
    // not recorded as a fault.
    if (!allMusicDictionary.empty()) ReportFault(fmt::format("there is no sound \"{}\"", audioName));
    return nullptr;
}

// Also the handler that Init adds to OnControlSound.
void PlaySound(std::string_view audioName) {
    if (const Handle<MusicMgr> music = MusicMgr::Existing()) music->PlayMusicEff(audioName);
}

}  // namespace framework
