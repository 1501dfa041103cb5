#include "staff/service/usher.h"

#include "engine/core/clock.h"

namespace staff {
namespace {

constexpr float kReach = 3, kRayHeight = 0.5f;
constexpr float kSecondsBetweenWaves = 2;

}  // namespace

void Usher::InitPosition(Handle<Node> birth, int) {
    node->SetPosition(birth->Position());
    ray = {Position() + Vec3(0, kRayHeight, 0), birth->Right()};
    SetMirrored(IsRight(ray.direction));
}

}  // namespace staff
