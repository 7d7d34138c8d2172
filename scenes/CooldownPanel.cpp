/*
 * Builds three pairs of wall turret and HUD icon and ties each gun to its icon through
 * currentWeaponCooldown. The manager comes first, then the icons are registered with it, then come
 * the guns that refer to them, and last the starter that receives the gun list. Icons and guns are
 * stored in the same order, so one index names a pair in both vectors.
 */
#include "scenes/CooldownPanel.h"

#include <string>

#include <glm/glm.hpp>

#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Image.h"
#include "engine/ui/Text.h"
#include "scenes/BaseWall.h"
#include "scenes/BattleLayout.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"
#include "weapons/GunArmor.h"
#include "weapons/GunMoney.h"
#include "weapons/SupportGunStarter.h"
#include "weapons/WeaponCooldown.h"
#include "weapons/WeaponCooldownManager.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Image;
using glm::vec4;
using ui::At;
using ui::Fill;

const vec4 kIconBack{0.05f, 0.06f, 0.1f, 0.75f};
const vec4 kIconFace{0.14f, 0.16f, 0.24f, 1.0f};
const vec4 kHeal{0.45f, 0.9f, 0.45f, 1.0f};
constexpr float kIconSize = 124.0f;

// One icon: a dark disc, a radial fill over it and a face with the weapon's sign.
WeaponCooldown* BuildIcon(engine::World& world, const std::string& name, engine::Transform* panel, float y,
                          const vec4& color, const std::string& sign) {
    // The slot holds the layout position in the column, and the icon under it is a separate node,
    // so the icon can be moved or scaled without shifting the slot.
    GameObject* slot = ui::Node(world, name, panel, At({0.5f, 0.5f}, {0.0f, y}, {kIconSize, kIconSize}));
    GameObject* icon = ui::Node(world, "Icon", &slot->transform(), Fill());
    ui::Panel(world, "Back", &icon->transform(), Fill(), kIconBack, Image::Circle);
    // The face is added after the radial fill and covers its middle; the margins of 6 and 20 leave
    // a ring 14 wide showing. The fill starts out empty.
    Image* fill = ui::Panel(world, "Fill", &icon->transform(), Fill(6.0f), color, Image::Circle);
    fill->fillMethod = Image::Radial360;
    fill->fillOrigin = Image::RadialTop;
    fill->fillAmount = 0.0f;
    ui::Panel(world, "Face", &icon->transform(), Fill(20.0f), kIconFace, Image::Circle);
    ui::Label(world, "Sign", &icon->transform(), Fill(20.0f), sign, 56.0f, color);
    auto* cooldown = slot->AddComponent<WeaponCooldown>();
    cooldown->itemIconTR = &icon->transform();
    cooldown->cooldownImageList.emplace_back(fill);
    cooldown->firstPos = 40.0f;
    cooldown->lastPos = 0.0f;
    cooldown->duration = 0.6f;
    cooldown->scaleFactor = 1.25f;
    cooldown->scaleSpeed = 3.0f;
    return cooldown;
}

// A small turret on the wall; its muzzle is the launch point.
template <class Gun>
Gun* BuildGun(engine::World& world, const std::string& name, engine::Transform* base, float across,
              const vec4& color) {
    using engine::ShapeRenderer;
    GameObject* root = battle::Upright(world, name, base, battle::FieldPoint(across, battle::kWallUp + 0.2f));
    engine::Transform* at = &root->transform();
    ui::RoundedShape(world, "Foot", at, ShapeRenderer::RoundedRectangle, {0.34f, 0.18f}, {0.0f, -0.04f, 0.0f},
                     {0.3f, 0.32f, 0.38f, 1.0f}, battle::kHeroOrder);
    ui::RoundedShape(world, "Dome", at, ShapeRenderer::Circle, {0.24f, 0.24f}, {0.0f, 0.06f, 0.0f}, color,
                     battle::kHeroOrder + 1);
    // The launch point is a child of the turret, 0.12 along its local y, so it follows the turret.
    GameObject* muzzle = world.CreateObject("Muzzle", at);
    muzzle->transform().SetLocalPosition({0.0f, 0.12f, 0.0f});
    // Gun can be a component type that has these three projectile fields; the projectile template,
    // the interval and the amounts are left to the caller.
    auto* gun = root->AddComponent<Gun>();
    gun->projectileSpawnPosTR = &muzzle->transform();
    gun->projectileSpeed = 1.0f;
    gun->projectileRotationSpeed = 360.0f;
    return gun;
}

}  // namespace

CooldownPanel BuildCooldownPanel(engine::World& world, engine::Transform* hud, const BaseWall& base) {
    CooldownPanel made;
    GameObject* root = ui::Node(world, "CooldownIcons", hud, Fill());
    made.manager = root->AddComponent<WeaponCooldownManager>();
    // Icons fly in from about where the hero stands on screen.
    made.manager->itemIconFirstPosTR = &ui::Node(world, "IconFlyIn", &root->transform(),
                                                 At({0.5f, 0.5f}, {0.0f, -20.0f}, {10.0f, 10.0f}))->transform();
    made.panel = ui::Node(world, "CooldownPanel", &root->transform(), At({0.0f, 0.5f}, {84.0f, 330.0f}, {150.0f, 440.0f}));
    made.panel->SetActive(false);
    made.manager->cooldownPanelGO = made.panel;
    made.manager->weaponParentTR = &made.panel->transform();

    // A spacing of 140 with icons 124 high leaves gaps of 16, and the column of 404 fits the
    // panel's height of 440.
    WeaponCooldown* healIcon = BuildIcon(world, "HealCooldown", &made.panel->transform(), 140.0f, kHeal, "+");
    WeaponCooldown* armourIcon = BuildIcon(world, "ArmorCooldown", &made.panel->transform(), 0.0f, ui::theme::kSky, "\u25C6");
    WeaponCooldown* moneyIcon = BuildIcon(world, "MoneyCooldown", &made.panel->transform(), -140.0f, ui::theme::kStar, "$");
    made.icons = {healIcon, armourIcon, moneyIcon};
    // Each icon is registered with the manager here, before a gun refers to it.
    for (WeaponCooldown* icon : made.icons) made.manager->WeaponInit(icon);

    engine::Transform* at = &base.base->transform();
    // The healing gun throws soup: its lob heals by the soup's own amount and ignores the armour.
    auto* heal = BuildGun<GunArmor>(world, "HealGun", at, 1.2f, kHeal);
    heal->projectileTR = content::kSoupLobTemplate;
    // armorRegenAmount keeps its default on this gun, because the lob it throws does not use it.
    heal->attackCooldown = 4.0f;
    heal->currentWeaponCooldown = healIcon;
    auto* armour = BuildGun<GunArmor>(world, "ArmorGun", at, -1.2f, ui::theme::kSky);
    // This gun runs the same class as the healing one; the projectile template and the regen
    // amount make the difference.
    armour->projectileTR = content::kArmorLobTemplate;
    armour->attackCooldown = 3.0f;
    armour->armorRegenAmount = 10.0f;
    armour->currentWeaponCooldown = armourIcon;
    auto* money = BuildGun<GunMoney>(world, "MoneyGun", at, -2.4f, ui::theme::kStar);
    money->projectileTR = content::kGoldLobTemplate;
    money->attackCooldown = 5.0f;
    money->banknoteAmount = 2;
    money->banknoteValue = 1;
    money->currentWeaponCooldown = moneyIcon;
    made.guns = {heal, armour, money};

    // The first level is played with the soldiers alone.
    auto* starter = root->AddComponent<SupportGunStarter>();
    // Level indices count from zero here, so 1 means the second level.
    starter->firstLevelIndex = 1;
    for (GunSystem* gun : made.guns) starter->guns.emplace_back(gun);
    return made;
}

}  // namespace scenes
