/*
 * Rotates the world's x and y by the field camera's rotation; without a spawner or camera the
 * defaults remain.
 */
#include "weapons/FieldAxes.h"

#include "engine/core/Transform.h"
#include "engine/render/Camera.h"
#include "units/EnemySpawners.h"

FieldAxes FieldAxes::Current() {
    FieldAxes axes;
    if (const EnemySpawners* spawner = EnemySpawners::Instance)
        if (const engine::Camera* camera = spawner->cam.Get()) {
            // A quarter turn about z makes across (0, 1, 0) and up (-1, 0, 0).
            const glm::quat turn = camera->transform().rotation();
            axes.across = turn * glm::vec3(1.0f, 0.0f, 0.0f);
            axes.up = turn * glm::vec3(0.0f, 1.0f, 0.0f);
        }
    return axes;
}
