/*
 * Both routines read their start once and interpolate from it, so other movement of the object
 * meanwhile is overwritten; the object and world, held by reference, must outlive the slide.
 */
#include "board/LocalSlide.h"

#include <glm/glm.hpp>

#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

engine::Routine SlideToLocalOrigin(engine::Transform& moved, const engine::World& world, float rate) {
    const glm::vec2 from(moved.localPosition());
    float c = 0.0f;
    while (c < 1.0f) {
        // At rate 4 and 0.1 s frames c runs 0.4, 0.8, 1.0: the clamp stops the last step from
        // overshooting.
        c = engine::mathf::Clamp01(c + rate * world.deltaTime());
        moved.SetLocalPosition({glm::mix(from, glm::vec2(0.0f), c), 0.0f});
        co_await engine::NextFrame{};
    }
}

engine::Routine SlideLocalX(engine::Transform& moved, const engine::World& world, float xPos, float rate) {
    const glm::vec3 start = moved.localPosition();
    float c = 0.0f;
    while (c < 1.0f) {
        c = engine::mathf::Clamp01(c + rate * world.deltaTime());
        moved.SetLocalPosition({start.x + (xPos - start.x) * c, start.y, start.z});
        co_await engine::NextFrame{};
    }
}
