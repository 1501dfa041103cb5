/*
 * Keeps a money bubble over the vending machine and moves the takings into it. CreateBubble runs
 * from OnStart and again on each ColaBubble event, but subscribes its handlers once. While
 * isBuyItem is set, OnUpdate counts up to a minute and then refills the bubble, and GainGold
 * collects from it.
 */
#include "scene/props/cola_machine.h"

#include "economy/builds/build_mgr.h"
#include "economy/facilities/ui_panel_com_mgr.h"
#include "engine/core/clock.h"
#include "framework/base/event_manager.h"
#include "scene/bubbles/kinds/click_gain_gold.h"
#include "scene/bubbles/ui_bb_node.h"
#include "scene/helpers/local_common_util.h"
#include "staff/staff_controller.h"

namespace scene {
namespace {

using config::APPConst::kejId;

constexpr float kSecondsToBubble = 60;

}  // namespace

void ColaMachine::OnWake() {
    instance = this;
    // Heard while hidden too: the machine is built just before its area opens and shows it.
    Events().RegisterEvent(EventKey::ColaBubble, this, &ColaMachine::CreateBubble);
}

void ColaMachine::CreateBubble() {
    const auto build = economy::BuildMgr::GetBuildInfo(kejId);
    if (!build || build->level <= 0) return;
    const Handle<Node> selfPos = LocalCommonUtil::GetBuildBoxTfByType(build->type, build->pos - 1);
    // Read before `gold` is replaced. An earlier bubble means that the handlers below are in
    // place, and a second set would run twice.
    const bool isListening = static_cast<bool>(gold);
    gold = UIBBNode::Instance().ShowBB(BBType::VendingMoney, selfPos, node->Id()).As<ClickGainGold>();
    if (!gold) return;
    gold->Id = kejId;
    MoveTakingsToBubble();
    if (isListening) return;

    // These are the machine's own, because the bubble goes back to a pool and outlives the scene.
    gold->click.Add(this, [this] { timer = 0; });
    Events().RegisterEvent(EventKey::StockOutEvent, this,
                           [this](const Payload& goods) { gold->SetBubbleStatus(std::any_cast<int>(goods)); });
}

void ColaMachine::MoveTakingsToBubble() {
    // Emptied as it is read, so that no income is added twice: 40 on record and 12 new show 52 and
    // leave 0.
    gold->SetGold(staff::StaffController::GetDicValue(kejId) + std::exchange(economy::Facilities().ColaIncome(), 0));
}

void ColaMachine::OnUpdate() {
    if (!gold || !isBuyItem) return;
    // Runs only while a sale is waiting, and a click on the bubble starts the minute again.
    timer += Time::Delta();
    if (timer <= kSecondsToBubble) return;
    timer = 0;
    isBuyItem = false;
    MoveTakingsToBubble();
}

bool ColaMachine::GainGold() {
    if (!gold || !gold->GetGameObjectActive()) return false;
    gold->GainGold(1);
    gold->SetBubbleStatus(economy::Facilities().ColaMachineItemNum());
    return true;
}

}  // namespace scene
