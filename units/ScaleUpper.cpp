/*
 * Lets a soldier that still has scaleUpActive set play its growth on entry and replaces its
 * velocity with one unit per second downwards.
 */
#include "units/ScaleUpper.h"

#include "engine/core/GameObject.h"
#include "engine/physics2d/Collider2D.h"
#include "engine/physics2d/Rigidbody2D.h"
#include "units/Soldier.h"

void ScaleUpper::OnTriggerEnter2D(engine::Collider2D& other) {
    Soldier* soldier = other.gameObject().GetComponent<Soldier>();
    if (!soldier || !soldier->scaleUpActive) return;
    soldier->HealthBoosterScaler();
    if (engine::Rigidbody2D* body = soldier->_rigidbody.Get()) body->SetVelocity({0.0f, -1.0f});
}
