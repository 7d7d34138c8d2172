/*
 * Builds the weapon upgrade screen once and wires it up; after that, input reaches it through
 * button events. BuildWeaponUpgradeScreen makes the manager first, because the later steps store
 * panels and transforms in it. BuildPanel turns one row of the kWeapons table into widgets and
 * leaves pointers to them in a WeaponUpgradePanel, which the manager then receives by weapon.
 * Holding the upgrade button drives the manager, the shop's button goes through the MenuManager,
 * and BACK hides the root again.
 */
#include "scenes/WeaponUpgradeScreen.h"

#include <string>

#include "content/upgrades/WeaponUpgradeRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "flow/MenuManager.h"
#include "scenes/ShopPanel.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"
#include "upgrades/WeaponUpgradeManager.h"
#include "upgrades/WeaponUpgradePanel.h"

namespace scenes {

namespace {

using engine::Image;
using engine::Transform;
using engine::World;
using glm::vec2;
using glm::vec4;
using ui::At;
using ui::Fill;
using namespace ui::theme;

// One row of the table below. The name is used three ways, as object name, caption and source of
// the icon's letter, so it must not be empty.
struct WeaponLook {
    const char* name;     ///< object name part and caption
    vec4 color;           ///< the icon
    Image::Shape shape;
};

// In weapon order; the colours are those of the hero's guns.
const WeaponLook kWeapons[] = {
    {"Boomerang", {0.6f, 0.25f, 0.85f, 1.0f}, Image::RoundedRectangle},
    {"Bomb", {0.85f, 0.15f, 0.1f, 1.0f}, Image::Circle},
    {"Cannonball", {0.45f, 0.47f, 0.52f, 1.0f}, Image::Circle},
    {"Pistol", {0.3f, 0.3f, 0.34f, 1.0f}, Image::Rectangle},
    {"Crossbow", {0.6f, 0.4f, 0.18f, 1.0f}, Image::RoundedRectangle},
};

constexpr vec2 kPanelSize{940.0f, 176.0f};

// Fills a WeaponUpgradePanel on the card's own object with pointers to the widgets built here. The
// card and its widgets are not raycast targets, so a press on a panel is not caught by it.
WeaponUpgradePanel* BuildPanel(World& world, Transform* parent, const WeaponLook& look, float y) {
    Image* card = ui::Panel(world, std::string(look.name) + "Panel", parent, At({0.5f, 1.0f}, {0.0f, y}, kPanelSize), kCard,
                            Image::RoundedRectangle, 36.0f);
    card->raycastTarget = false;
    Transform* at = &card->transform();
    auto* panel = card->gameObject().AddComponent<WeaponUpgradePanel>();

    // Comes before the other children so that they draw over it. The negative inset lets it stand
    // out 12 units around the card, and it stays inactive until something switches on the object
    // stored in levelUpParticle.
    Image* glow = ui::Panel(world, "LevelUpGlow", at, Fill(-12.0f), {kStar.r, kStar.g, kStar.b, 0.35f},
                            Image::RoundedRectangle, 44.0f);
    glow->raycastTarget = false;
    glow->gameObject().SetActive(false);
    panel->levelUpParticle = &glow->gameObject();

    Image* icon = ui::Panel(world, "Icon", at, At({0.0f, 0.5f}, {100.0f, 0.0f}, {120.0f, 120.0f}), look.color, look.shape,
                            28.0f);
    icon->raycastTarget = false;
    // The letter alone does not tell the weapons apart: Boomerang and Bomb both show B, Cannonball
    // and Crossbow both show C. The icon's colour and shape make the difference.
    ui::Label(world, "Initial", &icon->transform(), Fill(), std::string(1, look.name[0]), 64.0f, vec4(1.0f))
        ->raycastTarget = false;
    // Both fields share the icon's transform, so moving the icon moves both.
    panel->iconTR = &icon->transform();
    panel->moneyTargetTR = &icon->transform();

    ui::Label(world, "WeaponName", at, At({0.0f, 1.0f}, {400.0f, -44.0f}, {420.0f, 70.0f}), look.name, kFontCaption,
              vec4(1.0f), engine::TextAnchor::MiddleLeft)
        ->raycastTarget = false;
    // "Level 1" here and "0 / 0" below are only starting texts; no stored level is read while
    // building.
    panel->upgradeLevelText = ui::Label(world, "LevelText", at, At({1.0f, 1.0f}, {-150.0f, -44.0f}, {260.0f, 70.0f}),
                                        "Level 1", kFontCaption, kStar, engine::TextAnchor::MiddleRight);
    panel->upgradeLevelText->raycastTarget = false;

    // Centred at 545 and 690 wide, the bar runs from 200 to 890 in the 940 wide card, clear of the
    // icon, which ends at 160.
    Image* track = ui::Panel(world, "ExpBar", at, At({0.0f, 0.0f}, {545.0f, 52.0f}, {690.0f, 56.0f}), kTrack,
                             Image::RoundedRectangle, 18.0f);
    track->raycastTarget = false;
    Image* fill = ui::Panel(world, "Fill", &track->transform(), Fill(5.0f), kMoney, Image::RoundedRectangle, 14.0f);
    fill->raycastTarget = false;
    // Method, origin and amount belong together: the bar is cut horizontally from the left, and 0
    // shows it empty.
    fill->fillMethod = Image::Horizontal;
    fill->fillOrigin = Image::Left;
    fill->fillAmount = 0.0f;
    panel->expFill = fill;
    panel->expValueText = ui::Label(world, "ExpText", &track->transform(), Fill(), "0 / 0", 38.0f, vec4(1.0f));
    panel->expValueText->raycastTarget = false;

    panel->pointTextPrefab = content::kLevelUpTextTemplate;
    return panel;
}

}  // namespace

WeaponUpgradeScreen BuildWeaponUpgradeScreen(World& world, Transform* hud, const ShopPanel& shop, MenuManager& menu) {
    WeaponUpgradeScreen made;
    engine::GameObject* managerObject = world.CreateObject("WeaponUpgradeManager");
    made.manager = managerObject->AddComponent<WeaponUpgradeManager>();
    WeaponUpgradeManager& manager = *made.manager;
    // The manager gets the address of the records, not a copy, so they must outlive it.
    manager.weaponUpgradeSettings = &content::WeaponUpgradeRecords();

    // Below the top bar, so the money counter the screen spends stays in sight.
    Image* screen = ui::Panel(world, "WeaponUpgradeMenu", hud,
                              ui::Place{{0.0f, 0.0f}, {1.0f, 1.0f}, {0.0f, -140.0f}, {0.0f, -280.0f}},
                              vec4(0.05f, 0.06f, 0.11f, 0.9f), Image::Rectangle);
    made.root = &screen->gameObject();
    Transform* at = &screen->transform();
    ui::Label(world, "WeaponTitle", at, At({0.5f, 1.0f}, {0.0f, -90.0f}, {900.0f, 140.0f}), "WEAPONS", kFontHeadline);

    float y = -270.0f;
    // The step is the panel height plus a gap of 16, so the five panels sit at -270, -462, -654,
    // -846 and -1038. A sixth row would land at -1230 and needs room above the buttons at the
    // bottom.
    for (const WeaponLook& look : kWeapons) {
        made.panels.push_back(BuildPanel(world, at, look, y));
        y -= kPanelSize.y + 16.0f;
    }
    // These indices rely on the row order of kWeapons. Reordering the table without changing them
    // would give a weapon another one's panel, and a shorter table would make them read past the
    // end of the vector.
    manager.boomerangUpgradePanel = made.panels[0];
    manager.bombUpgradePanel = made.panels[1];
    manager.cannonUpgradePanel = made.panels[2];
    manager.pistolUpgradePanel = made.panels[3];
    manager.crossbowUpgradePanel = made.panels[4];

    made.upgradeButton = ui::Button(world, "WeaponUpgradeButton", at, At({0.5f, 0.0f}, {0.0f, 390.0f}, {700.0f, 170.0f}),
                                    "", kGood);
    Transform* buttonTR = &made.upgradeButton->transform();
    // Created before the two labels so that it darkens the button but not the text. The manager
    // gets it below as pressedButtonGO.
    Image* pressed = ui::Panel(world, "Pressed", buttonTR, Fill(), {0.0f, 0.0f, 0.0f, 0.3f}, Image::RoundedRectangle, 36.0f);
    pressed->raycastTarget = false;
    pressed->gameObject().SetActive(false);
    ui::Label(world, "Label", buttonTR, At({0.5f, 0.5f}, {0.0f, 20.0f}, {680.0f, 90.0f}), "HOLD TO UPGRADE", kFontRow,
              vec4(1.0f));
    ui::Label(world, "Price", buttonTR, At({0.5f, 0.5f}, {0.0f, -48.0f}, {680.0f, 60.0f}), "1 money per point", 40.0f,
              vec4(1.0f, 1.0f, 1.0f, 0.85f));
    // Down and up are wired separately, not as one click, because the upgrade goes on while the
    // button is held. Both are needed: without the second, nothing here would tell the manager to
    // stop.
    made.upgradeButton->onPointerDown.Add(&manager, &WeaponUpgradeManager::ClickUpgradeStarter);
    made.upgradeButton->onPointerUp.Add(&manager, &WeaponUpgradeManager::ClickUpgradeStopper);
    manager.pressedButtonGO = &pressed->gameObject();
    manager.moneySpawnPosTR = buttonTR;

    engine::Button* back = ui::Button(world, "WeaponBackButton", at, At({0.5f, 0.0f}, {0.0f, 180.0f}, {420.0f, 150.0f}),
                                      "BACK", kWarm, kFontMenuButton);
    // Back to the shop the screen was opened from.
    const engine::Handle<engine::GameObject> root = made.root;
    // The callback holds a handle, not a raw pointer, so a click after the screen object is gone
    // finds null and does nothing.
    back->onClick.Add([root] {
        if (engine::GameObject* screenObject = root.Get()) screenObject->SetActive(false);
    });
    // Hides the whole screen with its children. The button that opens it hangs on the shop panel
    // instead, so it stays reachable.
    made.root->SetActive(false);

    // Beside the Battle button, across from ROLL: the shop is up exactly while the run's money
    // can be spent between waves.
    made.openButton = ui::Button(world, "WeaponMenuButton", &shop.shop->transform(),
                                 At({1.0f, 0.0f}, {-130.0f, 120.0f}, {220.0f, 120.0f}), "", kMoney);
    ui::Label(world, "Label", &made.openButton->transform(), Fill(), "WEAPONS", 32.0f);
    made.openButton->onClick.Add(&menu, &MenuManager::Open_WeaponUpgradeMenu);
    // Open_WeaponUpgradeMenu is only called on a click, so it is enough that the menu learns the
    // root before the function returns.
    menu.weaponUpgradeMenuGO = made.root;
    return made;
}

}  // namespace scenes
