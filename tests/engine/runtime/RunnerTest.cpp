/*
 * Plays small scenes through Runner::Run without a window and checks what comes out: the exit
 * code, the JSON dump, the logged warnings and the text on stderr. Scene builders reset a few
 * globals and create components that write to them. The same globals are registered by address as
 * shared state, so a dump shows what the components saw and a script's set line can change it. A
 * test fills an Options, often with a script file, runs it and parses the dump. The globals
 * outlive a run, so a builder has to reset them before its components start counting.
 */
#include <unistd.h>

#include <filesystem>
#include <fstream>
#include <string>
#include <vector>

#include <gtest/gtest.h>
#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Log.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/BoxCollider2D.h"
#include "engine/render/Camera.h"
#include "engine/render/ShapeRenderer.h"
#include "engine/runtime/Runner.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"

namespace fs = std::filesystem;
using namespace engine;
using nlohmann::json;

namespace {

// ---- a small scene that leans on everything a run must keep repeatable ----
struct DiceState {
    int frames = 0;
    int rolls = 0;
    int sum = 0;
    // A running sum of random steps scaled by frame time, so a different seed, frame length or
    // frame count shows up in it.
    float drift = 0.0f;
    double clock = 0.0;
    bool keyed = false;
    // Presses seen so far; tapX and tapY keep the window position of the latest one and are
    // overwritten by the next.
    int taps = 0;
    float tapX = 0.0f, tapY = 0.0f;
    // No component writes this. It keeps its initial value unless a script sets it, which gives
    // the dump tests a string field to look at.
    std::string label = "idle";
};
DiceState g_dice;
// Kept outside DiceState so that the reset in the scene builder doesn't wipe it; it tells whether
// the builder ran at all.
int g_diceBuilt = 0;

// Draws from the world's random generator in two places, once an update and once a roll, so the
// result depends on the order of the draws as well as on the seed.
class Dice : public Component {
public:
    void Start() override { StartRoutine(Roll()); }
    void Update() override {
        ++g_dice.frames;
        g_dice.drift += world().random().Range(-1.0f, 1.0f) * world().deltaTime();
        // The time already includes the current frame: after 12 frames of 1/60 s it reads 0.2.
        g_dice.clock = world().time().time;
        if (Input::GetPointerDown()) {
            ++g_dice.taps;
            g_dice.tapX = Input::pointerPosition().x;
            g_dice.tapY = Input::pointerPosition().y;
        }
        if (Input::GetKeyDown("space")) g_dice.keyed = true;
    }
    // Waits before the first roll, so a run shorter than 0.1 s makes none. At 60 frames a second
    // the wait spans six frames: begun on frame 1, it rolls on frame 7, then on 13, and so on
    // without an end of its own.
    Routine Roll() {
        for (;;) {
            co_await WaitForSeconds(0.1);
            ++g_dice.rolls;
            g_dice.sum += world().random().RangeInclusive(1, 6);
            // Saves one int and one float so that both kinds of setting reach the dump. The saved
            // drift is the value at the latest roll, while the shared state moves on with each
            // update.
            Settings::SetInt("rolls", g_dice.rolls);
            Settings::SetFloat("drift", g_dice.drift);
        }
    }
};

// Raised by the click handler of the button scene, and open to a script's set line as
// buttons.clicks.
int g_clicks = 0;

// ---- a board under its own camera, a perspective main camera and a screen-space canvas ----
constexpr int kBoardLayer = 5;
// Holds world units rather than pixels, so a test can compare the points directly with the
// positions given to the objects.
struct GrabState {
    float downX = 0, downY = 0, upX = 0, upY = 0;  // world points under the board camera
    int downs = 0, ups = 0;
};
GrabState g_grab;

// Records where a press starts and ends on the board, the way a board reads the pointer.
class Grabber : public Component {
public:
    // Must point at a live camera before the first Update, which uses it at once. BuildScreenScene
    // assigns it as it creates the component.
    Handle<Camera> boardCamera;
    void Update() override {
        const Camera* camera = boardCamera.Get();
        // The depth of 10 is the distance from the board camera at z = -10 to the board at z = 0.
        // The point is worked out on every update but kept only when a press or a release falls in
        // that frame.
        const glm::vec3 at = camera->ScreenToWorldPoint(glm::vec3(Input::pointerPosition(), 10.0f));
        if (Input::GetPointerDown()) {
            ++g_grab.downs;
            g_grab.downX = at.x;
            g_grab.downY = at.y;
        }
        if (Input::GetPointerUp()) {
            ++g_grab.ups;
            g_grab.upX = at.x;
            g_grab.upY = at.y;
        }
    }
};

// Makes a drawn object with no collider, so it counts as on screen through its renderer alone. A
// null parent puts it at the top of the scene.
GameObject* Shape(World& world, const std::string& name, Transform* parent, glm::vec3 at, int layer) {
    GameObject* object = world.CreateObject(name, parent);
    object->transform().SetPosition(at);
    object->SetLayer(layer);
    object->AddComponent<ShapeRenderer>();
    return object;
}

RectTransform& UI(World& world, const std::string& name, Transform* parent, glm::vec2 anchored, glm::vec2 size) {
    // The cast relies on CreateUIObject giving its object a RectTransform; an object with a plain
    // Transform must not come this way.
    auto& rect = static_cast<RectTransform&>(CreateUIObject(world, name, parent)->transform());
    rect.SetAnchoredPosition(anchored);
    rect.SetSizeDelta(size);
    return rect;
}

// Lays out one object for each case the dump and the drag commands tell apart: drawn, touchable
// only, behind the camera, labelled, locked, inactive and blank. The tests list paths and points
// computed from these numbers, so moving anything here changes what they must expect.
void BuildScreenScene(World& world) {
    g_grab = GrabState{};
    GameObject* mainObject = world.CreateObject("Main Camera");
    mainObject->SetTag("MainCamera");
    mainObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
    auto* mainCamera = mainObject->AddComponent<Camera>();
    // With kBoardLayer at 5 this clears bit 5 and leaves the other bits set, while the board
    // camera below gets bit 5 alone. Each object is thus seen by exactly one of the two cameras,
    // and its screen point can come from that one only.
    mainCamera->cullingMask = ~(1u << kBoardLayer);
    GameObject* boardObject = world.CreateObject("Board Camera");
    boardObject->transform().SetPosition({100.0f, 0.0f, -10.0f});
    auto* boardCamera = boardObject->AddComponent<Camera>();
    boardCamera->orthographic = true;
    boardCamera->orthographicSize = 5.0f;  // 96 pixels a unit on a 960-pixel-high screen
    boardCamera->renderType = Camera::Overlay;
    boardCamera->cullingMask = 1u << kBoardLayer;
    // The overlay camera draws as part of the main camera's stack, so it has to be listed here as
    // well as marked Overlay.
    mainCamera->cameraStack.push_back(boardCamera);

    Transform* board = &world.CreateObject("Board")->transform();
    Shape(world, "Sword", board, {98.0f, 1.0f, 0.0f}, kBoardLayer);
    GameObject* cell = world.CreateObject("Cell 2", board);  // takes touches, draws nothing
    cell->transform().SetPosition({102.0f, -2.0f, 0.0f});
    cell->SetLayer(kBoardLayer);
    cell->AddComponent<BoxCollider2D>();
    Shape(world, "Tree", nullptr, {0.0f, 2.0f, 0.0f}, 0);
    // Ten units behind the main camera, which stands at z = -10 and looks towards positive z. It
    // is active and has a renderer, yet no screen point exists for it.
    Shape(world, "Behind", nullptr, {0.0f, 0.0f, -20.0f}, 0);
    world.CreateObject("Anchor", board);  // neither draws nor takes touches

    GameObject* canvas = CreateUIObject(world, "UI");
    canvas->AddComponent<Canvas>();
    RectTransform& buy = UI(world, "Buy", &canvas->transform(), {200.0f, -300.0f}, {300.0f, 100.0f});
    buy.SetPivot({0.0f, 0.0f});  // the point aimed at is the middle, not the pivot
    buy.gameObject().AddComponent<Image>();
    buy.gameObject().AddComponent<Button>();
    RectTransform& label = UI(world, "Label", &buy, {0.0f, 0.0f}, {0.0f, 0.0f});
    // Anchors at opposite corners with a zero size delta stretch the label over the whole button,
    // so both share one middle point.
    label.SetAnchorMin({0.0f, 0.0f});
    label.SetAnchorMax({1.0f, 1.0f});
    label.gameObject().AddComponent<Text>()->text = "BUY";
    // Has a button but no image or text, and a button alone is enough to be listed in the dump.
    UI(world, "Locked", &canvas->transform(), {0.0f, 0.0f}, {100.0f, 100.0f})
        .gameObject()
        .AddComponent<Button>()
        ->interactable = false;
    RectTransform& hidden = UI(world, "Hidden", &canvas->transform(), {0.0f, 300.0f}, {100.0f, 100.0f});
    hidden.gameObject().AddComponent<Button>();
    // Deactivated after its button is added, so a lookup can find the object and report it as
    // hidden instead of missing.
    hidden.gameObject().SetActive(false);
    // Active but with nothing to draw or press, so the dump leaves it out.
    UI(world, "Blank", &canvas->transform(), {0.0f, 0.0f}, {100.0f, 100.0f});

    world.CreateObject("Grabber")->AddComponent<Grabber>()->boardCamera = boardCamera;
}

// Shared state is registered as field names with addresses. The addresses stay good from run to
// run because the builders assign fresh values into the same globals and never replace the
// objects.
const Registration registerTestScenes([] {
    SharedState::Register("dice", {{"frames", &g_dice.frames},
                                   {"rolls", &g_dice.rolls},
                                   {"sum", &g_dice.sum},
                                   {"drift", &g_dice.drift},
                                   {"clock", &g_dice.clock},
                                   {"keyed", &g_dice.keyed},
                                   {"taps", &g_dice.taps},
                                   {"tapX", &g_dice.tapX},
                                   {"tapY", &g_dice.tapY},
                                   {"label", &g_dice.label}});
    SharedState::Register("buttons", {{"clicks", &g_clicks}});
    Scenes::Register("test/dice", [](World& world) {
        ++g_diceBuilt;
        g_dice = DiceState{};
        world.CreateObject("Dice")->AddComponent<Dice>();
    });
    SharedState::Register("grab", {{"downX", &g_grab.downX},
                                   {"downY", &g_grab.downY},
                                   {"upX", &g_grab.upX},
                                   {"upY", &g_grab.upY},
                                   {"downs", &g_grab.downs},
                                   {"ups", &g_grab.ups}});
    Scenes::Register("test/screen", BuildScreenScene);
    Scenes::Register("test/buttons", [](World& world) {
        g_clicks = 0;
        // The visible and the hidden button share this handler, so a click that got through to
        // either would be counted.
        auto click = [] { ++g_clicks; };
        world.CreateObject("Go")->AddComponent<Button>()->onClick.Add(click);
        GameObject* hidden = world.CreateObject("Hidden");
        hidden->AddComponent<Button>()->onClick.Add(click);
        hidden->SetActive(false);
        world.CreateObject("Locked")->AddComponent<Button>()->interactable = false;
        world.CreateObject("Plain");  // a name without a button
    });
});

// Gives each test a folder of its own and collects log messages of Warning level and above in the
// order they arrive. Tests compare the whole list, so an extra warning fails them just as a
// missing one does.
class RunnerTest : public ::testing::Test {
protected:
    void SetUp() override {
        // The process id and the test name keep test programs running side by side out of each
        // other's folders.
        dir = fs::path(::testing::TempDir()) /
              ("runner-" + std::to_string(getpid()) + "-" +
               ::testing::UnitTest::GetInstance()->current_test_info()->name());
        fs::remove_all(dir);
        fs::create_directories(dir);
        Log::SetSink([this](LogLevel level, const std::string& text) {
            if (level >= LogLevel::Warning) warnings.push_back(text);
        });
    }
    void TearDown() override {
        // The sink captured this fixture, so it has to go before the fixture is destroyed.
        Log::SetSink(nullptr);
        fs::remove_all(dir);
    }
    // The run name picks both the data folder and the dump file. Two calls with the same name
    // share both, so runs that must not see each other's settings need different names or paths.
    Options Headless(const std::string& scene, const std::string& run = "run") const {
        Options o;
        o.headless = true;
        o.scene = scene;
        o.dataDir = (dir / (run + "-data")).string();
        o.dumpState = (dir / (run + ".json")).string();
        return o;
    }
    std::string Script(const std::string& text, const std::string& name = "script.txt") const {
        // The temporary stream closes at the end of this statement, so the text is on disk before
        // the path is handed out. A second script under the same name replaces the first.
        std::ofstream(dir / name) << text;
        return (dir / name).string();
    }
    static std::string Read(const std::string& path) {
        // Read in binary mode because dumps are compared byte for byte. A missing file gives an
        // empty string, which json::parse then rejects by throwing.
        std::ifstream in(path, std::ios::binary);
        return std::string(std::istreambuf_iterator<char>(in), {});
    }
    fs::path dir;
    std::vector<std::string> warnings;
};

}  // namespace

TEST_F(RunnerTest, SameSeedFrameTimeAndScriptGiveTheSameDumpByteForByte) {
    const std::string script = Script("0.2 tap 540 960\n0.4 drag 100 100 900 1800 0.3\n0.5 key space\n");
    Options first = Headless("test/dice", "first");
    first.frames = 90;
    first.seed = 7;
    first.script = script;
    // Copies the options but not the folder: with its own data folder the second run can't start
    // from settings the first one saved.
    Options second = first;
    second.dataDir = (dir / "second-data").string();
    second.dumpState = (dir / "second.json").string();
    Options reseeded = first;
    reseeded.seed = 8;
    reseeded.dataDir = (dir / "third-data").string();
    reseeded.dumpState = (dir / "third.json").string();

    ASSERT_EQ(Runner::Run(first), 0);
    ASSERT_EQ(Runner::Run(second), 0);
    ASSERT_EQ(Runner::Run(reseeded), 0);
    const std::string dump = Read(first.dumpState);
    EXPECT_EQ(dump, Read(second.dumpState));
    EXPECT_NE(dump, Read(reseeded.dumpState)) << "the seed reaches the simulation";

    const json state = json::parse(dump)["state"]["dice"];
    EXPECT_EQ(state["frames"], 90);
    // Rolls fall on frames 7, 13, 19 and so on. The fourteenth lands on 7 + 13 x 6 = 85 and the
    // next would be on 91, past the 90 frames of this run.
    EXPECT_EQ(state["rolls"], 14) << "a roll every 0.1 s from the first frame on";
    // One press comes from the tap and one from the start of the drag; the drag is the later one,
    // so its position is what tapX and tapY hold.
    EXPECT_EQ(state["taps"], 2);
    EXPECT_EQ(state["tapX"], 50.0) << "the drag pressed at reference (100, 100), window 540 x 960";
    EXPECT_EQ(state["tapY"], 50.0);
    EXPECT_EQ(state["keyed"], true);
    EXPECT_TRUE(warnings.empty());
}

TEST_F(RunnerTest, DumpHoldsEverySharedStateAndSettingSortedAndTyped) {
    Options o = Headless("test/dice");
    o.frames = 12;
    // The value has a space and no quotes: a set line takes the rest of the line as its value.
    const std::string script = Script("0.05 set dice.label two words\n");
    o.script = script;
    ASSERT_EQ(Runner::Run(o), 0);

    const std::string text = Read(o.dumpState);
    const json dump = json::parse(text);
    // Parsing and writing again gives keys in sorted order, as nlohmann's default object type
    // keeps them, so equal text proves the dump was sorted and indented the same way.
    EXPECT_EQ(text, dump.dump(2) + "\n") << "indented, sorted keys, final newline";
    ASSERT_TRUE(dump.is_object());
    EXPECT_EQ(dump.size(), 3u);
    const json& state = dump.at("state");
    EXPECT_TRUE(state.contains("buttons")) << "every registered state, loaded or not";
    const json& dice = state.at("dice");
    EXPECT_TRUE(dice["frames"].is_number_integer());
    EXPECT_TRUE(dice["drift"].is_number_float());
    EXPECT_TRUE(dice["keyed"].is_boolean());
    EXPECT_EQ(dice["label"], "two words");
    EXPECT_NEAR(dice["clock"].get<double>(), 0.2, 1e-6);
    const json& settings = dump.at("settings");
    // Twelve frames hold a single roll, the one on frame 7.
    EXPECT_EQ(settings["rolls"], 1);
    EXPECT_TRUE(settings["rolls"].is_number_integer());
    EXPECT_TRUE(settings["drift"].is_number_float()) << "ints and floats stay apart";
    EXPECT_TRUE(fs::exists(fs::path(o.dataDir) / "settings.db"));
}

TEST_F(RunnerTest, SettingsPersistBetweenRunsInTheDataFolder) {
    Options o = Headless("test/dice");
    o.frames = 30;  // rolls on frames 7, 13, 19 and 25
    ASSERT_EQ(Runner::Run(o), 0);
    Options again = o;
    // With no frames nothing rolls or saves, so the 4 in this dump can only come from the file the
    // first run left.
    again.frames = 0;
    ASSERT_EQ(Runner::Run(again), 0);
    EXPECT_EQ(json::parse(Read(again.dumpState))["settings"]["rolls"], 4);
}

// Plain exists but has no Button, so it is reported like a name that isn't there, while Hidden and
// Locked each get a reason of their own. The run still returns 0.
TEST_F(RunnerTest, PressesOfMissingHiddenOrLockedButtonsAreReportedAndTheRunGoesOn) {
    Options o = Headless("test/buttons");
    o.script = Script(
        "0.1 press Nope\n"
        "0.2 press Hidden\n"
        "0.25 press Locked\n"
        "0.25 press Plain\n"
        "0.3 press Go\n"
        "0.3 press Go\n"
        "0.4 set buttons.clicks 10\n"
        "0.4 set buttons.missing 1\n"
        "0.5 press Go\n");
    ASSERT_EQ(Runner::Run(o), 0);
    // Two presses of Go make 2, the set line overwrites that with 10, and the last press makes 11.
    EXPECT_EQ(json::parse(Read(o.dumpState))["state"]["buttons"]["clicks"], 11);
    const std::vector<std::string> expected{
        "script: 0.1 press Nope: no such button",   "script: 0.2 press Hidden: hidden",
        "script: 0.25 press Locked: not interactable", "script: 0.25 press Plain: no such button",
        "script: 0.4 set buttons.missing 1: \"buttons\" has no field \"missing\""};
    EXPECT_EQ(warnings, expected);
}

// The limit depends on the field's type. 1e39 fits a double but is above the float maximum of
// about 3.4e38, so drift refuses it; clock is a double and needs something like 1e400 to overflow.
TEST_F(RunnerTest, SetRefusesNumbersThatAreNotFinite) {
    Options o = Headless("test/dice");
    o.frames = 12;
    o.script = Script(
        "0.05 set dice.drift nan\n"
        "0.05 set dice.drift -inf\n"
        "0.05 set dice.drift 1e39\n"
        "0.05 set dice.clock 1e400\n");
    ASSERT_EQ(Runner::Run(o), 0);
    const std::vector<std::string> expected{
        "script: 0.05 set dice.drift nan: expected a finite number, got \"nan\"",
        "script: 0.05 set dice.drift -inf: expected a finite number, got \"-inf\"",
        "script: 0.05 set dice.drift 1e39: expected a finite number, got \"1e39\"",
        "script: 0.05 set dice.clock 1e400: expected a finite number, got \"1e400\""};
    EXPECT_EQ(warnings, expected);
    // JSON has no way to write NaN or infinity and nlohmann writes null for them, so a float here
    // shows that no such value got in.
    EXPECT_TRUE(json::parse(Read(o.dumpState))["state"]["dice"]["drift"].is_number_float());
}

TEST_F(RunnerTest, WithoutALimitAHeadlessRunStopsAfterItsLastScriptLine) {
    Options o = Headless("test/dice");
    o.script = Script("0 key a\n0.5 key b\n");
    ASSERT_EQ(Runner::Run(o), 0);
    EXPECT_EQ(json::parse(Read(o.dumpState))["state"]["dice"]["frames"], 31)
        << "the line at 0.5 s is fed to frame 31, which starts at 30/60 s";

    // With neither a limit nor a script, one frame is run.
    Options bare = Headless("test/dice", "bare");
    ASSERT_EQ(Runner::Run(bare), 0);
    EXPECT_EQ(json::parse(Read(bare.dumpState))["state"]["dice"]["frames"], 1);
}

TEST_F(RunnerTest, SecondsCountFrameTimesWithoutLosingOneToRounding) {
    Options o = Headless("test/dice");
    // Fifty frames add up to about 0.99999998 s, so a plain loop until the sum reaches 1 would run
    // a 51st frame.
    o.dt = 0.02f;  // 50 x 0.02f falls just short of 1
    o.seconds = 1.0;
    ASSERT_EQ(Runner::Run(o), 0);
    EXPECT_EQ(json::parse(Read(o.dumpState))["state"]["dice"]["frames"], 50);
}

TEST_F(RunnerTest, ABadScriptOrSceneStopsTheRunBeforeAnythingRuns) {
    // Earlier tests in the same process may have built the scene, so the count starts again here.
    g_diceBuilt = 0;
    Options o = Headless("test/dice");
    o.frames = 10;
    o.script = Script("0 tap 1 2\n1 jump\n");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Runner::Run(o), 2);
    std::string err = ::testing::internal::GetCapturedStderr();
    EXPECT_EQ(err, "game: " + o.script + ":2: expected a command (tap, down, move, up, drag, drag-object, key, press, set), got \"jump\"\n");

    Options unknown = Headless("no/such/scene");
    ::testing::internal::CaptureStderr();
    EXPECT_EQ(Runner::Run(unknown), 2);
    err = ::testing::internal::GetCapturedStderr();
    // Finding the text at position 0 makes this a starts-with check. The list of known scenes that
    // follows depends on what else is registered, so just one of its names is looked for.
    EXPECT_EQ(err.rfind("game: --scene \"no/such/scene\": no such scene (known: ", 0), 0u) << err;
    EXPECT_NE(err.find("test/dice"), std::string::npos);

    EXPECT_EQ(g_diceBuilt, 0);
    EXPECT_FALSE(fs::exists(o.dataDir)) << "settings were not even opened";
    EXPECT_FALSE(fs::exists(o.dumpState));
}

TEST_F(RunnerTest, AnEmptySceneRunsWhenNoneIsNamedOrRegisteredAsDefault) {
    // A default scene registered anywhere in this test program would be run instead, and the test
    // would no longer cover the empty one.
    ASSERT_TRUE(Scenes::Default().empty());
    Options o = Headless("");
    o.frames = 3;
    EXPECT_EQ(Runner::Run(o), 0);
    EXPECT_TRUE(fs::exists(o.dumpState));
}

TEST_F(RunnerTest, DumpListsWhatIsOnScreenWithPathPointLabelAndInteractableState) {
    Options o = Headless("test/screen");
    o.frames = 2;
    Options again = o;
    // Only the dump path differs. The two runs share a data folder, which is harmless because this
    // scene saves no settings.
    again.dumpState = (dir / "again.json").string();
    ASSERT_EQ(Runner::Run(o), 0);
    ASSERT_EQ(Runner::Run(again), 0);
    const std::string text = Read(o.dumpState);
    EXPECT_EQ(text, Read(again.dumpState));

    // Reference pixels (1080 x 1920, bottom-left) on a 540 x 960 run. The board goes through the
    // board camera (96 pixels a unit about x = 100); the tree through the perspective main
    // camera (60 degrees, 10 units away); the UI through its canvas at half scale.
    const json expected = json::parse(R"([
        {"path": "Board/Sword", "point": [156.0, 1152.0]},
        {"path": "Board/Cell 2", "point": [924.0, 576.0]},
        {"path": "Tree", "point": [540.0, 1292.55]},
        {"path": "Behind", "point": null},
        {"path": "UI/Buy", "point": [890.0, 710.0], "text": "BUY", "interactable": true},
        {"path": "UI/Buy/Label", "point": [890.0, 710.0], "text": "BUY"},
        {"path": "UI/Locked", "point": [540.0, 960.0], "interactable": false}
    ])");
    // The board spans 10 units over 1920 reference pixels, 192 a unit: Sword is at 540 - 2 x 192 =
    // 156 and 960 + 192 = 1152. Tree sits 2 units up where half the view is 10 x tan 30° = 5.77
    // units, so 960 + 332.55. Buy's corner is at (200, -300) from the centre and its middle at
    // (350, -250), giving (890, 710). Its text comes from the label below it.
    EXPECT_EQ(json::parse(text).at("objects"), expected) << json::parse(text).at("objects").dump(1);
}

TEST_F(RunnerTest, DragObjectDragsBetweenTheScreenPointsOfTwoNamedObjects) {
    Options o = Headless("test/screen");
    // The name with a space needs quotes. The drag ends at 0.3 s, before the four lines at 0.5 s,
    // each of which fails to find one of its ends on screen.
    o.script = Script(
        "0.1 drag-object Sword \"Cell 2\" 0.2\n"
        "0.5 drag-object Nope Sword\n"
        "0.5 drag-object Sword Hidden\n"
        "0.5 drag-object Behind Sword\n"
        "0.5 drag-object Anchor Sword\n");
    ASSERT_EQ(Runner::Run(o), 0);
    const json grab = json::parse(Read(o.dumpState))["state"]["grab"];
    EXPECT_EQ(grab["downs"], 1) << "only the first drag could be aimed";
    EXPECT_EQ(grab["ups"], 1);
    // The points come back through the board camera as the positions of Sword and Cell 2, so the
    // aim is checked from world to screen and back again.
    EXPECT_NEAR(grab["downX"].get<double>(), 98.0, 1e-3);
    EXPECT_NEAR(grab["downY"].get<double>(), 1.0, 1e-3);
    EXPECT_NEAR(grab["upX"].get<double>(), 102.0, 1e-3);
    EXPECT_NEAR(grab["upY"].get<double>(), -2.0, 1e-3);
    // Anchor is in the scene, but it neither draws nor takes touches, so it is reported as if no
    // such object existed.
    const std::vector<std::string> expected{
        "script: 0.5 drag-object Nope Sword: no such object \"Nope\"",
        "script: 0.5 drag-object Sword Hidden: \"Hidden\" is hidden",
        "script: 0.5 drag-object Behind Sword: \"Behind\" is seen by no camera",
        "script: 0.5 drag-object Anchor Sword: no such object \"Anchor\""};
    EXPECT_EQ(warnings, expected);
}
