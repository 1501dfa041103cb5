// Lets content name the animation components.
#pragma once

namespace engine {

void RegisterAnimationComponents();

}  // namespace engine
