/*
 * Shows a fraction as the fill of an image, either at once or as a sweep with a light that turns
 * around a ring or moves along a bar.
 */
#include "screens/facilities/shell/level_bar.h"

#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/panels/anim_tool.h"

namespace screens {

void LevelBar::Bind(Fields& fields) {
    BIND(fill, light, fillSeconds);
}

void LevelBar::Set(float fraction) {
    KillTweens(fill);
    KillTweens(light);
    light->SetActive(false);
    fill->SetFill(fraction);
}

void LevelBar::Sweep(float fraction) {
    // Going from 0.9 to 0.1 empties the bar and grows to 0.1, where it would otherwise run
    // backwards.
    if (fraction < fill->Fill()) fill->SetFill(0);
    KillTweens(fill);
    tween::Fill(fill, fraction, fillSeconds);
    if (fill->fillMethod == Image::FillMethod::Radial) return AnimTool::Instance().DoRotation(light, fraction);
    AnimTool::Instance().DoMoveX(light, fraction * fill->node->Size().x + light->Size().x);
}

}  // namespace screens
