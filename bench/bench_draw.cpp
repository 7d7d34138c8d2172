// Drawing cost of a busy frame: 2,000 shapes (rectangles, rounded rectangles, circles, rings)
// and 200 world text labels through a perspective camera into a 1080 x 1920 software surface,
// plus the same scene with labels whose text changes every frame (texture cache misses).

#include <benchmark/benchmark.h>

#include <memory>
#include <string>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"

using namespace engine;

namespace {

// Holds the world, the renderer that draws it and raw pointers to its labels. The labels are
// components inside the world, so the pointers are good only as long as this struct lives.
struct Scene {
    World world;
    std::unique_ptr<Renderer> renderer;
    std::vector<TextRenderer*> labels;

    // Creates the renderer first, so a failure returns false with the world still empty; the
    // caller then skips the run with the error text.
    bool Build(std::string* error) {
        RendererDef def;
        def.width = 1080;
        def.height = 1920;
        renderer = Renderer::Create(def, error);
        if (!renderer) return false;
        GameObject* cameraObject = world.CreateObject("Main Camera");
        cameraObject->transform().SetPosition({0, 0, -10});
        cameraObject->AddComponent<Camera>();
        Random& random = world.random();
        const ShapeRenderer::Shape kinds[] = {ShapeRenderer::Rectangle, ShapeRenderer::RoundedRectangle,
                                              ShapeRenderer::Circle, ShapeRenderer::Ring};
        for (int i = 0; i < 2000; ++i) {
            GameObject* object = world.CreateObject("Shape");
            object->transform().SetPosition({random.Range(-3.0f, 3.0f), random.Range(-5.5f, 5.5f), 0.0f});
            object->transform().SetEulerAngles({0, 0, random.Range(0.0f, 360.0f)});
            auto* shape = object->AddComponent<ShapeRenderer>();
            // 500 shapes of each kind. With 4 kinds and 7 sorting orders the pairs repeat only
            // every 28 shapes, so each kind turns up on each order from 0 to 6, all below the
            // labels at 10.
            shape->shape = kinds[i % 4];
            // One random value fills both axes, so a shape is as wide as it is high.
            shape->size = glm::vec2(random.Range(0.2f, 0.6f));
            shape->cornerRadius = 0.08f;
            shape->ringThickness = 0.05f;
            shape->color = {random.Value(), random.Value(), random.Value(), 1.0f};
            shape->sortingOrder = i % 7;
        }
        for (int i = 0; i < 200; ++i) {
            GameObject* object = world.CreateObject("Label");
            object->transform().SetPosition({random.Range(-3.0f, 3.0f), random.Range(-5.5f, 5.5f), 0.0f});
            auto* label = object->AddComponent<TextRenderer>();
            // 200 labels share 30 texts, "Lv 1" to "Lv 30": labels 0, 30, 60 and so on all read
            // "Lv 1".
            label->text = "Lv " + std::to_string(i % 30 + 1);
            label->fontSize = 0.3f;
            label->sortingOrder = 10;
            labels.push_back(label);
        }
        return true;
    }
};

void DrawBusyFrame(benchmark::State& state) {
    Scene scene;
    std::string error;
    if (!scene.Build(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    scene.renderer->Draw(scene.world);  // warm the text cache
    for (auto _ : state) scene.renderer->Draw(scene.world);
    state.SetLabel("2000 shapes + 200 labels, 1080x1920 software");
}
BENCHMARK(DrawBusyFrame)->Unit(benchmark::kMillisecond);

// No warming draw here: the first draw of the scene falls inside the timed loop.
void DrawBusyFrameWithChangingText(benchmark::State& state) {
    Scene scene;
    std::string error;
    if (!scene.Build(&error)) {
        state.SkipWithError(error.c_str());
        return;
    }
    int frame = 0;
    for (auto _ : state) {
        // Frame 1 writes 7, 17 ... 197 into 20 labels and frame 2 writes 14, 24 ... 204, so
        // neighbouring frames share no number. One can return ten frames later: 77 is label 70 in
        // frame 1 and label 0 in frame 11.
        ++frame;
        for (size_t i = 0; i < scene.labels.size(); i += 10)  // a tenth of the labels count up
            scene.labels[i]->text = std::to_string(frame * 7 + int(i));
        scene.renderer->Draw(scene.world);
    }
}
BENCHMARK(DrawBusyFrameWithChangingText)->Unit(benchmark::kMillisecond);

}  // namespace

BENCHMARK_MAIN();
