// The weapon upgrade screen: stored levels and experience, the damage bonuses they give, the hold
// loop that spends one money per point, level-ups and the panels' refresh.

#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/Globals.h"
#include "flow/MoneyManager.h"
#include "flow/PointText.h"
#include "flow/UIManager.h"
#include "tests/support/GameTestWorld.h"
#include "upgrades/WeaponUpgradeManager.h"
#include "upgrades/WeaponUpgradePanel.h"
#include "upgrades/WeaponUpgradeSettings.h"
#include "weapons/BulletSpawnManager.h"
#include "content/upgrades/WeaponUpgradeRecords.h"

namespace {

using engine::Settings;

// Counts the banknotes the screen flies and where they go.
class NoteCounter : public BulletSpawnManager {
public:
    void MoneySpawn(const engine::Template&, glm::vec3, glm::quat, engine::Transform* targetTR, int banknoteValue, bool,
                    bool, bool moneyEarnActive) override {
        targets.push_back(targetTR);
        EXPECT_EQ(banknoteValue, 1);
        EXPECT_FALSE(moneyEarnActive) << "the flying note credits nothing";
    }
    std::vector<engine::Transform*> targets;
};

class WeaponUpgrade : public gametest::GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
        engine::GameObject* managers = world->CreateObject("Managers");
        hud = managers->AddComponent<UIManager>();
        managers->AddComponent<MoneyManager>();
        notes = managers->AddComponent<NoteCounter>();
        AllowMissingWiring();  // the HUD's and money manager's own fields
        // Every weapon at its maximum unless a test gives it a longer table.
        for (auto exp : {&WeaponUpgradeSettings::boomerangExp, &WeaponUpgradeSettings::bombExp,
                         &WeaponUpgradeSettings::cannonBallExp, &WeaponUpgradeSettings::pistolExp,
                         &WeaponUpgradeSettings::crossbowExp})
            tables.*exp = {0};
    }

    /// The manager with its five panels, made after the test has stored what it needs.
    void MakeScreen() {
        engine::GameObject* object = world->CreateObject("WeaponUpgrades");
        manager = object->AddComponent<WeaponUpgradeManager>();
        manager->weaponUpgradeSettings = &tables;
        const char* names[] = {"Boomerang", "Bomb", "Cannon", "Pistol", "Crossbow"};
        for (const char* name : names) {
            engine::GameObject* panelObject = engine::CreateUIObject(*world, name);
            auto* panel = panelObject->AddComponent<WeaponUpgradePanel>();
            auto label = [&](const std::string& what) {
                return engine::CreateUIObject(*world, name + what, &panelObject->transform())->AddComponent<engine::Text>();
            };
            panel->upgradeLevelText = label("Level");
            panel->expValueText = label("Exp");
            panel->expFill = engine::CreateUIObject(*world, std::string(name) + "Fill", &panelObject->transform())
                                 ->AddComponent<engine::Image>();
            panel->iconTR = &engine::CreateUIObject(*world, std::string(name) + "Icon", &panelObject->transform())->transform();
            panel->moneyTargetTR = panel->iconTR;
            engine::GameObject* particle = engine::CreateUIObject(*world, std::string(name) + "Glow", &panelObject->transform());
            particle->SetActive(false);
            panel->levelUpParticle = particle;
            panel->pointTextPrefab = content::kLevelUpTextTemplate;
            panels.push_back(panel);
        }
        manager->boomerangUpgradePanel = panels[0];
        manager->bombUpgradePanel = panels[1];
        manager->cannonUpgradePanel = panels[2];
        manager->pistolUpgradePanel = panels[3];
        manager->crossbowUpgradePanel = panels[4];
        pressed = engine::CreateUIObject(*world, "Pressed");
        pressed->SetActive(false);
        manager->pressedButtonGO = pressed;
        manager->moneySpawnPosTR = &pressed->transform();
        Frames(1);
    }
    void Money(int amount) { hud->MoneyUpdate(amount - Globals::moneyAmount); }
    /// "Level Up" texts on screen under `panel`.
    int LevelUpTexts(const WeaponUpgradePanel* panel) const {
        int count = 0;
        for (PointText* text : world->FindObjectsOfType<PointText>())
            if (text->transform().parent() == &panel->transform() && text->pointString == "Level Up") ++count;
        return count;
    }

    WeaponUpgradeSettings tables;
    UIManager* hud = nullptr;
    NoteCounter* notes = nullptr;
    WeaponUpgradeManager* manager = nullptr;
    std::vector<WeaponUpgradePanel*> panels;
    engine::GameObject* pressed = nullptr;
};

}  // namespace

// Each weapon reads its own stored keys and writes its own bonus field (the cannonball's is the
// cannon family's); panels show the stored level + 1 only after their 0.75 s refresh.
TEST_F(WeaponUpgrade, StartLoadsEachWeaponsStoredLevelAndExperienceAndSetsItsBonus) {
    tables.boomerangExp = tables.bombExp = tables.cannonBallExp = tables.pistolExp = tables.crossbowExp = {0, 10, 20, 30, 40, 50};
    tables.boomerangUpgradeValue = {0, 1, 2, 3, 4, 5};
    tables.bombUpgradeValue = {0, 10, 20, 30, 40, 50};
    tables.cannonBallUpgradeValue = {0, 100, 200, 300, 400, 500};
    tables.pistolUpgradeValue = {0, 7, 14, 21, 28, 35};
    tables.crossbowUpgradeValue = {0, 9, 18, 27, 36, 45};
    const char* keys[] = {"boomerang", "bomb", "cannonball", "pistol", "crossbow"};
    for (int i = 0; i < 5; ++i) {
        Settings::SetInt(std::string(keys[i]) + "UpgradeLevel", i + 1);
        Settings::SetInt(std::string(keys[i]) + "Exp", i + 2);
    }
    MakeScreen();
    EXPECT_EQ((std::vector<int>{Globals::boomerangUpgradeLevel, Globals::bombUpgradeLevel, Globals::cannonballUpgradeLevel,
                                Globals::pistolUpgradeLevel, Globals::crossbowUpgradeLevel}),
              (std::vector<int>{1, 2, 3, 4, 5}));
    EXPECT_EQ((std::vector<int>{Globals::boomerangExp, Globals::bombExp, Globals::cannonballExp, Globals::pistolExp,
                                Globals::crossbowExp}),
              (std::vector<int>{2, 3, 4, 5, 6}));
    EXPECT_EQ((std::vector<int>{Globals::boomerangExtraDamage, Globals::bombExtraDamage, Globals::cannonExtraDamage,
                                Globals::pistolExtraDamage, Globals::crossbowExtraDamage}),
              (std::vector<int>{1, 20, 300, 28, 45}));
    EXPECT_EQ(panels[0]->upgradeLevelText->text, "");
    Run(0.75f);
    EXPECT_EQ(panels[0]->upgradeLevelText->text, "Level 2");
    EXPECT_EQ(panels[0]->expValueText->text, "2 / 20");
    EXPECT_FLOAT_EQ(panels[0]->expFill->fillAmount, 0.1f);
    EXPECT_EQ(panels[4]->upgradeLevelText->text, "Level 6");
    EXPECT_EQ(panels[4]->expValueText->text, "50 / 50") << "at the maximum: the last target as both numbers";
    EXPECT_FLOAT_EQ(panels[4]->expFill->fillAmount, 1.0f);
}

// Exp [0, 3, 5]: 3 points to level 1, 5 more to level 2, the maximum; each point costs one money
// and flies a note to the weapon's panel; the held loop steps at the press and every 0.1 s.
TEST_F(WeaponUpgrade, HoldingTheButtonBuysOnePointPerTenthOfASecondUntilTheWeaponIsAtItsMaximum) {
    tables.pistolExp = {0, 3, 5};
    tables.pistolUpgradeValue = {0, 25, 60};
    MakeScreen();
    Run(0.8f);
    EXPECT_EQ(panels[3]->upgradeLevelText->text, "Level 1");
    EXPECT_EQ(panels[3]->expValueText->text, "0 / 3");
    Money(100);
    manager->ClickUpgradeStarter();
    EXPECT_TRUE(pressed->activeSelf());
    EXPECT_EQ(Globals::pistolExp, 1) << "the first step comes with the press";
    Run(0.25f);
    EXPECT_EQ(Globals::pistolUpgradeLevel, 1);
    EXPECT_EQ(Settings::GetInt("pistolUpgradeLevel"), 1);
    EXPECT_EQ(Settings::GetInt("pistolExp"), 0);
    EXPECT_EQ(Globals::pistolExtraDamage, 25) << "the bonus follows at once";
    EXPECT_EQ(panels[3]->expValueText->text, "0 / 3") << "the panel only 0.75 s after a point";
    EXPECT_EQ(LevelUpTexts(panels[3]), 1);
    EXPECT_TRUE(panels[3]->levelUpParticle->activeSelf());

    Run(1.0f);
    EXPECT_EQ(Globals::pistolUpgradeLevel, 2);
    EXPECT_EQ(Globals::pistolExtraDamage, 60);
    EXPECT_EQ(Globals::moneyAmount, 92);
    Run(1.0f);  // still held, nothing left to buy
    EXPECT_EQ(Globals::moneyAmount, 92);
    EXPECT_EQ(notes->targets.size(), 8u);
    for (engine::Transform* target : notes->targets) EXPECT_EQ(target, panels[3]->moneyTargetTR.Get());
    EXPECT_EQ(panels[3]->upgradeLevelText->text, "Level 3");
    EXPECT_EQ(panels[3]->expValueText->text, "5 / 5");
    EXPECT_FLOAT_EQ(panels[3]->expFill->fillAmount, 1.0f);
    Run(0.6f);
    EXPECT_FALSE(panels[3]->levelUpParticle->activeSelf()) << "the effect lasts 2 s";

    manager->ClickUpgradeStopper();
    EXPECT_FALSE(pressed->activeSelf());
    EXPECT_FALSE(manager->upgraderActive);
}

TEST_F(WeaponUpgrade, NoMoneyBuysNothingAndTheLastMoneyBuysOnePoint) {
    tables.bombExp = {0, 50};
    MakeScreen();
    manager->ClickUpgradeStarter();
    Run(0.3f);
    EXPECT_EQ(Globals::bombExp, 0);
    manager->ClickUpgradeStopper();
    Money(1);
    manager->ClickUpgradeStarter();
    Run(0.5f);
    EXPECT_EQ(Globals::bombExp, 1);
    EXPECT_EQ(Globals::moneyAmount, 0);
    EXPECT_EQ(notes->targets.size(), 1u);
}

// The release ends a loop only at its next check: a new press within 0.1 s runs a second loop
// beside the first, and both step until the next release.
TEST_F(WeaponUpgrade, ARepressWithinATenthOfASecondLeavesTwoLoopsStepping) {
    tables.crossbowExp = {0, 1000};
    MakeScreen();
    Money(500);
    manager->ClickUpgradeStarter();
    Frames(2);
    manager->ClickUpgradeStopper();
    Frames(2);
    manager->ClickUpgradeStarter();
    const int before = Globals::crossbowExp;
    Run(1.0f);
    EXPECT_GE(Globals::crossbowExp - before, 19);
    manager->ClickUpgradeStopper();
    Run(0.2f);
    const int after = Globals::crossbowExp;
    Run(0.5f);
    EXPECT_EQ(Globals::crossbowExp, after);
}

// Points go only to weapons below their maximum, each of them in turn of the draws.
TEST_F(WeaponUpgrade, PointsGoOnlyToWeaponsThatCanStillRise) {
    tables.boomerangExp = {0, 1000};
    tables.crossbowExp = {0, 1000};
    MakeScreen();
    Money(200);
    for (int i = 0; i < 100; ++i) manager->UpgradeButtonClick();
    EXPECT_EQ(Globals::boomerangExp + Globals::crossbowExp, 100);
    EXPECT_GT(Globals::boomerangExp, 20);
    EXPECT_GT(Globals::crossbowExp, 20);
    EXPECT_EQ(Globals::bombExp + Globals::cannonballExp + Globals::pistolExp, 0);
}

// Experience stored past its level's target (a table lowered since) levels the weapon up at the
// next point instead of taking money for ever; a target of 0 is met by the first point and a
// panel without a positive target shows a full bar.
TEST_F(WeaponUpgrade, ExperienceAtOrPastItsTargetLevelsUpAndAZeroTargetShowsAFullBar) {
    tables.pistolExp = {0, 5, 5};
    tables.bombExp = {0, 0, 4};
    Settings::SetInt("pistolExp", 7);
    MakeScreen();
    manager->UpgradingPistol();
    EXPECT_EQ(Globals::pistolUpgradeLevel, 1);
    EXPECT_EQ(Globals::pistolExp, 0);
    Run(0.75f);
    EXPECT_EQ(panels[1]->expValueText->text, "0 / 0");
    EXPECT_FLOAT_EQ(panels[1]->expFill->fillAmount, 1.0f);
    manager->UpgradingBomb();
    EXPECT_EQ(Globals::bombUpgradeLevel, 1);
}
