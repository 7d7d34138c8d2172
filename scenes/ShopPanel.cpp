/*
 * Builds the stats panel over the whole HUD with the item shop inside it, and hands both to the UI
 * manager along with the Battle button's click. Since the shop is a child of the stats panel, it
 * moves with it.
 */
#include "scenes/ShopPanel.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "flow/UIManager.h"
#include "scenes/MainManagers.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"

namespace scenes {

using glm::vec4;
using ui::At;
using namespace ui::theme;

ShopPanel BuildShopPanel(engine::World& world, engine::Transform* hud, const MainManagers& managers) {
    ShopPanel panel;
    panel.statsPanel = ui::Node(world, "StatsPanel", hud, ui::Fill());
    // The anchors span the parent's bottom edge, so the width of -40 is relative: 40 less than the
    // stats panel, or 20 free at each side.
    panel.shop = ui::Panel(world, "ItemSelectPanel", &panel.statsPanel->transform(),
                           ui::Place{{0.0f, 0.0f}, {1.0f, 0.0f}, {0.0f, 0.0f}, {-40.0f, 330.0f}, {0.5f, 0.0f}},
                           vec4(0.12f, 0.09f, 0.07f, 0.92f), engine::Image::RoundedRectangle, 48.0f);
    ui::Label(world, "ShopHint", &panel.shop->transform(), At({0.5f, 1.0f}, {0.0f, -50.0f}, {900.0f, 70.0f}),
              "Place your guards, then battle!", kFontSmall, vec4(0.95f, 0.90f, 0.80f, 1.0f));
    panel.battleButton = ui::Button(world, "BattleButton", &panel.shop->transform(),
                                    At({0.5f, 0.0f}, {0.0f, 120.0f}, {560.0f, 160.0f}), "BATTLE", kBad, kFontBigButton);
    // Only the shop is hidden; the stats panel around it stays active.
    panel.shop->gameObject().SetActive(false);

    // managers.ui must be set, as it is used unchecked.
    managers.ui->statsPanel = ui::RectOf(panel.statsPanel);
    managers.ui->itemSelectPanelGO = &panel.shop->gameObject();
    panel.battleButton->onClick.Add(managers.ui, &UIManager::BattleButtonClick);
    return panel;
}

}  // namespace scenes
