/*
 * Turns three camera events into zoom and glide tweens on the RestaurantCamera of the same node.
 * Each handler first calls StartSequence, which kills the timeline that is still running, and then
 * appends its own steps to a fresh one. The limits read in OnWake are the reference that moves
 * widen from and return to, so the camera's boundary and maxZoom are working values while a move
 * is on.
 */
#include "scene/camera/texture_render_camera.h"

#include <optional>

#include "economy/effects/build_effect_utils.h"
#include "economy/ids.h"
#include "engine/platform/screen.h"
#include "engine/world/fields.h"

namespace scene {
namespace {

/// A sheet covers the lower half of the screen, so the camera may have to go well past its boundary.
constexpr float kBoundarySlack = 40;
constexpr float kLookFrontBoundary = -36;
constexpr float kLookSeconds = 1;
constexpr float kAreaExtraSeconds = 0.5f, kReturnExtraSeconds = 0.2f;

/// The size that fits the area above its sheet.
std::optional<float> SizeForArea(int areaId) {
    switch (areaId) {
        case config::APPConst::eLAreaId:
        case config::APPConst::ltAreaId: return 18;
        case config::APPConst::btAreaId: return 8;
        case config::APPConst::ptAreaId: return 12;
        case economy::kKitchenArea: return 16;
        // Empty rather than 0, so that each caller picks its own fallback: the current maxZoom for
        // the limit, minZoom for the offset.
        default: return {};
    }
}

}  // namespace

void TextureRenderCamera::Bind(Fields& fields) {
    BIND(initOrthographicSize, endOrthographicSize, duration);
}

void TextureRenderCamera::OnWake() {
    cam = node->Get<RestaurantCamera>();
    initMinBoundary = cam->boundaryMin;
    initMaxBoundary = cam->boundaryMax;
    initMaxCameraZoom = cam->maxZoom;
}

void TextureRenderCamera::OnEnable() {
    Events().RegisterEvent(EventKey::MoveCamerToTargetPos2, this, &TextureRenderCamera::MoveCameraToTarget);
    Events().RegisterEvent(EventKey::FocusOnTarget, this, &TextureRenderCamera::FocusOnTargte);
    Events().RegisterEvent(EventKey::ChangeCameraViewDis, this, &TextureRenderCamera::ChangeCameraViewDisEvent);
}

void TextureRenderCamera::OnDisable() {
    Events().RemoveListening(this);
    // A killed timeline no longer reaches its last call, which would have freed the touches, so
    // the block is released by hand.
    seq.Kill();
    lookBlock.Release();
}

void TextureRenderCamera::StartSequence() {
    seq.Kill();
    seq = Timeline(this);
    // True only if a FocusOnTargte was cut off. After a CloseIn the wider boundary stays, because
    // the camera still rests out there.
    if (!std::exchange(isLooking, false)) return;
    lookBlock.Release();
    cam->boundaryMin = initMinBoundary;
    cam->maxZoom = initMaxCameraZoom;
}

Tween TextureRenderCamera::ZoomTo(float size, float seconds) const {
    return tween::Value(
        cam, [cam = cam] { return cam->Zoom(); }, [cam = cam](float value) { cam->SetZoom(value); }, size, seconds);
}

void TextureRenderCamera::MoveCameraToTarget(CameraViewMove move) {
    StartSequence();
    cam->maxZoom = SizeForArea(move.areaId).value_or(cam->maxZoom);
    move.type ? CloseIn(move) : ReturnToNormal();
}

// Zooms and glides over the same time. If Aspect() is 0.5, an area of size 18 moves the camera 18
// * 0.5 * 2 = 18 units back along z.
void TextureRenderCamera::CloseIn(const CameraViewMove& move) {
    cam->boundaryMin = initMinBoundary - kBoundarySlack;
    cam->boundaryMax = initMaxBoundary + kBoundarySlack;

    // Backing off lifts the point clear of the sheet.
    const float offset = SizeForArea(move.areaId).value_or(cam->minZoom) * Screen::Aspect() * 2;
    const bool isArea = move.areaId != 0;
    const float seconds = isArea ? duration + kAreaExtraSeconds : duration;
    // For an area this is the size that MoveCameraToTarget has just put into maxZoom, so that
    // assignment has to come first.
    seq.Append(ZoomTo(isArea ? cam->maxZoom : endOrthographicSize, seconds))
        .Join(cam->GlideTo(cam->Framing(move.point) - Vec3(0, 0, offset), seconds));
}

void TextureRenderCamera::ReturnToNormal() {
    cam->boundaryMin = initMinBoundary;
    cam->boundaryMax = initMaxBoundary;
    // An area of size 8 may have lowered the limit, and a larger one may have raised it. The
    // higher value holds until the zoom is back.
    cam->maxZoom = std::max(cam->maxZoom, initMaxCameraZoom);
    seq.Append(ZoomTo(initOrthographicSize, duration + kReturnExtraSeconds)).AppendCall([this] {
        cam->maxZoom = initMaxCameraZoom;
    });
    economy::BuildEffectUtils::Instance().CanelCGradientEff();
}

void TextureRenderCamera::FocusOnTargte(CameraMoveData move) {
    StartSequence();
    isLooking = true;
    lookBlock.Hold();
    // Lowers the front limit to -36 but never raises it: -20 becomes -36, and -50 stays.
    cam->boundaryMin = {initMinBoundary.x, std::min(initMinBoundary.y, kLookFrontBoundary)};
    cam->SetZoom(initOrthographicSize);

    seq.Append(ZoomTo(endOrthographicSize, move.moveTime))
        .Join(cam->GlideTo(cam->Framing(move.pos), move.moveTime))
        .AppendCall([this] {
            cam->boundaryMin = initMinBoundary;
            cam->maxZoom = initMaxCameraZoom;
        })
        .AppendWait(kLookSeconds)
        .Append(ZoomTo(initOrthographicSize, move.moveTime))
        .AppendCall([this] {
            // Cleared at the end, so that the next StartSequence finds nothing to undo.
            isLooking = false;
            lookBlock.Release();
        });
}

void TextureRenderCamera::ChangeCameraViewDisEvent(int step) {
    StartSequence();
    seq.Append(ZoomTo(step == 1 ? endOrthographicSize : initOrthographicSize, duration));
}

}  // namespace scene
