/*
 * Drives a touch camera through simulated fingers and the wheel, and checks it by asking which
 * floor point lies under a given pixel. The fixture builds one node that carries both the camera
 * and its control. Each test then posts input, lets frames or seconds pass, and compares floor
 * points, zoom and scroll velocity. Input takes effect only as frames run, so a test has to step
 * frames between posting and checking.
 */
#include "engine/camera/touch_camera.h"

#include "engine/ui/canvas.h"
#include "engine/ui/pointer_handler.h"
#include "support/play_test.h"

namespace drive {
namespace {

class TouchCameraTest : public PlayTest {
protected:
    TouchCameraTest() {
        StartIn("");
        const Handle<Node> node = Node::Create("Camera");
        // At a pitch of 30 degrees a height of 10 meets the floor 10 / tan 30° = 17.32 ahead, so
        // the middle of the view starts over the origin.
        node->SetPosition({0, 10, -17.32f});
        node->SetEuler({30, 0, 0});
        camera = node->Add<Camera>();
        control = node->Add<TouchCamera>();
        control->SetZoom(8);
    }

    Vec3 FloorAt(Vec2 point) const { return camera->ScreenToGround(point); }

    static constexpr Vec2 kMiddle{360, 640};
    Handle<Camera> camera;
    Handle<TouchCamera> control;
};

TEST_F(TouchCameraTest, TheFloorStaysUnderTheFingerAndGlidesOnlyAfterAFlick) {
    const Vec3 grabbed = FloorAt(kMiddle);
    Player().Drag(kMiddle, kMiddle + Vec2(8, 0));
    EXPECT_EQ(FloorAt(kMiddle), grabbed) << "a wobbly tap is no drag";

    Player().Drag(kMiddle, {500, 400});
    Wait(1);
    EXPECT_LT(glm::distance(FloorAt({500, 400}), grabbed), 0.02f);
    EXPECT_FLOAT_EQ(camera->node->Position().y, 10);

    // The drag back puts the grabbed point under the middle again, so whatever x gains beyond that
    // is the glide alone.
    Player().Flick({500, 400}, kMiddle);
    Wait(3);
    EXPECT_GT(FloorAt(kMiddle).x, grabbed.x + 1);
    EXPECT_EQ(control->ScrollVelocity(), Vec2(0));
}

TEST_F(TouchCameraTest, AFlickKeepsItsSpeedAsTheFingerLifts) {
    struct Case {
        int movingFrames;
        /// The last move comes with the lift, or a frame before it.
        bool liftsWithTheLastMove;
    };
    std::vector<float> glides;
    // The same 90 pixels each time, which the frames may split differently.
    for (const Case c : {Case{1, true}, Case{3, true}, Case{3, false}}) {
        // The previous case has glided away, so each one starts from the same place.
        control->node->SetPosition({0, 10, -17.32f});
        const float start = FloorAt(kMiddle).x;
        Input::PostTouchDown(0, {500, 640});
        Player().Frames(1);
        for (int frame = 1; frame <= c.movingFrames; ++frame) {
            // Three moving frames give x = 470, 440, 410; a single one goes straight to 410.
            Input::PostTouchMove(0, {500 - 90.f * frame / c.movingFrames, 640});
            if (frame < c.movingFrames || !c.liftsWithTheLastMove) Player().Frames(1);
        }
        Input::PostTouchUp(0, {410, 640});
        Player().Frames(1);
        const float lifted = FloorAt(kMiddle).x;
        Wait(3);
        // Without this a camera that never moved could pass the closeness check below with glides
        // of zero.
        EXPECT_GT(lifted - start, 1);
        glides.push_back(FloorAt(kMiddle).x - lifted);
    }
    // Three times as fast, from the frame the drag began; and lifting a frame later loses nothing.
    EXPECT_GT(glides[0], 2.5f * glides[1]);
    EXPECT_NEAR(glides[2], glides[1], glides[1] * 0.05f);

    // A flick whose release was lost doesn't glide: nobody knows when the button went up.
    Input::PostTouchDown(0, {500, 640});
    Player().Frames(1);
    for (int frame = 1; frame <= 3; ++frame) {
        Input::PostTouchMove(0, {500 - 30.f * frame, 640});
        Player().Frames(1);
    }
    Input::PostTouchCancel(0);
    Player().Frames(1);
    const float cancelled = FloorAt(kMiddle).x;
    Wait(3);
    EXPECT_FLOAT_EQ(FloorAt(kMiddle).x, cancelled);
    EXPECT_EQ(control->ScrollVelocity(), Vec2(0));
}

TEST_F(TouchCameraTest, KeepsToItsBoundaryAndDriftsBackWhenThatShrinks) {
    control->boundaryMax = {3, 3};
    Player().Flick({700, 1200}, {20, 100});
    EXPECT_LT(glm::distance(FloorAt(kMiddle), Vec3(3, 0, 3)), 0.01f);

    control->boundaryMax = {-5, 3};
    Player().Frames(1);
    // The middle was at 3 and the new limit is -5, so one frame later it must still be on its way,
    // not snapped there.
    EXPECT_GT(FloorAt(kMiddle).x, 0);
    Wait(2);
    EXPECT_NEAR(FloorAt(kMiddle).x, -5, 0.01f);
}

TEST_F(TouchCameraTest, ZoomsAroundThePointerWithinItsLimits) {
    const Vec2 corner(100, 200);
    const Vec3 seen = FloorAt(corner);
    // Far more wheel than the range holds, so the zoom must stop exactly at its limit.
    Input::PostWheel(50, corner);
    Wait(1);
    EXPECT_EQ(control->Zoom(), control->minZoom);
    EXPECT_LT(glm::distance(FloorAt(corner), seen), 0.01f);

    // The fingers spread from 50 to 300 pixels apart. While they are down the zoom may pass its
    // limit, and it springs back once they lift.
    Input::PostTouchDown(0, kMiddle);
    Input::PostTouchDown(1, kMiddle + Vec2(50, 0));
    Input::PostTouchMove(1, kMiddle + Vec2(300, 0));
    Wait(1);
    EXPECT_LT(control->Zoom(), control->minZoom);
    Input::PostTouchUp(0, kMiddle);
    Input::PostTouchUp(1, kMiddle + Vec2(300, 0));
    Wait(1);
    EXPECT_EQ(control->Zoom(), control->minZoom);
}

TEST_F(TouchCameraTest, LeavesTheInterfacesTouchesAlone) {
    const Handle<Node> mask = Node::Create("mask", Node::Create()->Add<Canvas>()->node);
    mask->Stretch();
    mask->Add<PointerTrigger>();
    const Vec3 before = camera->node->Position();
    Player().Drag(kMiddle, {500, 400});
    Player().Zoom(3);
    EXPECT_EQ(camera->node->Position(), before);
    EXPECT_EQ(control->Zoom(), 8);
}

}  // namespace
}  // namespace drive
