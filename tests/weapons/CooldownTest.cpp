/*
 * Checks how a weapon's icon flies in when its slot is switched on, fills after a shot, hops and
 * pulses once full, and goes away when the panel closes. Support guns lob through a recording
 * spawn service and then trigger the fill of the icon they were given. An icon's place in the
 * manager's list sets how long it waits before its entry, so listing comes before activation.
 * Tests of the hop and pulse let the entry finish first, because a fill that ends during it gives
 * no pulse.
 */
#include <gtest/gtest.h>

#include <cmath>
#include <string>
#include <vector>

#include "engine/core/GameObject.h"
#include "engine/ui/Image.h"
#include "engine/ui/RectTransform.h"
#include "tests/weapons/WeaponsTestWorld.h"
#include "weapons/GunArmor.h"
#include "weapons/GunMoney.h"
#include "weapons/WeaponCooldown.h"
#include "weapons/WeaponCooldownManager.h"

using weaponstest::WeaponsTestWorld;

namespace {

// A spawn service that records the support lobs it is asked for.
class LobRecorder : public BulletSpawnManager {
public:
    // One record serves both kinds of lob, and what a kind lacks is stored as 0: armour lobs have
    // no notes or value, gold lobs no armour.
    struct Lob {
        std::string kind;
        glm::vec3 pos;
        engine::Transform* target;
        float speed, spin, armour;
        int notes, value;
    };
    void SpawnArmor(GunSystem*, const Template&, glm::vec3 pos, glm::quat, Transform* targetTr, float speed,
                    float rotSpeed, float armorRegenAmount) override {
        lobs.push_back({"armour", pos, targetTr, speed, rotSpeed, armorRegenAmount, 0, 0});
    }
    void SpawnGoldProjectile(GunSystem*, const Template&, glm::vec3 pos, glm::quat, Transform* targetTr, float speed,
                             float rotSpeed, int banknoteAmount, int banknoteValue) override {
        lobs.push_back({"gold", pos, targetTr, speed, rotSpeed, 0.0f, banknoteAmount, banknoteValue});
    }
    std::vector<Lob> lobs;
};

// The panel's manager with its fly-in point 5 units to the left, and icons of scale 2 whose
// hop starts 40 up and whose pulse peaks at 1.5 times the rest scale over half a second.
class Cooldowns : public WeaponsTestWorld {
protected:
    void SetUp() override {
        WeaponsTestWorld::SetUp();
        MakeBase();
        recorder = world->CreateObject("Recorder")->AddComponent<LobRecorder>();
        manager = world->CreateObject("Cooldowns")->AddComponent<WeaponCooldownManager>();
        panel = world->CreateObject("Panel");
        manager->cooldownPanelGO = panel;
        engine::GameObject* flyIn = world->CreateObject("FlyIn");
        flyIn->transform().SetPosition({-5.0f, 0.0f, 0.0f});
        manager->itemIconFirstPosTR = &flyIn->transform();
        Frames(1);
    }
    /// An icon under the panel (listed when `listed`); it enters at once.
    WeaponCooldown* MakeIcon(bool listed = true) {
        engine::GameObject* slot = world->CreateObject("Slot", &panel->transform());
        // The slot stays off until its fields are set and it is listed, because the entry starts
        // when it is switched on.
        slot->SetActive(false);
        engine::GameObject* icon = engine::CreateUIObject(*world, "Icon", &slot->transform());
        icon->transform().SetLocalScale(glm::vec3(2.0f));
        auto* cooldown = slot->AddComponent<WeaponCooldown>();
        cooldown->itemIconTR = &icon->transform();
        cooldown->cooldownImageList.emplace_back(icon->AddComponent<engine::Image>());
        cooldown->firstPos = 40.0f;
        cooldown->lastPos = 0.0f;
        cooldown->duration = 0.5f;
        cooldown->scaleFactor = 1.5f;
        cooldown->scaleSpeed = 2.0f;
        // The waits follow 0.4 s + 0.1 s x place: 0.4 for the first icon, 0.5 for the second. An
        // unlisted icon waits 0.3 s, as if its place were -1.
        if (listed) manager->WeaponInit(cooldown);
        slot->SetActive(true);
        return cooldown;
    }
    /// An icon whose entry is over.
    WeaponCooldown* RestingIcon() {
        WeaponCooldown* icon = MakeIcon();
        // 3 s cover both the wait and the flight. The wait grows by 0.1 s with each icon already
        // listed, so a much longer list would need a longer run.
        Run(3.0f);
        return icon;
    }
    template <class Gun> Gun* MakeSupportGun(WeaponCooldown* icon) {
        engine::GameObject* object = world->CreateObject("SupportGun");
        object->transform().SetPosition({2.0f, 1.0f, 0.0f});
        auto* gun = object->AddComponent<Gun>();
        gun->projectileSpawnPosTR = &object->transform();
        gun->projectileSpeed = 1.5f;
        gun->projectileRotationSpeed = 90.0f;
        gun->currentWeaponCooldown = icon;
        return gun;
    }
    static float Fill(const WeaponCooldown* icon) { return icon->cooldownImageList[0]->fillAmount; }
    static glm::vec3 IconAt(const WeaponCooldown* icon) { return icon->itemIconTR->localPosition(); }
    static float IconScale(const WeaponCooldown* icon) { return icon->itemIconTR->localScale().x; }

    LobRecorder* recorder = nullptr;
    WeaponCooldownManager* manager = nullptr;
    engine::GameObject* panel = nullptr;
};

}  // namespace

TEST_F(Cooldowns, AFillReachesHalfWayAtHalfItsTimeAndAFillWithNoTimeIsFullAtOnce) {
    WeaponCooldown* icon = RestingIcon();
    icon->CooldownTrigger(2.0f);
    Run(1.0f);
    // 1 s of 2 s is a half; the tolerance of 0.02 leaves room for about two frames, each worth
    // 1/120 of the fill.
    EXPECT_NEAR(Fill(icon), 0.5f, 0.02f);
    Run(1.1f);
    EXPECT_FLOAT_EQ(Fill(icon), 1.0f);
    // The hop and pulse of the full icon must be over before the cases below compare it with its
    // rest position.
    Run(1.0f);

    for (const float none : {0.0f, -1.0f}) {
        SCOPED_TRACE(none);
        // Emptied by hand, so that the 1 read below can only come from the new trigger.
        icon->cooldownImageList[0]->fillAmount = 0.0f;
        world->Frame(0.0f);  // a frame of no time: infinity times it would be NaN
        icon->CooldownTrigger(none);
        EXPECT_FLOAT_EQ(Fill(icon), 1.0f) << "full in the frame of the call";
        EXPECT_EQ(IconAt(icon), glm::vec3(0.0f));
        Frames(2);
        EXPECT_GT(IconAt(icon).y, 0.0f) << "the hop follows on the next frame";
        Run(1.0f);
    }
}

TEST_F(Cooldowns, AFullIconHopsBackToItsRestAndPulsesOnceToOneAndAHalfItsScale) {
    WeaponCooldown* icon = RestingIcon();
    EXPECT_EQ(icon->firstScale, glm::vec3(2.0f));
    icon->CooldownTrigger(0.5f);
    Run(0.5f);
    float highest = 0.0f, biggest = 0.0f;
    // Both peaks come and go within half-second movements, so 45 frames (0.75 s) are sampled one
    // by one; the scale peaks at 2 x 1.5 = 3.
    for (int frame = 0; frame < 45; ++frame) {
        Frames(1);
        highest = std::max(highest, IconAt(icon).y);
        biggest = std::max(biggest, IconScale(icon));
    }
    EXPECT_GT(highest, 20.0f) << "it starts 40 up and springs back";
    EXPECT_NEAR(biggest, 3.0f, 0.02f);
    EXPECT_NEAR(IconAt(icon).y, 0.0f, 0.01f) << "the elastic hop settles at the rest position";
    EXPECT_NEAR(IconScale(icon), 2.0f, 0.05f) << "the pulse ends at the rest scale";
}

TEST_F(Cooldowns, IconsFlyInFromTheFlyInPointOneAfterAnotherByTheirPlaceInTheList) {
    MakeIcon();                           // listed first: waits 0.4 s
    WeaponCooldown* second = MakeIcon();  // waits 0.5 s
    WeaponCooldown* unlisted = MakeIcon(false);  // waits 0.3 s
    EXPECT_NEAR(second->itemIconTR->position().x, -5.0f, 1e-4f) << "standing on the fly-in point";
    Frames(1);
    EXPECT_EQ(second->itemIconTR->parent(), &second->transform());
    const glm::vec3 waiting = IconAt(second);
    EXPECT_NEAR(waiting.x, -5.0f, 1e-4f) << "back under its slot, where it stood";
    // The three runs end about 0.37, 0.47 and 0.57 s after the entry began. At the first the
    // unlisted icon has left, at the second this icon still waits although the first icon's 0.4 s
    // are over, and at the third its own 0.5 s have passed.
    Run(0.35f);
    EXPECT_NE(IconAt(unlisted), waiting) << "the unlisted icon moves after 0.3 s";
    EXPECT_EQ(IconAt(second), waiting);
    Run(0.1f);
    EXPECT_EQ(IconAt(second), waiting);
    Run(0.1f);
    EXPECT_NE(IconAt(second), waiting);
    Run(2.1f);
    EXPECT_EQ(IconAt(second), glm::vec3(0.0f));
    EXPECT_EQ(second->firstPosition, glm::vec3(0.0f));
}

TEST_F(Cooldowns, AnIconShotBeforeItsEntryEndsKeepsItsRestScale) {
    WeaponCooldown* icon = MakeIcon();
    icon->CooldownTrigger(0.0f);
    // The icon waits 0.4 s, so at 0.5 s it is in flight. A pulse now could let an enlarged size be
    // taken for the rest scale, and firstScale below would no longer be 2.
    Run(0.5f);
    EXPECT_FLOAT_EQ(Fill(icon), 1.0f);
    EXPECT_FLOAT_EQ(IconScale(icon), 2.0f) << "no pulse over an icon in flight";
    Run(2.5f);
    EXPECT_EQ(icon->firstScale, glm::vec3(2.0f));
    icon->CooldownTrigger(0.0f);
    Run(1.0f);
    EXPECT_NEAR(IconScale(icon), 2.0f, 0.05f) << "later pulses still start from the rest scale";
    EXPECT_NEAR(IconAt(icon).y, 0.0f, 0.01f);
}

TEST_F(Cooldowns, SupportShotsLobToTheHeroFromTheLaunchPointAndThenFillTheirIcon) {
    WeaponCooldown* armourIcon = RestingIcon();
    WeaponCooldown* moneyIcon = RestingIcon();
    GunArmor* armour = MakeSupportGun<GunArmor>(armourIcon);
    armour->armorRegenAmount = 7.0f;
    GunMoney* money = MakeSupportGun<GunMoney>(moneyIcon);
    money->banknoteAmount = 3;
    money->banknoteValue = 5;

    money->ManuelAttack();
    ASSERT_EQ(recorder->lobs.size(), 1u);
    // Copied, because the armour lob added later may move the vector's storage and leave a
    // reference dangling.
    const LobRecorder::Lob gold = recorder->lobs[0];
    EXPECT_EQ(gold.kind, "gold");
    EXPECT_EQ(gold.pos, glm::vec3(2.0f, 1.0f, 0.0f));
    EXPECT_EQ(gold.target, &hero->transform());
    EXPECT_FLOAT_EQ(gold.speed, 1.5f);
    EXPECT_FLOAT_EQ(gold.spin, 90.0f);
    EXPECT_EQ(gold.notes, 3);
    EXPECT_EQ(gold.value, 5);
    EXPECT_FLOAT_EQ(Fill(moneyIcon), 1.0f) << "a manual trigger fills at once";

    // Timed: a 2 s interval fills the icon over 2 s after each shot.
    OpenGate();
    armour->attackCooldown = 2.0f;
    armour->GunStart();
    // The first timed shot comes after one full interval; another at the start would make three
    // lobs instead of two.
    Run(2.05f);
    ASSERT_EQ(recorder->lobs.size(), 2u);
    EXPECT_EQ(recorder->lobs[1].kind, "armour");
    EXPECT_FLOAT_EQ(recorder->lobs[1].armour, 7.0f);
    Run(1.0f);
    // The shot fell at about 2 s and the clock is now at 3.05 s, so the fill is near 1.05 / 2 =
    // 0.525, inside the tolerance.
    EXPECT_NEAR(Fill(armourIcon), 0.5f, 0.03f);
}

TEST_F(Cooldowns, ClosingThePanelDestroysTheListedIconsAndLaterShotsSkipThem) {
    WeaponCooldown* listed = RestingIcon();
    WeaponCooldown* unlisted = MakeIcon(false);
    GunArmor* armour = MakeSupportGun<GunArmor>(listed);
    // The handle turns false once its icon is destroyed, which a raw pointer could not tell.
    engine::Handle<WeaponCooldown> listedHandle(listed);
    manager->CooldownPanelClose();
    Frames(1);
    EXPECT_FALSE(listedHandle);
    EXPECT_TRUE(manager->weaponCooldownList.empty());
    EXPECT_FALSE(panel->activeSelf());
    // This icon sits under the same panel, so its survival shows that the close goes by the list
    // and not by the panel's children.
    EXPECT_FALSE(unlisted->gameObject().IsDestroyed()) << "icons never listed stay";

    armour->ManuelAttack();
    Frames(2);
    EXPECT_EQ(recorder->lobs.size(), 1u) << "the gun still lobs; its destroyed icon is left alone";
}
