// The dialog of one timed offer: double income, the speed-up, the investor's money or cupid's help. Accepting grants
// it at once.
#pragma once

#include "engine/render/texture.h"
#include "framework/panels/ui_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace services {

struct AdSpotPanelData : UIDataBase {
    static constexpr int kDoubleIncome = 0, kSpeedUp = 1, kInvestor = 4, kCupid = 5;
    int index = 0;
};

class AdSpotPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;

    void Ad_btnClick() { RewardAdEvent(); }
    void Reject_btnClick();
    void RewardAdEvent();

    Handle<Button> Ad_btn, Reject_btn;
    Handle<Image> icon_img, icon_bg;
    /// Double income, speed-up, cupid, investor.
    std::vector<AssetRef<Sprite>> sprites, bgSprites;
    Handle<Text> name_text, coinCount_text, jj_text, hd_text, reward_text, time_text, award_text, award4Time4_text,
        award4Buff_text;
    Handle<Node> timeObj, awardObj4, adTagObj;
    /// Fixed when the dialog opens.
    std::int64_t count = 0;

private:
    int Index() const { return mPanelData ? mPanelData->index : 0; }

    std::shared_ptr<AdSpotPanelData> mPanelData;
    /// Each opening grants or refuses once.
    bool isAnswered = false;
};

struct AdDoubleIncomePanelData : UIDataBase {};

/// What double income does. Nothing opens it; closing the offer hides it.
class AdDoubleIncomePanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnEnter_btnClick();

    std::vector<Handle<Text>> txts;
    Handle<Button> enter_btn;
};

}  // namespace services
