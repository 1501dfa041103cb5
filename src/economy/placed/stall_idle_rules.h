// Which of a stall's animations pause between plays, and which keep changing their skin.
#pragma once

#include "engine/core/handle.h"
#include "namespaces.h"

namespace engine {
class WorldSkeleton;
}

namespace scene::LocalCommonUtil {

/// Draws the seconds until that slot plays again in the current chapter; 0 for a slot that never pauses.
int GetintervalsTime(int id, int level, int index);
/// Whether that slot keeps changing its skin.
bool SetBuidlSaAni(int id, int level, int index);
/// To any but the default one.
void ChangeSkin(Handle<WorldSkeleton> sa);

}  // namespace scene::LocalCommonUtil
