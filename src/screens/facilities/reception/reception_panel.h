// The reception's panel: the desk's level, which brings the customers, the benches, and the time to take a number.
#pragma once

#include "config/tables/areas.h"
#include "screens/facilities/panel_data.h"
#include "screens/facilities/shell/facility_panel.h"

namespace screens {

class LevelBar;
class OfferView;

class ReceptionPanel : public FacilityPanel {
public:
    void Bind(Fields& fields) override;
    void OnInit() override;
    /// The arrivals bonus that the good reviews alone would give, in steps of 20 percent, written into `factorText`.
    /// The panel shows the service's own bonus instead.
    float CaculateFactor();

private:
    std::optional<int> TakePayload(const PanelPayload& payload) override { return AreaOf(payload, mPanelData); }
    void InitInterface() override;
    void ClosePage();
    void OnFacilityPage() override { ShowFlow(); }
    void RefreshButton() override;
    void RefreshGiftBox() override { SetGiftBox(false); }

    /// Every block, since each purchase changes what the others can afford or wait for.
    void UpgradeUI();
    /// Warns when the dining rooms are nearly full.
    void ShowNoSeatTip();
    void ShowFlow();
    void ShowRecepText();
    void ShowRestArea();
    void ShowTip2Info(const config::RecepRestArea_Property& row);
    /// The time to take a number, and the gift box that may pay for the next second off.
    void ShowTimeText();
    /// The box goes with the time's upgrade.
    void SetGiftBox(bool isRest);
    static void ShowExplainPanel();

    /// What follows each of the three purchases, once paid.
    void UpgradeRecep();
    void UpgradeRestArea();
    void UpgradeTime();
    /// The time button, tapped or held.
    void UpgradeTakeMealTime();

    std::shared_ptr<ReceptionPanelData> mPanelData;
    Handle<OfferView> deskOffer, restOffer, timeOffer;
    Handle<LevelBar> deskBar, timeRing;
    Handle<Image> Icon_img;
    Handle<Text> param_text, factorText, curCount_text, CurLevel_text, next_text, TakeNumTime_text;
    Handle<Node> next_obj, noSeatTipObj, Tip2_obj;
    Handle<Button> tipBtn, close_Btn;
    /// One for each bench.
    std::vector<Handle<Toggle>> seats;
};

}  // namespace screens
