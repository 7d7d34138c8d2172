/*
 * Checks how a Camera maps world points to the screen and back, and which camera counts as the
 * main one. Screen points carry pixels in x and y, with the origin at the bottom-left, and the
 * distance ahead of the camera in z; that depth is what lets a screen point be turned back into a
 * world point. The mapping depends on the screen size held by Input, so the fixture sets it before
 * each test and resets it afterwards.
 */
#include <gtest/gtest.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"

using namespace engine;

namespace {
class CameraMapping : public ::testing::Test {
protected:
    void SetUp() override {
        Input::Reset();
        // Every expected pixel below assumes this size: the centre is (540, 960) and the top edge
        // is y = 1920.
        Input::SetScreenSize({1080, 1920});
    }
    void TearDown() override { Input::Reset(); }
    Camera* Make(const std::string& name, glm::vec3 position) {
        GameObject* object = world.CreateObject(name);
        object->transform().SetPosition(position);
        return object->AddComponent<Camera>();
    }
    World world;
};

void ExpectNear(glm::vec3 actual, glm::vec3 expected, float tolerance) {
    EXPECT_NEAR(actual.x, expected.x, tolerance);
    EXPECT_NEAR(actual.y, expected.y, tolerance);
    EXPECT_NEAR(actual.z, expected.z, tolerance);
}
}  // namespace

TEST_F(CameraMapping, PerspectiveCameraLooksAlongPlusZ) {
    Camera* camera = Make("Battle", {0, 0, -10});
    // The angle is vertical and in degrees, so half of it, 30°, lies above the view axis.
    camera->fieldOfView = 60.0f;
    // The origin is 10 ahead, at the screen centre.
    ExpectNear(camera->WorldToScreenPoint({0, 0, 0}), {540, 960, 10}, 1e-3f);
    // At distance 10 the half height seen is 10 tan 30°: that point is the top edge.
    const float halfHeight = 10.0f * std::tan(glm::radians(30.0f));
    // The point is about 5.77 up, which must land on the top edge.
    ExpectNear(camera->WorldToScreenPoint({0, halfHeight, 0}), {540, 1920, 10}, 1e-2f);
    // +x is to the right on screen.
    EXPECT_GT(camera->WorldToScreenPoint({1, 0, 0}).x, 540.0f);
}

TEST_F(CameraMapping, WorldAndScreenRoundTripThroughTurnedCameras) {
    struct Case {
        bool orthographic;
        glm::vec3 position;
        glm::vec3 euler;
    };
    const glm::vec3 points[] = {{0, 0, 0}, {2.5f, -1.0f, 3.0f}, {-4.0f, 6.0f, 1.0f}};
    // Each projection is tried once unturned and once turned, so an error in the rotation shows
    // apart from one in the projection.
    for (const Case& c : {Case{false, {0, 0, -10}, {0, 0, 0}}, Case{false, {1, 8, -12}, {30, 10, 5}},
                          Case{true, {0, 0, -10}, {0, 0, 0}}, Case{true, {3, -2, -20}, {0, 0, 45}}}) {
        Camera* camera = Make("Camera", c.position);
        camera->orthographic = c.orthographic;
        camera->orthographicSize = 8.0f;
        camera->transform().SetEulerAngles(c.euler);
        for (const glm::vec3& point : points) {
            // The z returned here is handed straight back below; without the right depth a
            // perspective camera could not recover the point.
            const glm::vec3 screen = camera->WorldToScreenPoint(point);
            EXPECT_GT(screen.z, 0.0f);
            ExpectNear(camera->ScreenToWorldPoint(screen), point, 1e-3f);
        }
        // And from the screen at a depth: a tap unprojected at |camera z| lands on z = 0 when unturned.
        if (c.euler == glm::vec3(0.0f)) {
            // An unturned camera at z = -10 looks along +z, so depth 10 reaches z = 0 at any
            // pixel.
            const glm::vec3 world = camera->ScreenToWorldPoint({200, 300, std::fabs(c.position.z)});
            EXPECT_NEAR(world.z, 0.0f, 1e-4f);
            ExpectNear(camera->WorldToScreenPoint(world), {200, 300, std::fabs(c.position.z)}, 1e-2f);
        }
    }
}

TEST_F(CameraMapping, OrthographicSizeIsHalfTheVisibleHeight) {
    Camera* camera = Make("Board", {0, 0, -10});
    camera->orthographic = true;
    camera->orthographicSize = 5.0f;
    // Size 5 means five units above the centre, so y = 5 is the top edge, where 1920 px cover ten
    // units.
    ExpectNear(camera->WorldToScreenPoint({0, 5, 0}), {540, 1920, 10}, 1e-3f);
    ExpectNear(camera->WorldToScreenPoint({0, 5, 50}), {540, 1920, 60}, 1e-3f);  // depth does not shrink
    // Viewport coordinates run from 0 to 1 across the screen, while z remains the depth in world
    // units.
    ExpectNear(camera->WorldToViewportPoint({0, -5, 0}), {0.5f, 0.0f, 10.0f}, 1e-5f);
}

TEST_F(CameraMapping, MainIsTheFirstEnabledTaggedCameraElseTheFirst) {
    EXPECT_EQ(Camera::main(), nullptr);
    Camera* first = Make("First", {0, 0, -10});
    Camera* second = Make("Second", {0, 0, -10});
    // Neither camera is tagged, so creation order decides.
    EXPECT_EQ(Camera::main(), first);
    second->gameObject().SetTag("MainCamera");
    EXPECT_EQ(Camera::main(), second);
    // A disabled camera is passed over even when tagged, and the choice falls back to the untagged
    // one.
    second->SetEnabled(false);
    EXPECT_EQ(Camera::main(), first);
    // Enabled again so that it would win if it still counted; otherwise the check after Destroy
    // would prove nothing. No frame runs in between, so main() must stop returning it at once.
    second->SetEnabled(true);
    world.Destroy(&second->gameObject());
    EXPECT_EQ(Camera::main(), first);
    EXPECT_TRUE(first->hasRenderPipelineData());
}
