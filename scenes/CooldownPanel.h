#pragma once
// The support guns and their cooldown panel. From the second level on, three support guns stand
// on the wall beside the hero: a healing gun lobs soup, the armour gun armour plates and the
// money gun gold coins to the hero. Their cooldown icons sit in a column at the HUD's left edge, hidden until the first
// battle; they fly in from the hero then, and each fills over its gun's interval after every
// shot. The panel's manager and the guns' starter are wired here.

#include <vector>

namespace engine {
class GameObject;
class Transform;
class World;
}  // namespace engine
class GunSystem;
class WeaponCooldown;
class WeaponCooldownManager;

namespace scenes {

struct BaseWall;

struct CooldownPanel {
    WeaponCooldownManager* manager = nullptr;
    engine::GameObject* panel = nullptr;         ///< shown at the first battle
    std::vector<WeaponCooldown*> icons;          ///< heal, armour, money
    std::vector<GunSystem*> guns;                ///< heal, armour, money
};

/// Called after the HUD canvas and the base exist.
CooldownPanel BuildCooldownPanel(engine::World& world, engine::Transform* hud, const BaseWall& base);

}  // namespace scenes
