#include "engine/ui/components.h"

#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/pointer_handler.h"
#include "engine/world/registry.h"

namespace engine {

void RegisterInterfaceComponents() {
    ComponentRegistry& registry = Components();
    registry.Add<HorizontalLayout, VerticalLayout, GridLayout, SizeFitter, IgnoreLayout>();
    registry.Add<PointerTrigger>();
}

}  // namespace engine
