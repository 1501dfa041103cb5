/*
 * Sells three upgrades at the reception, the desk's level, the benches and the time to take a
 * number, and shows what each one brings. OnInit gives each offer a purchase to sell and a
 * follow-up for when it is paid. A follow-up first redraws all blocks through UpgradeUI and then
 * adds its own bar sweep, animation or camera move. Levels are looked up at each use, so the
 * follow-ups already see the new ones.
 */
#include "screens/facilities/reception/reception_panel.h"

#include "config/tables/customers.h"
#include "customers/customer_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/builds/build_upgrade_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/purchases/purchases.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/controls/toggle.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/panels/ui_mgr.h"
#include "framework/widgets/button_extend.h"
#include "screens/facilities/benefit/benefit_mgr.h"
#include "screens/facilities/reception/explain_panel.h"
#include "screens/facilities/shell/item_grid.h"
#include "screens/facilities/shell/level_bar.h"
#include "screens/facilities/shell/offer_view.h"

namespace screens {

using namespace economy;
using APPConst::zdtId;

namespace {

const UIData& Levels() {
    return Facilities().GetData(zdtId);
}

const BuildDataModel& Desk() {
    return *BuildMgr::GetUserBuildDataById(zdtId);
}

float TimeProgress() {
    const int maxTimeLevel = config::RecepTakeMealTime_DataBase::GetArrayLenth();
    // Whole-number division would keep the ring at 0 until the top level; with the casts, level 3
    // of 12 gives 0.25.
    return static_cast<float>(Levels().timeLevel) / static_cast<float>(maxTimeLevel);
}

}  // namespace

void ReceptionPanel::Bind(Fields& fields) {
    FacilityPanel::Bind(fields);
    BIND(deskOffer, restOffer, timeOffer, deskBar, timeRing, Icon_img, next_obj, noSeatTipObj, tipBtn, close_Btn,
         seats);
    BIND(Tip2_obj);
    BIND(param_text, factorText, curCount_text, CurLevel_text, next_text, TakeNumTime_text);
}

void ReceptionPanel::OnInit() {
    FacilityPanel::OnInit();
    deskOffer->Sell(DeskUpgrade, [this] { UpgradeRecep(); });
    restOffer->Sell(RestSeatPurchase, [this] { UpgradeRestArea(); });
    timeOffer->Sell(DeskTimeUpgrade, [this] { UpgradeTime(); });
    // Taps on this offer come to the panel first, which then calls Buy itself.
    timeOffer->TakeTaps([this] { UpgradeTakeMealTime(); });
    tipBtn->onClick.Add(this, &ReceptionPanel::ShowExplainPanel);
    close_Btn->onClick.Add(this, &ReceptionPanel::ClosePage);
}

// The cross closes the help card too, which would otherwise stay over the restaurant.
void ReceptionPanel::ClosePage() {
    Close();
    UIMgr::HideUI<ExplainPanel>();
}

void ReceptionPanel::InitInterface() {
    deskBar->Set(StageProgress(Levels().curLevel));
    timeRing->Set(TimeProgress());
    ShowNoSeatTip();
    UpgradeUI();
    FocusCamera(BuildUpgradeMgr::GetPositionById(Desk()));
    BuildUpgradeMgr::PlayCGradientEffByType(Desk());
}

float ReceptionPanel::CaculateFactor() {
    const int rate = Facilities().GetGoodCommentRate();
    factorText->node->SetActive(rate >= 0);
    // A negative rate hides the label and counts as no bonus.
    if (rate < 0 || rate > 100) return 0;
    // Past 80 the bonus is always shown as a gain, and only a perfect record reaches the last row.
    const int last = config::CustomerFlowFactor_DataBase::GetArrayLenth() - 1;
    // Whole-number division makes the steps of 20: a rate of 19 takes row 0, 45 takes row 2 and 80
    // takes row 4. Rates from 81 to 99 stay on row 4, and 100 takes the last row.
    const int index = rate <= 80 ? rate / 20 : rate < 100 ? 4 : last;
    const int factor = config::CustomerFlowFactor_DataBase::GetPropertyByIndex(index)->factor;
    factorText->SetText(Format(rate <= 80 ? "({0}%)" : "<color=#199E7A>(+{0}%)</color>", factor));
    // The table holds percent and the caller gets a fraction, so 30 returns as 0.3.
    return static_cast<float>(factor) / 100;
}

// The desk and time offers judge their own buttons, while the bench button is decided here from
// four conditions.
void ReceptionPanel::RefreshButton() {
    deskOffer->RefreshButton();
    timeOffer->RefreshButton();
    // Each second the bench is judged by the row of the benches there are, not by the next one's. The desk level only
    // advises: below it the button looks grey, though a tap still buys a bench.
    const int seatNum = Levels().seatLevel;
    const Purchase bench = RestSeatPurchase();
    const BigInteger& rest_Num = bench.price;
    const bool isReached = Levels().curLevel >= FacilityTables::GetRestArea(seatNum)->level;
    const auto& rows = config::RecepRestArea_DataBase::All();
    // The last row's max is the most benches there can be; once it is reached the button stays
    // grey however many coins there are.
    const bool hasRoom = seatNum < rows[rows.Count() - 1].max;
    const bool canPay = Wallet().GetItemNum(CurrencyType::Coin) >= rest_Num;
    restOffer->build_btn->SetCanInteractable(bench.IsOffered() && canPay && isReached && hasRoom);
}

void ReceptionPanel::UpgradeUI() {
    for (const Handle<OfferView>& offer : {deskOffer, restOffer, timeOffer}) offer->Show();
    ShowFlow();
    ShowRecepText();
    ShowRestArea();
    ShowTimeText();
}

void ReceptionPanel::ShowNoSeatTip() {
    // Called from InitInterface alone, so purchases made in the open panel leave the tip as it
    // was.
    noSeatTipObj->SetActive(!BuildMgr::IsCreateCSByReamin());
}

void ReceptionPanel::ShowTimeText() {
    TakeNumTime_text->SetText(Format("{0}s", Facilities().GetTakeNumTime(zdtId)));
    SetGiftBox(false);
}

void ReceptionPanel::ShowFlow() {
    param_text->SetText(PerMinute(Facilities().GetCount(zdtId)));
    const float factor = Facilities().GetCountRate();
    // The cast alone cuts toward zero, so 28.9 would read 28; rounding first gives 29.
    const int percent = static_cast<int>(RoundHalfEven(factor * 100));
    // At 0 the label is hidden, so the red form chosen below is seen only for a loss, which brings
    // its own minus sign.
    factorText->node->SetActive(factor != 0);
    factorText->SetText(
        Format(factor > 0 ? "<color=#199E7A>(+{0}%)</color>" : "<color=#FF000E>({0}%)</color>", percent));
}

void ReceptionPanel::ShowRecepText() {
    const int level = Levels().curLevel;
    // The picture follows the building's level, which is kept apart from the upgrade level shown
    // as "Lv.". The table must have a row for it.
    const auto looks = config::FindRow(config::ReceptionBase_DataBase::All(),
                                       [](const auto& row) { return row.Level == Desk().level; });
    Icon_img->SetSprite(BuildIcon(looks->asset));
    CurLevel_text->SetText(Format("Lv.{0}", level));
    // At a level that ends a stage the button takes a different word, since the next purchase
    // begins a new stage.
    deskOffer->SetVerb(LanguageMgr::GetTranstion(4, EndsStage(level) ? 8 : 6));

    const float curFlow = FacilityTables::GetReception(level)->count;
    curCount_text->SetText(LanguageMgr::GetTranstion(1, 19, curFlow));
    // The table's length is the top level. Without the return below, the gain would be worked out
    // from a row past the end.
    const bool hasNext = level < config::Reception_DataBase::GetArrayLenth();
    next_obj->SetActive(hasNext);
    if (!hasNext) return;
    // The short form cuts, so 0.6 must not arrive as 0.5999.
    const float gain = NumberConvert::ReserveTwoDecimal_2(FacilityTables::GetReception(level + 1)->count - curFlow);
    next_text->SetText("+" + NumberConvert::ConvertToFloat(gain));
}

void ReceptionPanel::ShowRestArea() {
    const int seatNum = Levels().seatLevel;
    // Benches light up from the first: with 3 bought, toggles 0, 1 and 2 are on and the rest are
    // off.
    for (int i = 0; i < std::ssize(seats); ++i) seats[i]->SetOn(i < seatNum);
    ShowTip2Info(*FacilityTables::GetRestArea(seatNum));
}

// The level that the next bench asks for is named only once the benches fill their row.
void ReceptionPanel::ShowTip2Info(const config::RecepRestArea_Property& row) {
    const Purchase bench = RestSeatPurchase();
    Tip2_obj->SetActive(bench.IsOffered() && !bench.gate.isOpen && Levels().seatLevel == row.max);
}

void ReceptionPanel::SetGiftBox(bool isRest) {
    // The flag is true only after a paid time upgrade; redraws and refreshes pass false.
    timeOffer->SetGiftBox(BenefitModel::Here(zdtId, 0), true, isRest);
}

void ReceptionPanel::ShowExplainPanel() {
    UIMgr::ShowPanel<ExplainPanel>();
}

void ReceptionPanel::UpgradeRecep() {
    const int level = Levels().curLevel;
    UpgradeUI();
    deskBar->Sweep(StageProgress(level));
    // Reaching the end of a stage stops a held button, so the next stage needs a new press.
    if (EndsStage(level)) deskOffer->EndHold();
    // If the level before ended a stage, this purchase has begun a new one, and the camera goes
    // back to the desk.
    if (EndsStage(level - 1)) FocusCamera(BuildUpgradeMgr::GetPositionById(Desk()));
}

void ReceptionPanel::UpgradeRestArea() {
    const int seatNum = Levels().seatLevel;
    UpgradeUI();
    // The count already includes the new bench, so the third bench is the toggle at index 2.
    seats.at(seatNum - 1)->node->Get<Animator>()->Play("HeadIcon");
    const Handle<customers::CustomerMgr> crowd = customers::CustomerMgr::Instance;
    // The camera moves only while a customer manager exists. The lookup takes the bench count
    // itself, not the toggle's index.
    if (crowd) FocusCamera(crowd->GetResetTfByIndex(seatNum)->Position());
}

void ReceptionPanel::UpgradeTakeMealTime() {
    // This only tries to buy; UpgradeTime follows through the callback given to Sell in OnInit.
    timeOffer->Buy();
}

void ReceptionPanel::UpgradeTime() {
    UpgradeUI();
    timeRing->Sweep(TimeProgress());
    // Must come after UpgradeUI, which also sets the gift box, through ShowTimeText, but with
    // false.
    SetGiftBox(true);
}

}  // namespace screens
