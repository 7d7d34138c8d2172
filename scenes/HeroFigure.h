#pragma once
// The hero behind the wall: a body, a face showing one of six gestures, and four hands that swing
// when it shoots. Wires the player's animator, gestures and hands.

namespace engine {
class GameObject;
class World;
}  // namespace engine

namespace scenes {

struct BaseWall;

struct HeroFigure {
    engine::GameObject* figure = nullptr;
};

HeroFigure BuildHeroFigure(engine::World& world, const BaseWall& base);

}  // namespace scenes
