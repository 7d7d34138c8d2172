/*
 * Plays the game's scenes from the outside and checks what the player would see and what is
 * stored. The first group loads a scene inside the test's own world, steps it by frames and reads
 * the managers through their static Instance pointers, which the tests do only after a scene has
 * loaded and run a frame. The second group exists only when MERGEGUARD_BINARY is defined: it
 * starts that program as a separate process with a timed input script, then judges the run by its
 * exit status, its JSON state dump and its printed output.
 */
#include <gtest/gtest.h>

#include <cstdio>
#include <cstdlib>
#include <filesystem>
#include <fstream>
#include <memory>
#include <sstream>
#include <string>

#include <unistd.h>

#include <nlohmann/json.hpp>

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/render/Camera.h"
#include "engine/platform/PublisherSdk.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/Text.h"
#include "board/Items.h"
#include "board/Slots.h"
#include "board/SlotsManagement.h"
#include "engine/render/ShapeRenderer.h"
#include "flow/GameEventSystem.h"
#include "flow/GameManager.h"
#include "flow/Globals.h"
#include "flow/LevelManager.h"
#include "flow/SettingsManager.h"
#include "flow/UIManager.h"
#include "flow/VibratoManager.h"
#include "flow/WaveProgressManager.h"
#include "tests/support/GameTestWorld.h"

namespace {

using gametest::kFrame;

// Fixture that finds objects by name and acts on them as a player could, so a hidden button cannot
// be pressed by mistake. DragOnto feeds queued pointer input through real frames instead of moving
// the object itself.
class Scenes : public gametest::GameTestWorld {
protected:
    // Returns null both for an object that does not exist and for one that is hidden by itself or
    // by a parent, so a null does not tell the two apart.
    engine::GameObject* Active(const std::string& name) const {
        engine::GameObject* object = world->Find(name);
        return object && object->activeInHierarchy() ? object : nullptr;
    }
    // False has several causes: no such object, a hidden one, one without a Button, or a click the
    // button itself turns down. The battle test relies on the last, where BattleButton is shown
    // but refuses.
    bool Press(const std::string& name) {
        engine::GameObject* object = Active(name);
        engine::Button* button = object ? object->GetComponent<engine::Button>() : nullptr;
        return button && button->Click();
    }
    /// Drags one object onto another with the pointer, as the player does.
    void DragOnto(const std::string& from, const std::string& to) {
        const engine::Camera* camera = engine::Camera::main();
        auto screen = [&](const std::string& name) {
            const glm::vec3 at = camera->WorldToScreenPoint(world->Find(name)->transform().position());
            return glm::vec2(at.x, at.y);
        };
        // Both points are taken before the press, so the path stays fixed even if an object moves
        // during the drag.
        const glm::vec2 a = screen(from), b = screen(to);
        engine::Input::QueuePointerDown(a);
        Frames(1);
        // Twenty equal steps with a frame after each, so the pointer passes over what lies between
        // instead of jumping: step 10 is halfway, and step 20 lands exactly on b.
        for (int i = 1; i <= 20; ++i) {
            engine::Input::QueuePointerMove(a + (b - a) * (float(i) / 20.0f));
            Frames(1);
        }
        // The dragged item trails the pointer. Holding still for 15 frames lets it catch up, so
        // that it is over the target at the release.
        Frames(15);
        engine::Input::QueuePointerUp(b);
        Run(0.5f);
    }
};

}  // namespace

TEST_F(Scenes, TheLoaderHandsOverToTheMainSceneAfterFiveSeconds) {
    ASSERT_TRUE(world->LoadSceneNow(engine::Scenes::Default()));
    EXPECT_EQ(world->activeSceneName(), "LoaderScene");
    // 4.9 s and then 0.2 s more put the two checks on either side of the five-second mark.
    Run(4.9f);
    EXPECT_EQ(world->activeSceneName(), "LoaderScene");
    Run(0.2f);
    EXPECT_EQ(world->activeSceneName(), "MainScene");
    // The new scene gets a frame of its own before its manager and level text are read.
    world->Frame(kFrame);
    EXPECT_NE(LevelManager::Instance, nullptr);
    EXPECT_EQ(LevelManager::Instance->levelText->text, "Level 1");
}

TEST_F(Scenes, TheMainSceneHoldsEveryManagerAndTheHud) {
    ASSERT_TRUE(world->LoadSceneNow("MainScene"));
    world->Frame(kFrame);
    EXPECT_NE(LevelManager::Instance, nullptr);
    EXPECT_NE(GameManager::Instance, nullptr);
    EXPECT_NE(UIManager::Instance, nullptr);
    EXPECT_NE(WaveProgressManager::Instance, nullptr);
    EXPECT_NE(VibratoManager::Instance, nullptr);
    EXPECT_NE(SettingsManager::Instance, nullptr);
    // Find returns hidden objects as well, so this loop proves that the names exist. That gives
    // the next loop its meaning, where a null from Active can then only mean hidden.
    for (const char* name : {"Main Camera", "HUDCanvas", "OverlayCanvas", "StarPanel", "LevelText", "SettingsButton",
                             "WaveProgress", "CompletePanel", "FailPanel", "SettingsPanel", "ItemSelectPanel",
                             "BattleButton", "WaveStartText", "WaveCompleteText", "BossComingText"})
        EXPECT_NE(world->Find(name), nullptr) << name;
    // The end panels, the settings panel and the wave texts wait hidden.
    for (const char* name : {"CompletePanel", "FailPanel", "SettingsPanel", "WaveStartText", "BossComingText"})
        EXPECT_EQ(Active(name), nullptr) << name;
    EXPECT_EQ(UIManager::Instance->starText->text, "0");
    EXPECT_TRUE(LevelManager::Instance->loadedLevel);
}

TEST_F(Scenes, SettingsTogglesAreStoredAndComeBackAfterAReload) {
    ASSERT_TRUE(world->LoadSceneNow("MainScene"));
    world->Frame(kFrame);
    EXPECT_TRUE(Press("SettingsButton"));
    EXPECT_NE(Active("SettingsPanel"), nullptr);
    EXPECT_EQ(Active("SettingsButton"), nullptr);
    EXPECT_NE(Active("VibrationOffButton"), nullptr);  // on by default: its "turn off" button shows
    EXPECT_EQ(Active("VibrationOnButton"), nullptr);

    // Vibration and music are switched off and sound is left alone, so the stored values and the
    // reloaded buttons also show that one toggle does not touch another.
    EXPECT_TRUE(Press("VibrationOffButton"));
    EXPECT_TRUE(Press("MusicOffButton"));
    EXPECT_EQ(engine::Settings::GetInt("vibrationclose"), 1);
    EXPECT_EQ(engine::Settings::GetInt("musicclose"), 1);
    EXPECT_EQ(engine::Settings::GetInt("soundclose"), 0);
    EXPECT_NE(Active("VibrationOnButton"), nullptr);

    EXPECT_TRUE(Press("SettingsCloseButton"));
    // The panel does not vanish at the press; it is given 1.1 s to close before the settings
    // button is expected back.
    Run(1.1f);
    EXPECT_EQ(Active("SettingsPanel"), nullptr);
    EXPECT_NE(Active("SettingsButton"), nullptr);

    // The switch is requested here instead of being made at once as with LoadSceneNow, so two
    // frames follow where the other loads get one.
    world->LoadScene("MainScene");
    world->Frame(kFrame);
    world->Frame(kFrame);
    ASSERT_TRUE(Press("SettingsButton"));
    EXPECT_NE(Active("VibrationOnButton"), nullptr);
    EXPECT_NE(Active("MusicOnButton"), nullptr);
    EXPECT_NE(Active("SoundOffButton"), nullptr);
}

TEST_F(Scenes, TheBattleButtonStartsOneBattleAfterStart) {
    ASSERT_TRUE(world->LoadSceneNow("MainScene"));
    world->Frame(kFrame);
    EXPECT_EQ(Active("BattleButton"), nullptr) << "no battle before the run starts";
    ASSERT_TRUE(Press("StartButton"));
    world->Frame(kFrame);
    // rfind with position 0 matches only at the start of the text, so the wave number is checked
    // while the total after the slash is left open.
    EXPECT_EQ(LevelManager::Instance->waveText->text.rfind("Wave 1/", 0), 0u) << LevelManager::Instance->waveText->text;
    ASSERT_NE(Active("BattleButton"), nullptr);
    EXPECT_FALSE(Press("BattleButton")) << "no soldier item on the board yet";
    Run(1.0f);  // the starter soldier has landed in its shop cell
    DragOnto("BoardItem_Soldier1", "Cell02");
    EXPECT_TRUE(Press("BattleButton"));
    EXPECT_TRUE(Globals::gameActive2);
    EXPECT_EQ(Active("ItemSelectPanel"), nullptr);
    EXPECT_NE(Active("WaveStartText"), nullptr);
    Run(2.0f);
    EXPECT_EQ(Active("WaveStartText"), nullptr);  // it closes itself
    // The button went with the shop: a second press during the battle starts nothing.
    EXPECT_FALSE(Press("BattleButton"));
    // One more frame, so that a battle wrongly started by the second press would have had time to
    // show its text again.
    world->Frame(kFrame);
    EXPECT_EQ(Active("WaveStartText"), nullptr);
}

TEST_F(Scenes, AnItemFlungOffTheBoardFliesBackAndLeavesEveryCellItCrossedAtItsRestingColour) {
    // These keys have to be stored before the scene loads. On an empty save the board tutorial
    // starts and dims the field, which is what the weapon screen test below depends on.
    for (const char* key : {"tutorialsequence", "firststarttutorial"}) engine::Settings::SetInt(key, 1);
    engine::Settings::SetInt("itemdroptutorial", 7);
    ASSERT_TRUE(world->LoadSceneNow("MainScene"));
    world->Frame(kFrame);
    ASSERT_TRUE(Press("StartButton"));
    Run(1.0f);
    // A quick flick up past the board: the item, trailing the pointer, is over no cell at the
    // release and flies back to its shop cell across the left column.
    const engine::Camera* camera = engine::Camera::main();
    const glm::vec3 at = camera->WorldToScreenPoint(world->Find("BoardItem_Soldier1")->transform().position());
    const glm::vec2 from(at.x, at.y);
    engine::Input::QueuePointerDown(from);
    Frames(1);
    // Three jumps of three frames each, with no pause before the release, unlike DragOnto. The x
    // stays the same, so the flick goes straight up.
    for (float y : {700.0f, 1000.0f, 1300.0f}) {
        engine::Input::QueuePointerMove({from.x, y});
        Frames(3);
    }
    engine::Input::QueuePointerUp({from.x, 1300.0f});
    Run(2.0f);
    ASSERT_NE(SlotsManagement::Instance, nullptr);
    EXPECT_TRUE(SlotsManagement::Instance->allItemSlot.empty()) << "the item went back to the shop";
    // A copy, so that adding the second group of cells does not change the manager's own list.
    std::vector<engine::Handle<Slots>> cells = SlotsManagement::Instance->spawnerSlots;
    for (const auto& cell : SlotsManagement::Instance->clawSlots) cells.push_back(cell);
    // The count keeps the loop from passing on an empty or partial list. It covers both groups of
    // cells together and has to follow a change in the board's size.
    ASSERT_EQ(cells.size(), 15u);
    for (const auto& entry : cells) {
        const Slots* cell = entry.Get();
        ASSERT_TRUE(cell && cell->spriteBG);
        SCOPED_TRACE(cell->gameObject().name());
        EXPECT_EQ(cell->spriteBG->color, cell->normalColor);
    }
}

TEST_F(Scenes, TheWeaponScreenOpenedDuringTheBoardTutorialIsDrawnOverTheTutorialsDim) {
    ASSERT_TRUE(world->LoadSceneNow("MainScene"));  // a first run: the tutorial dims the field
    world->Frame(kFrame);
    ASSERT_TRUE(Press("StartButton"));
    Run(1.0f);
    const engine::GameObject* dim = Active("TutorialDim1");
    ASSERT_NE(dim, nullptr);
    ASSERT_TRUE(Press("WeaponMenuButton"));
    world->Frame(kFrame);
    const engine::GameObject* screen = Active("WeaponUpgradeMenu");
    ASSERT_NE(screen, nullptr);
    // The order is read from the root canvas, so a panel nested in other canvases is compared by
    // the canvas that places its whole tree on the screen.
    const auto order = [](const engine::GameObject& object) {
        return object.GetComponentInParent<engine::Canvas>()->rootCanvas()->sortingOrder;
    };
    EXPECT_GT(order(*screen), order(*dim));
}

#ifdef MERGEGUARD_BINARY
namespace {

// What is left of one run of the game once its process has ended.
struct HeadlessRun {
    // Replaced by the result of std::system. The tests compare it with 0 only, since other values
    // are encoded by the platform.
    int status = -1;
    // Stays null when the run wrote no dump, and holds a discarded value when the dump is not
    // valid JSON. is_object() is false in both cases.
    nlohmann::json dump;
    std::string output;  ///< standard output and error of the run
};

// Runs the game to its end and blocks until then. The script goes in as a file, and the dump and
// the printed output come back as files, all in a directory of this run alone.
HeadlessRun RunGame(const std::string& name, const std::string& script, double seconds) {
    const std::filesystem::path dir = std::filesystem::temp_directory_path() /
                                          ("mergeguard-scenes-" + name + "-" + std::to_string(getpid()));  // suites may run at once
    // A directory left by an earlier process with the same id would bring in old settings or an
    // old dump, so it is emptied first.
    std::filesystem::remove_all(dir);
    std::filesystem::create_directories(dir);
    const std::filesystem::path scriptPath = dir / "input.txt";
    // The temporary stream closes at the end of this statement, so the script is completely on
    // disk before the game starts.
    std::ofstream(scriptPath) << script;
    const std::filesystem::path dumpPath = dir / "dump.json";
    std::ostringstream command;
    // The program and each path are quoted because the whole line goes through the shell, where a
    // space in a directory name would split it.
    command << '"' << MERGEGUARD_BINARY << "\" --headless --seconds " << seconds << " --data-dir \"" << dir.string()
            << "\" --script \"" << scriptPath.string() << "\" --dump-state \"" << dumpPath.string()
            << "\" > \"" << (dir / "out.txt").string() << "\" 2>&1";
    HeadlessRun run;
    run.status = std::system(command.str().c_str());
    std::ifstream in(dumpPath);
    // The last argument turns exceptions off, so a broken dump fails the test's own checks instead
    // of throwing out of this helper.
    if (in) run.dump = nlohmann::json::parse(in, nullptr, false);
    std::ifstream out(dir / "out.txt");
    run.output.assign(std::istreambuf_iterator<char>(out), std::istreambuf_iterator<char>());
    return run;
}

}  // namespace

TEST(HeadlessGame, StartsInTheLoaderAndDumpsGlobalsAndTheStoredSettings) {
    // Seven seconds cover the loader's five and leave about two for the main scene to load its
    // level.
    const HeadlessRun run = RunGame("dump", "# nothing pressed\n", 7.0);
    ASSERT_EQ(run.status, 0);
    ASSERT_TRUE(run.dump.is_object());
    const auto& globals = run.dump["state"]["Globals"];
    ASSERT_TRUE(globals.is_object()) << run.dump.dump();
    // An exact count: adding or removing a dumped global means changing this number too.
    EXPECT_EQ(globals.size(), 113u);
    // 1.25 has an exact binary form, so comparing with plain equality is sound here.
    EXPECT_EQ(globals["defaultRangeFactor"], 1.25);
    EXPECT_TRUE(globals["openedActive"].get<bool>());  // the main scene's level load ran
    const auto& settings = run.dump["settings"];
    ASSERT_TRUE(settings.is_object());
    EXPECT_TRUE(settings.contains("vibrationclose"));
    EXPECT_TRUE(settings.contains("levelIndex"));
}

TEST(HeadlessGame, TheTestHookReachesTheFailPanelThroughTheFlow) {
    // The wall falls at 6.5 s; the fail panel opens a second later. Its Restart button can
    // only be pressed on the shown panel, and pays the first wave's stars.
    const HeadlessRun run = RunGame("fail",
                                    "6 press StartButton\n"
                                    "6.5 set Debug.fail 1\n"
                                    "7.3 press RestartButton\n"
                                    "7.8 press RestartButton\n",
                                    8.5);
    ASSERT_EQ(run.status, 0);
    const auto& globals = run.dump["state"]["Globals"];
    EXPECT_TRUE(globals["winFailActive"].get<bool>());
    EXPECT_FALSE(globals["gameActive"].get<bool>());
    EXPECT_EQ(run.dump["settings"]["starAmount"], 5) << "one wave reached, five stars a wave";
    // The game prints a script line whose press found no button. The wall falls at 6.5 s and the
    // panel opens at about 7.5 s, so the press at 7.3 s must be reported and the one at 7.8 s must
    // not.
    EXPECT_NE(run.output.find("7.3 press RestartButton"), std::string::npos) << "no panel yet at 7.3 s\n" << run.output;
    EXPECT_EQ(run.output.find("7.8 press RestartButton"), std::string::npos) << run.output;
}

TEST(HeadlessGame, ThreeBattlesEndedByTheRegistryWinAndStoreTheNextLevel) {
    // Each wave: Battle, the spawner opened as the first soldier would open it, and the listed
    // enemies killed once all have come (the last wave's boss comes 10 s in); the registry and
    // the spawner end the wave. Between waves an upgrade card is picked and the board tutorial
    // followed: the booster of its roll onto its cell, then its ROLL and the new soldier item
    // onto the first. The Next button on the win panel pays the stars of three waves.
    const HeadlessRun run = RunGame("win",
                                    "6 press StartButton\n"
                                    "6.1 drag-object BoardItem_Soldier1 Cell02 1\n"
                                    "7.5 press BattleButton\n"
                                    "7.5 set Globals.enemySpawnActive 1\n"
                                    "9 set Debug.clearWave 1\n"
                                    "11 press PickButton\n"
                                    "13.1 drag 540 444.54 540 735.53 0.8\n"
                                    "14 press BattleButton\n"
                                    "14 set Globals.enemySpawnActive 1\n"
                                    "17 set Debug.clearWave 1\n"
                                    "19 press PickButton\n"
                                    "21.1 press RollButton\n"
                                    "22.4 drag 257.33 444.54 540 868.55 0.8\n"
                                    "23.6 press BattleButton\n"
                                    "23.6 set Globals.enemySpawnActive 1\n"
                                    "35.6 set Debug.clearWave 1\n"
                                    "38.1 press NextButton\n",
                                    39.1);  // the stars are credited as they start to fly
    ASSERT_EQ(run.status, 0);
    // Checked before the state, because a missed press early in the script would make the later
    // values wrong and hide the real cause.
    EXPECT_EQ(run.output.find("script:"), std::string::npos) << "every press found its button\n" << run.output;
    const auto& globals = run.dump["state"]["Globals"];
    EXPECT_TRUE(globals["winFailActive"].get<bool>());
    EXPECT_EQ(globals["chapterLevel"], 2);
    EXPECT_GE(globals["killCounter"].get<int>(), 1 + 4) << "at least the boss and its minions were killed";
    EXPECT_EQ(run.dump["settings"]["level"], 1);
    EXPECT_EQ(run.dump["settings"]["bestscore0"], 2);
    // Three waves at five stars each, the same rate that pays 5 for the single wave of the failed
    // run.
    EXPECT_EQ(run.dump["settings"]["starAmount"], 15);
}
#endif
