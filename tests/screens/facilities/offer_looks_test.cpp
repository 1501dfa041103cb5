#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "screens/facilities/shell/offer_view.h"
#include "screens/main/bars/top_ui_panel.h"
#include "support/facility_test.h"

namespace screens {
namespace {

using namespace economy;
using namespace APPConst;

class OfferLooks : public drive::StallTest {
protected:
    OfferLooks() {
        OpenArea(wcAreaId);
        for (const int areaId : {btAreaId, kejAreaId}) AreaPurchase(areaId).Grant();
        Wait(4);
    }

    std::vector<Handle<OfferView>> ShownOffers() const {
        std::vector<Handle<OfferView>> offers;
        for (const Handle<OfferView>& offer : UIMgr::GetUI(panel)->node->GetAllInChildren<OfferView>()) {
            if (offer->build_btn->node->IsActiveInTree()) offers.push_back(offer);
        }
        return offers;
    }

    /// Taps each buy button once the second's refresh has judged it, and reports any whose look and tap differ.
    void ExpectEachButtonLooksAsItsTapFindsIt(const std::string& where) {
        // From the last, so that the desk is judged after what it gates.
        for (int i = std::ssize(ShownOffers()); i-- > 0;) {
            Wait(1.1);
            const Handle<OfferView> offer = ShownOffers().at(i);
            const bool looksReady = offer->build_btn->CanInteractable();
            const bool isBench = offer->build_btn->node->Path().find("rest_btn") != std::string::npos;
            const Gate gate = isBench ? RestSeatPurchase().gate : Gate{};
            const BigInteger coins = Balance(), diamonds = Balance(CurrencyType::Diamond);
            Tap(offer->build_btn->node->Path());
            const bool bought = Balance() < coins || Balance(CurrencyType::Diamond) < diamonds;
            // A bench's desk level is the one grey that a tap may buy through: the level advises, and the look is
            // how the panel gives that advice.
            const bool isAdvised = gate.isAdvice && !gate.isOpen;
            if (!(isAdvised && !looksReady && bought)) {
                EXPECT_EQ(looksReady, bought) << where << ": " << offer->node->Path();
            }
            for (const char* popUp : {"BenefitPanel", "FoodUpgradePop", "AdSpotPanel"}) {
                if (UIMgr::IsShowing(popUp)) Do(std::string("hide ") + popUp);
            }
            // A refusal may explain itself in the top bar, over the panel.
            UIMgr::GetUI<TopUIPanel>()->ShowDesc(TopUIPanel::kNothing);
            Wait(0.5);
        }
    }
};

// A grey button that buys, or a bright one that doesn't, misleads: each reason a tap has to refuse must grey it, and
// nothing else may.
TEST_F(OfferLooks, EveryBuyButtonLooksAsItsTapFindsIt) {
    struct Case {
        std::int64_t coins;
        bool isPowerSpent;
    };
    for (const Case& wallet : {Case{150, false}, Case{5'000, false}, Case{kFortune, true}}) {
        for (const char* name : {"ReceptionPanel", "StallPanel", "RepastPanel", "KitchenPanel", "ToiletPanel",
                                 "BuffetPanel", "BarPanel", "ColaMachinePanel"}) {
            SetBalance(wallet.coins);
            if (wallet.isPowerSpent) Facilities().SetAllUsedPower(Wallet().GetMaxPower());
            Open(name);
            ExpectEachButtonLooksAsItsTapFindsIt(fmt::format("{} at {} coins", name, wallet.coins));
            Do(std::string("hide ") + name);
            Wait(0.5);
        }
    }
}

}  // namespace
}  // namespace screens
