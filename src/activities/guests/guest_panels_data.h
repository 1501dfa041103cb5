// The payloads of the guests' panels. A guest is held by lease, so a panel outliving its visit finds none.
#pragma once

#include "engine/render/texture.h"
#include "framework/panels/ui_base.h"

namespace activities {

class CustomerSpe;

struct RoleDialoguePanelData : UIDataBase {
    Lease<CustomerSpe> csp;
};

struct ClownGamePanelData : UIDataBase {
    Lease<CustomerSpe> csp;
};

struct ClownPDPanelData : UIDataBase {};

struct DancingGirlGamePanelData : UIDataBase {
    int mHashCode = 0;
};

struct MagicGamePanelData : UIDataBase {
    int mHashCode = 0;
};

struct MaGicPanelData : UIDataBase {};

}  // namespace activities
