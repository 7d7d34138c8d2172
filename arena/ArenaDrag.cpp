/*
 * Helpers without state of their own for one drag gesture. PointerWorld feeds Hits at the press
 * and HeldStep in the frames that follow, while the held piece's physics callbacks run Overlap and
 * Leave. Those two write through the references in DropFlags, so the outcome stays with the caller
 * until the drop. Glide then carries the piece to its goal.
 */
#include "arena/ArenaDrag.h"

#include <algorithm>
#include <cmath>

#include "arena/ItemGun.h"
#include "arena/Obstacle.h"
#include "engine/core/GameObject.h"
#include "engine/core/Mathf.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Physics2D.h"
#include "engine/render/Camera.h"

glm::vec3 ArenaDrag::PointerWorld(const engine::Camera* camera) {
    if (!camera) camera = engine::Camera::main();
    if (!camera) return glm::vec3(0.0f);
    const glm::vec2 screen = engine::Input::pointerPosition();
    // For a camera facing the z = 0 plane along z, this distance puts the point on that plane,
    // where Glide also leaves its pieces.
    return camera->ScreenToWorldPoint({screen.x, screen.y, std::abs(camera->transform().position().z)});
}

bool ArenaDrag::Hits(engine::World& world, glm::vec3 point, uint32_t layerMask, const engine::GameObject& object) {
    const engine::Collider2D* hit = world.GetSystem<engine::Physics2D>().OverlapPoint({point.x, point.y}, layerMask);
    return hit && &hit->gameObject() == &object;
}

bool ArenaDrag::ReleasedAtOnce() { return engine::Input::GetPointerUp() && !engine::Input::GetPointer(); }

void ArenaDrag::HeldStep(engine::Transform& moving, glm::vec3 pointer, glm::vec3 offset, glm::vec3 pressPoint,
                         bool& isDragged) {
    if (!engine::Input::GetPointer()) return;
    const glm::vec3 at = moving.position();
    // At 1/60 s a step covers a third of the remaining way; from 0.05 s on the clamp gives 1, so a
    // slow frame lands on the target without overshooting.
    moving.SetPosition(at + (pointer + offset - at) * std::clamp(20.0f * moving.world().deltaTime(), 0.0f, 1.0f));
    if (pointer != pressPoint) isDragged = true;
}

engine::Routine ArenaDrag::Glide(engine::Transform& moving, std::function<std::optional<glm::vec3>()> goal) {
    const glm::vec3 start = moving.position();
    float c = 0.0f;
    while (c < 1.0f) {
        const std::optional<glm::vec3> to = goal();
        if (!to) co_return;
        // The counter rises before the move, so the last pass runs with c at exactly 1 and ends on
        // the goal.
        c = engine::mathf::Clamp01(c + kGlideRate * moving.world().deltaTime());
        moving.SetPosition({start.x + (to->x - start.x) * c, start.y + (to->y - start.y) * c, 0.0f});
        co_await engine::NextFrame{};
    }
}

float ArenaDrag::BackAndForth(float t) { return std::min(std::abs(std::sin(engine::mathf::kPi * t)), 1.0f); }

void ArenaDrag::Overlap(const ItemGun* own, bool selected, engine::GameObject& other, DropFlags flags,
                        engine::Handle<ItemGun>& targetItem) {
    if (ItemGun* placed = other.GetComponent<ItemGun>(); own && placed && placed != own && placed->itemActive && selected) {
        // With own's top at 3, levels 0 and 1 give 2 and merge, while 1 and 1 give 3 and count as
        // a different block.
        if (placed->itemId == own->itemId && own->itemMergeLevel + placed->itemMergeLevel + 1 < own->itemMaxLevel) {
            flags.mergeActive = true;
            targetItem = placed;
        } else {
            flags.differentItemActive = true;
        }
    }
    if (other.GetComponent<Obstacle>()) flags.obstacleActive = true;
}

void ArenaDrag::Leave(engine::GameObject& other, glm::vec3 position, DropFlags flags) {
    if (other.GetComponent<ItemGun>()) {
        flags.mergeActive = false;
        flags.differentItemActive = false;
    }
    // Leaving outward keeps the flag set, so a piece dragged beyond the border is still refused.
    if (const Obstacle* border = other.GetComponent<Obstacle>(); border && border->LeftInward(position))
        flags.obstacleActive = false;
}
