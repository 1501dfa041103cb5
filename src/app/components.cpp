#include "app/components.h"

#include "engine/components.h"

namespace app {

void RegisterComponents() {
    engine::RegisterEngineComponents();
}

}  // namespace app
