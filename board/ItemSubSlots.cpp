#include "board/ItemSubSlots.h"

#include <algorithm>

#include "engine/core/Transform.h"
#include "engine/core/World.h"

void ItemSubSlots::MoveSetPos(float xPos) {
    // A new layout replaces a move still running, so two moves never fight over the cell.
    if (moving_.Running()) StopRoutine(moving_);
    moving_ = StartRoutine(MoveX(xPos));
}

engine::Routine ItemSubSlots::MoveX(float xPos) {
    const glm::vec3 start = transform().localPosition();
    float c = 0.0f;
    while (c < 1.0f) {
        c = std::min(1.0f, c + 4.0f * world().deltaTime());
        transform().SetLocalPosition({start.x + (xPos - start.x) * c, start.y, start.z});
        co_await engine::NextFrame{};
    }
}
