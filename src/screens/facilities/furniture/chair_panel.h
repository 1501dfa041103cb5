// An area's furniture by the Chair table: each building level has sub-levels, whose effects are saved with the area.
#pragma once

#include "screens/facilities/furniture/area_browser_panel.h"

namespace engine {
class Animator;
}
namespace framework {
struct ChairEff;
}

namespace screens {

class ChairPanel : public AreaBrowserPanel {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    void OnShow(const PanelPayload& payload) override { Open(payload, mPanelData); }

private:
    using Chair = config::Chair_Property;

    ItemState StateOf(int index) const override;
    void ShowItem() override;

    /// None for a piece that the table lacks.
    config::RowPtr<Chair> GetChairByIndex(int index) const;
    /// The chosen piece's sub-level and effect, in the record.
    ChairEff& Saved() const;
    /// Otherwise the button builds the piece or raises its building.
    bool SellsSubLevel(const Chair& chair) const;
    bool IsAtTop(const Chair& chair) const;
    float PriceOf(const Chair& chair) const;

    void ShowChairStatus(const Chair& chair);
    void UpdateImage(const Chair& chair);
    void CalculateChairEffect(const Chair& chair);
    std::string DecreaseTimeEffectText(int label, float seconds) const;
    /// For a piece not built yet, in place of its levels.
    void ShowLockText(const Chair& chair);
    void ShowUnlockText(const Chair& chair);
    void ShowCoin(const Chair& chair);
    void CoinTextColor(const BigInteger& upgrade_coin);
    /// The button, or the badge of the top level.
    void BtnInteraction(const Chair& chair);
    void ClickUpgradeBtn();
    void RaiseBuilding();
    void PlayFillAmount(const Chair& chair);

    std::shared_ptr<ChairPanelData> mPanelData;
    Handle<Node> chairUnLock_obj, Chair_obj, Adorn_obj, maxObj, WalkLight_img;
    Handle<Text> chairLock_text, chairMaxLevel_text, curStage_text, nextStage_text, Adorn_text, AdornUp_text;
    Handle<Text> build_text, Coin_text;
    Handle<Image> chairFill_img;
    Handle<Button> build_btn;
    Handle<Animator> animator;
};

}  // namespace screens
