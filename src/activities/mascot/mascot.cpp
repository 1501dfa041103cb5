/*
 * Stages a standing character's entrance and the bubble that shows its income bonus. Init hides
 * the skeleton, starts Appear and hands the node to the staff controller; a tap goes through
 * ClickBubble to the shared bubble node.
 */
#include "activities/mascot/mascot.h"

#include "config/tables/offers.h"
#include "engine/animation/particles.h"
#include "engine/core/format.h"
#include "engine/text/text.h"
#include "engine/world/fields.h"
#include "scene/bubbles/ui_bb_node.h"
#include "staff/staff_controller.h"

namespace activities {
namespace {

constexpr int kIncomeGift = 2;
constexpr float kBubbleSeconds = 3;

}  // namespace

void Mascot::Bind(Fields& fields) {
    BIND(particle, skeleton);
}

void Mascot::Init(int kind) {
    id = kind;
    skeleton->SetActive(false);
    Run(Appear());
    staff::StaffController::Instance->SetIDsList(id, node);
}

// Init has already hidden the skeleton, so the particles play alone for 0.2 seconds before it
// shows.
Routine Mascot::Appear() {
    co_await Seconds(0.5f);
    particle->Play();
    co_await Seconds(0.2f);
    skeleton->SetActive(true);
}

void Mascot::ClickBubble() {
    // Reading through an empty row is an Error, so gift 2 has to exist.
    const float bonus = config::GiftBag_DataBase::GetPropertyByID(kIncomeGift)->Reward;
    scene::UIBBNode::Instance().ShowBB(scene::BBType::Mascot, node, node->Id(), kBubbleSeconds, bonus);
}

bool Mascot::OnSceneTap() {
    ClickBubble();
    return true;
}

void MascotBubble::Bind(Fields& fields) {
    BIND(count);
}

void MascotBubble::UpateContent() {
    StartTimer(data.num);
    count->SetText(Format("+{0:P0}", data.param1));
}

}  // namespace activities
