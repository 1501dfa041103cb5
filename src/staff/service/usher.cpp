/*
 * Faces the way its ray points and waves at a leaving customer, with two seconds at least between
 * waves.
 */
#include "staff/service/usher.h"

#include "engine/core/clock.h"
#include "staff/service/customer_ray.h"

namespace staff {
namespace {

constexpr float kReach = 3, kRayHeight = 0.5f;
constexpr float kSecondsBetweenWaves = 2;

}  // namespace

void Usher::InitPosition(Handle<Node> birth, int) {
    node->SetPosition(birth->Position());
    // Built after the move, because Position() reads the node, and not updated if the node moves
    // later.
    ray = {Position() + Vec3(0, kRayHeight, 0), birth->Right()};
    SetMirrored(IsRight(ray.direction));
}

void Usher::Farewell() {
    timer += Time::Delta();
    if (timer < kSecondsBetweenWaves || !CustomerAlong(ray, kReach, customers::NCSuatus::Leave)) return;
    timer = 0;
    PlayGesture("work");
}

}  // namespace staff
