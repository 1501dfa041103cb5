// The tile game's screen, and its countdown. Showing it starts a level.
#pragma once

#include "framework/panels/ui_base.h"

namespace engine {
class Image;
class PanelSkeleton;
class Text;
}  // namespace engine

namespace tilegame {

class CubeGrids;
class CubeProps;

struct CubeMainPanelData : UIDataBase {};

class CubeMainPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;
    /// Escape pauses, as the way out lies behind the pause.
    Handle<Button> ClosingButton() const override { return PauseBtn_btn; }

    /// Deals the current level afresh, staying on screen.
    void OnReset();
    /// A full clock and all the stars, with the board as it is.
    void Revival();
    /// Never beyond a full clock.
    void AddTime(int time);

    Handle<CubeGrids> cubeGrids;
    std::vector<Handle<CubeProps>> cubeProps;
    Handle<Button> HelpBtn_btn, PauseBtn_btn;
    Handle<Text> LevelText_text, GoldTxt_text, StarTxt_text;
    Handle<Image> FillSlide_img;
    /// Star 0 is the last to go out.
    std::vector<Handle<PanelSkeleton>> sgs;
    std::vector<Handle<Node>> lockStartsObj;

    /// Seconds left.
    float levelTimer = 0;

protected:
    void OnUpdate() override { UdpateLevelTimer(); }

private:
    void UpdateData();
    void UpdateItemEvent();
    void SuccClearCEvent();
    void UdpateLevelTimer();
    void WarnOfTimeOut(float share);
    void UpdateStar(float share);
    void LightStar(int index);
    void LightAllStars();

    int totalTimer = 0, lastStarNum = 0;
    bool isStart = false;
    /// The warning is armed.
    bool isTimeOut = true;
    bool isPlayStarLightSound = false;
};

}  // namespace tilegame
