// The weapon items' strike objects: the arrow's flight, turn, critical roll and hit (and that it
// is gone in every branch), the stone's drop and roll with its end, and the contacts of stone and
// ice; then both in the main scene, where a strike starts on the field under its board item.

#include <gtest/gtest.h>

#include <algorithm>
#include <cmath>
#include <vector>

#include "board/ArrowWeapon.h"
#include "board/CrushingStone.h"
#include "board/SpawnersData.h"
#include "board/StrikeTally.h"
#include "content/board/StrikeTemplates.h"
#include "engine/physics2d/CircleCollider2D.h"
#include "engine/render/Camera.h"
#include "tests/units/UnitsTestWorld.h"
#include "weapons/BulletSpawnManager.h"
#include "weapons/Projectile.h"

namespace {

using unitstest::UnitsTestWorld;

class RecordingSpawner : public BulletSpawnManager {
public:
    struct Number {
        glm::vec3 pos;
        int value;
        bool critical;
    };
    std::vector<Number> numbers;
    void DamagePointSpawn(glm::vec3 pos, int damageValue, bool criticalActive, bool isEnemy) override {
        numbers.push_back({pos, damageValue, criticalActive});
    }
};

class Strike : public UnitsTestWorld {
protected:
    void SetUp() override {
        UnitsTestWorld::SetUp();
        registry = MakeRegistry();
        MakeBase();
        content::UseStrikeTemplates(*registry);
        data.crushinStone = {{7.0f, 0, 35, 0.0f}, {6.0f, 0, 55, 0.0f}, {5.0f, 0, 80, 0.0f}};
        data.snowFlake = {{8.0f, 0, 0, 2.5f}, {7.0f, 0, 0, 3.5f}, {6.0f, 0, 0, 4.5f}};
        registry->_spawnersData = &data;
        registry->crushingDropPosTR = &world->CreateObject("Drop")->transform();
        registry->crushingTargetTR = &world->CreateObject("Goal")->transform();
        registry->crushingTargetTR->SetPosition({6.0f, 0.0f, 0.0f});
        spawner = world->CreateObject("Spawner")->AddComponent<RecordingSpawner>();
    }

    /// An enemy at `position` whose health has been set up (its first frame has run).
    Enemy* Target(glm::vec3 position, float health = 100.0f) {
        // Far away, and the battle gate closed: it stands.
        engine::GameObject* follow = world->CreateObject("Follow");
        follow->transform().SetPosition({-100.0f, 0.0f, 0.0f});
        Enemy* enemy = MakeEnemy(position, health, EnemyType::Duck_Standard, &follow->transform());
        Frames(1);
        return enemy;
    }
    static float Health(const Enemy* enemy) { return enemy->GetComponent<AIHealthController>()->currentHealth; }

    ArrowWeapon* Arrow(glm::vec3 at = {0, 0, 0}) {
        return world->Instantiate(content::kStrikeArrowTemplate, at)->GetComponent<ArrowWeapon>();
    }
    CrushingStone* LastStone() const {
        return registry->crushingStoneList.empty() ? nullptr : registry->crushingStoneList.back().Get();
    }

    PlayerManager* registry = nullptr;
    RecordingSpawner* spawner = nullptr;
    SpawnersData data;
};

TEST_F(Strike, AnArrowHitTakesTheSharedCriticalRollAndShowsTheTruncatedDamage) {
    // The roll itself (card and skill sums, the 1..100 draw) is the projectiles' and tested there.
    const struct {
        int level;
        float chance, bonus;
        float dealt;
        int shown;
        bool critical;
    } cases[] = {
        {0, 100, 50, 10.0f, 10, false},  // no critical-chance card: never critical
        {1, 100, 50, 15.0f, 15, true},   // a chance of 100 always hits
        {1, 100, 33, 13.3f, 13, true},   // the number shows the damage truncated
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << "level " << c.level << " bonus " << c.bonus);
        Globals::criticalChanceLevel = c.level;
        Globals::criticalChanceUpgradeValue = c.chance;
        Globals::criticalDamageUpgradeValue = c.bonus;
        spawner->numbers.clear();
        Enemy* enemy = Target({2, 0, 0});
        engine::Handle<ArrowWeapon> arrow = Arrow();
        arrow->damage = 10;
        arrow->ProjectileHitBehaviour(&enemy->transform());
        EXPECT_NEAR(Health(enemy), 100.0f - c.dealt, 1e-3f);
        ASSERT_EQ(spawner->numbers.size(), 1u);
        EXPECT_EQ(spawner->numbers[0].value, c.shown);
        EXPECT_EQ(spawner->numbers[0].critical, c.critical);
        EXPECT_EQ(spawner->numbers[0].pos, enemy->transform().position());
        EXPECT_FALSE(arrow) << "gone after its hit";
        world->Destroy(&enemy->gameObject());
        Frames(1);
    }
}

TEST_F(Strike, AnArrowIsGoneInEveryBranchOfItsHit) {
    // A target without a damage interface: the arrow used to stay where it landed.
    engine::GameObject* post = world->CreateObject("Post");
    engine::Handle<ArrowWeapon> arrow = Arrow();
    arrow->ProjectileHitBehaviour(&post->transform());
    EXPECT_FALSE(arrow);
    EXPECT_TRUE(spawner->numbers.empty());

    // A target that is gone: 0.1 s later.
    arrow = Arrow();
    arrow->ProjectileHitBehaviour(nullptr);
    Run(0.05f);
    EXPECT_TRUE(arrow.alive());
    Run(0.1f);
    EXPECT_FALSE(arrow);

    // No enemy to fly at (the rain passes only live ones; a null one is not left behind).
    arrow = Arrow();
    arrow->GoEnemy(nullptr, 5);
    Run(0.2f);
    EXPECT_FALSE(arrow);
}

TEST_F(Strike, AnArrowFacesItsEnemyThenFliesAnArcToItsAimPointAndHitsOnArrival) {
    Enemy* enemy = Target({3, 0, 0});
    engine::Handle<ArrowWeapon> arrow = Arrow();
    arrow->speed = 2.0f;  // 0.5 s
    arrow->GoEnemy(enemy, 12);
    EXPECT_EQ(arrow->targetTr.Get(), &enemy->transform());
    const glm::vec3 facing = arrow->transform().eulerAngles();
    EXPECT_NEAR(facing.x, 360.0f + Projectile::kLaunchTiltX, 1e-3f);
    EXPECT_NEAR(facing.z, 270.0f, 1e-3f) << "its up axis points along +x, at the enemy";
    EXPECT_FALSE(arrow->_isUpdating) << "the flight starts the next frame";

    Run(0.25f);
    EXPECT_TRUE(arrow->_isUpdating);
    const glm::vec3 mid = arrow->transform().position();
    EXPECT_NEAR(mid.x, 1.5f, 0.15f) << "about halfway";
    EXPECT_GT(mid.y, 0.09f) << "raised by its arc";
    EXPECT_LT(mid.y, 0.51f);
    EXPECT_FLOAT_EQ(Health(enemy), 100.0f);

    // The enemy walks on; the arrow follows it.
    enemy->transform().SetPosition({3, 1, 0});
    Run(0.3f);
    EXPECT_FALSE(arrow);
    EXPECT_FLOAT_EQ(Health(enemy), 88.0f);
    ASSERT_EQ(spawner->numbers.size(), 1u);
    EXPECT_EQ(spawner->numbers[0].pos, glm::vec3(3, 1, 0));
}

TEST_F(Strike, AnArrowWhoseEnemyDiesInFlightLandsWhereItWasLastSeen) {
    Enemy* enemy = Target({3, 0, 0});
    engine::Handle<ArrowWeapon> arrow = Arrow();
    arrow->speed = 2.0f;
    arrow->GoEnemy(enemy, 12);
    Run(0.1f);
    enemy->enemyAlive = false;  // as a death does, keeping the body a while
    enemy->transform().SetPosition({3, 2, 0});
    glm::vec3 last{};
    for (int i = 0; i < 60 && arrow; ++i) {
        last = arrow->transform().position();
        Frames(1);
    }
    EXPECT_FALSE(arrow);
    EXPECT_NEAR(last.x, 3.0f, 1e-3f);
    EXPECT_NEAR(last.y, 0.0f, 1e-3f) << "the aim stayed where the enemy died";
    EXPECT_EQ(spawner->numbers.size(), 1u) << "the body there still takes the hit";
}

TEST_F(Strike, TheArrowTurnsAtMostItsRotationSpeedOrSpins) {
    ArrowWeapon* arrow = Arrow();
    arrow->rotationSpeed = 90.0f;
    arrow->TurnTowardsToTarget({5, 0, 0}, 0.5f);  // wanted: up axis along +x, z = -90
    EXPECT_NEAR(arrow->transform().eulerAngles().z, 315.0f, 1e-2f) << "45 degrees of the 90";
    arrow->TurnTowardsToTarget({5, 0, 0}, 0.75f);
    EXPECT_NEAR(arrow->transform().eulerAngles().z, 270.0f, 1e-2f) << "arrives, never past";

    arrow->targetRotActive = false;
    arrow->rotateCounter = 0.0f;
    arrow->transform().SetEulerAngles({0, 0, 0});
    arrow->TurnTowardsToTarget({5, 0, 0}, 0.25f);
    arrow->TurnTowardsToTarget({5, 0, 0}, 0.25f);
    EXPECT_FLOAT_EQ(arrow->rotateCounter, 45.0f);
    EXPECT_NEAR(arrow->transform().eulerAngles().z, 45.0f, 1e-2f) << "spinning about z, whatever the target";
}

TEST_F(Strike, AStoneDropsEasingInThenRollsToItsGoalAndLeavesTheList) {
    registry->CrushingStone(1, {0, -2, 0});
    engine::Handle<CrushingStone> stone = LastStone();
    ASSERT_TRUE(stone);
    EXPECT_EQ(stone->itemLevel, 1);
    EXPECT_EQ(stone->_damage, 55);
    EXPECT_EQ(StrikeTally::stones, 1);
    Run(0.125f);
    EXPECT_GT(stone->transform().position().y, -1.95f) << "falling";
    EXPECT_LT(stone->transform().position().y, -1.5f) << "slowly at first";
    Run(0.4f);
    EXPECT_NEAR(stone->transform().position().x, 0.0f, 0.1f);
    float farthest = 0.0f;
    float peak = 0.0f;    // top of the first hop
    float landed = 1e9f;  // lowest point after that top
    bool falling = false;
    for (int i = 0; i < 600 && stone; ++i) {
        farthest = stone->transform().position().x;
        const float y = stone->transform().position().y;
        falling = falling || y < peak;
        if (falling) landed = std::min(landed, y);
        else peak = y;
        Frames(1);
    }
    EXPECT_FALSE(stone) << "destroyed at its goal";
    EXPECT_GT(peak, 0.8f) << "it hops up from the drop line as it rolls";
    EXPECT_LT(peak, 2.0f);
    EXPECT_LT(landed, 0.2f) << "and comes down again";
    EXPECT_GE(farthest, 4.8f) << "the goal lies within 1 of the target";
    EXPECT_LE(farthest, 7.0f);
    EXPECT_TRUE(registry->crushingStoneList.empty());
}

TEST_F(Strike, AStoneRightOfItsGoalIsDestroyedAsItsDropEnds) {
    registry->crushingTargetTR->SetPosition({-6.0f, 0.0f, 0.0f});
    registry->CrushingStone(0, {0, -2, 0});
    engine::Handle<CrushingStone> stone = LastStone();
    Run(0.45f);
    EXPECT_TRUE(stone);
    Run(0.1f);
    EXPECT_FALSE(stone);
    EXPECT_TRUE(registry->crushingStoneList.empty());
}

TEST_F(Strike, StonesPushAndDamageIceFreezesAndAnEnemyNotOpenToCrushingIsPassed) {
    const struct {
        bool ice;
        bool open;
        float health;  // after the contact
        bool held;     // attackActive right after it
    } cases[] = {
        {false, true, 100.0f - 55.0f, true},
        {true, true, 100.0f, true},
        {false, false, 100.0f, false},
        {true, false, 100.0f, false},
    };
    for (const auto& c : cases) {
        SCOPED_TRACE(testing::Message() << (c.ice ? "ice" : "stone") << (c.open ? "" : ", enemy not open"));
        Enemy* enemy = Target({2, 0, 0});
        enemy->hitCrusherActive = c.open;
        (c.ice ? registry->Snowflake(2, {0, 0, 0}) : registry->CrushingStone(1, {0, 0, 0}));
        CrushingStone* block = LastStone();
        ASSERT_EQ(block->iceActive, c.ice);
        block->OnTriggerEnter2D(*enemy->GetComponent<engine::CircleCollider2D>());
        EXPECT_FLOAT_EQ(Health(enemy), c.health);
        EXPECT_EQ(enemy->attackActive, c.held);
        registry->AllCrushingDestroy();  // no second contact on its roll
        if (c.ice && c.open) {
            Run(4.4f);
            EXPECT_TRUE(enemy->attackActive) << "frozen for entry 2's 4.5 s";
            Run(0.2f);
            EXPECT_FALSE(enemy->attackActive);
        }
        world->Destroy(&enemy->gameObject());
        Frames(1);
    }
}

// ---- in the main scene ----

class StrikeInScene : public gametest::GameTestWorld {
protected:
    void SetUp() override {
        GameTestWorld::SetUp();
        world->LoadSceneNow("MainScene");
        Frames(2);
        registry = PlayerManager::Instance;
    }
    PlayerManager* registry = nullptr;
};

TEST_F(StrikeInScene, AStrikeStartsOnTheFieldWhereItsItemIsSeenAndAStoneRollsThroughTheCentreLane) {
    ASSERT_TRUE(registry && registry->boardCamera && registry->fieldCamera);
    const glm::vec3 item{0.9f, -1.0f, 0.0f};  // a board cell's place in battle
    const glm::vec3 start = registry->StrikePointOf(item);
    EXPECT_NEAR(start.z, 0.0f, 1e-4f);
    const glm::vec3 seen = registry->boardCamera->WorldToScreenPoint(item);
    const glm::vec3 there = registry->fieldCamera->WorldToScreenPoint(start);
    EXPECT_NEAR(there.x, seen.x, 0.5f);
    EXPECT_NEAR(there.y, seen.y, 0.5f);

    // An enemy far up the centre lane, standing: the stone reaches it through the physics contact.
    const glm::vec3 lane = registry->crushingTargetTR->position();
    Enemy* enemy = world->Instantiate(EnemyTemplateName(EnemyType::Duck_Standard), lane - glm::vec3(0.8f, 0.0f, 0.0f))
                       ->GetComponent<Enemy>();
    enemy->GetComponent<AIHealthController>()->maxHealth = 1000.0f;
    enemy->followPosTR = registry->crushingDropPosTR;  // the battle has not begun: it stands
    Frames(1);
    registry->CrushingStone(0, item);
    ASSERT_EQ(registry->crushingStoneList.size(), 1u);
    engine::Handle<CrushingStone> stone = registry->crushingStoneList.back();
    ASSERT_TRUE(stone);
    EXPECT_NEAR(stone->transform().position().x, start.x, 1e-4f);
    Run(4.0f);
    EXPECT_FALSE(stone);
    EXPECT_EQ(StrikeTally::hits, 1);
    EXPECT_FLOAT_EQ(enemy->GetComponent<AIHealthController>()->currentHealth, 1000.0f - 35.0f);
}

}  // namespace
