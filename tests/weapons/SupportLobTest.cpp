#include <gtest/gtest.h>

#include <cmath>

#include "content/weapons/WeaponTemplates.h"
#include "engine/core/GameObject.h"
#include "flow/Banknote.h"
#include "flow/Globals.h"
#include "flow/MoneyManager.h"
#include "flow/PointText.h"
#include "tests/weapons/WeaponsTestWorld.h"
#include "weapons/BulletExplosionParticle.h"
#include "weapons/SupportLob.h"

using weaponstest::WeaponsTestWorld;

namespace {

const glm::quat kNoTurn(1, 0, 0, 0);

// The base with the wall's health (100 points, at 50) and the hero, a money manager with the
// game's banknotes, and lobs thrown at the base from 3 units away.
class SupportLobs : public WeaponsTestWorld {
protected:
    void SetUp() override {
        WeaponsTestWorld::SetUp();
        MakeBase();
        wall->TotalHealthInitialize();
        wall->currentHealth = 50.0f;
        money = world->CreateObject("Money")->AddComponent<MoneyManager>();
        content::UsePickupTemplates(*money);
        money->moneyUI_Target_TR = &world->CreateObject("Counter")->transform();
        Frames(1);
    }
    SupportLob* LobAtBase(const char* which) { return LobAt(which, &hero->transform()); }
    SupportLob* LobAt(const char* which, engine::Transform* target) {
        const glm::vec3 from = kFrom;
        const std::string name = which;
        if (name == content::kArmorLobTemplate)
            spawner->SpawnArmor(nullptr, which, from, kNoTurn, target, 1.0f, 90.0f, 12.0f);
        else if (name == content::kGoldLobTemplate)
            spawner->SpawnGoldProjectile(nullptr, which, from, kNoTurn, target, 1.0f, 90.0f, 3, 5);
        else
            spawner->SpawnSoup(nullptr, which, from, kNoTurn, target, 1.0f, 90.0f, 20.7f);
        return LastTaken<SupportLob>();
    }
    static constexpr glm::vec3 kFrom{3.0f, 0.0f, 0.0f};
    MoneyManager* money = nullptr;
};

}  // namespace

TEST_F(SupportLobs, ALobArcsToAFixedPointAboveWhereItsTargetStoodAndLandsAfterOneOverSpeedSeconds) {
    // Critical hits are certain, yet a lob never rolls one nor shows a damage number.
    Globals::criticalChanceLevel = 1;
    Globals::criticalChanceUpgradeValue = 100.0f;
    SupportLob* lob = LobAtBase(content::kArmorLobTemplate);
    ASSERT_NE(lob, nullptr);
    Frames(1);
    hero->transform().SetPosition({0.0f, -2.0f, 0.0f});  // the end point does not follow
    Run(0.5f);
    const glm::vec3 mid = lob->transform().position();
    EXPECT_NEAR(mid.x, 1.5f, 0.1f);
    EXPECT_GE(mid.y, 0.25f + 0.75f) << "raised by the arc over the straight line";
    EXPECT_LE(mid.y, 0.25f + 1.25f);
    glm::vec3 last = mid;
    int frames = 0;
    while (engine::Pool::Get().IsSpawned(&lob->gameObject()) && lob->gameObject().activeSelf() && frames < 120) {
        last = lob->transform().position();
        EXPECT_FLOAT_EQ(wall->currentArmor, 0.0f) << "nothing before the landing";
        Frames(1);
        ++frames;
    }
    EXPECT_NEAR(frames, 31, 1) << "one second after the launch frame";
    EXPECT_NEAR(last.x, 0.0f, 1e-4f);
    EXPECT_NEAR(last.y, 0.5f, 1e-4f);
    EXPECT_FLOAT_EQ(wall->currentArmor, 12.0f);
    EXPECT_EQ(LiveCount<PointText>(), 0);
    EXPECT_EQ(LiveCount<BulletExplosionParticle>(), 1) << "its particle where it landed";
}

TEST_F(SupportLobs, EachLobDeliversItsPayloadAndNothingWhenItsTargetIsGone) {
    struct Case {
        const char* lob;
        bool targetKept;
        float health, armour;
        int banknotes, heals, particles;
    };
    const Case cases[] = {
        // A soup heals 20.7 % of the maximum and shows "+20"; armour adds its points; gold drops
        // three banknotes of 5 where it lands.
        {content::kSoupLobTemplate, true, 70.7f, 0.0f, 0, 1, 1},
        {content::kSteakLobTemplate, true, 70.7f, 0.0f, 0, 1, 1},
        {content::kArmorLobTemplate, true, 50.0f, 12.0f, 0, 0, 1},
        {content::kGoldLobTemplate, true, 50.0f, 0.0f, 3, 0, 0},
        // A target gone at the launch gets nothing; the lob lands where the target stood and
        // the particle still shows.
        {content::kSoupLobTemplate, false, 50.0f, 0.0f, 0, 0, 1},
        {content::kArmorLobTemplate, false, 50.0f, 0.0f, 0, 0, 1},
        {content::kGoldLobTemplate, false, 50.0f, 0.0f, 0, 0, 0},
    };
    for (const Case& c : cases) {
        SCOPED_TRACE(std::string(c.lob) + (c.targetKept ? "" : " without its target"));
        wall->currentHealth = 50.0f;
        wall->currentArmor = 0.0f;
        engine::Handle<engine::GameObject> stand(world->CreateObject("Stand"));
        stand->transform().SetPosition({0.0f, 1.0f, 0.0f});
        // The stand goes in the frame of the launch, before the lob has read its end point.
        engine::Handle<SupportLob> lob = c.targetKept ? LobAtBase(c.lob) : LobAt(c.lob, &stand->transform());
        ASSERT_TRUE(lob);
        if (!c.targetKept) world->Destroy(stand);
        Run(1.1f);
        EXPECT_FALSE(lob->gameObject().activeSelf()) << "back in the pool";
        EXPECT_NEAR(wall->currentHealth, c.health, 1e-3f);
        EXPECT_FLOAT_EQ(wall->currentArmor, c.armour);
        EXPECT_EQ(LiveCount<Banknote>(), c.banknotes);
        if (c.banknotes > 0) {
            EXPECT_EQ(LastTaken<Banknote>()->banknotValue, 5);
        }
        EXPECT_EQ(LiveCount<PointText>(), c.heals);
        if (c.heals > 0) {
            EXPECT_EQ(LastTaken<PointText>()->pointText->text, "+20");
        }
        EXPECT_EQ(LiveCount<BulletExplosionParticle>(), c.particles);
        if (!c.targetKept) {
            EXPECT_NEAR(lob->transform().position().y, 1.5f, 1e-4f) << "landed at the last point it knew";
        }
        Run(3.0f);  // the pickups, texts and particles leave
        if (stand) world->Destroy(stand);
    }
}
