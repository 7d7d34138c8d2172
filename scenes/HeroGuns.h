#pragma once
// The hero's hand weapons: the gun templates of each hand built once, kept inactive under the
// base as the lists the hero's gun set-up copies from when it starts. The hero figure's plain
// placeholder gun is hidden on every hand that holds a weapon.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

struct BaseWall;

struct HeroGuns {
    engine::GameObject* templates = nullptr;  ///< inactive holder of the guns to copy
};

HeroGuns BuildHeroGuns(engine::World& world, const BaseWall& base);

}  // namespace scenes
