#pragma once
// The board tutorial's scene pieces: the pointing hand that travels between an item and its
// target on the board, a dimming panel over the field for each prompt, the hand over the Battle
// button (hidden again by the Battle press), the ROLL tap hint (hidden again by the ROLL press)
// and the create-soldier prompt's hand. Wires them and the target cells into the scene's
// MergeTutorialManager, which the board panel made.

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine

namespace scenes {

struct BoardPanel;
struct ShopPanel;
struct UpgradePanel;

struct BoardTutorial {
    engine::Transform* hand = nullptr;            ///< "TutorialHand", on the board
    engine::GameObject* battleHand = nullptr;     ///< "BattleButtonHand", in the shop panel
    engine::GameObject* rollTap = nullptr;        ///< "RollTapHint", in the shop panel
    engine::GameObject* createSoldierHand = nullptr;
};

BoardTutorial BuildBoardTutorial(engine::World& world, const BoardPanel& board, const ShopPanel& shop,
                                 const UpgradePanel& upgrades);

}  // namespace scenes
