/*
 * Runs the windowed renderer from SDL events in to pixels out. The fixture opens a 180 by 320
 * window for each test and clears the static Input state around it. One test pushes raw SDL
 * events, polls them and checks what Input reports after a world frame. The other draws a scene,
 * saves it as a PNG and reads single pixels back.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdlib>
#include <cstdio>
#include <memory>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"

using namespace engine;

namespace {
// SDL's dummy video driver opens windows without a display, so the window path runs headless.
class WindowFrontEnd : public ::testing::Test {
protected:
    void SetUp() override {
        // Has to come before the renderer is created, because SDL reads the variable when its
        // video subsystem starts.
        setenv("SDL_VIDEODRIVER", "dummy", 1);
        Input::Reset();
        RendererDef def;
        def.window = true;
        def.width = 180;
        def.height = 320;
        std::string error;
        renderer = Renderer::Create(def, &error);
        // A fatal failure in SetUp makes GoogleTest skip the test body, so the tests can use the
        // renderer without checking it.
        ASSERT_TRUE(renderer) << error;
    }
    void TearDown() override {
        renderer.reset();
        Input::Reset();
    }
    // SDL copies the event into its queue, so passing the address of the by-value parameter is
    // enough.
    static void Push(SDL_Event event) { SDL_PushEvent(&event); }
    World world;
    std::unique_ptr<Renderer> renderer;
};
}  // namespace

TEST_F(WindowFrontEnd, EventsBecomeInputWithTheOriginAtTheBottomLeft) {
    EXPECT_EQ(Input::screenSize(), glm::ivec2(180, 320));
    SDL_Event down{};
    down.type = SDL_MOUSEBUTTONDOWN;
    down.button.button = SDL_BUTTON_LEFT;
    down.button.x = 30;
    // SDL counts rows down from 0 at the top, so row 19 becomes 320 - 1 - 19 = 300 counted from
    // the bottom.
    down.button.y = 19;  // 20th row from the top
    Push(down);
    SDL_Event key{};
    key.type = SDL_KEYDOWN;
    key.key.keysym.sym = SDLK_SPACE;
    Push(key);
    key.key.keysym.sym = SDLK_m;
    Push(key);
    EXPECT_TRUE(renderer->PollEvents());
    world.Frame(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetPointerDown());
    EXPECT_EQ(Input::pointerPosition(), glm::vec2(30, 300));
    EXPECT_TRUE(Input::GetKeyDown("space"));
    EXPECT_TRUE(Input::GetKeyDown("m"));

    SDL_Event up = down;
    up.type = SDL_MOUSEBUTTONUP;
    Push(up);
    EXPECT_TRUE(renderer->PollEvents());
    world.Frame(1.0f / 60.0f);
    EXPECT_TRUE(Input::GetPointerUp());

    SDL_Event quit{};
    quit.type = SDL_QUIT;
    Push(quit);
    // Quitting is reported by the return value itself, with no world frame needed.
    EXPECT_FALSE(renderer->PollEvents());
}

TEST_F(WindowFrontEnd, AWindowFrameCanBeSavedAsPNG) {
    GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->transform().SetPosition({0, 0, -10});
    auto* camera = cameraObject->AddComponent<Camera>();
    camera->orthographic = true;
    camera->backgroundColor = {0, 0, 1, 1};
    auto* block = world.CreateObject("Block")->AddComponent<ShapeRenderer>();
    block->color = {1, 0, 0, 1};
    renderer->Draw(world);
    // The process id keeps test processes running side by side from overwriting each other's
    // image.
    const std::string path = ::testing::TempDir() + "render_window-" + std::to_string(getpid()) + ".png";
    std::string error;
    ASSERT_TRUE(renderer->SavePNG(path, &error)) << error;
    SDL_Surface* loaded = IMG_Load(path.c_str());
    ASSERT_NE(loaded, nullptr);
    // RGBA32 fixes the byte order in memory as R, G, B, A on either endianness, which the lambda
    // below relies on.
    SDL_Surface* pixels = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
    const auto at = [pixels](int x, int yUp) {
        // Surface rows run from the top, so y is flipped; pitch is the row length in bytes, which
        // may include padding.
        const auto* p = static_cast<const uint8_t*>(pixels->pixels) + (pixels->h - 1 - yUp) * pixels->pitch + x * 4;
        return glm::ivec3(p[0], p[1], p[2]);
    };
    EXPECT_EQ(pixels->w, 180);
    // The block covers the centre of the view, while the corner shows the camera's background.
    EXPECT_EQ(at(90, 160), glm::ivec3(255, 0, 0));
    EXPECT_EQ(at(5, 5), glm::ivec3(0, 0, 255));
    SDL_FreeSurface(pixels);
    SDL_FreeSurface(loaded);
    std::remove(path.c_str());
}
