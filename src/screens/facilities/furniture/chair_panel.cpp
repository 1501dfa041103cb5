/*
 * Sells chairs and decorations on two scales: the building's level, and a saved sub-level within
 * it. Each purchase raises the sub-level until the table row's maxLevel; the next one raises the
 * building and starts the sub-level again at 1. ShowItem draws a newly chosen piece, while
 * ClickUpgradeBtn charges, raises and redraws with an animated bar. Both go through
 * ShowChairStatus, which also brings the saved effect up to date.
 */
#include "screens/facilities/furniture/chair_panel.h"

#include "economy/builds/build_upgrade_mgr.h"
#include "economy/wallet/item_props_manager.h"
#include "engine/animation/animator.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/widgets/ui_walk_light.h"

namespace screens {

using namespace economy;

namespace {

constexpr int kChair = 1, kDecoration = 2;
constexpr float kNoTimeEffect = -1;
constexpr float kFillSeconds = 0.3f;

// Rounds up, so a price of 12.3 costs 13 coins. The button's colour uses the same amount as the
// charge.
BigInteger Charge(float price) {
    return BigInteger(std::ceil(price));
}

}  // namespace

void ChairPanel::Bind(Fields& fields) {
    AreaBrowserPanel::Bind(fields);
    BIND(chairUnLock_obj, Chair_obj, Adorn_obj, maxObj, WalkLight_img, chairFill_img, build_btn, animator);
    BIND(chairLock_text, chairMaxLevel_text, curStage_text, nextStage_text, Adorn_text, AdornUp_text);
    BIND(build_text, Coin_text);
}

void ChairPanel::OnInit() {
    AreaBrowserPanel::OnInit();
    build_btn->onClick.Add(this, &ChairPanel::ClickUpgradeBtn);
    WalkLight_img->Get<Image>()->material = UIWalkLight::Instance().material;
}

// The row depends on the building's level as well as its id, so it must be fetched again after a
// raise. It may be null, and callers check for that.
RowPtr<ChairPanel::Chair> ChairPanel::GetChairByIndex(int index) const {
    return BuildMgr::GetChairByIdAndLevel(builds.at(index)->id, builds.at(index)->level);
}

// The saved record is found by the piece's place in the area's list, not by its id, so the grid's
// index and the list must match.
ChairEff& ChairPanel::Saved() const {
    ChairEffs& curLevels = BuildUpgradeMgr::Instance().GetCurAreaItem(areaIndex, std::ssize(builds));
    return *curLevels.at(grid->Index());
}

// False for a piece that isn't built, whose first purchase is the building itself, and for one
// whose sub-levels are used up.
bool ChairPanel::SellsSubLevel(const Chair& chair) const {
    return Chosen().level > 0 && Saved().curLevel < chair.maxLevel;
}

// A building at its top level still sells its remaining sub-levels, so both scales must be
// finished.
bool ChairPanel::IsAtTop(const Chair& chair) const {
    return !SellsSubLevel(chair) && Chosen().level >= kTopBuildLevel;
}

// Sub-levels grow dearer by a constant factor. With upgradePrice {100, 1.5}, going on from
// sub-level 1 costs 100, and from 3 it costs 100 * 1.5 * 1.5 = 225.
float ChairPanel::PriceOf(const Chair& chair) const {
    if (!SellsSubLevel(chair)) return static_cast<float>(chair.buildPrice);
    return chair.upgradePrice[0] * std::pow(chair.upgradePrice[1], static_cast<float>(Saved().curLevel - 1));
}

ItemState ChairPanel::StateOf(int index) const {
    const RowPtr<Chair> chair = GetChairByIndex(index);
    return {chair ? BuildIcon(chair->icon) : nullptr, builds[index]->level, kTopBuildLevel, builds[index]->level};
}

void ChairPanel::ShowItem() {
    const RowPtr<Chair> chair = GetChairByIndex(grid->Index());
    details->SetActive(chair != nullptr);
    if (!chair) return;
    ShowChairStatus(*chair);
    // A fill still running for the piece shown before would overwrite the value set next.
    KillTweens(chairFill_img);
    chairFill_img->SetFill(static_cast<float>(Saved().curLevel) / static_cast<float>(chair->maxLevel));
    UIWalkLight::Instance().StartWalkLight(*WalkLight_img, 0);
}

void ChairPanel::ShowChairStatus(const Chair& chair) {
    const bool isBuilt = Chosen().level > 0;
    UpdateImage(chair);
    ShowText(chair.name, chair.desc);
    chairUnLock_obj->SetActive(isBuilt);
    chairLock_text->node->SetActive(!isBuilt);
    isBuilt ? ShowUnlockText(chair) : ShowLockText(chair);
    ShowCoin(chair);
    Highlight();
}

void ChairPanel::UpdateImage(const Chair& chair) {
    Icon_img->SetSprite(BuildIcon(chair.icon));
}

void ChairPanel::ShowLockText(const Chair&) {
    curLevel_text->SetText("");
    chairLock_text->SetText(Format("+{0}", 2));
}

void ChairPanel::ShowUnlockText(const Chair& chair) {
    curLevel_text->SetText(Format("LV.{0}", Chosen().level));
    chairMaxLevel_text->SetText(Format("lv.{0}", chair.maxLevel));
    CalculateChairEffect(chair);
}

// Does more than fill texts: it writes the type and the current effect into the saved record, so
// it has to run after each change of sub-level. A decoration with effect {5, 2} at sub-level 3
// gives 5 + 2 * 2 = 9, and 11 next. A chair with {10, 0.5} gives 10 - 1 = 9 seconds, and 8.5 next.
// Chairs marked as having no time effect, and other types, give 0.
void ChairPanel::CalculateChairEffect(const Chair& chair) {
    ChairEff& saved = Saved();
    const bool savesTime = chair.type == kChair && chair.effect[0] != kNoTimeEffect;
    const auto effectAt = [&](int subLevel) {
        const float change = chair.effect[1] * static_cast<float>(subLevel - 1);
        return chair.type == kDecoration ? chair.effect[0] + change : savesTime ? chair.effect[0] - change : 0;
    };
    saved.type = chair.type;
    saved.effect = effectAt(saved.curLevel);

    const float next = effectAt(saved.curLevel + 1);
    Chair_obj->SetActive(savesTime);
    curStage_text->SetText(DecreaseTimeEffectText(44, saved.effect));
    nextStage_text->SetText(DecreaseTimeEffectText(45, next));
    // The next value is hidden when the next purchase is the building's level, as the figure holds
    // only within the present row.
    nextStage_text->node->SetActive(SellsSubLevel(chair));
    Adorn_obj->SetActive(chair.type == kDecoration);
    Adorn_text->SetText(Format("+{0}", saved.effect));
    AdornUp_text->SetText(Format("+{0}", next));
    AdornUp_text->node->SetActive(SellsSubLevel(chair));
}

std::string ChairPanel::DecreaseTimeEffectText(int label, float seconds) const {
    const std::string effect = LanguageMgr::GetTranstion(11, areaIndex == APPConst::wcAreaId ? 11 : 8, seconds);
    return LanguageMgr::GetTranstion(1, label) + "<color=#519f87>" + effect + "</color>";
}

void ChairPanel::ShowCoin(const Chair& chair) {
    const float price = PriceOf(chair);
    build_text->SetText(SellsSubLevel(chair) ? LanguageMgr::GetTranstion(4, 6) : LanguageMgr::GetTranstion(1, 42));
    Coin_text->SetText(NumberConvert::ConvertToFloat(price));
    CoinTextColor(Charge(price));
    BtnInteraction(chair);
}

void ChairPanel::CoinTextColor(const BigInteger& upgrade_coin) {
    Coin_text->color = Color::Hex(Wallet().GetItemNum(CurrencyType::Coin) >= upgrade_coin ? 0xffffff : 0xff5c5c);
}

void ChairPanel::BtnInteraction(const Chair& chair) {
    build_btn->node->SetActive(!IsAtTop(chair));
    maxObj->SetActive(IsAtTop(chair));
}

void ChairPanel::ClickUpgradeBtn() {
    const RowPtr<Chair> chair = GetChairByIndex(grid->Index());
    // Payment is the last test, so nothing is spent when the row is missing or the piece is at its
    // top.
    if (!chair || IsAtTop(*chair) || !Wallet().CoseItem(CurrencyType::Coin, Charge(PriceOf(*chair)))) return;
    SellsSubLevel(*chair) ? void(++Saved().curLevel) : RaiseBuilding();

    // Fetched again because a raised building uses another row, with its own prices and maxLevel.
    const RowPtr<Chair> raised = GetChairByIndex(grid->Index());
    details->SetActive(raised != nullptr);
    if (!raised) return;
    ShowChairStatus(*raised);
    PlayFillAmount(*raised);
}

// Combined buildings are raised at one position, others as a whole by one level.
void ChairPanel::RaiseBuilding() {
    Saved().curLevel = 1;
    // A copy, so that the id, level and position stay as they were while the building is raised
    // and the list rebuilt.
    const BuildDataModel piece = Chosen();
    if (piece.commboType != 0) {
        BuildMgr::UpgradeComBuild(piece.id, piece.pos);
    } else {
        BuildMgr::UpdateSelectBuild(piece.id, piece.level + 1);
    }
    // The list is reloaded before the marks are refreshed, because StateOf reads the levels from
    // it.
    InitBuildsList();
    grid->RefreshMarkStatus();
    animator->Play("UIup");
}

// Moves the bar to its new fraction instead of setting it at once as ShowItem does: sub-level 3 of
// 10 fills it to 0.3. After a raise the sub-level is 1, so the bar runs to the start of the new
// row.
void ChairPanel::PlayFillAmount(const Chair& chair) {
    const float fraction = static_cast<float>(Saved().curLevel) / static_cast<float>(chair.maxLevel);
    tween::Fill(chairFill_img, fraction, kFillSeconds);
    UIWalkLight::Instance().StartWalkLight(*WalkLight_img, fraction);
}

}  // namespace screens
