/*
 * Builds the title screen from a camera, a canvas of flat panels and texts, and a LoadSceneScript
 * that is handed the logo's animator. The logo parts share one parent, so the opening animation
 * moves them as a unit while the title and the other texts stay still. A static object at the end
 * registers the builder under the scene's name and makes it the default scene.
 */
#include "scenes/LoaderScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/LoadSceneScript.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"

namespace scenes {

void BuildLoaderScene(engine::World& world) {
    using glm::vec4;
    using ui::At;
    using ui::Fill;

    engine::GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    cameraObject->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    // The same colour as the Backdrop panel below, so no seam shows if the panel does not reach
    // the edge of the view. Change both together.
    cameraObject->AddComponent<engine::Camera>()->backgroundColor = vec4(0.09f, 0.10f, 0.17f, 1.0f);

    engine::GameObject* canvasObject = engine::CreateUIObject(world, "LoaderCanvas");
    canvasObject->AddComponent<engine::Canvas>();
    engine::Transform* canvas = &canvasObject->transform();

    ui::Panel(world, "Backdrop", canvas, Fill(), vec4(0.09f, 0.10f, 0.17f, 1.0f), engine::Image::Rectangle);
    ui::Panel(world, "Glow", canvas, At({0.5f, 0.55f}, {0.0f, 0.0f}, {900.0f, 900.0f}), vec4(0.18f, 0.22f, 0.38f, 1.0f),
              engine::Image::Circle);

    // The logo: a shield with a sword, popped by the animator's "Start" trigger.
    engine::GameObject* logo = ui::Node(world, "Logo", canvas, At({0.5f, 0.58f}, {0.0f, 0.0f}, {520.0f, 620.0f}));
    // The animator belongs on the logo's parent node: the shield, blade and guard are its children
    // and follow its pose.
    auto* animator = logo->AddComponent<engine::Animator>();
    animator->SetPose("Start", engine::AnimatorPose{0.8f, 1.25f, vec4(1.0f, 0.95f, 0.8f, 1.0f)});
    engine::Transform* logoTR = &logo->transform();
    ui::Panel(world, "Shield", logoTR, At({0.5f, 0.5f}, {0.0f, 40.0f}, {360.0f, 420.0f}), ui::theme::kBad,
              engine::Image::RoundedRectangle, 120.0f);
    // Shares its centre with the shield and is 60 smaller each way, so a band 30 wide of the
    // shield stays visible around it.
    ui::Panel(world, "ShieldRim", logoTR, At({0.5f, 0.5f}, {0.0f, 40.0f}, {300.0f, 360.0f}), vec4(0.95f, 0.74f, 0.2f, 1.0f),
              engine::Image::RoundedRectangle, 100.0f);
    ui::Panel(world, "Blade", logoTR, At({0.5f, 0.5f}, {0.0f, 60.0f}, {46.0f, 300.0f}), vec4(0.92f, 0.94f, 0.98f, 1.0f),
              engine::Image::RoundedRectangle, 20.0f);
    ui::Panel(world, "Guard", logoTR, At({0.5f, 0.5f}, {0.0f, -60.0f}, {180.0f, 40.0f}), vec4(0.35f, 0.22f, 0.12f, 1.0f),
              engine::Image::RoundedRectangle, 18.0f);

    ui::Label(world, "Title", canvas, At({0.5f, 0.33f}, {0.0f, 0.0f}, {1000.0f, 170.0f}), "MERGE GUARD", 140.0f,
              ui::theme::kCream);
    // Uses the title's anchor at 0.33 of the height and an offset of -130, so the two lines keep
    // their distance on any screen height.
    ui::Label(world, "Tagline", canvas, At({0.5f, 0.33f}, {0.0f, -130.0f}, {1000.0f, 80.0f}), "merge  \u2022  defend",
              ui::theme::kFontBody, vec4(0.70f, 0.74f, 0.88f, 1.0f), engine::TextAnchor::MiddleCenter, false);
    ui::Label(world, "Loading", canvas, At({0.5f, 0.0f}, {0.0f, 160.0f}, {800.0f, 70.0f}), "Loading...", ui::theme::kFontCaption,
              vec4(0.60f, 0.64f, 0.78f, 1.0f), engine::TextAnchor::MiddleCenter, false);

    engine::GameObject* loader = world.CreateObject("LoadScene");
    // The script's animator is set only after AddComponent returns, so the script cannot use it in
    // its constructor. The logo has to be built before this line.
    loader->AddComponent<LoadSceneScript>()->StartAnimator = animator;
}

namespace {
// Being a namespace-scope object, it is set up during static initialisation, with no call from
// other code. If this file goes into a static library that nothing refers to, the linker may drop
// it and the scene with it.
const engine::Registration registerLoaderScene([] {
    engine::Scenes::Register(kLoaderSceneName, BuildLoaderScene);
    // Uses the same constant as the registration, so the default cannot drift from the registered
    // name.
    engine::Scenes::SetDefault(kLoaderSceneName);
});
}  // namespace

}  // namespace scenes
