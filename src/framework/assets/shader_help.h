// Plays a sprite as a sheet of frames, or greys an image, through its material.
#pragma once

#include "engine/render/renderer.h"
#include "namespaces.h"

namespace engine {
class Image;
}

namespace framework::ShaderHelp {

/// `speed` is in frames a second.
void PlayUIAnimation(Handle<SpriteRenderer> spriteRenderer, int rowCount, int colCount, float speed);
void PauseUIAnimation(Handle<SpriteRenderer> spriteRenderer);
void ResumeUIAnimation(Handle<SpriteRenderer> spriteRenderer);
void StopUIAnimation(Handle<SpriteRenderer> spriteRenderer);

/// These leave the material's shader as it is. The sheet is square.
void PlayUIAnimation(Material& material, int rowCount, float speed);
void PauseUIAnimation(Material& material);
void ResumeUIAnimation(Material& material);
void StopUIAnimation(Material& material);

void SetSpriteGray(Handle<Image> image);
void SetSpriteNormal(Handle<Image> image);
void SetNullMaterial(Handle<Image> image);

}  // namespace framework::ShaderHelp
