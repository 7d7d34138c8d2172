#pragma once
// The ball arena's manager: sets the arena up when it first becomes active (three start blocks
// and a ball, or on the very first play the two tutorial blocks, the tutorial ball and the
// block-move tutorial), runs the arena shop (a roll of two gun blocks and one ball, each a shop
// offer, 1.5 s after the shop is opened), keeps the list of placed gun blocks, shows the merge
// tutorial when an offer can merge with a placed block, and raises a random block for the
// item-level-up card.
//
// Stored settings: "firstitemcreate" (1 once the arena was set up) and "mergetutorial" (0 none
// yet, 1 started, 2 done). A merge tutorial ends when its offer or block is gone or its offer
// was bought, so the hand never runs on for good.

#include <vector>

#include "arena/ItemGunPoolSettings.h"
#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "flow/Singleton.h"

namespace engine {
class GameObject;
class Transform;
}  // namespace engine
class Ball;
class ItemGun;
class SelectableItem;

class PuzzleArea : public Singleton<PuzzleArea> {
public:
    ItemGunPoolSettings itemPoolSetting;  ///< designer record of the arena pools
    std::vector<engine::Handle<engine::Transform>> firstItemCreatePosTR_List;  ///< points of the starting gun blocks
    engine::Handle<engine::Transform> firstBallPosTR;          ///< point of the starting ball
    engine::Handle<engine::Transform> firstTutorialBallPosTR;  ///< point of the tutorial ball
    engine::Handle<engine::Transform> moveTutorialTargetPos;   ///< where the block-move tutorial's hand points
    engine::Handle<engine::Transform> tutorialHandTR;          ///< the tutorial hand, shared by both tutorials
    engine::Handle<engine::GameObject> tutorialTextGO;         ///< text of the block-move tutorial
    engine::Handle<engine::GameObject> mergeTutorialTextGO;    ///< text of the merge tutorial
    std::vector<engine::Template> firstCreateitemPoolList;     ///< the two tutorial blocks
    std::vector<engine::Template> itemPoolList;                ///< gun-block pool, copied from the record
    std::vector<engine::Template> ballPoolList;                ///< ball pool, copied from the record
    std::vector<engine::Template> selectablePoolList;          ///< copied from the record; not drawn from
    std::vector<engine::Handle<engine::Transform>> collectableCreatePosList;  ///< the three offer points
    std::vector<engine::Handle<SelectableItem>> currentSelectableItemList;    ///< offers on display
    engine::Handle<engine::Transform> puzzleCenterPosTR;       ///< not read
    std::vector<engine::Handle<ItemGun>> itemGunList;          ///< placed gun blocks, in placing order
    bool moveTutorialActive = false;   ///< the block-move tutorial runs; a released block clears it
    bool mergeTutorialActive = false;  ///< a merge tutorial runs

    /// Seconds between opening the shop and the roll.
    static constexpr double kShopDelay = 1.5;

    /// Fills the pools from the record and makes the start blocks and ball (see the file comment).
    void FirstItemCreator();
    /// Opens the arena shop: pauses the arena now, rolls and shows the shop panel 1.5 s later.
    void OpenItemSelectPanel();
    /// Removes the offers on display, restarts the arena, hides the shop, hides the level texts.
    void BattleButtonClick();
    /// Raises one random placed block below the top level by one level; none: nothing happens.
    void RandomItemLevelUp();
    /// Recolours every offer's price by the wallet.
    void CheckEnoughAllItems();
    /// Makes a placed block of level `itemLevel` at start point `index`.
    void ItemCreator(int itemLevel, int index);
    /// Makes a placed ball at the starting ball point.
    void BallCreator();
    /// Makes a placed ball at the tutorial ball point.
    void BallCreatorTutorial();
    /// The offer roll: the old offers go, three new ones come 0.1 s apart.
    void CreateCollectables_Roll();

    void Start() override;

private:
    /// Weighted pick over itemPoolList: r in [0, total), the first index whose running sum exceeds r.
    int CalculateProbabilityItem();
    /// Weighted pick over ballPoolList, as CalculateProbabilityItem.
    int CalculateProbabilityBall();
    /// As CalculateProbabilityItem with r drawn from [index, total) (r = index when index >= total).
    int CalculateProbabilityItemFirst(int index);
    void AllItemOpenCanvas();
    void AllItemCloseCanvas();
    void Shuffle(std::vector<engine::Template>& list);
    bool SameCheckItem();
    void DestroyOffers();
    void ShowTutorialPieces(engine::GameObject* text, bool shown);
    int WeightedPick(const std::vector<int>& weights, int from);
    template <class T> std::vector<int> Weights(const std::vector<engine::Template>& pool);
    engine::GameObject* Make(const engine::Template& source, const engine::Transform* point);
    void PlaceBall(const engine::Transform* point);
    template <class T> const T* Prototype(const engine::Template& source);
    engine::Routine FirstBlocks();
    engine::Routine TutorialBlocks();
    engine::Routine BlockMoveTutorial();
    engine::Routine ShopOpening();
    engine::Routine RollOffers();
    engine::Routine MergeTutorial(engine::Handle<engine::Transform> buyableItemTR,
                                  engine::Handle<engine::Transform> puzzleItemTR);
    engine::Handle<engine::GameObject> prototypes_;  // hidden copies that answer the picks' weights
};
