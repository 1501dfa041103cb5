/*
 * Runs a stall's page, where three offers sell food levels, places and a third row. Init must come
 * before InitInterface, because everything is looked up by the id it stores. OnWake gives the
 * offers their purchases and callbacks, and after a purchase the handlers go through ShowRows,
 * which reads the levels again and refills the rows. That call also sets the bounds of the current
 * stage, so the progress bar and the milestone checks on `levelCtrl` have to follow it.
 * InitInterface sets the bars at once, whereas the upgrade handlers animate them.
 */
#include "screens/facilities/stalls/stall_interface.h"

#include "economy/builds/build_mgr.h"
#include "economy/effects/build_effect_utils.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/placed/build_stall.h"
#include "economy/purchases/purchases.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/assets/asset_mgr.h"
#include "framework/base/event_manager.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/panels/anim_tool.h"
#include "framework/panels/ui_mgr.h"
#include "scene/bubbles/kinds/stall_no_have_food_item.h"
#include "scene/helpers/local_common_util.h"
#include "screens/facilities/benefit/benefit_mgr.h"
#include "screens/facilities/shell/level_bar.h"
#include "screens/facilities/shell/offer_view.h"
#include "screens/facilities/stalls/dishes.h"
#include "screens/facilities/stalls/food_upgrade_pop.h"
#include "screens/facilities/stalls/stall_detail_panel.h"
#include "screens/main/bars/top_ui_panel.h"

namespace screens {

using namespace economy;
using NumberConvert::ConvertBigIntegerToFloat;

namespace {

/// Only a stall's first makeover shows where its stars go, once the dust has settled.
constexpr int kStarFlightLevel = 2;
constexpr float kStarFlightDelay = 2;
constexpr Vec3 kStarLift{0, 0.5f, 0};

void FlyStar(Handle<Node> box, int level) {
    LogInfo(fmt::format("等级：{}", level));
    const Handle<TopUIPanel> top = UIMgr::GetUI<TopUIPanel>();
    if (level != kStarFlightLevel || !box || !top) return;
    // The stall stands in the scene and the star flies over the interface, so the position goes
    // from world to screen, then into the top bar's own space, and from there back to world.
    const Vec2 seen = ScreenToLocal(top->node, Camera::Main()->WorldToScreen(box->Position()));
    const Vec3 start = top->node->ToWorld(Vec3(seen, 0)) + kStarLift;
    scene::LocalCommonUtil::FlyStar_2("StarEff", start, top->ProgressPos(), [top] { top->PlayStarFx(); });
}

}  // namespace

void StallInterface::Bind(Fields& fields) {
    BIND(foodOffer, capacityOffer, thirdOffer, Icon_img, cycle_img, foodBar, foodUpFX, foodAnim, next_obj, Tip1_obj);
    BIND(value1_text, stallName_text, stallDecs_text, CurLevel_text, Next_text, next_text, places_text);
    BIND(points, detailBtn, tipBtn, detailPanel);
    BIND_OPTIONAL(inventText, warnObj, FX);
}

// The offers get functions, not finished purchases, so each reads `id` when it runs and can be set
// up before Init has stored one.
void StallInterface::OnWake() {
    // A gift comes after the level has been raised.
    foodOffer->Sell(
        [this] { return FoodUpgrade(id); }, {},
        [this] { UpgradeFoodByBenefit(*FacilityTables::GetStallLevel(id, Facilities().GetLevel(id) - 1)); });
    // The food offer has no callback for a paid level: UpgradeFoodBtn must look at the level
    // before paying, so it calls UpgradeFood itself.
    foodOffer->TakeTaps([this] { UpgradeFoodBtn(); });
    capacityOffer->Sell([this] { return CapacityUpgrade(id); }, [this] { UpgradeCapacity(); });
    capacityOffer->TakeTaps([this] { UpgradeTakeMealBtn(); });
    SellThirdRow();
    for (const Handle<Button>& button : {detailBtn, tipBtn}) {
        button->onClick.Add(this, &StallInterface::ShowDetailPanel);
    }
}

void StallInterface::OnEnable() {
    Events().RegisterEvent(EventKey::UpdateStallInventory, this, &StallInterface::UpdateStallInventory);
}

void StallInterface::OnDisable() {
    if (foodAnim) foodAnim->node->SetActive(false);
    if (detailPanel) detailPanel->node->SetActive(false);
    // Pairs with OnEnable, so that a hidden page doesn't redraw on stock events.
    Events().RemoveListening(this);
    // The picture that the filling took is given back, once.
    if (stallFood && std::exchange(holdsIcon, false)) AssetMgr::Instance().UnloadAsset(stallFood->FoodIconAB);
}

// Only stores what the page is about and draws nothing. The row's address is kept, not a copy, so
// the row must still exist when OnDisable reads it.
void StallInterface::Init(int stallId, int buildLevel, int slot, const config::StallFood_PropertyBase& food) {
    id = stallId;
    level = buildLevel;
    pos = slot;
    stallFood = &food;
}

void StallInterface::InitInterface() {
    detailPanel->node->SetActive(false);
    // ShowRows comes first: it gives the dish whose picture is shown here, and sets the stage
    // bounds that StageShare needs below.
    Icon_img->SetSprite(ShowRows().Icon());
    // The first filling finds false and keeps its reference. Each later one finds true and gives
    // one back, after the new picture has been taken, so exactly one is held until OnDisable.
    if (std::exchange(holdsIcon, true)) AssetMgr::Instance().UnloadAsset(stallFood->FoodIconAB);
    foodBar->Set(StageShare());
    ShowThirdRow();
    SetBenefitActive(false);
}

void StallInterface::RefreshButton() {
    for (const Handle<OfferView>& offer : {foodOffer, capacityOffer, thirdOffer}) offer->RefreshButton();
}

void StallInterface::SetBenefitActive(bool isReset) {
    foodOffer->SetGiftBox(BenefitModel::Here(id), IsMilestone(id, foodLevel), isReset);
}

void StallInterface::PlayCGradientEff() const {
    // `pos` counts from 1 and the scene's list from 0.
    const auto stall = scene::LocalCommonUtil::GetBuildItemByTypeAndPos(BuildType::kStall, pos - 1).As<BuildStall>();
    if (!stall) return;
    BuildEffectUtils::Instance().PlayerCGradientEff(stall->GetShowBuildMRS());
    BuildSkeletonAniEffectUtils::Instance().PlayerCGradientEff(stall->GetSkeletonAniMRS());
}

Vec3 StallInterface::StallPosition() const {
    const Handle<Node> box = scene::LocalCommonUtil::GetBuildBoxTfByType(BuildType::kStall, pos - 1);
    return box ? box->Position() : Vec3(0);
}

// The stage's length comes from its own rows: nothing else says how many levels it holds.
float StallInterface::StageShare() const {
    // With a stage from 26 to 50 the divisor is 25: level 26 gives 0, level 38 gives 0.48 and
    // level 50 gives 0.96. The bar is thus not quite full at the milestone, and the level after it
    // starts the next stage.
    return static_cast<float>(foodLevel - lastMaxLevel) / static_cast<float>(levelCtrl - lastMaxLevel + 1);
}

// The rows draw on the same coins and power, and two wait for the food level, so a purchase in one changes all.
FoodBaseInfo StallInterface::ShowRows() {
    // Read again each time, because buying places can raise the building's level; UpgradeCapacity
    // compares it with the value from before.
    level = BuildMgr::GetUserBuildLevelById(id);
    for (const Handle<OfferView>& offer : {foodOffer, capacityOffer, thirdOffer}) offer->Show();
    ShowPlaces();
    return UpdatePowerAndPrice();
}

FoodBaseInfo StallInterface::UpdatePowerAndPrice() {
    foodLevel = Facilities().GetLevel(id);
    const std::vector<FoodBaseInfo> dishes = GetStallAllInfo(id);
    // The stage that the level is in, and at the top the last one; a stage's first level follows the last milestone.
    const auto stage = FacilityTables::GetStallLevel(id, std::min(foodLevel, maxFoodLevel - 1));
    levelCtrl = stage->FoodMaxLevel;
    // Stays 0 in the first stage, since the loop skips the dish of level 1. Otherwise the last
    // match wins, which relies on the dishes being in rising order of level.
    lastMaxLevel = 0;
    for (const FoodBaseInfo& dish : dishes) {
        if (dish.level > 1 && dish.level <= levelCtrl) lastMaxLevel = dish.level;
    }

    const FoodBaseInfo dish = DishAt(id, foodLevel);
    stallName_text->SetText(LanguageMgr::GetTranstion(dish.name));
    stallDecs_text->SetText(LanguageMgr::GetTranstion(dish.desc));
    CurLevel_text->SetText(Format("LV.{0}", foodLevel));
    value1_text->SetText(ConvertBigIntegerToFloat(FacilityTables::GetFoodSell(id, foodLevel)));

    const bool isMilestone = levelCtrl == foodLevel;
    // At a milestone the button gets a different verb, except past the first stage in a building
    // of the top level, where the ordinary one stays.
    const bool saysNewDish = isMilestone && (lastMaxLevel == 0 || level < kTopBuildLevel);
    Tip1_obj->SetActive(isMilestone);
    foodOffer->SetVerb(saysNewDish ? LanguageMgr::GetTranstion(11, 22) : LanguageMgr::GetTranstion(4, 6));
    next_obj->SetActive(foodLevel < maxFoodLevel);
    ShowNextPrice();
    return dish;
}

void StallInterface::ShowNextPrice() {
    Next_text->SetText(LanguageMgr::GetTranstion(11, 1));
    next_text->SetText("+" + ConvertBigIntegerToFloat(FacilityTables::GetStallLevel(id, foodLevel)->AddFoodPrice));
}

// A stall has as many places as its capacity level.
void StallInterface::ShowPlaces() {
    const int capacityLevel = Facilities().GetData(id).seatLevel;
    types = GetQueueType(id, capacityLevel);
    places_text->SetText(Format("{0}/{1}", capacityLevel, types.size()));
    // The layout's figures set the count. Those beyond the stall's places are switched off, and
    // places beyond the last figure would be counted in the text but not drawn.
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i]->node->SetActive(i < types.size());
        if (i < types.size()) UpdatePoint(static_cast<int>(i), points[i]);
    }
}

void StallInterface::UpdatePoint(int index, Handle<QueuePoint> item) {
    const int capacityLevel = Facilities().GetData(id).seatLevel;
    QueueModel& place = types.at(index);
    place.isUnlock = index < capacityLevel;
    item->BindData(place);
    // With a capacity of 3 this is the figure at index 2, the one that UpgradeCapacity animates
    // after a purchase.
    if (index + 1 == capacityLevel) point = item;
}

void StallInterface::UpgradeFoodBtn() {
    // Must be read before Buy, which raises the level and so moves it off the milestone.
    const bool isMilestone = IsMilestone(id, Facilities().GetLevel(id));
    if (!foodOffer->Buy()) return;
    OnFoodPaid(isMilestone);
    UpgradeFood();
}

void StallInterface::OnFoodPaid(bool isMilestone) {
    isMilestone ? Pulse(next_text) : foodUpFX->Play();
}

void StallInterface::UpgradeFoodByBenefit(const config::StallLevel_PropertyBase& stall) {
    // The gift has already raised the level: if the stage ends at 25 and the level is now 26, the
    // milestone has just been passed.
    if (stall.FoodMaxLevel == Facilities().GetLevel(id) - 1) {
        PlayCGradientEff();
        Pulse(next_text);
    }
    UpgradeFood();
}

void StallInterface::UpgradeFood() {
    const bool isNewDish = IsMilestone(id, Facilities().GetLevel(id) - 1);
    // The dish it returns is dropped on purpose: `Icon_img` keeps the old picture, and the pop-up
    // puts in the new one when its own lands there.
    ShowRows();
    // A milestone takes a press of its own; a hold on it goes on into the next stage.
    if (levelCtrl == foodLevel) foodOffer->EndHold();
    foodBar->Sweep(StageShare());
    Pulse(value1_text);
    if (isNewDish) OnNewDish();
    SetBenefitActive(true);
}

void StallInterface::OnNewDish() {
    UIMgr::ShowPanel<FoodUpgradePop>(FoodUpgradePopData{
        .id = id, .foodLevel = foodLevel, .foodIcon = Icon_img, .action = [this] { PlayFoodAnim(); }});
}

void StallInterface::UpgradeTakeMealBtn() {
    capacityOffer->Buy();
}

void StallInterface::UpgradeCapacity() {
    // ShowRows overwrites `level`, so the old value is saved to tell whether this purchase raised
    // the building.
    const int levelBefore = level;
    ShowRows();
    if (point) point->PlayAnim();
    if (level <= levelBefore) return;
    const Handle<Node> box = scene::LocalCommonUtil::GetBuildBoxTfByType(BuildType::kStall, pos - 1);
    // The level is captured by value, as the member may have changed by the time the wait is over.
    // FlyStar then checks the box and the level itself.
    Timeline(this).AppendWait(kStarFlightDelay).AppendCall([box, raised = level] { FlyStar(box, raised); });
}

void StallInterface::SellThirdRow() {
    thirdOffer->Sell([this] { return InventoryUpgrade(id); }, [this] { UpgradeInventoryByBenefit(); });
    thirdOffer->TakeTaps([this] { UpgradeInventoryBtn(); });
}

void StallInterface::ShowThirdRow() {
    // A sweep still running would go on writing the fill and undo the value set here.
    KillTweens(cycle_img);
    cycle_img->SetFill(ShowStock());
}

void StallInterface::UpgradeInventoryBtn() {
    thirdOffer->Buy();
}

void StallInterface::UpgradeInventoryByBenefit() {
    UpgradeInventory();
    KillTweens(cycle_img);
    AnimTool::Instance().DoImageFloat(cycle_img, ShowStock());
    // There may be no sign over the stall, and one with `isAccelerate` set is left where it is.
    const auto sign = scene::StallNoHaveFoodItem::Over(id);
    if (sign && !sign->isAccelerate) sign->Recycle();
}

void StallInterface::UpgradeInventory() {
    ShowRows();
    FX->Play();
    Pulse(inventText);
}

void StallInterface::UpdateStallInventory(int stallId) {
    // The event names one stall, so the others ignore it. The bar has to stop here too, since it
    // lacks the text and the warning that ShowStock writes to.
    if (stallId != id || id == APPConst::btId) return;
    KillTweens(cycle_img);
    AnimTool::Instance().DoImageFloat(cycle_img, ShowStock());
}

// Also writes the text and the warning: 30 of 120 shows "30/120" and returns 0.25, and the warning
// appears only at 0.
float StallInterface::ShowStock() {
    const int curInventory = BuildDataMgr::Instance().GetStockeNum(id);
    const int maxInventory = BuildDataMgr::GetLibraryNum(id);
    inventText->SetText(Format("{0}/{1}", curInventory, maxInventory));
    warnObj->SetActive(curInventory == 0);
    return static_cast<float>(curInventory) / static_cast<float>(maxInventory);
}

void StallInterface::PlayFoodAnim() {
    foodAnim->node->SetActive(true);
    foodAnim->Play("Food");
}

void StallInterface::Pulse(Handle<Text> text) {
    // Purchases can follow each other quickly, and two pulses at once would both scale the same
    // text.
    KillTweens(text);
    AnimTool::Instance().GraphicScale(text, 1.2f);
}

void StallInterface::ShowDetailPanel() {
    detailPanel->node->SetActive(true);
    // The building's level is the one that ShowRows last read, while the stall's own levels are
    // fetched now.
    detailPanel->InitDetailInfo(id, level, Facilities().GetData(id));
}

}  // namespace screens
