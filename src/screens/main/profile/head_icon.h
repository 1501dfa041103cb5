// The pictures that players and their rivals go by.
#pragma once

#include "engine/render/texture.h"
#include "namespaces.h"

namespace screens {

/// By its PlayerHeadIcon row.
AssetRef<Sprite> HeadIconSprite(int id);

}  // namespace screens
