// Asks before a stall is built or an area is opened.
#pragma once

#include "economy/purchases/purchase.h"
#include "engine/assets/asset.h"
#include "screens/facilities/panel_data.h"

namespace engine {
class Image;
class Text;
struct Sprite;
}  // namespace engine
namespace framework {
class ButtonExtend;
}

namespace screens {

class AreaUnlockPanel : public UIBase {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override;
    void OnHide() override;

private:
    bool IsStall() const;
    /// Nothing, for a build that isn't a stall.
    economy::Purchase Offer() const;
    /// Fills the panel for the stall or the area.
    void GetPropetyByType();
    void ShowStall();
    void ShowArea();
    void UpdateContent(AssetRef<Sprite> icon, std::span<const int> title, std::span<const int> desc);
    void ShowRequirement(const economy::Purchase& offer);
    void RefreshStatus();
    void UnlockArea();

    std::shared_ptr<AreaUnlockPanelData> mPanelData;
    Handle<Text> title_text, areaDes_text, coin_text, m_tip, m_tipName;
    Handle<Image> area_img, m_tipImg;
    Handle<Node> m_tipObj, m_moneyObj;
    Handle<ButtonExtend> build_btn;
    AssetRef<Sprite> powerSprite, starSprite;
    /// The words beside the two.
    std::vector<int> powerText, starText;
};

}  // namespace screens
