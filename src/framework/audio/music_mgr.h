// Plays every sound of the game by its clip's name, and keeps the player's two sound switches.
#pragma once

#include <map>

#include "engine/audio/audio_source.h"
#include "framework/base/singleton.h"

namespace framework {

class MusicMgr : public Singleton<MusicMgr> {
public:
    void Bind(Fields& fields) override;
    /// Needs the player's record. Nothing sounds before it.
    void Init();

    void PlayMusicBG(std::string_view audioName, bool loop = false);
    /// On the default source an effect cuts the one before it short; on any other it plays over it.
    void PlayMusicEff(std::string_view audioName, Handle<AudioSource> otherAudioSource = {}, bool loop = false,
                      float pitch = 1);
    /// Paused music counts, so that no other track is started in its place.
    bool IsPlayingMusic() const;

    bool IsCloseBG() const { return isCloseBG; }
    /// Pauses the music, or lets it go on from where it was.
    void SetCloseBG(bool closed);
    bool IsCloseEff() const { return isCloseEff; }
    void SetCloseEff(bool closed) { isCloseEff = closed; }
    void LoadPlayerSetting();
    /// Into the record, which reaches the disk with the next save.
    void SavePlayerSetting() const;

    bool IsPauseBG() const { return isPauseBG; }
    void PauseBG();
    void ResumBG();
    void PauseEffect();
    void ResumEffect();
    void PauseAll();
    void ResumAll();
    /// Starts reading a track that may soon be wanted, once the one being played can be heard.
    void ReadAheadBG(std::string_view audioName) const;
    /// Forgets which sources have played effects.
    void RestartMusic() { allEffectAudioSourceList.clear(); }

    Handle<AudioSource> defaultBGAudioSource, defaultEffectAudioSource;
    Handle<AudioSource> buildAudioSource, characterVoiceAudioSource, popWindowVoiceAudioSource;
    /// For the fees that staff collect.
    Handle<AudioSource> turntableVoiceAudioSource;
    bool isOpenLog = false;

    /// The package of the clips.
    static constexpr const char* soundAB_Name = "sounds";

private:
    /// Null, with a complaint, if there is none.
    AssetRef<AudioClip> FindClip(std::string_view audioName) const;

    std::map<std::string, AssetRef<AudioClip>, std::less<>> allMusicDictionary;
    std::vector<Handle<AudioSource>> allEffectAudioSourceList;
    bool isPauseBG = false, isPauseEffect = false, isCloseBG = false, isCloseEff = false;
};

/// An effect on the default source. Silent in a scene that runs without the game's managers.
void PlaySound(std::string_view audioName);

}  // namespace framework
