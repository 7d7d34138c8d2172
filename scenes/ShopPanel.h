#pragma once
// The lower HUD: the stats panel (everything in it follows its bottom offset on tall screens) and
// the item shop panel in it with its hint and the Battle button. Wires the UI manager.

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
class World;
}  // namespace engine

namespace scenes {

struct MainManagers;

struct ShopPanel {
    engine::GameObject* statsPanel = nullptr;
    engine::Image* shop = nullptr;            ///< "ItemSelectPanel", shown between waves
    engine::Button* battleButton = nullptr;
};

ShopPanel BuildShopPanel(engine::World& world, engine::Transform* hud, const MainManagers& managers);

}  // namespace scenes
