/*
 * Runs the camera code in a headless test world: the overlay stack swap with the drag camera's
 * half-second slide, the two-second glide on a key press, and the naming and placing of
 * screenshots. The fixture wires a manager to a low and a high point and parks the drag camera at
 * the low one. Tests then call the manager, step frames and compare positions, stack order and
 * captured log lines. Log text and level are part of what is checked, so rewording a message
 * breaks tests.
 */
#include <gtest/gtest.h>

#include <algorithm>
#include <filesystem>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/core/LogCapture.h"
#include "engine/input/Input.h"
#include "engine/platform/DataDirectory.h"
#include "engine/platform/ScreenCapture.h"
#include "engine/render/Camera.h"
#include "flow/CameraManager.h"
#include "flow/CameraPosSetterManager.h"
#include "flow/UtilScript.h"
#include "tests/support/GameTestWorld.h"
#include "tests/support/NameShape.h"

namespace {

using engine::Camera;
using engine::Handle;

const std::string kSwapped = "Kamera stack sıralaması güncellendi.";
const std::string kTooFew = "Stack'te en az 2 kamera yok, takas yapılamaz.";

class Cameras : public gametest::GameTestWorld {
protected:
    // References are set before the first frame runs, so the manager's first update already finds
    // both points and the camera. The points lie 12 units apart in y, from -6 to 6, which the
    // slide checks rely on.
    void SetUp() override {
        GameTestWorld::SetUp();
        manager = world->CreateObject("CameraManager")->AddComponent<CameraManager>();
        down = Point("Down", {0.0f, -6.0f, -10.0f});
        up = Point("Up", {0.0f, 6.0f, -10.0f});
        manager->cameraDownPos = down;
        manager->cameraUpPos = up;
        manager->draggableCam = NewCamera("Draggable");
        manager->draggableCam->transform().SetPosition(down->position());
        Frames(1);
    }
    engine::Transform* Point(const char* name, glm::vec3 at) {
        engine::Transform* point = &world->CreateObject(name)->transform();
        point->SetPosition(at);
        return point;
    }
    Camera* NewCamera(const std::string& name) { return world->CreateObject(name)->AddComponent<Camera>(); }
    /// A main camera with `overlays` overlay cameras in its stack, handed to the manager.
    std::vector<Handle<Camera>> MainWithOverlays(int overlays) {
        Camera* main = NewCamera("Main");
        for (int i = 0; i < overlays; ++i) {
            Camera* overlay = NewCamera("Overlay" + std::to_string(i));
            overlay->renderType = Camera::Overlay;
            main->cameraStack.emplace_back(overlay);
        }
        manager->mainCamera = main;
        // Returned by value, so a test keeps the original order to compare with after the manager
        // has rearranged the live stack.
        return main->cameraStack;
    }
    glm::vec3 DragCameraAt() const { return manager->draggableCam->transform().position(); }
    /// The lines logged while `act` ran (kept from the fixture's own error check).
    template <class Act> static std::vector<engine::LogLine> LinesOf(Act act) {
        // Must exist before `act` runs, or its lines would not be captured.
        const engine::LogCapture capture;
        act();
        return capture.lines();
    }
    /// How often `text` was logged at `level` while `act` ran.
    template <class Act> static int Logged(engine::LogLevel level, const std::string& text, Act act) {
        const std::vector<engine::LogLine> lines = LinesOf(act);
        return int(std::count_if(lines.begin(), lines.end(),
                                 [&](const engine::LogLine& line) { return line.level == level && line.text == text; }));
    }

    CameraManager* manager = nullptr;
    engine::Transform* down = nullptr;
    engine::Transform* up = nullptr;
};

}  // namespace

TEST_F(Cameras, UpThenDownSwapsTheSecondAndThirdOverlayCamerasAndBackWhileTheDragCameraSlides) {
    const std::vector<Handle<Camera>> order = MainWithOverlays(4);
    const std::vector<Handle<Camera>> swapped = {order[0], order[2], order[1], order[3]};

    EXPECT_EQ(Logged(engine::LogLevel::Info, kSwapped, [&] { manager->PuzzleCameraUp(); }), 1);
    EXPECT_EQ(manager->mainCamera->cameraStack, swapped);
    // Half of the 12-unit way from y -6 is y 0. At 60 frames a second a frame covers 0.4 units on
    // average, so the tolerance allows about one frame of drift.
    Run(0.25f);
    EXPECT_NEAR(DragCameraAt().y, 0.0f, 0.5f) << "halfway after a quarter second";
    Run(0.25f);
    EXPECT_EQ(DragCameraAt(), up->position()) << "at the top after half a second";

    // Going down swaps the same two places again, so 0,2,1,3 becomes 0,1,2,3.
    EXPECT_EQ(Logged(engine::LogLevel::Info, kSwapped, [&] { manager->PuzzleCameraDown(); }), 1);
    EXPECT_EQ(manager->mainCamera->cameraStack, order);
    Run(0.5f);
    EXPECT_EQ(DragCameraAt(), down->position());
}

TEST_F(Cameras, AStackWithNothingAtItsThirdPlaceIsLeftAloneAndTheDragCameraStillSlides) {
    struct Case {
        int overlays;  // -1: no main camera
        engine::LogLevel level;
        std::string text;
    };
    const Case cases[] = {
        {-1, engine::LogLevel::Error, "Main Camera bulunamadı."},
        {0, engine::LogLevel::Warning, kTooFew},
        {1, engine::LogLevel::Warning, kTooFew},
        {2, engine::LogLevel::Warning, kTooFew},  // positions 1 and 2 would run past the end
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.overlays);
        // Drops the camera of the previous case, so the case without a main camera holds wherever
        // it stands in the table.
        manager->mainCamera.Reset();
        const std::vector<Handle<Camera>> order = c.overlays < 0 ? std::vector<Handle<Camera>>{}
                                                                 : MainWithOverlays(c.overlays);
        const std::vector<engine::LogLine> lines = LinesOf([&] { manager->PuzzleCameraUp(); });
        // Guards the indexing below and also proves that nothing else was logged, such as the swap
        // message.
        ASSERT_EQ(lines.size(), 1u);
        EXPECT_EQ(lines[0].level, c.level);
        EXPECT_EQ(lines[0].text, c.text);
        if (manager->mainCamera) {
            EXPECT_EQ(manager->mainCamera->cameraStack, order);
        }
        Run(0.5f);
        EXPECT_EQ(DragCameraAt(), up->position());
        // Back to the low point; otherwise the next case would start at the top and pass without
        // any slide.
        manager->draggableCam->transform().SetPosition(down->position());
    }
}

TEST_F(Cameras, KeyPGlidesTheCameraAndShowsItsMarkerForTwoSeconds) {
    auto* setter = world->CreateObject("CameraPosSetter")->AddComponent<CameraPosSetterManager>();
    engine::Transform* camera = &NewCamera("Glide")->transform();
    engine::GameObject* marker = world->CreateObject("Marker");
    marker->SetActive(false);
    setter->cameraTR = camera;
    setter->pos_1_TR = Point("From", {0.0f, 0.0f, -10.0f});
    setter->pos_2_TR = Point("To", {4.0f, 0.0f, -10.0f});
    setter->spriteTR = &marker->transform();
    setter->spritePos_1_TR = Point("MarkFrom", {0.0f, 1.0f, 0.0f});
    setter->spritePos_2_TR = Point("MarkTo", {0.0f, 3.0f, 0.0f});
    Frames(1);
    // The first glide point has z -10, so a camera still at the origin shows that setting up the
    // points did not place it there.
    EXPECT_EQ(camera->position(), glm::vec3(0.0f)) << "nothing moves before the key";

    engine::Input::QueueKeyDown(CameraPosSetterManager::kGlideKey);
    Frames(1);
    // Queued only after the frame that handles the press, so that frame sees the key go down.
    engine::Input::QueueKeyUp(CameraPosSetterManager::kGlideKey);
    EXPECT_TRUE(marker->activeSelf());
    Run(1.0f);
    // Halfway through two seconds: x from 0 to 4 gives 2, and the marker's y from 1 to 3 gives 2.
    EXPECT_NEAR(camera->position().x, 2.0f, 0.05f);
    EXPECT_NEAR(marker->transform().position().y, 2.0f, 0.05f);
    Run(1.0f);
    EXPECT_TRUE(marker->activeSelf());
    Frames(2);  // the counter sums 120 steps of 1/120, which may fall short of 1 by a rounding
    EXPECT_EQ(camera->position(), glm::vec3(4.0f, 0.0f, -10.0f));
    EXPECT_FALSE(marker->activeSelf()) << "hidden once the glide has ended";

    // Called directly, without the key and with no frame in between: the marker must show and the
    // camera must leave x 4 for the first point within the call itself.
    setter->CameraPosSetter();
    EXPECT_TRUE(marker->activeSelf());
    EXPECT_LT(camera->position().x, 0.1f) << "a new glide starts from the first point";
}

TEST_F(Cameras, AScreenshotIsNamedBySizeAndTimeAndSavedOnlyInsideTheDataFolder) {
    const std::filesystem::path data = std::filesystem::path(::testing::TempDir()) / "camera-shots";
    std::filesystem::remove_all(data);
    engine::DataDirectory::SetOverride(data);
    struct Case {
        std::string folder;
        std::string savedIn;  // empty: refused
    };
    // A `savedIn` of "-" marks a folder that must be refused. What counts is where the path ends
    // up: "shots/../more" stays inside as "more", while "a/../../b" enters one folder and climbs
    // two, ending beside the data folder.
    const Case cases[] = {
        {"", ""}, {"shots", "shots"}, {"shots/../more", "more"}, {"../outside", "-"}, {"a/../../b", "-"},
        {"/tmp/absolute", "-"},
    };
    ExpectError("is outside the data folder");
    const auto named = [](const std::string& name) {
        return gametest::HasNameShape(name, "1080x1920_####-##-##_##-##-##.###.png");
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(c.folder);
        // Clears earlier requests, so the single pending entry checked below belongs to this case.
        engine::ScreenCapture::Reset();
        UtilScript::ssFolder = c.folder;
        const std::string name = UtilScript::TakeSS();
        if (c.savedIn == "-") {
            EXPECT_EQ(name, "");
            EXPECT_TRUE(engine::ScreenCapture::Pending().empty());
            continue;
        }
        EXPECT_TRUE(named(name)) << name;
        ASSERT_EQ(engine::ScreenCapture::Pending().size(), 1u);
        EXPECT_EQ(std::filesystem::path(engine::ScreenCapture::Pending()[0]), (data / c.savedIn / name).lexically_normal());
        // The picture is still pending here, yet its folder has to exist already.
        EXPECT_TRUE(std::filesystem::is_directory(data / c.savedIn));
    }
    EXPECT_FALSE(std::filesystem::exists(data.parent_path() / "outside"));
    // The override is static and would otherwise carry over into later tests.
    engine::DataDirectory::SetOverride({});
    std::filesystem::remove_all(data);
}
