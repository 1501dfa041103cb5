#include "app/components.h"

#include "engine/components.h"
#include "framework/components.h"

namespace app {

void RegisterComponents() {
    engine::RegisterEngineComponents();
    framework::RegisterFrameworkComponents();
}

}  // namespace app
