// Plays a score on the sound font.
#pragma once

#include "bake/sounds/score.h"
#include "engine/audio/audio_clip.h"

namespace bake {

inline constexpr const char* kSoundFont = "/usr/share/sounds/sf2/FluidR3_GM.sf2";

/// In stereo, at the score's level, never near full scale, and starting and ending in silence, so that it can't click.
engine::Waveform Perform(const Score& score);

}  // namespace bake
