#pragma once
// Shared set-up of the upgrade tests: the game test world with an upgrade manager, a panel, a
// ROLL and a REROLL button with labels, the board manager (for the ROLL's soldier check), and a
// builder of cards with every label, button, bar and backdrop a card fills.

#include <string>
#include <vector>

#include "board/SlotsManagement.h"
#include "engine/core/GameObject.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "tests/support/GameTestWorld.h"
#include "upgrades/UpgradeCards.h"
#include "upgrades/UpgradeManager.h"
#include "upgrades/UpgradeSettings.h"

namespace upgradetest {

/// Gives every group of `tables` cost, name and explanation arrays as long as its values.
inline void FillLabels(UpgradeSettings& tables) {
    for (const UpgradeCardDef* def : upgradecards::All()) {
        const size_t n = size_t(def->group.Size(tables));
        (tables.*def->group.cost).assign(n, 0);
        (tables.*def->group.names).assign(n, "name");
        (tables.*def->group.explains).assign(n, "explain");
    }
}

class UpgradeTestWorld : public gametest::GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
        AllowMissingWiring();  // the managers a card needs, with the fields it reads
        Globals::gameActive = true;
        engine::GameObject* managers = world->CreateObject("Managers");
        board = managers->AddComponent<SlotsManagement>();
        manager = managers->AddComponent<UpgradeManager>();
        manager->upgradeSettings = &tables;
        panel = engine::CreateUIObject(*world, "UpgradePanel");
        panel->SetActive(false);
        manager->upgradePanelGO = panel;
        roll = MakeButton("Roll", &rollLabel);
        reroll = MakeButton("Reroll", &rerollLabel);
        manager->reRollButton = roll;
        manager->reRollCost = rollLabel;
        manager->reRollUpgradeButton = reroll;
        manager->reRollUpgradeCost = rerollLabel;
    }

    engine::Button* MakeButton(const std::string& name, engine::Text** label) {
        engine::GameObject* object = engine::CreateUIObject(*world, name);
        auto* button = object->AddComponent<engine::Button>();
        *label = engine::CreateUIObject(*world, name + "Label", &object->transform())->AddComponent<engine::Text>();
        return button;
    }

    /// A card of type Card under the panel, hidden, with `bars` bars and backdrops, in the pool
    /// unless `inPool` is false.
    template <class Card>
    Card* MakeCard(const std::string& name, int weight = 1, int bars = 5, bool inPool = true) {
        engine::GameObject* object = engine::CreateUIObject(*world, name, &panel->transform());
        Card* card = object->template AddComponent<Card>();
        card->selectProbability = weight;
        auto label = [&](const std::string& what) {
            return engine::CreateUIObject(*world, name + what, &object->transform())->AddComponent<engine::Text>();
        };
        card->upgradeNameText = label("Name");
        card->upgradeExplainText = label("Explain");
        card->upgradeValue = label("Value");
        card->costText = label("Cost");
        card->moneyButton = engine::CreateUIObject(*world, name + "Pick", &object->transform())
                                ->AddComponent<engine::Button>();
        card->moneyButton->onClick.Add(static_cast<UpgradeButton*>(card), &UpgradeButton::BuyUpgradeButton);
        card->moneyIMG = engine::CreateUIObject(*world, name + "Coin", &object->transform())
                             ->AddComponent<engine::Image>();
        card->buyParticleGO = engine::CreateUIObject(*world, name + "Glow", &object->transform());
        card->buyParticleGO->SetActive(false);
        for (int i = 0; i < bars; ++i) {
            engine::GameObject* bar = engine::CreateUIObject(*world, name + "Bar" + std::to_string(i), &object->transform());
            bar->SetActive(false);
            card->barList.emplace_back(bar);
            engine::GameObject* backdrop =
                engine::CreateUIObject(*world, name + "Backdrop" + std::to_string(i), &object->transform());
            backdrop->SetActive(false);
            card->BGListGO.emplace_back(backdrop);
        }
        object->SetActive(false);
        if (inPool) manager->upgradeButtons.emplace_back(card);
        return card;
    }

    /// Names of the cards shown now, in showing order.
    std::vector<std::string> Shown() const {
        std::vector<std::string> names;
        for (const auto& card : manager->randomUpgrades) names.push_back(card->gameObject().name());
        return names;
    }
    /// Names of the pool's cards, in pool order.
    std::vector<std::string> Pool() const {
        std::vector<std::string> names;
        for (const auto& card : manager->upgradeButtons) names.push_back(card->gameObject().name());
        return names;
    }
    static glm::vec2 PlaceOf(const UpgradeButton* card) {
        return dynamic_cast<engine::RectTransform&>(card->transform()).anchoredPosition();
    }
    static bool Visible(const engine::Component* c) { return c && c->gameObject().activeInHierarchy(); }

    UpgradeSettings tables;
    SlotsManagement* board = nullptr;
    UpgradeManager* manager = nullptr;
    engine::GameObject* panel = nullptr;
    engine::Button* roll = nullptr;
    engine::Button* reroll = nullptr;
    engine::Text* rollLabel = nullptr;
    engine::Text* rerollLabel = nullptr;
};

}  // namespace upgradetest
