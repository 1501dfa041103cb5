#include "devtools/authoring/components.h"

#include "devtools/authoring/customer_nor_edit_tool.h"
#include "engine/world/registry.h"

namespace devtools {

void RegisterAuthoringComponents() {
    Components().Add<CustomerNorEditTool>();
}

}  // namespace devtools
