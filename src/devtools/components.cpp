#include "devtools/components.h"

#include "devtools/stroller.h"
#include "engine/world/registry.h"

namespace devtools {

void RegisterDevtoolComponents() {
    Components().Add<Stroller>();
}

}  // namespace devtools
