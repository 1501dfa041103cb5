/*
 * Adds the interface's component types to the registry that Components() returns, in three groups:
 * layouts, then canvases with images and groups, then what answers to the pointer; a new type
 * needs its header included here and a place in one of the lists.
 */
#include "engine/ui/components.h"

#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/dropdown.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/controls/virtual_list.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/ui/layout/grid_layout.h"
#include "engine/ui/layout/line_layout.h"
#include "engine/ui/pointer_handler.h"
#include "engine/ui/world_canvas.h"
#include "engine/world/registry.h"

namespace engine {

void RegisterInterfaceComponents() {
    ComponentRegistry& registry = Components();
    registry.Add<HorizontalLayout, VerticalLayout, GridLayout, SizeFitter, IgnoreLayout>();
    registry.Add<Canvas, WorldCanvas, Image, OpacityGroup, ClipMask>();
    registry.Add<PointerTrigger, Button, Toggle, ToggleGroup, Dropdown, ScrollArea, VirtualList>();
}

}  // namespace engine
