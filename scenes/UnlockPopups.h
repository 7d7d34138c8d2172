#pragma once
// The unlock popups on the HUD: a card with up to three entries that appear one after another
// with the "YEY!" button, and the single ratio popup showing how far the player is toward an
// item. Wires the menu manager, with the top bar's money and star chips.

namespace engine {
class Button;
class GameObject;
class Image;
class Transform;
class World;
}  // namespace engine

class ItemPopUp;

namespace scenes {

struct BattleManagers;
struct TopBar;

struct UnlockPopups {
    engine::Image* popups = nullptr;       ///< "ItemPopUps", hidden until a level unlocks something
    engine::Button* yeyButton = nullptr;
    engine::Image* ratioPopup = nullptr;   ///< "ItemRatioPopUp"
    ItemPopUp* ratioEntry = nullptr;
};

UnlockPopups BuildUnlockPopups(engine::World& world, engine::Transform* hud, const BattleManagers& managers,
                               const TopBar& topBar);

}  // namespace scenes
