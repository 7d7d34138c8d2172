/*
 * Renders small scenes without a window, saves each frame as a PNG, reads it back and compares
 * single pixels. A test builds objects in the fixture's World with the Make helpers, calls
 * Snapshot to draw and reload the picture, and samples points whose colour follows from the
 * layout. Flat, saturated colours and sample points a few pixels away from edges keep smoothing
 * out of the comparison. Most positions derive from two scales: 48 px per world unit under the
 * fixture's camera, and a quarter pixel per reference unit on screen canvases. World::Frame is
 * needed only where animation, input or button state has to advance.
 */
#include <gtest/gtest.h>

#include <unistd.h>

#include <cstdio>
#include <memory>
#include <string>

#include <SDL.h>
#include <SDL_image.h>

#include "engine/core/Layers.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Animator.h"
#include "engine/render/Camera.h"
#include "engine/render/Renderer.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/render/TextRenderer.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/Mask.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "engine/ui/UIEventSystem.h"

using namespace engine;

namespace {

constexpr int kWidth = 270, kHeight = 480;  // a quarter of the reference layout
const glm::vec4 kBlue{0, 0, 1, 1}, kRed{1, 0, 0, 1}, kGreen{0, 1, 0, 1}, kYellow{1, 1, 0, 1}, kWhite{1, 1, 1, 1};

struct Rgb {
    int r, g, b;
    bool operator==(const Rgb&) const = default;
};
std::ostream& operator<<(std::ostream& out, const Rgb& c) { return out << "(" << c.r << "," << c.g << "," << c.b << ")"; }
// The conversion truncates, which is exact for the channel values 0 and 1 used here; alpha is
// dropped.
Rgb ToRgb(glm::vec4 c) { return {int(c.r * 255), int(c.g * 255), int(c.b * 255)}; }

/// A frame saved as PNG and read back, pixels addressed with the origin at the bottom-left.
class Picture {
public:
    // A file that cannot be loaded leaves the surface null. The size and pixel methods read
    // through that pointer, so they need valid() to hold.
    explicit Picture(const std::string& path) {
        SDL_Surface* loaded = IMG_Load(path.c_str());
        if (loaded) {
            // Converting to RGBA32 fixes the byte order as red, green, blue, alpha whatever format
            // the PNG loaded as, which At relies on.
            surface_ = SDL_ConvertSurfaceFormat(loaded, SDL_PIXELFORMAT_RGBA32, 0);
            SDL_FreeSurface(loaded);
        }
    }
    ~Picture() {
        if (surface_) SDL_FreeSurface(surface_);
    }
    bool valid() const { return surface_ != nullptr; }
    int width() const { return surface_->w; }
    int height() const { return surface_->h; }
    Rgb At(int x, int y) const {
        // SDL stores the top row first, so y is flipped: in a 480 px picture y = 0 reads row 479.
        // Rows may be padded, hence the step by pitch and not by width.
        const auto* row = static_cast<const uint8_t*>(surface_->pixels) + (surface_->h - 1 - y) * surface_->pitch;
        const uint8_t* p = row + x * 4;
        return {p[0], p[1], p[2]};
    }

private:
    SDL_Surface* surface_ = nullptr;
};

class HeadlessDrawing : public ::testing::Test {
protected:
    void SetUp() override {
        // Input is reset before the renderer is created, because creating the renderer sets the
        // screen size that the tests go on to use.
        Input::Reset();
        Layers::Reset();
        RendererDef def;
        def.width = kWidth;
        def.height = kHeight;
        std::string error;
        renderer = Renderer::Create(def, &error);
        ASSERT_TRUE(renderer) << error;
    }
    void TearDown() override {
        renderer.reset();
        Input::Reset();
        Layers::Reset();
    }
    /// Orthographic camera at z = -10 showing 10 world units of height: 48 pixels per unit.
    Camera* MakeCamera(const std::string& name = "Main Camera") {
        GameObject* object = world.CreateObject(name);
        object->transform().SetPosition({0, 0, -10});
        auto* camera = object->AddComponent<Camera>();
        camera->orthographic = true;
        camera->orthographicSize = 5.0f;
        // Blue marks pixels that nothing has covered.
        camera->backgroundColor = kBlue;
        return camera;
    }
    ShapeRenderer* MakeShape(const std::string& name, ShapeRenderer::Shape shape, glm::vec2 size, glm::vec4 color,
                             glm::vec3 position = glm::vec3(0.0f)) {
        GameObject* object = world.CreateObject(name);
        object->transform().SetPosition(position);
        // This local hides the fixture's renderer member for the rest of the method.
        auto* renderer = object->AddComponent<ShapeRenderer>();
        renderer->shape = shape;
        renderer->size = size;
        renderer->color = color;
        return renderer;
    }
    Canvas* MakeCanvas() {
        GameObject* object = CreateUIObject(world, "Canvas");
        return object->AddComponent<Canvas>();
    }
    Image* MakeImage(const std::string& name, Transform* parent, glm::vec2 size, glm::vec4 color) {
        GameObject* object = CreateUIObject(world, name, parent);
        // The cast is unchecked and relies on CreateUIObject giving the object a RectTransform.
        // Under a screen canvas the size is in reference pixels, so 200 becomes 50 px here.
        static_cast<RectTransform&>(object->transform()).SetSizeDelta(size);
        auto* image = object->AddComponent<Image>();
        image->color = color;
        return image;
    }
    // Draws the world as it stands, without advancing a frame. Picture reads the whole file in its
    // constructor, so the file can be deleted before the picture is returned; the process id in
    // the name keeps concurrent runs apart.
    Picture Snapshot(const std::string& name) {
        renderer->Draw(world);
        const std::string path = ::testing::TempDir() + "render_" + name + "-" + std::to_string(getpid()) + ".png";
        std::string error;
        EXPECT_TRUE(renderer->SavePNG(path, &error)) << error;
        Picture picture(path);
        std::remove(path.c_str());
        return picture;
    }

    World world;
    std::unique_ptr<Renderer> renderer;
};

}  // namespace

TEST_F(HeadlessDrawing, ARedRectangleLandsWhereTheCameraPutsIt) {
    MakeCamera();
    MakeShape("Block", ShapeRenderer::Rectangle, {2, 1}, kRed, {1, 0, 0});  // 96 x 48 px right of centre
    // The test sets no screen size itself; this one comes from the renderer.
    EXPECT_EQ(Input::screenSize(), glm::ivec2(kWidth, kHeight));
    Picture picture = Snapshot("rectangle");
    ASSERT_TRUE(picture.valid());
    EXPECT_EQ(picture.width(), kWidth);
    EXPECT_EQ(picture.height(), kHeight);
    // Centre x 135 + 48 = 183, so the block spans x 135..231 and y 216..264.
    EXPECT_EQ(picture.At(183, 240), ToRgb(kRed));
    // Five pixels in from the left edge and four up from the bottom one; the blue samples below
    // lie just outside the left and top edges.
    EXPECT_EQ(picture.At(140, 220), ToRgb(kRed));
    EXPECT_EQ(picture.At(228, 260), ToRgb(kRed));
    EXPECT_EQ(picture.At(130, 240), ToRgb(kBlue));
    EXPECT_EQ(picture.At(183, 270), ToRgb(kBlue));
    EXPECT_EQ(picture.At(10, 10), ToRgb(kBlue));
}

TEST_F(HeadlessDrawing, SortingOrderThenCreationOrderDecidesWhatIsOnTop) {
    MakeCamera();
    // Both shapes are centred on the origin, so pixel (135, 240) shows whichever is on top.
    ShapeRenderer* red = MakeShape("Red", ShapeRenderer::Rectangle, {2, 2}, kRed);
    ShapeRenderer* green = MakeShape("Green", ShapeRenderer::Circle, {2, 2}, kGreen);
    EXPECT_EQ(Snapshot("later").At(135, 240), ToRgb(kGreen));  // equal orders: the later one on top
    red->sortingOrder = 1;
    EXPECT_EQ(Snapshot("higher").At(135, 240), ToRgb(kRed));
    // Disabling the component and deactivating the object are separate ways to hide a shape, and
    // each is checked.
    red->SetEnabled(false);
    EXPECT_EQ(Snapshot("disabled").At(135, 240), ToRgb(kGreen));
    green->gameObject().SetActive(false);
    EXPECT_EQ(Snapshot("hidden").At(135, 240), ToRgb(kBlue));
    // A circle's corners are empty; a ring's centre is.
    green->gameObject().SetActive(true);
    green->shape = ShapeRenderer::Ring;
    green->ringThickness = 0.25f;
    Picture ring = Snapshot("ring");
    EXPECT_EQ(ring.At(135, 240), ToRgb(kBlue));
    // The outer radius is 48 px, so 42 px from the centre is on the band. The next point, 45 px
    // across and 45 up, is about 64 px out: inside the bounding square but beyond the curve.
    EXPECT_EQ(ring.At(135 + 42, 240), ToRgb(kGreen));
    EXPECT_EQ(ring.At(135 + 45, 240 + 45), ToRgb(kBlue));
}

TEST_F(HeadlessDrawing, CullingMasksAndTheOverlayStackChooseWhatEachCameraDraws) {
    const int boardLayer = Layers::Declare("Board");
    Camera* main = MakeCamera();
    // A layer is an index and a mask has one bit per layer, so this camera draws every layer
    // except the board's.
    main->cullingMask = Layers::kAll & ~(1u << boardLayer);
    MakeShape("Floor", ShapeRenderer::Rectangle, {10, 2}, kRed, {0, -3, 0});
    ShapeRenderer* piece = MakeShape("Piece", ShapeRenderer::Rectangle, {1, 1}, kYellow);
    piece->gameObject().SetLayer(boardLayer);
    EXPECT_EQ(Snapshot("culled").At(135, 240), ToRgb(kBlue));

    Camera* board = MakeCamera("Board Camera");
    board->cullingMask = 1u << boardLayer;
    board->renderType = Camera::Overlay;
    // The overlay takes part through the base camera's stack and draws after it.
    main->cameraStack.push_back(board);
    Picture stacked = Snapshot("stacked");
    EXPECT_EQ(stacked.At(135, 240), ToRgb(kYellow));   // drawn by the overlay
    // The floor is centred at y = -3, which is 240 - 144 = 96 px, and spans 48..144, so row 100 is
    // on it.
    EXPECT_EQ(stacked.At(135, 100), ToRgb(kRed));      // the base's floor was not cleared away
    EXPECT_EQ(stacked.At(20, 400), ToRgb(kBlue));
}

TEST_F(HeadlessDrawing, ScreenCanvasesDrawOverTheWorldScaledFromTheReferenceLayout) {
    MakeCamera();
    MakeShape("Block", ShapeRenderer::Rectangle, {10, 10}, kRed);
    Canvas* canvas = MakeCanvas();
    // 200 x 200 reference pixels in the lower-left corner: 50 x 50 on this quarter-size screen.
    Image* corner = MakeImage("Corner", &canvas->transform(), {200, 200}, kWhite);
    auto& rect = static_cast<RectTransform&>(corner->transform());
    // Both anchors and the pivot are at (0, 0), which pins the image's own lower-left corner to
    // the canvas corner.
    rect.SetAnchorMin({0, 0});
    rect.SetAnchorMax({0, 0});
    rect.SetPivot({0, 0});
    rect.SetAnchoredPosition({0, 0});
    // A half-filled bar across the top.
    Image* bar = MakeImage("Bar", &canvas->transform(), {1080, 200}, kGreen);
    auto& barRect = static_cast<RectTransform&>(bar->transform());
    barRect.SetAnchorMin({0, 1});
    barRect.SetAnchorMax({0, 1});
    barRect.SetPivot({0, 1});
    barRect.SetAnchoredPosition({0, 0});
    // The bar is 270 x 50 px across the top, y 430..480. Half filled, it covers x 0..135, so x =
    // 60 is green and x = 200 shows the block behind.
    bar->fillAmount = 0.5f;
    Picture picture = Snapshot("canvas");
    EXPECT_EQ(picture.At(10, 10), ToRgb(kWhite));
    EXPECT_EQ(picture.At(45, 45), ToRgb(kWhite));
    EXPECT_EQ(picture.At(60, 60), ToRgb(kRed));
    EXPECT_EQ(picture.At(60, 470), ToRgb(kGreen));
    EXPECT_EQ(picture.At(200, 470), ToRgb(kRed));
    // A button that cannot be pressed shows dimmed.
    corner->gameObject().AddComponent<Button>()->interactable = false;
    // A frame runs first so that the button's state can take effect before the next snapshot.
    world.Frame(1.0f / 60.0f);
    const Rgb dimmed = Snapshot("dimmed").At(10, 10);
    // The exact shade is left open: the image only has to be darker than white and not black.
    EXPECT_NE(dimmed, ToRgb(kWhite));
    EXPECT_GT(dimmed.r, 0);
}

TEST_F(HeadlessDrawing, AMaskClipsItsChildrenToItsRectangle) {
    MakeCamera();
    Canvas* canvas = MakeCanvas();
    Image* window = MakeImage("Window", &canvas->transform(), {400, 400}, kWhite);  // 100 x 100 px at the centre
    // Hides the window's own white fill while its rectangle goes on clipping.
    window->gameObject().AddComponent<Mask>()->showMaskGraphic = false;
    // The reel covers the whole screen, so yellow more than 50 px from the centre would mean the
    // clip failed.
    MakeImage("Reel", &window->transform(), {1080, 1920}, kYellow);
    Picture picture = Snapshot("mask");
    EXPECT_EQ(picture.At(135, 240), ToRgb(kYellow));
    EXPECT_EQ(picture.At(135 + 45, 240 + 45), ToRgb(kYellow));
    EXPECT_EQ(picture.At(135 + 55, 240), ToRgb(kBlue));
    EXPECT_EQ(picture.At(135, 240 - 55), ToRgb(kBlue));
    EXPECT_EQ(picture.At(5, 5), ToRgb(kBlue));

    // A world mask clips the shapes under its object.
    GameObject* frame = world.CreateObject("Frame");
    // This object has no UI rectangle, so the mask carries its own size in world units.
    frame->AddComponent<Mask>()->size = {2, 2};  // 96 px square at the centre
    // The decoy is 240 px wide, reaching 120 px from the centre, so the sample at 60 px is green
    // unless the 48 px half width of the mask cuts it off.
    ShapeRenderer* decoy = MakeShape("Decoy", ShapeRenderer::Rectangle, {5, 5}, kGreen);
    decoy->transform().SetParent(&frame->transform());
    // The canvas draws over the world, and its yellow reel would hide the centre sample.
    canvas->gameObject().SetActive(false);
    // From here on this name hides the fixture's World, so objects can no longer be created
    // through it in this test.
    Picture world = Snapshot("world_mask");
    EXPECT_EQ(world.At(135, 240), ToRgb(kGreen));
    EXPECT_EQ(world.At(135 + 60, 240), ToRgb(kBlue));
}

TEST_F(HeadlessDrawing, TextIsDrawnAndMeasured) {
    Camera* camera = MakeCamera();
    camera->backgroundColor = {0, 0, 0, 1};
    auto* label = world.CreateObject("Label")->AddComponent<TextRenderer>();
    label->text = "MERGE";
    label->fontSize = 2.0f;  // 96 px line
    label->color = kWhite;
    Picture picture = Snapshot("text");
    // Counts bright pixels in a band around the centre instead of matching glyphs, so the test
    // does not depend on the exact letter shapes. The background is black, so only text can light
    // them.
    int lit = 0;
    for (int y = 200; y < 280; ++y)
        for (int x = 20; x < 250; ++x) lit += picture.At(x, y).r > 128;
    EXPECT_GT(lit, 500);
    EXPECT_EQ(picture.At(135, 400), Rgb({0, 0, 0}));

    Text text;
    text.fontSize = 40.0f;
    text.text = "12";
    const float two = text.preferredWidth();
    text.text = "1234";
    EXPECT_GT(two, 20.0f);
    // Twice as many digits should be about twice as wide when digits share one width; the
    // tolerance allows for rounding.
    EXPECT_NEAR(text.preferredWidth(), 2.0f * two, 4.0f);
}

TEST_F(HeadlessDrawing, AnAnimatorPoseTintsAndScalesTheShapesBelowIt) {
    MakeCamera();
    GameObject* unit = world.CreateObject("Unit");
    auto* animator = unit->AddComponent<Animator>();
    ShapeRenderer* body = MakeShape("Body", ShapeRenderer::Rectangle, {2, 2}, kWhite);
    // The pose reaches the shape through its parent, since the Animator sits on the unit and not
    // on the body.
    body->transform().SetParent(&unit->transform());
    animator->SetPose("flash", AnimatorPose{1.0f, 1.5f, {1, 0, 0, 1}});
    animator->SetTrigger("flash");
    // Thirty frames are 0.5 s, the middle of a pose lasting one second.
    for (int i = 0; i < 30; ++i) world.Frame(1.0f / 60.0f);  // mid-pose: full flash, scale 1.5
    Picture picture = Snapshot("pose");
    EXPECT_EQ(picture.At(135, 240), ToRgb(kRed));
    // Scaled by 1.5 the half width is 72 px, so 60 px is now covered.
    EXPECT_EQ(picture.At(135 + 60, 240), ToRgb(kRed));  // outside the unposed 48 px half width
}

TEST_F(HeadlessDrawing, WorldSpaceButtonsAreHitThroughTheMainCamera) {
    // Pointer positions are turned into world points through the main camera, so this one is
    // tagged.
    MakeCamera()->gameObject().SetTag("MainCamera");
    GameObject* root = CreateUIObject(world, "Tag Canvas");
    auto* canvas = root->AddComponent<Canvas>();
    canvas->renderMode = Canvas::WorldSpace;
    root->transform().SetPosition({2, 0, 0});
    root->transform().SetLocalScale({0.01f, 0.01f, 1});  // 100 canvas units per world unit
    // 100 canvas units at a scale of 0.01 make one world unit.
    static_cast<RectTransform&>(root->transform()).SetSizeDelta({100, 100});
    Image* image = MakeImage("Icon", root ? &root->transform() : nullptr, {100, 100}, kGreen);
    auto* button = image->gameObject().AddComponent<Button>();
    int clicks = 0;
    button->onClick.Add([&clicks] { ++clicks; });
    // World (2, 0) is 96 px right of the centre; the icon is one world unit (48 px) wide.
    Picture picture = Snapshot("world_canvas");
    EXPECT_EQ(picture.At(135 + 96, 240), ToRgb(kGreen));
    EXPECT_EQ(picture.At(135 + 96 + 30, 240), ToRgb(kBlue));
    // The first point is 10 px from the icon's centre and inside its 24 px half width. The second
    // is the screen centre, 96 px away, and must not click.
    for (const glm::vec2 at : {glm::vec2(135 + 96 + 10, 240 + 10), glm::vec2(135, 240)}) {
        // Press and release each get a frame of their own, so that the button sees them as
        // separate steps.
        Input::QueuePointerDown(at);
        world.Frame(1.0f / 60.0f);
        Input::QueuePointerUp(at);
        world.Frame(1.0f / 60.0f);
    }
    EXPECT_EQ(clicks, 1);
}

TEST_F(HeadlessDrawing, AReplacedMaterialTintsTheShapeAndItsTilingRepeatsAChecker) {
    MakeCamera();
    ShapeRenderer* block = MakeShape("Chain", ShapeRenderer::Rectangle, {4, 1}, kWhite);  // x 39..231, y 216..264
    Material links;
    links.name = "links";
    links.color = kRed;
    // Four repeats across the 192 px block make cells 48 px wide, starting at x = 39.
    links.tiling = {4, 1};
    block->SetMaterial(links);
    Picture picture = Snapshot("material");
    ASSERT_TRUE(picture.valid());
    // Four cells of 48 px: red, darker red, red, darker red.
    EXPECT_EQ(picture.At(60, 240), ToRgb(kRed));
    // The darker cells hold 0.8 of the material's red, 204 of 255. The shape itself is white, so
    // the hue comes from the material alone.
    EXPECT_EQ(picture.At(110, 240), (Rgb{204, 0, 0}));
    EXPECT_EQ(picture.At(160, 240), ToRgb(kRed));
    EXPECT_EQ(picture.At(210, 240), (Rgb{204, 0, 0}));
    EXPECT_EQ(block->material.name, "links");
}
