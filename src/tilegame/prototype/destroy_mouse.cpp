/*
 * Lets the player click solids in twos and removes them if their names are equal. The picks gather
 * in a list on the duiduipeng component of "Plane", shared by the solids, and the second click
 * settles the try for both.
 */
#include "tilegame/prototype/destroy_mouse.h"

#include "engine/physics/rigid_body.h"
#include "engine/render/mesh.h"
#include "engine/render/renderer.h"
#include "engine/world/fields.h"
#include "engine/world/world.h"
#include "tilegame/prototype/duiduipeng.h"

namespace tilegame {
namespace {

constexpr float kLingerSeconds = 0.3f;

}  // namespace

void DestroyMouse::Bind(Fields& fields) {
    BIND(white, red);
}

void DestroyMouse::OnStart() {
    mr = node->Get<MeshRenderer>();
    ex = GetWorld().Find("Plane")->Get<duiduipeng>();
    node->Get<RigidBody>()->onPress.Add(this, &DestroyMouse::OnMouseDown);
}

void DestroyMouse::OnMouseDown() {
    std::vector<Handle<Node>>& picks = ex->listdes;
    // A second click on the same solid is ignored, or it would pair with itself.
    if (matched || std::ranges::count(picks, node) > 0) return;
    mr->mesh = red;
    picks.push_back(node);
    if (picks.size() < 2) return;

    const bool isPair = picks[0]->name == picks[1]->name;
    // Empties the shared list as the try is settled, so the next click starts a new one.
    for (const Handle<Node>& pick : std::exchange(picks, {})) pick->Get<DestroyMouse>()->EndTry(isPair);
}

void DestroyMouse::EndTry(bool isPair) {
    // Stays true while a matched solid lingers, which keeps it from being picked again.
    matched = isPair;
    if (matched) {
        After(kLingerSeconds, [this] { node->Destroy(); });
    } else {
        mr->mesh = white;
    }
}

}  // namespace tilegame
