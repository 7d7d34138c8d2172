#pragma once
// What the board's draggable kinds (board items, furniture items) share: the pointer's world
// point as seen through their camera, the test that the cells an item overlaps can take it, and
// the highlight that shows it.

#include <algorithm>
#include <vector>

#include <glm/glm.hpp>

#include "engine/core/Handle.h"

namespace engine {
class Camera;
}

namespace boarddrag {

/// The pointer's world point through `camera` (the main camera when none) at the depth of the
/// camera's distance from z = 0; the origin when there is no camera.
glm::vec3 PointerWorld(const engine::Camera* camera);

/// At least `slotCount` live cells, all of one slotID.
template <class Cell>
bool FitsOneArea(const std::vector<engine::Handle<Cell>>& cells, int slotCount) {
    std::vector<const Cell*> live;
    for (const auto& entry : cells)
        if (const Cell* cell = entry.Get()) live.push_back(cell);
    if (int(live.size()) < slotCount) return false;
    return std::all_of(live.begin(), live.end(), [&](const Cell* cell) { return cell->slotID == live.front()->slotID; });
}

/// The drag highlight of the cells an item overlaps: every live one selectable when they can take
/// it, else not selectable.
template <class Cell>
void ShowFit(const std::vector<engine::Handle<Cell>>& cells, bool fits) {
    for (const auto& entry : cells)
        if (Cell* cell = entry.Get()) {
            if (fits)
                cell->SelectableColorInit();
            else
                cell->NoneSelectableColorInit();
        }
}

}  // namespace boarddrag
