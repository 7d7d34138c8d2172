/*
 * Builds the screen on which the player picks an upgrade card, and connects it to the upgrade
 * manager. CardEntries describes the cards, BuildCard turns each entry into a hidden card object,
 * and BuildUpgradePanel puts them on a canvas with the reroll button. Cards marked as in the pool
 * are also registered with the manager, while the returned panel lists every card. Both the
 * manager and the shop may be null: without a manager the widgets are built but left unconnected,
 * and without a shop panel there is no ROLL button or opening trigger.
 */
#include "scenes/UpgradePanel.h"

#include <functional>
#include <string>

#include "content/upgrades/UpgradeRecords.h"
#include "engine/core/GameObject.h"
#include "engine/core/World.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/OpenElasticManuel.h"
#include "flow/SelfClose.h"
#include "scenes/ShopPanel.h"
#include "uikit/Theme.h"
#include "uikit/UiFactory.h"
#include "upgrades/UpgradeCards.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradePanelTrigger.h"

namespace scenes {

namespace {

using engine::GameObject;
using engine::Transform;
using engine::World;
using glm::vec2;
using glm::vec4;
using ui::At;
using ui::Fill;
using namespace ui::theme;

// Card accents by what a card improves.
const vec4 kAttack{0.93f, 0.42f, 0.20f, 1.0f};
const vec4 kWall = kSky;
const vec4 kEnergy{0.20f, 0.78f, 0.74f, 1.0f};
const vec4 kLoot = kStar;
const vec4 kHand{0.62f, 0.66f, 0.78f, 1.0f};
const vec4 kCount = kSoul;

// The side cards sit 380 from the middle of a 1080-wide canvas: 316 wide, they stay on screen.
constexpr vec2 kCardSize{316.0f, 540.0f};

// The recipe for one card. It lets BuildCard treat all card classes alike, with the concrete class
// known only to the add function.
struct CardEntry {
    // Attaches the concrete card component to the given object and returns it as its base class.
    std::function<UpgradeCard*(GameObject*)> add;
    const char* name;
    vec4 accent;
    int weight;   ///< draw weight
    bool inPool;  ///< offered: its value acts on a part of the game that is in
};

// Card must derive from UpgradeCard, or the lambda's return does not compile. The lambda captures
// nothing, so an entry can be copied and kept freely.
template <class Card>
CardEntry CardOf(const char* name, vec4 accent, int weight, bool inPool) {
    return {[](GameObject* object) -> UpgradeCard* { return object->AddComponent<Card>(); }, name, accent, weight,
            inPool};
}

// The card list. Cards left out of the pool act on parts of the game not built yet (the hand
// board, the ball arena), on values nothing reads yet, or on nothing (the count cards).
std::vector<CardEntry> CardEntries() {
    // Eleven entries are in the pool, with weights adding up to 20; a weight of 3 is thus 3 parts
    // in 20 while the whole pool is available. Changing one weight shifts the share of all the
    // others. Setting the last argument to true is all it takes to register a card with the
    // manager.
    return {
        CardOf<AttackSpeedUpgradeButton>("AttackSpeedCard", kAttack, 3, true),
        CardOf<BallMoveSpeedUpgradeButton>("BallMoveSpeedCard", kHand, 1, false),
        CardOf<CannonBallUpgradeButton>("CannonBallCard", kAttack, 1, false),
        CardOf<CoinDropUpgradeButton>("CoinDropCard", kLoot, 1, false),
        CardOf<CriticalChanceUpgradeButton>("CriticalChanceCard", kAttack, 2, true),
        CardOf<CriticalDamageUpgradeButton>("CriticalDamageCard", kAttack, 1, true),
        CardOf<DamageUpgradeButton>("DamageCard", kAttack, 3, true),
        CardOf<DefenseUpgradeButton>("DefenseCard", kWall, 2, true),
        CardOf<DodgeUpgradeButton>("DodgeCard", kWall, 2, true),
        CardOf<EnergyEarnUpgradeButton>("EnergyEarnCard", kEnergy, 1, true),
        CardOf<EnergyUpgradeButton>("EnergyRegenCard", kEnergy, 1, true),
        CardOf<FireBallUpgradeButton>("FireBallCard", kAttack, 1, true),
        CardOf<FireDamageUpgradeButton>("FireDamageCountCard", kCount, 1, false),
        CardOf<ItemLevelUpUpgradeButton>("ItemLevelUpCard", kHand, 1, false),
        CardOf<LighteningCountUpgradeButton>("LighteningCountCard", kCount, 1, false),
        CardOf<LuckUpgradeButton>("LuckCard", kLoot, 1, false),
        CardOf<MaxHealthUpgradeButton>("MaxHealthCard", kWall, 2, true),
        CardOf<MoveCountUpgradeButton>("MoveCountCard", kCount, 1, false),
        CardOf<PoisenDamageUpgradeButton>("PoisenDamageCountCard", kCount, 1, false),
        CardOf<WallRegenUpgradeButton>("WallRegenCard", kWall, 2, true),
        CardOf<WeaponMaxHealthUpgradeButton>("WeaponMaxHealthCard", kHand, 1, false),
    };
}

// Replaces the alpha and does not multiply it, so the source colour's own alpha has no effect.
vec4 Faded(const vec4& color, float alpha) { return {color.r, color.g, color.b, alpha}; }

// One card: face, level backdrops, name band, gain, explanation, level bars, pick button with
// the cost label and money icon, and the pick glow.
UpgradeCard* BuildCard(World& world, Transform* parent, const CardEntry& entry, const UpgradeSettings& tables,
                       UpgradeManager* manager) {
    // Every card is created at the middle of the card area, one on top of another. Nothing in this
    // builder spreads them out, so whoever shows several at once has to set their positions.
    engine::Image* face = ui::Panel(world, entry.name, parent, At({0.5f, 0.5f}, {0.0f, 0.0f}, kCardSize), kCard,
                                    engine::Image::RoundedRectangle, 40.0f);
    GameObject* object = &face->gameObject();
    Transform* at = &face->transform();
    UpgradeCard* card = entry.add(object);
    // Set for cards outside the pool too; what keeps those from being offered is the registration
    // at the end of this function, not their weight.
    card->selectProbability = entry.weight;
    // The level count comes from the tables through the card itself, so the component has to be
    // attached first. It fixes how many backdrops and bars are made; a longer table later would
    // need the card rebuilt.
    const int max = card->MaxLevel(tables);

    // Backdrops: a stronger tint of the accent for each level below the maximum.
    if (card->def().kind == UpgradeCardKind::Backdrop)
        for (int level = 0; level < max; ++level) {
            // The alpha is 0.10 for level 0, 0.20 for level 1, 0.30 for level 2 and so on. The
            // index in BGListGO equals the level, so the order of this loop matters.
            engine::Image* backdrop =
                ui::Panel(world, "Backdrop" + std::to_string(level), at, Fill(6.0f),
                          Faded(entry.accent, 0.10f + 0.10f * float(level)), engine::Image::RoundedRectangle, 36.0f);
            backdrop->raycastTarget = false;
            backdrop->gameObject().SetActive(false);
            card->BGListGO.emplace_back(&backdrop->gameObject());
        }

    engine::Image* band = ui::Panel(world, "NameBand", at, At({0.5f, 1.0f}, {0.0f, -58.0f}, {296.0f, 92.0f}),
                                    entry.accent, engine::Image::RoundedRectangle, 30.0f);
    band->raycastTarget = false;
    // The name, value, explanation and cost labels start empty. The builder only stores them on
    // the card, and their wording has to be written before the card is shown.
    card->upgradeNameText = ui::Label(world, "UpgradeName", &band->transform(), Fill(8.0f), "", 30.0f, vec4(1.0f));
    card->upgradeValue = ui::Label(world, "UpgradeValue", at, At({0.5f, 1.0f}, {0.0f, -178.0f}, {296.0f, 120.0f}), "",
                                   92.0f, entry.accent);
    card->upgradeExplainText =
        ui::Label(world, "UpgradeExplain", at, At({0.5f, 0.5f}, {0.0f, -14.0f}, {296.0f, 100.0f}), "", 30.0f,
                  vec4(0.92f, 0.93f, 0.97f, 1.0f), engine::TextAnchor::MiddleCenter, false);

    // Level bars: a dark slot per level, the bar over it shown once that level is reached.
    constexpr float kBar = 44.0f, kGap = 10.0f;
    // Total width of the bars with the gaps between them: five levels give 5 * 44 + 4 * 10 = 260.
    // Six give 314, which just fits the 316 wide card, so more levels need narrower bars or gaps.
    // With no levels the width is 0 and the loop makes nothing.
    const float row = float(max) * kBar + float(std::max(max - 1, 0)) * kGap;
    for (int level = 0; level < max; ++level) {
        // Centres the row on the card. For five levels the first bar's middle is at -130 + 22 =
        // -108, and each next one is 54 further right, ending at 108.
        const vec2 place{-row / 2.0f + kBar / 2.0f + float(level) * (kBar + kGap), -104.0f};
        engine::Image* slot =
            ui::Panel(world, "BarSlot" + std::to_string(level), at, At({0.5f, 0.5f}, place, {kBar, 22.0f}), kTrack,
                      engine::Image::RoundedRectangle, 10.0f);
        slot->raycastTarget = false;
        // The bar is a child of its slot and is toggled by itself, so the dark slot stays visible
        // for levels not yet reached. barList[0] belongs to the first level.
        engine::Image* bar = ui::Panel(world, "Bar" + std::to_string(level), &slot->transform(), Fill(3.0f),
                                       entry.accent, engine::Image::RoundedRectangle, 8.0f);
        bar->raycastTarget = false;
        bar->gameObject().SetActive(false);
        card->barList.emplace_back(&bar->gameObject());
    }

    engine::Button* pick =
        ui::Button(world, "PickButton", at, At({0.5f, 0.0f}, {0.0f, 72.0f}, {276.0f, 100.0f}), "", kGood);
    // The cast gives Add a pointer of the same class as the method, which is a member of
    // UpgradeButton and not of UpgradeCard.
    pick->onClick.Add(static_cast<UpgradeButton*>(card), &UpgradeButton::BuyUpgradeButton);
    card->moneyButton = pick;
    // The coin and the cost label are siblings of the button laid over it, not its children. The
    // coin ignores raycasts so that it does not take a press meant for the button beneath.
    engine::Image* coin = ui::Panel(world, "MoneyIcon", at, At({0.5f, 0.0f}, {-96.0f, 72.0f}, {56.0f, 56.0f}), kStar,
                                    engine::Image::Circle);
    coin->raycastTarget = false;
    ui::Label(world, "Glyph", &coin->transform(), Fill(), "$", 38.0f, kInk);
    card->moneyIMG = coin;
    card->costText = ui::Label(world, "CostText", at, At({0.5f, 0.0f}, {24.0f, 72.0f}, {190.0f, 100.0f}), "", 42.0f);

    engine::Image* glow =
        ui::Panel(world, "PickGlow", at, Fill(-10.0f), Faded(kStar, 0.28f), engine::Image::RoundedRectangle, 46.0f);
    // The glow covers the whole card, so it must let presses through to the button.
    glow->raycastTarget = false;
    // The glow goes out before the card is hidden, so it never shows again at the card's next showing.
    glow->gameObject().AddComponent<SelfClose>()->closeDelay = 1.5f;
    glow->gameObject().SetActive(false);
    card->buyParticleGO = &glow->gameObject();

    // The pop scales the card from 0.8 to full size. The card keeps a pointer to it so that it can
    // be replayed at a later showing.
    auto* pop = object->AddComponent<OpenElasticManuel>();
    pop->firstSize = 0.8f;
    pop->lastSize = 1.0f;
    pop->duration = 0.5f;
    card->_OpenElasticManuel = pop;

    object->SetActive(false);
    // Without a manager, or outside the pool, the card still exists and is returned, but it is not
    // put up for drawing. Registration appends, so building twice with one manager would register
    // the cards twice.
    if (entry.inPool && manager) manager->upgradeButtons.emplace_back(card);
    return card;
}

}  // namespace

UpgradePanel BuildUpgradePanel(World& world, UpgradeManager* manager, const ShopPanel* shop) {
    UpgradePanel panel;
    const UpgradeSettings& tables = content::UpgradeRecords();

    // Over the HUD, under the end panels and settings.
    GameObject* canvasObject = ui::ScreenCanvas(world, "UpgradeCanvas", 20);

    engine::Image* dim =
        ui::Panel(world, "UpgradePanel", &canvasObject->transform(), Fill(), kDim, engine::Image::Rectangle);
    // The dimmed panel is the root that gets hidden, not the canvas, which stays active.
    panel.root = &dim->gameObject();
    Transform* at = &dim->transform();
    ui::Label(world, "Title", at, At({0.5f, 0.5f}, {0.0f, 520.0f}, {960.0f, 120.0f}), "PICK AN UPGRADE", kFontBanner);
    ui::Label(world, "Hint", at, At({0.5f, 0.5f}, {0.0f, 430.0f}, {960.0f, 70.0f}), "Free: choose one card", kFontSmall,
              vec4(0.85f, 0.87f, 0.95f, 1.0f), engine::TextAnchor::MiddleCenter, false);

    // The area is as wide as the canvas. A side card at 380 reaches 380 + 158 = 538 of the 540
    // available on each side.
    GameObject* cardArea = ui::Node(world, "Cards", at, At({0.5f, 0.5f}, {0.0f, 80.0f}, {1080.0f, 700.0f}));
    for (const CardEntry& entry : CardEntries())
        panel.cards.push_back(BuildCard(world, &cardArea->transform(), entry, tables, manager));

    panel.reRollUpgradeButton =
        ui::Button(world, "RerollButton", at, At({0.5f, 0.5f}, {0.0f, -470.0f}, {480.0f, 130.0f}), "", kSoul);
    panel.reRollUpgradeCost =
        ui::Label(world, "Label", &panel.reRollUpgradeButton->transform(), Fill(), "REROLL", 52.0f);

    // Null when there is no shop, and also when the shop has no panel object; both cases skip the
    // ROLL button and the trigger.
    Transform* shopPanel = shop && shop->shop ? &shop->shop->transform() : nullptr;
    if (shopPanel) {
        panel.reRollButton =
            ui::Button(world, "RollButton", shopPanel, At({0.0f, 0.0f}, {130.0f, 120.0f}, {220.0f, 120.0f}), "", kWarm);
        panel.reRollCost = ui::Label(world, "Label", &panel.reRollButton->transform(), Fill(), "ROLL", 32.0f);
        // The trigger sits on the shop panel's own object, and the ROLL button is its child, so
        // neither is affected by hiding the upgrade panel.
        shopPanel->gameObject().AddComponent<UpgradePanelTrigger>();
    }
    panel.root->SetActive(false);

    if (manager) {
        // The manager keeps this address after the function returns, so the tables must be
        // long-lived data and must outlast the manager's use of them.
        manager->upgradeSettings = &tables;
        manager->upgradePanelGO = panel.root;
        manager->reRollUpgradeButton = panel.reRollUpgradeButton;
        manager->reRollUpgradeCost = panel.reRollUpgradeCost;
        // Stays null without a shop panel, so code using this button or its label through the
        // manager has to allow for that.
        manager->reRollButton = panel.reRollButton;
        manager->reRollCost = panel.reRollCost;
        // Depends on the shop alone: the Battle button is passed on even if the shop has no panel
        // object.
        if (shop) manager->fightButton = shop->battleButton;
        panel.reRollUpgradeButton->onClick.Add(manager, &UpgradeManager::ReRollUpgradeClick);
        if (panel.reRollButton) panel.reRollButton->onClick.Add(manager, &UpgradeManager::ReRollButtonClick);
    }
    return panel;
}

}  // namespace scenes
