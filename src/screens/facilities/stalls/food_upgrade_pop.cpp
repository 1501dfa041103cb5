/*
 * Presents a new dish in a pop-up: the group fades in, two bursts of particles follow, and the
 * price is stamped on before the close button appears. That button starts FlyBack, which sends the
 * picture to the page's own image and closes the panel on landing. OnHide then hands the sprite
 * over.
 */
#include "screens/facilities/stalls/food_upgrade_pop.h"

#include "engine/animation/particles.h"
#include "engine/text/text.h"
#include "engine/ui/controls/button.h"
#include "engine/ui/groups.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/audio/music_mgr.h"
#include "framework/language/language_mgr.h"
#include "framework/numbers/number_convert.h"
#include "scene/helpers/scene_effects.h"
#include "screens/facilities/stalls/dishes.h"

namespace screens {
namespace {

constexpr float kFadeSeconds = 0.3f, kSecondBurstAt = 0.5f, kStampAt = 0.7f;
constexpr float kStampSeconds = 0.5f, kStampScale = 1.5f;

}  // namespace

void FoodUpgradePop::Bind(Fields& fields) {
    UIBase::Bind(fields);
    BIND(foodIcon_img, foodName_text, foodDesc_text, moneyText, fx, fx1, close_btn, group, moneyAnim);
}

void FoodUpgradePop::OnInit() {
    // Taken once, before any flight, so that ShowDish can put the picture back for the next dish.
    initPos = foodIcon_img->node->LocalPosition();
    close_btn->onClick.Add(this, &FoodUpgradePop::FlyBack);
}

void FoodUpgradePop::OnShow(const PanelPayload& payload) {
    payload.StoreIn(mPanelData);
    // Without its data the panel closes at once, and OnHide therefore tests mPanelData again.
    if (!mPanelData) return Close();
    ShowDish();
    moneyAnim->SetActive(false);
    close_btn->node->SetActive(false);
    // FlyBack turned the group off the last time.
    group->node->SetActive(true);
    group->alpha = 0;

    // A timeline left from an earlier showing would fire its calls into this one.
    show.Kill();
    show = Timeline(this)
               .Append(tween::Fade(group, 1, kFadeSeconds))
               .InsertCall(kFadeSeconds, [this] { DelayPlayFx(); })
               .InsertCall(kSecondBurstAt, [this] { Delay(); })
               .InsertCall(kStampAt, [this] { MoneyAnim(); });
    PlaySound("g_new_food");
}

void FoodUpgradePop::OnHide() {
    show.Kill();
    // Done on hiding rather than on landing, so the page gets the new picture even if the panel
    // closes without a flight.
    if (mPanelData && mPanelData->foodIcon) mPanelData->foodIcon->SetSprite(foodIcon_img->GetSprite());
}

void FoodUpgradePop::ShowDish() {
    const FoodBaseInfo dish = DishAt(mPanelData->id, mPanelData->foodLevel);
    foodName_text->SetText(LanguageMgr::GetTranstion(dish.name));
    foodDesc_text->SetText(LanguageMgr::GetTranstion(dish.desc));
    moneyText->SetText("+" + NumberConvert::ConvertBigIntegerToFloat(dish.sell));
    KillTweens(foodIcon_img->node);
    foodIcon_img->SetSprite(dish.Icon());
    foodIcon_img->node->SetLocalPosition(initPos);
    foodIcon_img->node->SetLocalScale(1);
}

void FoodUpgradePop::DelayPlayFx() {
    fx->Play();
}

void FoodUpgradePop::Delay() {
    fx1->Play();
}

void FoodUpgradePop::MoneyAnim() {
    moneyAnim->SetLocalScale(kStampScale);
    moneyAnim->SetActive(true);
    // InBack swells a little past 1.5 before it shrinks to 1. The button comes only at the end,
    // about 0.7 + 0.5 = 1.2 seconds after the start, so FlyBack can't be tapped earlier.
    tween::Scale(moneyAnim, 1, kStampSeconds).SetEase(Ease::InBack).OnComplete([this] {
        close_btn->node->SetActive(true);
    });
}

void FoodUpgradePop::FlyBack() {
    group->node->SetActive(false);
    // The caller's action runs as the flight starts, not when it lands. With no image to fly to,
    // the panel closes straight away.
    if (mPanelData->action) mPanelData->action();
    if (!mPanelData->foodIcon) return Close();
    scene::LocalCommonUtil::FoodFly(foodIcon_img, mPanelData->foodIcon->node->Position(), [this] { Close(); }, {});
}

}  // namespace screens
