// The skill track: the stored skills loaded at the manager's creation, the nodes' three states,
// the detail panels, purchases with stars and the list's glide to the next node.

#include <gtest/gtest.h>

#include <string>
#include <utility>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/Globals.h"
#include "flow/UIManager.h"
#include "tests/support/GameTestWorld.h"
#include "upgrades/PasiveUpgradeScroll.h"
#include "upgrades/SkillSettings.h"
#include "upgrades/SkillUpgradeButton.h"
#include "upgrades/SkillUpgradeManager.h"

namespace {

using engine::GameObject;
using engine::Settings;

class SkillTrackTest : public gametest::GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
        hud = world->CreateObject("Hud")->AddComponent<UIManager>();
        AllowMissingWiring();  // the HUD's own fields
        record.skills = {
            {SkillType::SoldierHealth, {}, {}, "Health", "More health", 5, 5},
            {SkillType::MaxHealth, {}, {}, "Wall", "Thicker wall", 10, 10},
            {SkillType::SoldierDamage, {}, {}, "Blades", "More damage", 30, 10},
            {SkillType::SoldierHealth, {}, {}, "Health 2", "More health", 40, 15},
            {SkillType::MaxHealth, {}, {}, "Wall 2", "Thicker wall", 50, 20},
        };
    }

    /// The manager, its nodes and the scroll, made after the test has stored what it needs.
    void MakeTrack() {
        GameObject* object = world->CreateObject("Skills");
        manager = object->AddComponent<SkillUpgradeManager>();
        manager->skillSettings = &record;
        notify = world->CreateObject("Notify");
        menuTap = world->CreateObject("MenuTap");
        notify->SetActive(false);
        menuTap->SetActive(false);
        manager->notifyGO = notify;
        manager->menuTapGO = menuTap;
        menu = engine::CreateUIObject(*world, "SkillMenu");
        GameObject* view = engine::CreateUIObject(*world, "View", &menu->transform());
        scroll = view->AddComponent<PasiveUpgradeScroll>();
        content = engine::CreateUIObject(*world, "Content", &view->transform());
        scroll->content = static_cast<engine::RectTransform*>(&content->transform());
        scroll->offsetMax = 100;
        scroll->offsetStep = 40;
        scroll->stepValue = 200;
        manager->_pasiveUpgradeScroll = scroll;
        for (size_t i = 0; i < record.skills.size(); ++i) nodes.push_back(MakeNode("Node" + std::to_string(i)));
        // The menu is built hidden and opened by the player.
        menu->SetActive(false);
        Frames(1);
        menu->SetActive(true);
    }
    SkillUpgradeButton* MakeNode(const std::string& name) {
        GameObject* row = engine::CreateUIObject(*world, name, &content->transform());
        auto* node = row->AddComponent<SkillUpgradeButton>();
        auto child = [&](const std::string& what, GameObject* parent) {
            return engine::CreateUIObject(*world, name + what, &parent->transform());
        };
        auto label = [&](const std::string& what, GameObject* parent) { return child(what, parent)->AddComponent<engine::Text>(); };
        node->skillOpenedGO = child("Opened", row);
        node->skillLockedGO = child("Locked", row);
        node->skillBuyableGO = child("Buyable", row);
        node->skillOpenedImg = node->skillOpenedGO->AddComponent<engine::Image>();
        node->skillLockedImg = node->skillLockedGO->AddComponent<engine::Image>();
        node->skillBuyableImg = node->skillBuyableGO->AddComponent<engine::Image>();
        node->valueText = label("Value", row);
        node->skillLevelText = label("Number", row);
        node->skillNameTextList = {label("Name", row)};
        GameObject* panel = child("Panel", menu);
        panel->SetActive(false);
        node->skillPanel = panel;
        node->skillExplainText = label("Explain", panel);
        node->skillExplainForHandText = label("ForHand", panel);
        node->skillPurchasablePanel = child("Purchasable", panel);
        node->skillPurchasedPanel = child("Purchased", panel);
        node->skillLockedPanel = child("LockedView", panel);
        GameObject* buy = child("Buy", node->skillPurchasablePanel.Get());
        node->buyButton = buy->AddComponent<engine::Button>();
        node->buyButton->onClick.Add(node, &SkillUpgradeButton::BuyButtonClick);
        node->costText = label("Cost", buy);
        node->textFreeGO = child("Free", buy);
        node->textFreeGO->SetActive(false);
        node->textBuyGO = child("BuyText", buy);
        node->starIconGO = child("Star", buy);
        node->unlockedParticle = child("Glow", panel);
        node->unlockedParticle->SetActive(false);
        manager->skillUpgradeButtons.emplace_back(node);
        return node;
    }
    static bool Shown(const engine::Handle<GameObject>& object) { return object && object->activeSelf(); }
    /// Which row view each node shows: 'o' opened, 'b' buyable, 'l' locked, '?' none or several.
    std::string RowViews() const {
        std::string views;
        for (const SkillUpgradeButton* node : nodes) {
            const int count = int(Shown(node->skillOpenedGO)) + int(Shown(node->skillBuyableGO)) + int(Shown(node->skillLockedGO));
            views += count != 1 ? '?' : Shown(node->skillOpenedGO) ? 'o' : Shown(node->skillBuyableGO) ? 'b' : 'l';
        }
        return views;
    }
    /// Which nodes have their detail panel open.
    std::string OpenPanels() const {
        std::string open;
        for (const SkillUpgradeButton* node : nodes) open += Shown(node->skillPanel) ? 'x' : '.';
        return open;
    }
    float ContentY() const { return static_cast<engine::RectTransform&>(content->transform()).anchoredPosition().y; }
    void Stars(int amount) { hud->StarUpdate(amount - Globals::starAmount); }

    SkillSettings record;
    UIManager* hud = nullptr;
    SkillUpgradeManager* manager = nullptr;
    PasiveUpgradeScroll* scroll = nullptr;
    GameObject* notify = nullptr;
    GameObject* menuTap = nullptr;
    GameObject* menu = nullptr;
    GameObject* content = nullptr;
    std::vector<SkillUpgradeButton*> nodes;
};

}  // namespace

TEST_F(SkillTrackTest, CreationLoadsEveryStoredSkillIntoGlobals) {
    const std::vector<std::pair<const char*, float*>> floats = {
        {"expRadiusValue", &Globals::expRadiusValue},           {"coinDropChanceAbility", &Globals::coinDropChanceAbility},
        {"ballMoveSpeedAbility", &Globals::ballMoveSpeedAbility}, {"damageAbility", &Globals::damageAbility},
        {"maxHealthAbility", &Globals::maxHealthAbility},       {"soldierHealthAbility", &Globals::soldierHealthAbility},
        {"attackSpeedAbility", &Globals::attackSpeedAbility},   {"defenseAbility", &Globals::defenseAbility},
        {"dodgeAbility", &Globals::dodgeAbility},               {"luckAbility", &Globals::luckAbility},
        {"criticalChanceAbility", &Globals::criticalChanceAbility}, {"criticalAbility", &Globals::criticalAbility},
        {"handLevelAbility", &Globals::handLevelAbility}};
    const std::vector<std::pair<const char*, int*>> ints = {
        {"skillLevel", &Globals::skillLevel}, {"newBallLevel", &Globals::newBallLevel}, {"cannonCount", &Globals::cannonCount},
        {"startBallCount", &Globals::startBallCount}, {"splitBall", &Globals::splitBall},
        {"freezeBall", &Globals::freezeBall}, {"fastBall", &Globals::fastBall}};
    for (size_t i = 0; i < floats.size(); ++i) Settings::SetFloat(floats[i].first, 1.5f + float(i));
    for (size_t i = 0; i < ints.size(); ++i) Settings::SetInt(ints[i].first, 2 + int(i));
    world->CreateObject("Skills")->AddComponent<SkillUpgradeManager>();
    for (size_t i = 0; i < floats.size(); ++i) EXPECT_FLOAT_EQ(*floats[i].second, 1.5f + float(i)) << floats[i].first;
    for (size_t i = 0; i < ints.size(); ++i) EXPECT_EQ(*ints[i].second, 2 + int(i)) << ints[i].first;
}

// "skillLevel" 2: nodes 0 and 1 opened, node 2 buyable with its panel open, later nodes locked
// and unnumbered; the list sits at y(2) = offsetMax - offsetStep - 2 x stepValue.
TEST_F(SkillTrackTest, TheStoredTrackPositionSetsEachNodesViewAndTheListsPlace) {
    Settings::SetInt("skillLevel", 2);
    Stars(100);
    MakeTrack();
    EXPECT_EQ(RowViews(), "oobll");
    EXPECT_EQ(OpenPanels(), "..x..");
    EXPECT_TRUE(Shown(nodes[2]->skillPurchasablePanel));
    EXPECT_FALSE(Shown(nodes[2]->skillPurchasedPanel));
    EXPECT_FALSE(Shown(nodes[2]->skillLockedPanel));
    EXPECT_TRUE(nodes[2]->buyButton->interactable);
    EXPECT_TRUE(notify->activeSelf());
    std::vector<std::string> numbers;
    for (const SkillUpgradeButton* node : nodes) numbers.push_back(node->skillLevelText->text);
    EXPECT_EQ(numbers, (std::vector<std::string>{"1", "2", "3", "", ""}));
    EXPECT_EQ(nodes[2]->valueText->text, "+%10");
    EXPECT_EQ(nodes[2]->costText->text, "30");
    EXPECT_EQ(nodes[2]->skillNameTextList[0]->text, "Blades");
    EXPECT_FLOAT_EQ(ContentY(), 100.0f - 40.0f - 2.0f * 200.0f);

    // Another row's panel: purchased view for an opened node, locked view for a later one.
    nodes[0]->SkillButtonClick();
    EXPECT_EQ(OpenPanels(), "x.x..") << "the buyable node's panel is never closed by another";
    EXPECT_TRUE(Shown(nodes[0]->skillPurchasedPanel));
    nodes[4]->SkillButtonClick();
    EXPECT_EQ(OpenPanels(), "..x.x");
    EXPECT_TRUE(Shown(nodes[4]->skillLockedPanel));
}

// Buying node 2 (blades, +10 damage, 30 stars): the stars, "skillLevel" 3 and the damage ability
// are spent and stored at once; 0.1 s later node 2 is opened and node 3 buyable with its panel
// open; from 0.2 s the list glides to y(3).
TEST_F(SkillTrackTest, BuyingTheNextNodeSpendsItsStarsStoresTheTrackAndTheAbilityAndOpensTheNextNode) {
    Settings::SetInt("skillLevel", 2);
    Stars(100);
    MakeTrack();
    const float start = ContentY();
    ASSERT_TRUE(nodes[2]->buyButton->Click());
    EXPECT_EQ(Globals::starAmount, 70);
    EXPECT_EQ(Settings::GetInt("starAmount"), 70);
    EXPECT_EQ(Settings::GetInt("skillLevel"), 3);
    EXPECT_FLOAT_EQ(Globals::damageAbility, 10.0f);
    EXPECT_FLOAT_EQ(Settings::GetFloat("damageAbility"), 10.0f);
    EXPECT_FALSE(Shown(nodes[2]->skillPurchasablePanel));
    EXPECT_TRUE(Shown(nodes[2]->unlockedParticle));
    EXPECT_EQ(Settings::GetInt("upgradetuto"), 1);
    EXPECT_TRUE(menuTap->activeSelf());

    Run(0.12f);
    EXPECT_EQ(RowViews(), "ooobl");
    EXPECT_EQ(OpenPanels(), "...x.");
    EXPECT_TRUE(Shown(nodes[2]->skillPurchasedPanel));
    EXPECT_TRUE(Shown(nodes[3]->skillPurchasablePanel));
    EXPECT_FLOAT_EQ(ContentY(), start) << "the glide starts 0.2 s after the click";
    Run(0.1f);
    EXPECT_LT(ContentY(), start);
    Run(0.6f);
    EXPECT_FLOAT_EQ(ContentY(), 100.0f - 40.0f - 3.0f * 200.0f);

    // The tap hint comes with the first purchase only.
    menuTap->SetActive(false);
    ASSERT_TRUE(nodes[3]->buyButton->Click());
    EXPECT_FALSE(menuTap->activeSelf());
    EXPECT_FLOAT_EQ(Globals::soldierHealthAbility, 15.0f);
}

// A purchase whose menu is closed within its 0.1 s (BACK pressed at once) is still whole: the
// ability was raised and stored with the stars and the track position, and when the menu opens
// again the bought node is opened and the next one buyable, its panel open with its buy button.
TEST_F(SkillTrackTest, APurchaseCutShortByClosingTheMenuIsWholeWhenTheMenuOpensAgain) {
    Settings::SetInt("skillLevel", 1);
    Stars(50);
    MakeTrack();
    ASSERT_TRUE(nodes[1]->buyButton->Click());
    menu->SetActive(false);
    Run(0.5f);
    EXPECT_EQ(Settings::GetInt("skillLevel"), 2);
    EXPECT_EQ(Globals::starAmount, 40);
    EXPECT_FLOAT_EQ(Globals::maxHealthAbility, 10.0f);
    EXPECT_FLOAT_EQ(Settings::GetFloat("maxHealthAbility"), 10.0f);

    menu->SetActive(true);
    EXPECT_EQ(RowViews(), "oobll");
    EXPECT_EQ(OpenPanels(), "..x..");
    EXPECT_TRUE(Shown(nodes[2]->skillPurchasablePanel));
    EXPECT_TRUE(nodes[2]->buyButton->IsInteractable());
}

TEST_F(SkillTrackTest, AFreeNodeShowsFreeWithoutAPriceAndIsBoughtWithNoStars) {
    record.skills[0].cost = 0;
    MakeTrack();
    EXPECT_EQ(nodes[0]->costText->text, "");
    EXPECT_TRUE(nodes[0]->textFreeGO->activeSelf());
    EXPECT_FALSE(nodes[0]->textBuyGO->activeSelf());
    EXPECT_FALSE(nodes[0]->starIconGO->activeSelf());
    EXPECT_TRUE(nodes[1]->textBuyGO->activeSelf());
    ASSERT_TRUE(nodes[0]->buyButton->Click());
    EXPECT_EQ(Globals::skillLevel, 1);
    EXPECT_EQ(Globals::starAmount, 0);
    EXPECT_FLOAT_EQ(Globals::soldierHealthAbility, 5.0f);
}

// The buy button follows the stars only when the buyable node checks them (start, a row click, a
// purchase), not when stars arrive.
TEST_F(SkillTrackTest, StarsArrivingUnlockTheBuyButtonOnlyAtTheNextCheck) {
    MakeTrack();
    EXPECT_FALSE(nodes[0]->buyButton->interactable);
    EXPECT_FALSE(notify->activeSelf());
    Stars(50);
    EXPECT_FALSE(nodes[0]->buyButton->interactable);
    nodes[0]->SkillButtonClick();
    EXPECT_TRUE(nodes[0]->buyButton->interactable);
    EXPECT_TRUE(notify->activeSelf());
}

TEST_F(SkillTrackTest, AfterTheLastNodeIsBoughtNoNodeIsBuyableOrOpened) {
    Settings::SetInt("skillLevel", 4);
    Stars(100);
    MakeTrack();
    ASSERT_TRUE(nodes[4]->buyButton->Click());
    Run(0.5f);
    EXPECT_EQ(Globals::skillLevel, 5);
    EXPECT_EQ(RowViews(), "ooooo");
    EXPECT_EQ(OpenPanels(), ".....");
    EXPECT_TRUE(Shown(nodes[4]->skillPurchasedPanel));
    EXPECT_FLOAT_EQ(Globals::maxHealthAbility, 20.0f);
}
