#include "screens/facilities/stalls/stall_interface.h"

#include "economy/builds/build_mgr.h"
#include "economy/facilities/build_data_mgr.h"
#include "economy/purchases/purchases.h"
#include "engine/animation/particles.h"
#include "engine/core/format.h"
#include "engine/render/camera.h"
#include "engine/text/text.h"
#include "engine/ui/canvas.h"
#include "engine/ui/image.h"
#include "engine/world/fields.h"
#include "framework/base/event_manager.h"
#include "framework/panels/anim_tool.h"
#include "framework/panels/ui_mgr.h"
#include "scene/bubbles/kinds/stall_no_have_food_item.h"
#include "scene/helpers/local_common_util.h"
#include "screens/facilities/stalls/food_upgrade_pop.h"
#include "screens/main/bars/top_ui_panel.h"

namespace screens {

using namespace economy;

namespace {

/// Only a stall's first makeover shows where its stars go, once the dust has settled.
constexpr int kStarFlightLevel = 2;
constexpr float kStarFlightDelay = 2;
constexpr Vec3 kStarLift{0, 0.5f, 0};

void FlyStar(Handle<Node> box) {
    const Handle<TopUIPanel> top = UIMgr::GetUI<TopUIPanel>();
    if (!box || !top) return;
    const Vec2 seen = ScreenToLocal(top->node, Camera::Main()->WorldToScreen(box->Position()));
    const Vec3 start = top->node->ToWorld(Vec3(seen, 0)) + kStarLift;
    scene::LocalCommonUtil::FlyStar_2("StarEff", start, top->ProgressPos(), [top] { top->PlayStarFx(); });
}

}  // namespace

void StallInterface::Bind(Fields& fields) {
    CounterPage::Bind(fields);
    BIND(cycle_img, inventText, warnObj, FX);
}

void StallInterface::OnEnable() {
    Events().RegisterEvent(EventKey::UpdateStallInventory, this, &StallInterface::UpdateStallInventory);
}

void StallInterface::OnDisable() {
    CounterPage::OnDisable();
    Events().RemoveListening(this);
}

Purchase StallInterface::ThirdRowOffer() const {
    return InventoryUpgrade(id);
}

void StallInterface::ShowThirdRow() {
    KillTweens(cycle_img);
    cycle_img->SetFill(ShowStock());
}

void StallInterface::UpdateStallInventory(int stallId) {
    if (stallId != id) return;
    KillTweens(cycle_img);
    AnimTool::Instance().DoImageFloat(cycle_img, ShowStock());
}

float StallInterface::ShowStock() {
    const int curInventory = BuildDataMgr::Instance().GetStockeNum(id);
    const int maxInventory = BuildDataMgr::GetLibraryNum(id);
    inventText->SetText(Format("{0}/{1}", curInventory, maxInventory));
    warnObj->SetActive(curInventory == 0);
    return static_cast<float>(curInventory) / static_cast<float>(maxInventory);
}

void StallInterface::UpgradeInventory() {
    FX->Play();
    Pulse(inventText);
    const auto sign = scene::StallNoHaveFoodItem::Over(id);
    if (sign && !sign->isAccelerate) sign->Recycle();
}

void StallInterface::OnNewDish() {
    UIMgr::ShowPanel<FoodUpgradePop>(FoodUpgradePopData{
        .id = id, .foodLevel = FoodLevel(), .foodIcon = Icon_img, .action = [this] { PlayFoodAnim(); }});
}

void StallInterface::OnBuildingRaised() {
    if (BuildMgr::GetUserBuildLevelById(id) != kStarFlightLevel) return;
    const Handle<Node> box = scene::LocalCommonUtil::GetBuildBoxTfByType(BuildType::kStall, pos - 1);
    Timeline(this).AppendWait(kStarFlightDelay).AppendCall([box] { FlyStar(box); });
}

}  // namespace screens
