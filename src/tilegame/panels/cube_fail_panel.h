// Time is up: carry on for coins, start the level again, or leave.
#pragma once

#include "engine/core/big_integer.h"
#include "tilegame/panels/cube_side_panel.h"

namespace engine {
class Text;
}

namespace tilegame {

struct CubeFailPanelData : UIDataBase {};

class CubeFailPanel : public CubeSidePanel {
public:
    /// What carrying on costs.
    static constexpr int coinNum = 1000;

    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;

    Handle<Text> Text_text, coin_text;
    Handle<Button> revival_btn, restart_btn, close_btn;

private:
    void FailText();
    void Revival_BtnState();
    void Revival();
    void ReStart();

    BigInteger curHaveCoin;
};

}  // namespace tilegame
