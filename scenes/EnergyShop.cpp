/*
 * Lays out the energy shop's widgets on a canvas and collects a pointer to each in the returned
 * EnergyShop. The same pointers then go to a new EnergyManager, so caller and manager work on the
 * same objects. The widgets come first because the manager's fields are filled from the finished
 * struct.
 */
#include "scenes/EnergyShop.h"

#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/Slider.h"
#include "engine/ui/Text.h"
#include "flow/EnergyManager.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"

namespace scenes {

namespace {

using glm::vec4;
using ui::At;
using namespace ui::theme;

const vec4 kEnergy{0.35f, 0.85f, 0.95f, 1.0f};

}  // namespace

EnergyShop BuildEnergyShop(engine::World& world, engine::Transform* canvas, float centreY) {
    EnergyShop shop;
    // The backdrop first, so the panel and its button draw (and take presses) above it.
    shop.tutorialBackdrop = &ui::Panel(world, "EnergyTutorialBG", canvas, ui::Fill(), kDim, engine::Image::Rectangle)
                                 ->gameObject();
    // Anchored to the bottom centre, with centreY as the panel's middle: at 640 and a height of
    // 170 it covers 555 to 725 units above the screen's bottom.
    auto* panel = ui::Panel(world, "EnergyPanel", canvas, At({0.5f, 0.0f}, {0.0f, centreY}, {1000.0f, 170.0f}),
                            kChip, engine::Image::RoundedRectangle, 40.0f);
    shop.panel = &panel->gameObject();
    engine::Transform* at = &panel->transform();

    auto* icon = ui::Panel(world, "EnergyIcon", at, At({0.0f, 0.5f}, {80.0f, 15.0f}, {90.0f, 90.0f}), kEnergy,
                           engine::Image::Circle);
    ui::Label(world, "Glyph", &icon->transform(), ui::Fill(), "\u26A1", 56.0f, kInk);
    shop.energyIcon = &icon->transform();
    shop.energyText = ui::Label(world, "EnergyText", at, At({0.0f, 0.5f}, {245.0f, 15.0f}, {200.0f, 90.0f}), "0",
                                kFontHeading, vec4(1.0f), engine::TextAnchor::MiddleLeft);
    // The bar sits below the icon: its top edge is 40 units under the panel's middle, and the
    // icon's bottom edge is 30 under it.
    shop.refillBar = ui::Bar(world, "EnergyCooldownSlider", at, At({0.0f, 0.5f}, {235.0f, -52.0f}, {400.0f, 24.0f}),
                             kTrack, kEnergy);

    // The button's own label stays empty because three separate labels make up its face. The price
    // can then be rewritten alone through costText.
    shop.buyButton = ui::Button(world, "ItemBuyButton", at, At({1.0f, 0.5f}, {-230.0f, 0.0f}, {400.0f, 130.0f}),
                                "", kGood, kFontButton);
    ui::Label(world, "Caption", &shop.buyButton->transform(), At({0.5f, 0.5f}, {-60.0f, 0.0f}, {200.0f, 120.0f}), "BUY",
              kFontButton);
    ui::Label(world, "CostIcon", &shop.buyButton->transform(), At({0.5f, 0.5f}, {70.0f, 0.0f}, {60.0f, 120.0f}),
              "\u26A1", kFontBody, kInk);
    shop.costText = ui::Label(world, "EnergyCostText", &shop.buyButton->transform(),
                              At({0.5f, 0.5f}, {135.0f, 0.0f}, {90.0f, 120.0f}), "5", kFontButton);

    // The tutorial's hand, pointing down at the buy button.
    auto* hand = ui::Panel(world, "EnergyTapHand", at, At({1.0f, 0.5f}, {-230.0f, 170.0f}, {130.0f, 130.0f}), kCream,
                           engine::Image::Circle);
    ui::Label(world, "Glyph", &hand->transform(), ui::Fill(), "\u261F", 96.0f, kInk);
    shop.tapHand = &hand->gameObject();
    // Both tutorial pieces start switched off; the manager receives them below as tutorialBG_GO
    // and tapGO.
    shop.tutorialBackdrop->SetActive(false);
    shop.tapHand->SetActive(false);

    EnergyManager* energy = world.CreateObject("EnergyManager")->AddComponent<EnergyManager>();
    energy->energyCooldownSlider = shop.refillBar;
    energy->energyText = shop.energyText;
    energy->itemBuyButton = shop.buyButton;
    energy->itemCostText = shop.costText;
    energy->tapGO = shop.tapHand;
    energy->tutorialBG_GO = shop.tutorialBackdrop;
    energy->energyPerAmount = kEnergyPerRefill;
    // This is a rate, not a waiting time: 0.5 refills per second of 1 energy each give one energy
    // every two seconds.
    energy->energyCooldown = kEnergyRefillsPerSecond;
    shop.buyButton->onClick.Add(energy, &EnergyManager::BuyItem);
    shop.manager = energy;
    return shop;
}

}  // namespace scenes
