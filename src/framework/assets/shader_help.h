// Plays a sprite as a sheet of frames, through its material.
#pragma once

#include "engine/render/renderer.h"
#include "namespaces.h"

namespace framework::ShaderHelp {

/// `speed` is in frames a second.
void PlayUIAnimation(Handle<SpriteRenderer> spriteRenderer, int rowCount, int colCount, float speed);
void PauseUIAnimation(Handle<SpriteRenderer> spriteRenderer);
void ResumeUIAnimation(Handle<SpriteRenderer> spriteRenderer);

}  // namespace framework::ShaderHelp
