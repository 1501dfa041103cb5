#include "screens/main/components.h"

#include "engine/world/registry.h"
#include "screens/main/bars/main_panel.h"
#include "screens/main/bars/top_ui_panel.h"

namespace screens {

void RegisterMainScreenComponents() {
    Components().Add<MainPanel, TopUIPanel>();
}

}  // namespace screens
