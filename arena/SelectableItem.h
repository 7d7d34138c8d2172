#pragma once
// A shop offer of the ball arena: the buying side of the gun block or ball on the same object.
// The player buys it by dragging it into the arena past the border and releasing it there with
// enough money, or by dropping a block offer onto a placed block it can merge with (bought and
// merged in one step). A refused drop sends it back to where it was made and flashes its price.
// Purchases are charged once "mergetutorial" is past 1; before that they are free.

#include <string>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"

namespace engine {
class Camera;
class Collider2D;
class GameObject;
class TextRenderer;
}  // namespace engine

class SelectableItem : public engine::Component {
public:
    /// Price added per purchase made so far (Globals::itemBuyCounter), money.
    static constexpr int kPriceStep = 5;

    engine::Handle<engine::GameObject> costTicketGO;  ///< cost ticket, shown while the offer is not bought
    engine::Handle<engine::TextRenderer> costText;    ///< price; white when affordable, red when not
    int selectionProbability = 1;                     ///< not read
    bool itemActive = false;                          ///< bought (or placed by the arena's set-up)
    bool draggableActive = false;                     ///< may be dragged (0.5 s after it is made)
    int cost = 10;                                    ///< price in money; raised at start by the purchases so far
    std::vector<engine::Handle<engine::Collider2D>> _collider2D;  ///< colliders of the object and its children
    /// Drag lock of all offers; an object that no longer exists counts as none.
    static inline engine::Handle<engine::GameObject> selectedObject;
    uint32_t draggableLayerMask = 0;                  ///< mask of the layer "Draggable"
    glm::vec3 mousePos{0.0f};                         ///< pointer world point at the press, world units
    glm::vec3 offset{0.0f};                           ///< offer position minus the press point, world units
    engine::Handle<engine::Camera> draggableCamera;   ///< CameraManager's draggable camera
    bool isDragging = false;                          ///< the pointer holds the offer
    bool isDragged = false;                           ///< the pointer moved since the press
    bool isSelected = false;                          ///< pressed within the last second
    bool mergeActive = false;                         ///< a placed block it can merge with is under it
    bool obstacleActive = true;                       ///< on the outer side of the border (it starts there)
    bool differentItemActive = false;                 ///< over a placed block it cannot merge with
    glm::vec2 firstTapPos{0.0f};                      ///< where the offer was made; a refused drop returns there
    bool isItemSapan = false;                         ///< not read

    /// Price colour by the wallet: white when Globals::moneyAmount >= cost, else red.
    void CheckEnoughMoney();

    void Start() override;
    void Update() override;
    void OnTriggerStay2D(engine::Collider2D& other) override;
    void OnTriggerExit2D(engine::Collider2D& other) override;

private:
    void BuyItem();
    void TapItem();
    void DropItem();
    void Release();
    void SetColliderTriggers(bool trigger);
    void SetPriceColor(glm::vec4 color);
    engine::Routine StartSequence();
    engine::Routine GoMerge(int thisLevel);
    engine::Routine GoFirstPos();
    engine::Routine NoBuyTextAnim();
    engine::Routine SelectedDelay();
};
