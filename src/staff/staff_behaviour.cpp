/*
 * Loads a figure's skeleton into its views, then plays, hides and orients it. Gestures and the
 * reported clip use view 0, so at least one view must be bound; Loop can address another.
 * Directions are judged against the main camera's axes, not the world's.
 */
#include "staff/staff_behaviour.h"

#include "engine/animation/animator.h"
#include "engine/animation/particles.h"
#include "engine/animation/world_skeleton.h"
#include "engine/render/camera.h"
#include "engine/world/fields.h"
#include "framework/animation/skeleton_help.h"
#include "staff/staff_controller.h"

namespace staff {

void StaffBehaviour::Bind(Fields& fields) {
    BIND(sas, birthFX, upgradeAnim, skeletonABName, assetName, assetName_1);
}

StaffController& StaffBehaviour::Controller() {
    // Needs a loaded restaurant, since Instance is empty between scenes.
    return *StaffController::Instance;
}

void StaffBehaviour::LoadSkeleton() {
    if (skeletonABName.empty() || assetName.empty()) return LogError(node->name + " names no skeleton");
    const auto front = LoadSkeletonDataAsset(skeletonABName, assetName);
    if (!front) return;
    sas.at(0)->SetData(front);
    // Where no second asset is named, the view from behind shows the front one.
    if (sas.size() > 1)
        sas[1]->SetData(assetName_1.empty() ? front : LoadSkeletonDataAsset(skeletonABName, assetName_1));
}

void StaffBehaviour::InitPosition(Handle<Node> birth, int) {
    node->SetPosition(birth->Child(0)->Position());
}

std::string_view StaffBehaviour::Activity() const {
    return CurrentClip();
}

std::string_view StaffBehaviour::CurrentClip() const {
    return sas.at(0)->CurrentClip();
}

// Zero passes here and in IsRight, so a zero direction counts as both and SetNPCDirection leaves
// the figure unmirrored.
bool StaffBehaviour::IsForward(Vec3 dir) {
    // Level, because the camera looks down and would take anything tall for near.
    return glm::dot(Vec3(dir.x, 0, dir.z), Camera::Main()->node->Forward()) >= 0;
}

bool StaffBehaviour::IsRight(Vec3 dir) {
    return glm::dot(dir, Camera::Main()->node->Right()) >= 0;
}

void StaffBehaviour::SetVisible(bool visible) {
    // Switches the views and not the node, which stays where it is in the scene.
    for (const auto& view : sas) view->SetEnabled(visible);
}

void StaffBehaviour::PlayBirthFX() {
    birthFX->node->SetActive(true);
    birthFX->Play();
}

void StaffBehaviour::PlayUpgradeAnim() {
    upgradeAnim->Play("StaffUpgrade1");
}

void StaffBehaviour::PlayGesture(std::string_view clip) {
    WorldSkeleton& figure = *sas.at(0);
    // Clearing first lets a gesture start over even if the same clip is playing, which Loop would
    // refuse.
    figure.Clear();
    figure.Play(clip, false);
    figure.Queue("breath", true);
}

void StaffBehaviour::Loop(std::string_view clip, int view) {
    // Callers may ask for the same clip every frame without restarting it.
    if (sas.at(view)->CurrentClip() != clip) sas[view]->Play(clip, true);
}

}  // namespace staff
