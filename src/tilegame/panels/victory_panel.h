// A level is won: collect its stars and go on to the next.
#pragma once

#include "tilegame/panels/cube_side_panel.h"

namespace engine {
class PanelSkeleton;
class Text;
}  // namespace engine

namespace tilegame {

struct VictoryPanelData : UIDataBase {
    int startNum = 0;
    /// The one just finished.
    int level = 0;
};

class VictoryPanel : public CubeSidePanel {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;

    Handle<Button> enter_btn;
    Handle<Text> ItemNum_text, Level_text;
    Handle<PanelSkeleton> sg;

private:
    void PlayAnimation();
    void Enter_btnClick();

    VictoryPanelData mPanelData;
};

}  // namespace tilegame
