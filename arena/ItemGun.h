#pragma once
// A gun block of the ball arena: one gun per merge level. A ball that hits a placed block fires
// the gun of the block's level with the ball's projectile template from the ball's position.
// Placed blocks are dragged with the pointer (the whole arena, and the enemies, run at a quarter
// speed while one is held), merge additively with a block of the same id, and go back to where
// the drag started when dropped on the border or on a block they cannot merge with.
//
// A block destroyed while held puts the game speed back to normal, so the slow-down never
// outlives the drag.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Registry.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"

namespace engine {
class Animator;
class Camera;
class GameObject;
class PolygonCollider2D;
}  // namespace engine
class GunSystem;

class ItemGun : public engine::Component {
public:
    /// Game speed factor while a block is held.
    static constexpr float kHeldSpeedFactor = 0.25f;

    bool itemActive = false;  ///< the block is placed (bought); only placed blocks react
    engine::Handle<engine::GameObject> glowGO;                       ///< optional glow while held
    std::vector<engine::Handle<engine::GameObject>> canvasListGO;     ///< level texts, shown while the shop is open
    std::vector<engine::Handle<engine::GameObject>> gunIconList;      ///< per level: gun icon popped at each shot
    std::vector<engine::Handle<engine::Animator>> itemAnimList;       ///< per level: bool "attack"
    std::vector<engine::Handle<engine::GameObject>> mergeParticleList;  ///< merge effect, entry (level - 1); may be empty
    std::vector<engine::Handle<engine::GameObject>> itemScaleAnimList;  ///< per level: pulsing sprites (ScaleAnimation)
    std::vector<engine::Handle<engine::GameObject>> itemWeaponList;     ///< weapon sprites, drawn one order above
    std::vector<engine::Handle<engine::GameObject>> itemSpriteList;     ///< per level: the level's sprite
    std::vector<engine::Handle<GunSystem>> gunList;                    ///< per level: the level's gun
    int itemId = 0;           ///< kind; merging needs equal ids
    int itemMergeLevel = 0;   ///< 0-based merge level
    int itemMaxLevel = 2;     ///< number of levels
    bool isDragging = false;  ///< the pointer holds the block
    bool isDragged = false;   ///< the pointer moved since the press
    bool isSelected = false;  ///< pressed within the last second (merge partners are looked for)
    bool mergeActive = false;  ///< a merge partner is under the held block
    /// Drag lock of all gun blocks; an object that no longer exists counts as none.
    static inline engine::Handle<engine::GameObject> selectedObject;
    uint32_t draggableLayerMask = 0;            ///< mask of the layer "Draggable"
    glm::vec3 mousePos{0.0f};                   ///< pointer world point at the press, world units
    glm::vec3 offset{0.0f};                     ///< block position minus the press point, world units
    engine::Handle<engine::Camera> draggableCamera;  ///< CameraManager's draggable camera, taken at start
    engine::Handle<engine::PolygonCollider2D> polygonCollider2D;  ///< the block's collider, taken at start
    engine::Handle<ItemGun> targetItem;         ///< merge partner
    glm::vec2 firstTapPos{0.0f};                ///< position at the press, where a refused drop returns
    bool obstacleActive = false;                ///< overlapping the border
    bool differentItemActive = false;           ///< overlapping a block it cannot merge with
    int selectionProbability = 1;               ///< weight in the arena's block picks
    bool attackActive = true;                   ///< a ball hit fires the gun
    float attackAnimPeriod = 0.2f;              ///< not read
    bool attackAnimActive = true;               ///< the attack animation may replay

    /// One level up while below the top level, then the merge feedback in any case.
    void LevelUp();
    /// Merge feedback: the level's merge effect, the level's pulse stopped, the level's sprite.
    void MergeThis();
    /// Shows only the sprite of the current level.
    void ItemInitialize();
    /// Fires the gun of the current level with `projectileTR` from `hitPos` (world units) and
    /// pops its icon; nothing while attackActive is off or the level has no gun.
    void Attack(const engine::Template& projectileTR, glm::vec3 hitPos);
    /// Replays the level's "attack" animation (false now, true 0.1 s later). Virtual so a test
    /// block can count the replays the guns ask for.
    virtual void AttackAnimation();
    /// Shows the level texts.
    void OpenLevelText();
    /// Hides the level texts.
    void CloseLevelText();
    /// Sorting order `orderNo` for the pulsing sprites and orderNo + 1 for the weapon sprites.
    void OrderNoCanvas(int orderNo);
    /// Tweens the local scale of every level sprite from `value` to `lastValue` over `duration` s.
    void ElasticScale(float value, float lastValue, float duration, engine::Ease ease);

    void Start() override;
    void Update() override;
    void OnCollisionEnter2D(const engine::Collision2D& collision) override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;
    void OnDestroy() override;

private:
    void TapItem();
    void DropItem();
    void Release();
    void SetLevelPulse(bool on);
    engine::Routine GoMerge(int thisLevel);
    engine::Routine GoFirstPos();
    engine::Routine SelectedDelay();
    engine::Routine AttackAnimationReplay(engine::Handle<engine::Animator> animator);
};
