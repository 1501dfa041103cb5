/*
 * Writes sheet animation and grey settings into materials. The functions for a SpriteRenderer go
 * through SheetMaterialOf, which first makes sure of the sheet shader, while those for a Material
 * set its fields directly. The ones for an Image replace its whole material.
 */
#include "framework/assets/shader_help.h"

#include "engine/core/log.h"
#include "engine/ui/image.h"

namespace framework::ShaderHelp {
namespace {

Material& SheetMaterialOf(Handle<SpriteRenderer> spriteRenderer) {
    Material& material = spriteRenderer->material;
    // Changing the shader starts from a fresh material, so earlier settings are lost. One already
    // on the sheet shader keeps its rows, columns, speed and flags.
    if (material.shader != Shader::Sheet) material = {.shader = Shader::Sheet};
    return material;
}

void SetSheet(Material& material, int rowCount, int colCount, float speed) {
    material.rowCount = static_cast<float>(rowCount);
    material.colCount = static_cast<float>(colCount);
    material.speed = speed;
}

void SetMaterial(Handle<Image> image, const Material& material) {
    if (!image) return LogError("图片丢失！");
    image->material = material;
}

}  // namespace

void PlayUIAnimation(Handle<SpriteRenderer> spriteRenderer, int rowCount, int colCount, float speed) {
    SetSheet(SheetMaterialOf(spriteRenderer), rowCount, colCount, speed);
}

void PauseUIAnimation(Handle<SpriteRenderer> spriteRenderer) {
    SheetMaterialOf(spriteRenderer).pause = 1;
}

void ResumeUIAnimation(Handle<SpriteRenderer> spriteRenderer) {
    SheetMaterialOf(spriteRenderer).pause = 0;
}

void StopUIAnimation(Handle<SpriteRenderer> spriteRenderer) {
    SheetMaterialOf(spriteRenderer).stop = 1;
}

void PlayUIAnimation(Material& material, int rowCount, float speed) {
    // A rowCount of 4 means 4 rows by 4 columns.
    SetSheet(material, rowCount, rowCount, speed);
}

void PauseUIAnimation(Material& material) {
    material.pause = 1;
}

void ResumeUIAnimation(Material& material) {
    // Clears both flags because StopUIAnimation for a material sets both.
    material.pause = material.stop = 0;
}

void StopUIAnimation(Material& material) {
    material.pause = material.stop = 1;
}

void SetSpriteGray(Handle<Image> image) {
    SetMaterial(image, {.shader = Shader::Grey, .isGray = -1});
}

void SetSpriteNormal(Handle<Image> image) {
    // Stays on the grey shader and only flips the sign of isGray; SetNullMaterial is what takes
    // the shader off.
    SetMaterial(image, {.shader = Shader::Grey, .isGray = 1});
}

void SetNullMaterial(Handle<Image> image) {
    SetMaterial(image, {});
}

}  // namespace framework::ShaderHelp
