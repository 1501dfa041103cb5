// The tile game's screen with nothing behind it: no board, no clock. The game never opens it.
#pragma once

#include "framework/panels/ui_base.h"

namespace tilegame {

struct FangKuangIngPanelData : UIDataBase {};

class FangKuangIngPanel : public UIBase {
public:
    void OnShow(const PanelPayload& payload) override { payload.StoreIn(mPanelData); }

private:
    std::shared_ptr<FangKuangIngPanelData> mPanelData;
};

}  // namespace tilegame
