/*
 * Asks the player to confirm a stall or an area, and buys it. OnShow takes the payload, closes at
 * once if nothing is on offer, and otherwise fills in the picture, the price and the requirement.
 * The purchase is worked out anew for each showing, refresh and tap, never kept between them.
 * While the panel is open, CommonEvent updates the requirement and the button, but not the price.
 */
#include "screens/facilities/unlock/area_unlock_panel.h"

#include "economy/builds/build_area_mgr.h"
#include "economy/builds/build_mgr.h"
#include "economy/purchases/purchases.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/text/text.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/widgets/button_extend.h"
#include "screens/facilities/shell/item_grid.h"

namespace screens {

using namespace economy;

namespace {

std::string AddColor(std::string_view htmlColor, const FormatArg& value) {
    return Format("<color={0}>{1}</color>", htmlColor, value);
}

std::string GetColorString(bool isEnough, const FormatArg& value) {
    // Red marks a requirement that isn't met.
    return AddColor(isEnough ? "#A76f72" : "#FF0000", value);
}

}  // namespace

void AreaUnlockPanel::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(title_text, areaDes_text, coin_text, m_tip, m_tipName, area_img, m_tipImg, m_tipObj, m_moneyObj, build_btn);
    BIND(powerSprite, starSprite, powerText, starText);
}

void AreaUnlockPanel::OnInit() {
    build_btn->onClick.Add(this, &AreaUnlockPanel::UnlockArea);
}

void AreaUnlockPanel::OnShow(const PanelPayload& payload) {
    // A payload of another type leaves the data of the last showing in place.
    if (const auto given = payload.As<AreaUnlockPanelData>()) mPanelData = given;
    const Purchase offer = mPanelData ? Offer() : Purchase();
    // The content is hidden before Close, so the player doesn't see it with old or empty fields.
    DoAnimContent->SetActive(offer.IsOffered());
    if (!offer.IsOffered()) return Close();

    // Undoes the switching off in UnlockArea, which would otherwise last into this showing.
    build_btn->SetEnabled(true);
    GetPropetyByType();
    m_moneyObj->SetActive(offer.price != 0);
    coin_text->SetText(offer.price != 0 ? NumberConvert::ConvertBigIntegerToFloat(offer.price) : "Free");
    RefreshStatus();
    Events().RegisterEvent(EventKey::CommonEvent, this, &AreaUnlockPanel::RefreshStatus);
}

void AreaUnlockPanel::OnHide() {
    Events().RemoveListening(this);
}

bool AreaUnlockPanel::IsStall() const {
    return mPanelData->type == BuildType::kStall;
}

void AreaUnlockPanel::GetPropetyByType() {
    IsStall() ? ShowStall() : ShowArea();
}

Purchase AreaUnlockPanel::Offer() const {
    if (IsStall()) return StallPurchase(mPanelData->id);
    // `data` is set for a build that isn't a stall, and the empty purchase then makes OnShow close
    // the panel.
    return mPanelData->data ? Purchase() : AreaPurchase(mPanelData->id);
}

void AreaUnlockPanel::ShowStall() {
    const auto& stall = *BuildMgr::GetStallFoodTable(mPanelData->id);
    UpdateContent(AssetMgr::Instance().LoadTexture(stall.stallSmallIconAB, stall.stallSmallIcon), stall.title,
                  stall.desc);
}

void AreaUnlockPanel::ShowArea() {
    const auto& area = *BuildAreaMgr::GetBpTable(mPanelData->id);
    UpdateContent(BuildIcon(area.areaIcon), area.name, area.desc);
}

void AreaUnlockPanel::UpdateContent(AssetRef<Sprite> icon, std::span<const int> title, std::span<const int> desc) {
    area_img->SetSprite(std::move(icon));
    title_text->SetText(LanguageMgr::GetTranstion(title));
    areaDes_text->SetText(LanguageMgr::GetTranstion(desc));
    // The tip follows what is required: power for a stall, stars for an area.
    m_tipImg->SetSprite(IsStall() ? powerSprite : starSprite);
    m_tipName->SetText(LanguageMgr::GetTranstion(IsStall() ? powerText : starText));
}

void AreaUnlockPanel::ShowRequirement(const Purchase& offer) {
    if (IsStall()) {
        m_tipObj->SetActive(offer.power > 0);
        // The power is shown as a cost, so a need of 5 is written from -5.
        return m_tip->SetText(GetColorString(offer.HasPower(), -offer.power));
    }
    const float needStar = BuildAreaMgr::GetBpTable(mPanelData->id)->needStar;
    m_tipObj->SetActive(needStar > 0);
    // Having exactly enough counts: a need of 10 is met by 10 stars.
    m_tip->SetText(GetColorString(needStar <= Wallet().StarNum(), needStar));
}

void AreaUnlockPanel::RefreshStatus() {
    const Purchase offer = Offer();
    ShowRequirement(offer);
    build_btn->SetCanInteractable(offer.IsReady());
}

// A requirement that isn't met is only told, but once the wallet has been asked, paid or not, the button waits for the
// next showing: a second tap while the dialog closes costs nothing, and a refusal isn't told twice.
void AreaUnlockPanel::UnlockArea() {
    Purchase offer = Offer();
    // Taken before Buy, because a purchase can change the very conditions that it tests.
    const bool asksWallet = offer.IsAllowed();
    if (offer.Buy()) Close();
    if (asksWallet) build_btn->SetEnabled(false);
}

}  // namespace screens
