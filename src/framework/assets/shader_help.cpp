#include "framework/assets/shader_help.h"

namespace framework {
namespace {

Material& SheetMaterialOf(Handle<SpriteRenderer> spriteRenderer) {
    Material& material = spriteRenderer->material;
    if (material.shader != Shader::Sheet) material = {.shader = Shader::Sheet};
    return material;
}

}  // namespace

void ShaderHelp::PlayUIAnimation(Handle<SpriteRenderer> spriteRenderer, int rowCount, int colCount, float speed) {
    Material& material = SheetMaterialOf(spriteRenderer);
    material.SetFloat("_RowCount", static_cast<float>(rowCount));
    material.SetFloat("_ColCount", static_cast<float>(colCount));
    material.SetFloat("_Speed", speed);
}

void ShaderHelp::PauseUIAnimation(Handle<SpriteRenderer> spriteRenderer) {
    SheetMaterialOf(spriteRenderer).SetFloat("_Pause", 1);
}

void ShaderHelp::ResumeUIAnimation(Handle<SpriteRenderer> spriteRenderer) {
    SheetMaterialOf(spriteRenderer).SetFloat("_Pause", 0);
}

}  // namespace framework
