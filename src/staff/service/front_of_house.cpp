// The staff controller's dealings with the receptions and the waiters.
#include "config/fixed_constants.h"
#include "engine/core/random.h"
#include "staff/service/reception.h"
#include "staff/service/waiter.h"
#include "staff/staff_controller.h"

namespace staff {
namespace {

namespace APPConst = config::APPConst;

constexpr int kGreeter = 1;
constexpr int kBartender = 2;
/// Percent.
constexpr float kChancePerQueuePlace = 10;

}  // namespace

// Half units along the desk's forward axis: the first reception stands on the desk point while
// alone, and moves half a unit forward once there is a second. The second then stands half a unit
// behind the point, the third a whole unit.
void StaffController::PlaceReception(Handle<Reception> reception) {
    receptions.push_back(reception);
    const Vec3 desk = receptionPos->Position(), step = receptionPos->Forward() / 2.f;
    const auto others = static_cast<float>(receptions.size() - 1);
    if (others > 0) receptions.front()->node->SetPosition(desk + step);
    reception->node->SetPosition(desk - step * others);
}

float StaffController::GetMoodValue() const {
    float mood = 0;
    for (const auto& reception : receptions) {
        if (reception->type == kGreeter) mood += reception->GetSkillParam().at(0);
    }
    return mood;
}

float StaffController::GetAccelerateTakeNum(int queueNum, int id, int type) {
    for (const auto& reception : receptions) {
        if (reception->Id != id || reception->type != type) continue;
        const auto& skill = reception->GetSkillParam();
        // In percent: with skill.at(1) at 20 and queueNum 3, the chance is 20 + 3 * 10 = 50. A
        // failed roll lets the loop go on and end at -1.
        const float chance = skill.at(1) + static_cast<float>(queueNum) * kChancePerQueuePlace;
        if (static_cast<float>(Random::Closed(0, 100)) <= chance) return skill.at(0) / 100;
    }
    return -1;
}

void StaffController::TriggerWorkEvent() {
    for (const auto& reception : receptions) reception->PlayAnim();
}

Handle<Waiter> StaffController::FindWaiter(int id) const {
    // Empty as well when the id belongs to staff of another kind, so callers test the result.
    return FindStaff(id).As<Waiter>();
}

float StaffController::GetAccelerateTakeMealInBar(int staffId) {
    const auto waiter = FindWaiter(staffId);
    // Zero is no cut at all, where GetAccelerateTakeNum says -1.
    if (!waiter || waiter->type != kBartender) return 0;
    // Asking has an effect: each call also requests a pour, so don't use this as a plain getter.
    waiter->PlayAnim();
    return waiter->GetSkillParam().at(2) / 100;
}

void StaffController::GetFee(int id) {
    if (id != APPConst::elFFYId && id != APPConst::btFwy) return;
    if (const auto waiter = FindWaiter(id)) waiter->GetFee();
}

void StaffController::Debug_StaffGetFee() {
    if (const auto waiter = FindWaiter(APPConst::elFFYId)) waiter->Fee();
}

}  // namespace staff
