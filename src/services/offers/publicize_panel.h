// The publicity panel, where a campaign is chosen and started, and the main screen's horn that opens it.
#pragma once

#include "config/tables/offers.h"
#include "engine/render/texture.h"
#include "framework/panels/ui_base.h"

namespace engine {
class Image;
class Text;
}  // namespace engine

namespace services {

struct PublicizePanelData : UIDataBase {};

class PublicizePanel : public UIBase {
public:
    static constexpr int kPreselected = 3;

    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;

    void SelectXC(int index, bool isReset);
    void CJGGBtnClick();
    void PTGGBtnClick();
    void RewardAdEvent();
    void StartXC();
    /// What campaign `row` costs now, in its own item.
    static std::int64_t PriceOf(const config::Publicity_Property& row);

    std::vector<Handle<Button>> xcBtn;
    std::vector<Handle<Text>> xcTxt;
    config::RowPtr<config::Publicity_Property> pTable;
    int lastSelectIndex = -1;
    bool isXCIng = true;
    int remainTime = 0;
    Handle<Node> effEf;
    int effIndex = -1;
    float timer = 0;
    Handle<Text> tag1_text, tag2_text, selectXC_text, ks_text, cjgg_text, cxsj_text, addRatio_text, costMoney_text,
        xczTxt;
    Handle<Image> jd_img, coinIcon;
    /// Coin, diamond.
    std::vector<AssetRef<Sprite>> itemIcons;
    /// Payable, not.
    std::vector<AssetRef<Sprite>> sprites;
    std::vector<Color> colors;
    Handle<Button> cjgg_btn, ptgg_btn;
    Handle<Node> xczObj, xcObj, adTagObj;

protected:
    void OnUpdate() override;

private:
    void Refresh();
    void ShowRemaining();
    std::int64_t price = 0;
};

class PublicizeNode : public Component {
public:
    void Bind(Fields& fields) override;
    /// Shows the horn while the current chapter's campaign runs, and the invitation while none does.
    void Refresh();

    Handle<Button> publicizeBtn;
    Handle<Node> publicizeTip, hornObj;
    bool lastIsXCing = false;
    bool isGuideEnd = false;
    float timer = 0;

protected:
    void OnWake() override;
    void OnUpdate() override;
};

}  // namespace services
