#pragma once
// Damage intake of everything that can be hit in battle: enemies, soldiers and the wall.
// Attackers never touch health directly; they find this interface on the object they hit.

namespace engine {
class GameObject;
class Transform;
}  // namespace engine

class IDamageable {
public:
    virtual ~IDamageable() = default;
    /// One hit of `damage` points by the object whose transform is `fromWhat` (may be null).
    /// `impulse` and `weaponID` are carried for the callers; every caller passes 0.
    virtual void GetDamage(float damage, engine::Transform* fromWhat, int impulse, int weaponID) = 0;
    /// Heals by `regenAmount` percent of the maximum health.
    virtual void HealthRegen(float regenAmount) = 0;
    /// Adds `regenAmount` points of armour.
    virtual void ArmorRegen(float regenAmount) = 0;
};

/// The damage interface of an object: the first component implementing it, in the order the
/// components were added; nullptr when there is none. A unit's health component must therefore
/// come before its target marker, which answers the interface with no effect.
IDamageable* DamageableOf(const engine::GameObject& object);
