#pragma once
// The first-run board tutorial (declared with what the Start button, the board items, the board
// manager and the shop call; the hands and prompts come with the tutorial work). The tutorial's
// cells and items are scene data the board reads: during the tutorial steps only the named
// cells take a drop.

#include "engine/core/Handle.h"
#include "flow/Singleton.h"

namespace engine {
class Transform;
}

class MergeTutorialManager : public Singleton<MergeTutorialManager> {
public:
    engine::Handle<engine::Transform> first_Slot_TR;  ///< the cell of steps 1 and 6
    engine::Handle<engine::Transform> sec_Slot_TR;    ///< the cell of step 3
    engine::Handle<engine::Transform> firstItem_TR;   ///< the first starter item
    engine::Handle<engine::Transform> secItem_TR;     ///< the booster of scripted roll A
    engine::Handle<engine::Transform> thirdItem_TR;   ///< the soldier of scripted roll B

    /// Shows the first tutorial hand.
    virtual void HandTutorialStart_1() {}
    /// Hand prompts 2 and 3 (after the scripted shop rolls).
    virtual void HandTutorialStart_2() {}
    virtual void HandTutorialStart_3() {}
    /// Ends hand prompts 1 to 4 (drops on the board, the claw merge).
    virtual void HandTutorialEnd() {}
    virtual void HandTutorialEnd_2() {}
    virtual void HandTutorialEnd_3() {}
    virtual void HandTutorialEnd_4() {}
};
