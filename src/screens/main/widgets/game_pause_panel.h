// Covers the restaurant while it is paused for want of a player. The time counts as time away.
#pragma once

#include "engine/core/date_time.h"
#include "framework/panels/ui_base.h"

namespace screens {

struct GamePausePanelData : UIDataBase {
    DateTime pauseTime;
};

class GamePausePanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override { payload.StoreIn(mPanelData); }

    void ShowOffline();

private:
    Routine HideAtEndOfFrame();

    Handle<Button> close;
    std::shared_ptr<GamePausePanelData> mPanelData;
};

}  // namespace screens
