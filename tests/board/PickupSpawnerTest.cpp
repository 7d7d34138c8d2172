/*
 * Checks how pickup spawners time their passes and deliver their products. SpawnStart makes a
 * first pass at once while Globals::gameActive2 is on, then repeats after each cooldown until the
 * battle is over, when the loop ends and empties the spawn point list. A counting spawner tests
 * the timing, and a shared template helper puts five real spawners through the same landing
 * checks. Points, count and template have to be set before SpawnStart, because the first pass
 * already uses them.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "board/AxeSpawner.h"
#include "board/EliteSpawner.h"
#include "board/FoodSpawner.h"
#include "board/GoldSpawner.h"
#include "board/SowrdSpawner.h"
#include "content/board/PickupSpawnerTemplates.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/physics2d/Collider2D.h"
#include "flow/Globals.h"
#include "tests/support/GameTestWorld.h"

namespace {

// A spawner whose steps are only counted.
class CountingSpawner : public ItemSpawner {
public:
    // One step is counted per call, so a pass with a count of 3 adds 3.
    int steps = 0;
    void SpawnSpesific() override { ++steps; }
};

class PickupSpawners : public gametest::GameTestWorld {
protected:
    // The object is moved before the component is added, so a SpawnPos is in place from the moment
    // it exists.
    SpawnPos* Point(glm::vec3 at) {
        engine::GameObject* object = world->CreateObject("SpawnPos");
        object->transform().SetPosition(at);
        return object->AddComponent<SpawnPos>();
    }
    template <class Spawner>
    Spawner* At(glm::vec3 at) {
        engine::GameObject* object = world->CreateObject("Spawner");
        object->transform().SetPosition(at);
        return object->AddComponent<Spawner>();
    }

    /// One pass of three products sent to two points: they slide in a
    /// quarter second to within 0.05 of the points in turn, at z 0, and are touchable only after.
    template <class Product>
    void LandsInTurn(const char* kind, ItemSpawner& spawner) {
        // The helper runs once per kind, and the trace names the kind in a failure message.
        SCOPED_TRACE(kind);
        const glm::vec3 first(2.0f, 1.0f, 0.0f), second(-2.0f, 3.0f, 0.0f);
        // Three products for two points force the order to wrap round: first, second, then first
        // again.
        spawner.spawnCountPerSpawn = 3;
        spawner.spawnPosList = {Point(first), Point(second)};
        spawner.SpawnStart();
        spawner.spawnCountPerSpawn = 0;  // later passes make nothing
        const std::vector<Product*> made = world->FindObjectsOfType<Product>();
        // A failed assertion leaves this helper only, so the calling test still goes on to the
        // next kind.
        ASSERT_EQ(made.size(), 3u);
        for (const Product* product : made) EXPECT_FALSE(product->_collider->enabled());
        // The end of the slide is bracketed: after 13 frames the colliders are still off, and
        // after 15 the products have landed.
        Frames(13);
        for (const Product* product : made) EXPECT_FALSE(product->_collider->enabled()) << "still sliding";
        Frames(2);
        // Targets are matched by index, so this counts on the products being found in the order
        // they were made.
        const glm::vec3 targets[] = {first, second, first};
        for (size_t i = 0; i < made.size(); ++i) {
            const glm::vec3 at = made[i]->transform().position();
            EXPECT_LE(std::abs(at.x - targets[i].x), 0.05f);
            EXPECT_LE(std::abs(at.y - targets[i].y), 0.05f);
            // The spawners tested here stand at z 5, so a z of 0 shows that the product does not
            // keep its spawner's depth.
            EXPECT_EQ(at.z, 0.0f);
            EXPECT_TRUE(made[i]->_collider->enabled());
        }
        // Products 0 and 2 share the first point. Both are within 0.05 of it, yet their positions
        // must differ.
        EXPECT_NE(made[0]->transform().position(), made[2]->transform().position())
            << "two products on one point do not stack exactly";
        // The field is cleared for the next kind, and the extra frame lets the destruction take
        // effect.
        for (Product* product : made) world->Destroy(&product->gameObject());
        Frames(1);
    }
};

}  // namespace

TEST_F(PickupSpawners, AStartWithNoBattleSpawnsNothingAndEmptiesTheSpawnPoints) {
    auto* spawner = At<CountingSpawner>({0, 0, 0});
    spawner->spawnPosList = {Point({1, 0, 0}), Point({2, 0, 0})};
    Frames(1);
    spawner->SpawnStart();
    Run(2.0f);
    EXPECT_EQ(spawner->steps, 0);
    EXPECT_TRUE(spawner->spawnPosList.empty());
}

TEST_F(PickupSpawners, WhileTheBattleRunsEachPassTakesItsCountOfStepsEveryCooldownAndEndsWithTheBattle) {
    Globals::gameActive2 = true;
    auto* spawner = At<CountingSpawner>({0, 0, 0});
    spawner->spawnCountPerSpawn = 3;
    spawner->spawnCooldown = 1.0f;
    spawner->spawnPosList = {Point({1, 0, 0})};
    Frames(1);
    spawner->SpawnStart();
    // The first pass happens inside SpawnStart, without waiting for a cooldown.
    EXPECT_EQ(spawner->steps, 3);
    // The checks sit on both sides of the 1 second cooldown: nothing new at 0.95 s, then 3 more
    // steps by 1.05 s, which makes 6.
    Run(0.95f);
    EXPECT_EQ(spawner->steps, 3);
    Run(0.1f);
    EXPECT_EQ(spawner->steps, 6);
    EXPECT_EQ(spawner->spawnPosList.size(), 1u);
    Globals::gameActive2 = false;
    Run(1.0f);
    EXPECT_EQ(spawner->steps, 6);
    EXPECT_TRUE(spawner->spawnPosList.empty());
    // Switching the battle on again does not revive a loop that has ended. It would take another
    // SpawnStart.
    Globals::gameActive2 = true;
    Run(2.0f);
    EXPECT_EQ(spawner->steps, 6) << "the loop has ended";
}

TEST_F(PickupSpawners, EveryKindLandsItsProductOnTheSpawnPointsInTurnAndOnlyThenMakesItTouchable) {
    Globals::gameActive2 = true;
    auto axe = At<AxeSpawner>({0, 0, 5});
    axe->axePrefab = content::kAxePickupTemplate;
    auto sword = At<SowrdSpawner>({0, 0, 5});
    sword->swordPrefab = content::kSwordPickupTemplate;
    auto elite = At<EliteSpawner>({0, 0, 5});
    elite->elitePrefab = content::kElitePickupTemplate;
    auto food = At<FoodSpawner>({0, 0, 5});
    food->foodPrefab = content::kFoodPickupTemplate;
    auto gold = At<GoldSpawner>({0, 0, 5});
    // The gold spawner keeps its product template in a field called swordPrefab, like the sword
    // spawner.
    gold->swordPrefab = content::kGoldPickupTemplate;
    Frames(1);
    LandsInTurn<Axe>("axe", *axe);
    LandsInTurn<Sword>("sword", *sword);
    LandsInTurn<Elite>("elite", *elite);
    LandsInTurn<Food>("food", *food);
    LandsInTurn<Gold>("gold", *gold);
}

TEST_F(PickupSpawners, WithAProductLimitAStepMakesNothingWhileThatManyOfItsProductsAreOnTheField) {
    Globals::gameActive2 = true;
    auto* axe = At<AxeSpawner>({0, 0, 5});
    axe->axePrefab = content::kAxePickupTemplate;
    axe->productLimit = 2;
    axe->spawnCountPerSpawn = 3;
    axe->spawnPosList = {Point({1, 0, 0})};
    Frames(1);
    axe->SpawnStart();
    std::vector<Axe*> made = world->FindObjectsOfType<Axe>();
    // The pass takes three steps, but the third finds two products on the field and makes nothing.
    ASSERT_EQ(made.size(), 2u);
    world->Destroy(&made[0]->gameObject());  // picked up: its place is free again
    // One axe is left when the next pass comes. Its first step brings the number back to 2 and the
    // remaining steps are stopped by the limit.
    Run(1.1f);
    EXPECT_EQ(world->FindObjectsOfType<Axe>().size(), 2u);
}
