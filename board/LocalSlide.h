#pragma once
// The quarter-second slide of a piece or pickup onto the point it was just parented to: from its
// local (x, y) to the local origin, a counter rising by `rate` x frame time, ending the frame
// after the counter reached 1. Awaited from the moved object's own routines. Also the slide of a
// shop or creator-row cell along its local x.

#include "engine/core/Routine.h"

namespace engine {
class Transform;
class World;
}  // namespace engine

engine::Routine SlideToLocalOrigin(engine::Transform& moved, const engine::World& world, float rate = 4.0f);

/// Slides `moved`'s local x to `xPos` (y and z kept), the counter rising by `rate` x frame time.
engine::Routine SlideLocalX(engine::Transform& moved, const engine::World& world, float xPos, float rate = 4.0f);
