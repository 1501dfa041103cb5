// The overlay on which a ripple answers every touch.
#pragma once

#include "framework/panels/ui_base.h"

namespace scene {

struct ScreenHandlePanelData : UIDataBase {};

class ScreenHandlePanel : public UIBase {
public:
    void Bind(Fields& fields) override;

    /// Where the pointer is.
    void Ripple();

    Handle<Node> dj_obj;
};

}  // namespace scene
