/*
 * Adds the five authoring tools to the engine's component registry in one call; a further tool
 * needs its header and type added here.
 */
#include "devtools/authoring/components.h"

#include "devtools/authoring/build_edit_tool.h"
#include "devtools/authoring/build_item_tools.h"
#include "devtools/authoring/customer_nor_edit_tool.h"
#include "devtools/authoring/zq_build_stall_pos_edit.h"
#include "engine/world/registry.h"

namespace devtools {

void RegisterAuthoringComponents() {
    Components().Add<CustomerNorEditTool, BuildEditTool, BuildItemFillTool, BuildItemEdit, ZqBuildStallPosEdit>();
}

}  // namespace devtools
