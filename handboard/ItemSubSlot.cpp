#include "handboard/ItemSubSlot.h"

#include "board/LocalSlide.h"
#include "engine/core/World.h"

void ItemSubSlot::MoveSetPos(float xPos) {
    // A new layout replaces a move still running, so two moves never fight over the cell.
    if (moving_.Running()) StopRoutine(moving_);
    moving_ = StartRoutine(SlideLocalX(transform(), world(), xPos));
}
