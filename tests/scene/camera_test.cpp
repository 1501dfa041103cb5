/*
 * Sends the camera its events and checks where known points land on the screen, whether touches
 * are blocked and whether the limits come back. The fixture reads the boundary and the zoom limit
 * before any event, as the values to return to.
 */
#include "engine/platform/screen.h"
#include "scene/camera/carmer_mgr.h"
#include "scene/camera/texture_render_camera.h"
#include "support/restaurant_test.h"

namespace scene {
namespace {

class CameraMoves : public drive::RestaurantTest {
protected:
    static void Send(EventKey key, const Payload& payload = {}) { Events().TriggerEvent(key, payload); }
    /// From the middle of the screen.
    static Vec2 Seen(Vec3 point) { return Vec2(Camera::Main()->WorldToScreen(point)) - Screen::Size() / 2.f; }

    // The members are built in this order, and each may read only those above it.
    Handle<RestaurantCamera> camera = CarmerMgr::Instance().TouchCamera();
    Handle<TextureRenderCamera> zoomer = camera->node->Get<TextureRenderCamera>();
    const Vec2 boundary = camera->boundaryMin;
    const float maxZoom = camera->maxZoom;
    const Vec3 spot{boundary.x + 3, 0, boundary.y + 3};
};

TEST_F(CameraMoves, AFacilityIsHeldAboveItsSheetUntilTheReturn) {
    Send(EventKey::MoveCamerToTargetPos2, CameraViewMove{Vec3(0), true, 8});
    // A second facility while the first is held moves the view but not the zoom, which stays 8
    // instead of 2.
    Send(EventKey::MoveCamerToTargetPos2, CameraViewMove{spot, true, 2});
    Wait(3);
    EXPECT_FLOAT_EQ(camera->Zoom(), 8);
    EXPECT_NEAR(Seen(spot).x, 0, 1);
    EXPECT_NEAR(Seen(spot).y, 360, 1);

    Send(EventKey::MoveCamerToTargetPos2, CameraViewMove{});
    EXPECT_EQ(camera->boundaryMin, boundary);
    Wait(1);
    EXPECT_FLOAT_EQ(camera->Zoom(), zoomer->initOrthographicSize);
    EXPECT_EQ(camera->maxZoom, maxZoom);
}

TEST_F(CameraMoves, ALookBlocksTouchesOnlyWhileItLasts) {
    Send(EventKey::FocusOnTarget, CameraMoveData{spot, 1});
    Wait(2.9);
    EXPECT_TRUE(InputBlock::IsAnyHeld());
    EXPECT_LT(glm::length(Seen(spot)), 1);
    Wait(0.2);
    EXPECT_FALSE(InputBlock::IsAnyHeld());

    Send(EventKey::FocusOnTarget, CameraMoveData{spot, 1});
    Wait(0.5);
    // Ends the look early: the block goes at once instead of after about 3 seconds, and the old
    // boundary returns.
    Send(EventKey::ChangeCameraViewDis, 0);
    EXPECT_FALSE(InputBlock::IsAnyHeld());
    EXPECT_EQ(camera->boundaryMin, boundary);
}

TEST_F(CameraMoves, FollowingEndsWhenToldEvenDuringTheGlide) {
    const Handle<Node> walker = Node::Create("walker");
    Send(EventKey::CameraFollow, walker);
    Wait(1.6);
    walker->SetPosition(spot);
    Wait(0.02);
    EXPECT_LT(glm::length(Seen(spot)), 1);
    EXPECT_TRUE(InputBlock::IsAnyHeld());

    Send(EventKey::CameraFollow, walker);
    Wait(0.5);
    // No payload means stop, even 0.5 seconds into the glide; nothing may still be followed 2
    // seconds later.
    Send(EventKey::CameraFollow);
    Wait(2);
    EXPECT_FALSE(camera->followTf || InputBlock::IsAnyHeld());
}

}  // namespace
}  // namespace scene
