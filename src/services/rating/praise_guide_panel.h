// Asks for a rating.
#pragma once

#include "framework/panels/ui_base.h"

namespace services {

// An empty payload type and a panel with two buttons, whose handlers are attached in OnInit after
// Bind has filled the handles.
struct PraiseGuidePanelData : UIDataBase {};

class PraiseGuidePanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    bool ComesUnasked() const override { return true; }

    Handle<Button> agree_btn, refuse_btn;

private:
    void AgreePraise();
    void RefusePraise();
};

}  // namespace services
