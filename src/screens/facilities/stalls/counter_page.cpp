/*
 * Runs the food, places and third rows of a counter's page, which sell through one OfferView each.
 * Init stores the ids, and InitInterface then draws the page; after a purchase, the row's own
 * callback redraws all three rows and adds the animation. Food and seat levels are read from
 * Facilities() when needed, while `level` is a copy that ShowRows renews. A subclass supplies the
 * third row's offer and what follows a new dish or a raised building.
 */
#include "screens/facilities/stalls/counter_page.h"

#include "economy/builds/build_mgr.h"
#include "economy/effects/build_effect_utils.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "economy/placed/build_stall.h"
#include "economy/purchases/purchases.h"
#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "framework/panels/anim_tool.h"
#include "scene/helpers/local_common_util.h"
#include "screens/facilities/benefit/benefit_mgr.h"
#include "screens/facilities/shell/level_bar.h"
#include "screens/facilities/shell/offer_view.h"
#include "screens/facilities/stalls/dishes.h"
#include "screens/facilities/stalls/queue_point.h"
#include "screens/facilities/stalls/stall_detail_panel.h"

namespace screens {

using namespace economy;
using APPConst::foodMaxLevel;
using NumberConvert::ConvertBigIntegerToFloat;

void CounterPage::Bind(Fields& fields) {
    BIND(foodOffer, capacityOffer, thirdOffer, Icon_img, foodBar, foodUpFX, foodAnim, next_obj, Tip1_obj, points);
    BIND(value1_text, value2_text, stallName_text, stallDecs_text, CurLevel_text, Next_text, next_text, places_text);
    BIND(detailBtn, tipBtn, detailPanel);
}

void CounterPage::OnWake() {
    // The lambdas read `id` at each call, so a later Init moves the offers to another stall
    // without selling them again.
    foodOffer->Sell([this] { return FoodUpgrade(id); }, [this] { UpgradeFood(); });
    capacityOffer->Sell([this] { return CapacityUpgrade(id); }, [this] { UpgradeCapacity(); });
    thirdOffer->Sell([this] { return ThirdRowOffer(); },
                     [this] {
                         ShowRows();
                         OnThirdRowRaised();
                     });
    for (const Handle<Button>& button : {detailBtn, tipBtn}) button->onClick.Add(this, &CounterPage::ShowDetailPanel);
}

void CounterPage::OnDisable() {
    if (foodAnim) foodAnim->node->SetActive(false);
    if (detailPanel) detailPanel->node->SetActive(false);
}

void CounterPage::Init(int stallId, int slot) {
    // Nothing is drawn yet: InitInterface has to follow, and it needs both values.
    id = stallId;
    pos = slot;
}

void CounterPage::InitInterface() {
    detailPanel->node->SetActive(false);
    ShowRows();
    // ShowRows leaves the picture alone, because after a milestone the old one must stay until
    // OnNewDish; here it is drawn separately.
    ShowDishIcon();
    foodBar->Set(StageShare());
    ShowThirdRow();
    SetBenefitActive(false);
}

void CounterPage::RefreshButton() {
    for (const Handle<OfferView>& offer : {foodOffer, capacityOffer, thirdOffer}) offer->RefreshButton();
}

void CounterPage::SetBenefitActive(bool isReset) {
    // The gift box is offered only on a milestone, where the next food upgrade brings a new dish.
    foodOffer->SetGiftBox(BenefitModel::Here(id), IsMilestone(id, FoodLevel()), isReset);
}

void CounterPage::PlayCGradientEff() const {
    // `pos` counts from 1 and the scene's list from 0, so slot 1 is looked up as 0.
    const auto stall = scene::LocalCommonUtil::GetBuildItemByTypeAndPos(BuildType::kStall, pos - 1).As<BuildStall>();
    if (!stall) return;
    BuildEffectUtils::Instance().PlayerCGradientEff(stall->GetShowBuildMRS());
    BuildSkeletonAniEffectUtils::Instance().PlayerCGradientEff(stall->GetSkeletonAniMRS());
}

Vec3 CounterPage::StallPosition() const {
    const Handle<Node> box = scene::LocalCommonUtil::GetBuildBoxTfByType(BuildType::kStall, pos - 1);
    // The origin stands in when the scene has no box for this slot.
    return box ? box->Position() : Vec3(0);
}

int CounterPage::FoodLevel() const {
    return Facilities().GetLevel(id);
}

float CounterPage::StageShare() const {
    // The remainder is the progress within a stage: were the stage length 25, level 30 would give
    // 5 / 25 = 0.2. The top level is a case of its own, so that the bar is full there whatever the
    // remainder.
    return FoodLevel() == foodMaxLevel ? 1 : static_cast<float>(FoodLevel() % kFoodStageLength) / kFoodStageLength;
}

// The rows draw on the same coins and power, and two wait for the food level, so a purchase in one changes all.
void CounterPage::ShowRows() {
    // This comes first, since ShowFood uses `level` to choose the verb.
    level = BuildMgr::GetUserBuildLevelById(id);
    for (const Handle<OfferView>& offer : {foodOffer, capacityOffer, thirdOffer}) offer->Show();
    ShowFood();
    ShowPlaces();
}

void CounterPage::ShowFood() {
    const int foodLevel = FoodLevel();
    const FoodBaseInfo dish = DishAt(id, foodLevel);
    stallName_text->SetText(LanguageMgr::GetTranstion(dish.name));
    stallDecs_text->SetText(LanguageMgr::GetTranstion(dish.desc));
    CurLevel_text->SetText(Format("LV.{0}", foodLevel));
    value1_text->SetText(ConvertBigIntegerToFloat(FacilityTables::GetFoodSell(id, foodLevel)));
    value2_text->SetText(FormatNumber(dish.occupyPower));

    const bool isMilestone = IsMilestone(id, foodLevel);
    // A milestone within the first kFoodStageLength levels announces a new dish whatever the
    // building's level; a later one does so only while the building can still be raised. Tip1_obj
    // shows in both cases.
    const bool saysNewDish = isMilestone && (foodLevel < kFoodStageLength || level < kTopBuildLevel);
    Tip1_obj->SetActive(isMilestone);
    foodOffer->SetVerb(saysNewDish ? LanguageMgr::GetTranstion(11, 22) : LanguageMgr::GetTranstion(4, 6));
    // At the top level the next price is hidden but still written by ShowNextPrice, so the table
    // needs a row for that level too.
    next_obj->SetActive(foodLevel < foodMaxLevel);
    ShowNextPrice();
}

void CounterPage::ShowNextPrice() {
    Next_text->SetText(LanguageMgr::GetTranstion(11, 1));
    next_text->SetText("+" + ConvertBigIntegerToFloat(FacilityTables::GetStallLevel(id, FoodLevel())->AddFoodPrice));
}

void CounterPage::ShowDishIcon() {
    Icon_img->SetSprite(DishAt(id, FoodLevel()).Icon());
}

void CounterPage::ShowPlaces() {
    const int unlocked = Facilities().GetData(id).seatLevel;
    const std::vector<QueueModel> types = GetQueueType(id, unlocked);
    places_text->SetText(Format("{0}/{1}", unlocked, types.size()));
    // Points beyond the list are hidden: with 4 places and 6 points, the last two go dark. The
    // text above counts the whole list, even places that have no point.
    for (std::size_t i = 0; i < points.size(); ++i) {
        points[i]->node->SetActive(i < types.size());
        if (i < types.size()) points[i]->BindData(types[i]);
    }
}

void CounterPage::UpgradeFood() {
    // The level has already risen, so the one before it tells whether this purchase passed a
    // milestone. If 24 is a milestone, buying 24 ends the hold, and buying 25 brings the new dish.
    const bool isNewDish = IsMilestone(id, FoodLevel() - 1);
    // A milestone takes a press of its own; a hold on it goes on into the next stage.
    if (IsMilestone(id, FoodLevel())) foodOffer->EndHold();
    ShowRows();
    foodBar->Sweep(StageShare());
    Pulse(value1_text);
    if (isNewDish) {
        Pulse(next_text);
        OnNewDish();
    } else {
        foodUpFX->Play();
    }
    SetBenefitActive(true);
}

void CounterPage::UpgradeCapacity() {
    // ShowRows overwrites `level`, so the old value must be kept first to notice that more places
    // have raised the building.
    const int levelBefore = level;
    ShowRows();
    // The seat level counts from 1 and the points from 0: reaching 3 plays points[2].
    points.at(Facilities().GetData(id).seatLevel - 1)->PlayAnim();
    if (level > levelBefore) OnBuildingRaised();
}

void CounterPage::PlayFoodAnim() {
    foodAnim->node->SetActive(true);
    foodAnim->Play("Food");
}

void CounterPage::Pulse(Handle<Text> text) {
    // A held button can buy again before the last pulse is over. The old tween is dropped so that
    // two don't scale the same text.
    KillTweens(text);
    AnimTool::Instance().GraphicScale(text, 1.2f);
}

void CounterPage::ShowDetailPanel() {
    detailPanel->node->SetActive(true);
    detailPanel->InitDetailInfo(id, level, FoodLevel());
}

}  // namespace screens
