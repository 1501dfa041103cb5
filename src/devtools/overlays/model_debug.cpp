/*
 * Drops random models into a box and lets them settle. AddModel spawns copies at random points
 * between markers and starts a routine that changes their drag after half a second, then switches
 * eliminateBox off two seconds later. The list of bodies links the two and grows with each call
 * until the component wakes again.
 */
#include "devtools/overlays/model_debug.h"

#include "engine/physics/rigid_body.h"
#include "engine/world/fields.h"
#include "engine/world/template.h"

namespace devtools {
namespace {

constexpr float kFallingSeconds = 0.5f, kSettlingSeconds = 2;

}  // namespace

void ModelDebug::Bind(Fields& fields) {
    BIND(modelRes, createTfpos, createModelRangPos, eliminateBox);
}

void ModelDebug::OnWake() {
    Instance = this;
    rigidbodies.clear();
    eliminateBox->SetActive(true);
}

void ModelDebug::AddModel(int num) {
    // Markers work in pairs: 0 and 1 bound x, 2 and 3 bound z, 4 and 5 bound y, so six are needed.
    // Either marker of a pair may be the lower one.
    const auto between = [&](int marker, int axis) {
        const float a = createModelRangPos.at(marker)->Position()[axis];
        const float b = createModelRangPos.at(marker + 1)->Position()[axis];
        return random.Real(std::min(a, b), std::max(a, b));
    };
    for (int i = 1; i <= num; ++i) {
        // Spreads the copies evenly over the groups. Counting from 1, the first copy goes to group
        // 1 if there are several, and group 0 gets its first at i == kGroups.
        const int group = i % kGroups;
        const auto& templates = modelRes.at(group)->ChildList();
        const Handle<Node> copy =
            Instantiate(templates.at(random.HalfOpen(0, std::ssize(templates))), createTfpos.at(group));
        copy->SetPosition({between(0, 0), between(4, 1), between(2, 2)});
        const Handle<RigidBody> body = copy->Get<RigidBody>();
        body->mass = kMass;
        body->SetDrag(kFallingDrag);
        copy->SetActive(true);
        rigidbodies.push_back(body);
    }
    createModelRangPos.at(0)->Parent()->SetActive(false);
    Run(Settle());
}

Routine ModelDebug::Settle() {
    co_await Seconds(kFallingSeconds);
    for (const Handle<RigidBody>& body : rigidbodies) {
        // A body may have been destroyed during the wait.
        if (body) body->SetDrag(kSettlingDrag);
    }
    co_await Seconds(kSettlingSeconds);
    eliminateBox->SetActive(false);
}

// Counts what is under the spawn parents now, not the bodies listed, so destroyed copies drop out.
int ModelDebug::GetModelCount() const {
    int count = 0;
    for (const Handle<Node>& parent : createTfpos) count += parent->ChildCount();
    return count;
}

}  // namespace devtools
