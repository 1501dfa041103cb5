/*
 * Swings a cubicle's door open or shut on the PlayDoorAni event. The door is the first child of
 * the cubicle's model for its current level, and gets a hinge node above it the first time it
 * moves.
 */
#include "scene/props/door_toilet_ani_ctr.h"

#include "economy/builds/build_mgr.h"
#include "economy/placed/combo_build.h"
#include "engine/world/tween.h"
#include "framework/base/event_manager.h"

namespace scene {
namespace {

constexpr const char* kHingeName = "0";
constexpr float kOpenDegrees = 90, kSwingSeconds = 0.4f;

/// A door that has none yet is hung from the left front corner of its mesh.
Handle<Node> HingeOf(Handle<Node> door) {
    // From the second call on, the first child is the hinge itself, known by its name.
    if (door->name == kHingeName) return door;
    const Bounds leaf = door->GetInChildren<Renderer>()->LocalBounds();
    const Handle<Node> hinge = Node::Create(kHingeName, door->Parent());
    // Placed while still empty, because moving it later would carry the door along.
    hinge->SetPosition(door->ToWorld({leaf.min.x, leaf.Center().y, leaf.min.z}));
    door->SetParent(hinge);
    // Keeps the hinge where Child(0) looks for it next time.
    hinge->SetSiblingIndex(0);
    return hinge;
}

}  // namespace

void DoorToiletAniCtr::OnWake() {
    Events().RegisterEvent(EventKey::PlayDoorAni, this, &DoorToiletAniCtr::PlayDoorAni);
}

void DoorToiletAniCtr::PlayDoorAni(const std::array<int, 2>& stateAndDoor) {
    const auto [state, door] = stateAndDoor;
    const auto buildItem = node->Get<economy::BuildChair>();
    if (!buildItem) return;
    const int level = economy::BuildMgr::GetCommboBuildLevelById(buildItem->id, door);
    const Handle<Node> cubicle = level > 0 ? buildItem->GetShowBuildTf(door, level) : nullptr;
    if (!cubicle || !cubicle->Child(0)) return;

    const Handle<Node> hinge = HingeOf(cubicle->Child(0));
    // Stops a swing that is still under way, so that the new one starts from the present angle.
    KillTweens(hinge);
    if (state != Open && state != Close) return;
    tween::RotateLocal(hinge, {0, state == Open ? kOpenDegrees : 0, 0}, kSwingSeconds).SetEase(Ease::Linear);
}

}  // namespace scene
