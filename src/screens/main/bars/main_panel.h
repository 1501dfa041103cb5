// The buttons round the restaurant that open every other screen. It also starts the tutorial and notices a new day.
#pragma once

#include "engine/core/date_time.h"
#include "framework/base/event_manager.h"
#include "framework/panels/ui_base.h"

namespace engine {
class Image;
class PanelSkeleton;
class Text;
class Toggle;
}  // namespace engine

namespace screens {

struct MainPanelData : UIDataBase {};

class MainPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;

    void ShowCurLevel();
    /// Whatever the rating.
    void UnlockRankList();
    Handle<Node> GetCusMapBtnTf() const;
    Handle<Node> GetMissionBtnTf() const;
    /// The tile game's button.
    void PlayAnimation(bool loop);

protected:
    void OnUpdate() override;

private:
    void BindButtons();
    void RegisterEvent();
    void OpenRanking();
    void OpenProfile();
    void StartNewDay();

    void MissionUpdateEvent();
    void ActiveRankListBtn(float stars);
    void ShowAwardTip();
    void CusRedRootEvent();
    void ShowNewHeadIconTip(const Payload& row);
    void ShowHeadIcon();
    void IconAnim(bool isFade);
    void ShowPartUI(bool hide);
    void UIAniMove(int state);

    Handle<Button> Setting_btn, Data_btn, customer_btn, Map_btn, restaurant_btn, task_btn, rank_btn, storeBtn;
    Handle<Button> playerInfoBtn, Customs_btn;
    Handle<Text> Custons_text;
    Handle<PanelSkeleton> sg;
    Handle<Image> head_img;
    Handle<Node> customerRedPoint_obj, mapRedPoint_obj, taskObj, rankListObj, rankMaskObj, awardTip, newHeadIconObj;
    /// On while the mission's reward is waiting.
    Handle<Toggle> toggle;
    /// The columns on the left and on the right, which make way for a sheet.
    Handle<Node> top_Rect, adRtf;
    /// The lower row, and the two places it moves between.
    Handle<Node> downObj, showTf, hideTf;

    /// Where top_Rect belongs.
    Vec2 anchor{0};
    float timer = 0;
    /// The last daily reset.
    DateTime time;
    bool isStart = true;
    std::int64_t lastShowMissTipTime = 0;
};

}  // namespace screens
