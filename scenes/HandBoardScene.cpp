/*
 * Sets up a camera, a HUD canvas and the hand board, and connects them to a HandBoardPlay
 * component that receives the button presses. BuildPlayableHandBoard is the reusable part and
 * returns the canvas and the play, so a scene can add its own controls. BuildHandBoardScene does
 * this by adding a practice target and a NEW ITEM button.
 */
#include "scenes/HandBoardScene.h"

#include "engine/core/GameObject.h"
#include "engine/core/Registry.h"
#include "engine/core/World.h"
#include "engine/render/Camera.h"
#include "engine/ui/Button.h"
#include "handboard/HandBoardPlay.h"
#include "handboard/ItemCreatorSubPanel.h"
#include "handboard/SlotBuyButton.h"
#include "handboard/SlotBuyManager.h"
#include "scenes/HandBoardPanel.h"
#include "scenes/HandBoardTarget.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"

namespace scenes {

PlayableHandBoard BuildPlayableHandBoard(engine::World& world) {
    engine::GameObject* cameraObject = world.CreateObject("Main Camera");
    cameraObject->SetTag("MainCamera");
    // The board lies at z 0, so the camera has to stand back from it to see it.
    cameraObject->transform().SetLocalPosition({0.0f, 0.0f, -10.0f});
    auto* camera = cameraObject->AddComponent<engine::Camera>();
    camera->fieldOfView = 60.0f;
    camera->backgroundColor = {0.10f, 0.11f, 0.16f, 1.0f};

    PlayableHandBoard board;
    // The canvas must exist before the panel, whose strip and buttons are placed on it.
    board.hud = &ui::ScreenCanvas(world, "HUDCanvas", 10)->transform();
    board.panel = BuildHandBoardPanel(world, board.hud);

    auto* play = world.CreateObject("HandBoardPlay")->AddComponent<HandBoardPlay>();
    play->creator = board.panel.creator;
    play->buy = board.panel.buy;
    play->energyBuy = board.panel.energyBuy;
    play->target = board.panel.target;
    engine::Button* use = ui::Button(world, "UseButton", board.hud,
                                     ui::At({0.5f, 0.0f}, {250.0f, 340.0f}, {420.0f, 130.0f}), "USE", ui::theme::kBad,
                                     ui::theme::kFontRow);
    use->onClick.Add(play, &HandBoardPlay::Use);
    board.play = play;
    return board;
}

void BuildHandBoardScene(engine::World& world) {
    const PlayableHandBoard board = BuildPlayableHandBoard(world);
    // Needs the finished panel, since it reads the hero's and the target's positions from it.
    BuildHandBoardTarget(world, board.panel);
    // Mirrors the USE button about the screen's middle: centres at -250 and 250 with a width of
    // 420 leave 80 units between them.
    engine::Button* newItem = ui::Button(world, "NewItemButton", board.hud,
                                         ui::At({0.5f, 0.0f}, {-250.0f, 340.0f}, {420.0f, 130.0f}), "NEW ITEM",
                                         ui::theme::kWarm, ui::theme::kFontRow);
    newItem->onClick.Add(board.play, &HandBoardPlay::NewItem);
}

namespace {
const engine::Registration registerHandBoard([] { engine::Scenes::Register(kHandBoardSceneName, BuildHandBoardScene); });
}  // namespace

}  // namespace scenes
