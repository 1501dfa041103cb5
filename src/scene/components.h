// Makes the components of the scene, its bubbles and its effects known to content.
#pragma once

namespace scene {

void RegisterSceneComponents();

}  // namespace scene
