/*
 * Creates rewards through MoneyManager and follows the pickups until they are back in the pool,
 * watching when the totals in Globals change. The fixture supplies what a flight needs: a camera,
 * canvas anchors as start points and counters, pickup templates, and a UIManager with a fail
 * panel. Money and energy are credited on arrival, stars as they start to fly, and the upgrade
 * screen's note not at all. An active fail panel withholds money and energy but not stars. The
 * spawn service comes from the base world, and creating a reward without it logs an error.
 */
#include <gtest/gtest.h>

#include "engine/core/GameObject.h"
#include "engine/platform/Haptics.h"
#include "engine/render/Camera.h"
#include "engine/ui/Canvas.h"
#include "engine/ui/RectTransform.h"
#include "flow/Banknote.h"
#include "flow/Globals.h"
#include "flow/MoneyManager.h"
#include "flow/StarPoint.h"
#include "flow/UIManager.h"
#include "flow/VibratoManager.h"
#include "tests/weapons/WeaponsTestWorld.h"

using weaponstest::WeaponsTestWorld;

namespace {

// A HUD with its counters on a screen canvas, the money manager with the game's pickups, and a
// camera the pickups are projected through.
class RewardPickups : public WeaponsTestWorld {
protected:
    void SetUp() override {
        // The base comes first: it provides the world in which everything below is created.
        WeaponsTestWorld::SetUp();
        engine::GameObject* cameraObject = world->CreateObject("Camera");
        // 10 units in front of the plane z = 0, which is where the 10 in the projection depth
        // comes from: 10 / tan(30 degrees) = 17.3, so counters lie near z = 7.3.
        cameraObject->transform().SetPosition({0.0f, 0.0f, -10.0f});
        camera = cameraObject->AddComponent<engine::Camera>();
        engine::GameObject* canvas = engine::CreateUIObject(*world, "HUD");
        canvas->AddComponent<engine::Canvas>();
        ui = world->CreateObject("UI")->AddComponent<UIManager>();
        world->CreateObject("Haptics")->AddComponent<VibratoManager>();
        fail = world->CreateObject("FailPanel");
        fail->SetActive(false);
        ui->failPanelGO = fail;
        money = world->CreateObject("Money")->AddComponent<MoneyManager>();
        content::UsePickupTemplates(*money);
        money->mainCamera = camera;
        money->moneyUI_Target_TR = Anchor(canvas, {100.0f, 1800.0f});
        // Kill money and reward money share one anchor here, so both kinds of note end at the same
        // point.
        money->moneyUI_Target_For_Enemy_TR = money->moneyUI_Target_TR;
        money->starUI_Target_TR = Anchor(canvas, {980.0f, 1800.0f});
        money->energyUI_Target_TR = Anchor(canvas, {540.0f, 1800.0f});
        money->moneySpawnPosRECT = Anchor(canvas, {540.0f, 960.0f});
        money->starSpawnPosRECT = Anchor(canvas, {540.0f, 700.0f});
        Frames(1);
    }
    // Places a counter or start point at a fixed canvas position. Both anchors sit at (0, 0), so
    // the position is measured from that corner and does not stretch with the canvas. The cast
    // holds because CreateUIObject gives its node a RectTransform.
    engine::Transform* Anchor(engine::GameObject* canvas, glm::vec2 at) {
        engine::GameObject* node = engine::CreateUIObject(*world, "Anchor", &canvas->transform());
        auto* rect = static_cast<engine::RectTransform*>(&node->transform());
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({0.0f, 0.0f});
        rect->SetAnchoredPosition(at);
        return rect;
    }
    engine::Camera* camera = nullptr;
    UIManager* ui = nullptr;
    MoneyManager* money = nullptr;
    engine::GameObject* fail = nullptr;
};

}  // namespace

TEST_F(RewardPickups, AWaveRewardOfFiveIsFiveBanknotesCreditingOneEachOnArrivalOnly) {
    money->MoneyCreateUIPosToWorld(5, 1, true, false);
    EXPECT_EQ(LiveCount<Banknote>(), 5);
    EXPECT_EQ(Globals::moneyAmount, 0) << "nothing before the notes arrive";
    std::vector<int> wallet;
    for (int frame = 0; frame < 180; ++frame) {
        Frames(1);
        // Stores the wallet only when it changes, so a credit taken back would appear as a smaller
        // entry after a larger one and fail the check below.
        if (wallet.empty() || wallet.back() != Globals::moneyAmount) wallet.push_back(Globals::moneyAmount);
    }
    EXPECT_EQ(Globals::moneyAmount, 5) << "each note exactly once";
    EXPECT_EQ(LiveCount<Banknote>(), 0);
    for (size_t i = 1; i < wallet.size(); ++i) EXPECT_GT(wallet[i], wallet[i - 1]) << "it only rises";
    EXPECT_FALSE(engine::Haptics::Recorded().empty()) << "arrivals vibrate";
}

TEST_F(RewardPickups, ABanknoteFlightEndsOnItsCounterAndAKillsMoneyLandsThereToo) {
    // One note worth 3, so the wallet goes from 0 to 3 in a single step.
    money->MoneyCreateWorld({1.0f, -2.0f, 0.0f}, 1, 3, false, false);
    Banknote* note = LastTaken<Banknote>();
    ASSERT_NE(note, nullptr);
    const glm::vec3 counter = MoneyManager::UIPosToWorld(money->moneyUI_Target_For_Enemy_TR.Get());
    EXPECT_NEAR(counter.z - camera->transform().position().z, MoneyManager::ProjectionDepth(*camera), 1e-3f)
        << "the counter seen at depth 10 / tan(30 degrees)";
    Run(0.45f);
    EXPECT_EQ(note->transform().position(), glm::vec3(1.0f, -2.0f, 0.0f)) << "without shake it waits 0.5 s";
    glm::vec3 last{0.0f};
    for (int i = 0; i < 120 && note->gameObject().activeSelf(); ++i) {
        // Read before the frame runs, so that after the loop it holds the last place the note had
        // in flight and not one it got on its way back to the pool.
        last = note->transform().position();
        Frames(1);
    }
    EXPECT_FALSE(note->gameObject().activeSelf());
    EXPECT_LT(glm::distance(last, counter), 0.5f) << "it reached the counter before it went back";
    EXPECT_EQ(Globals::moneyAmount, 3);
}

TEST_F(RewardPickups, StarsAreCreditedAsTheyStartToFlyAndShowMoneyCreditsNothing) {
    money->StarCreateUIPosToWorld(12, 1, false);
    Frames(1);
    EXPECT_EQ(Globals::starAmount, 12) << "stars count as their flight begins";
    EXPECT_EQ(LiveCount<StarPoint>(), 12);
    // Long enough for the stars to land; the unchanged 12 shows that landing does not credit them
    // a second time.
    Run(2.0f);
    EXPECT_EQ(Globals::starAmount, 12);

    // The amount of 50 neither multiplies the notes nor reaches the wallet.
    money->WeaponUpgradeMoneyCreate(money->moneySpawnPosRECT.Get(), 50, money->moneyUI_Target_TR.Get());
    EXPECT_EQ(LiveCount<Banknote>(), 1);
    Run(3.0f);
    EXPECT_EQ(LiveCount<Banknote>(), 0);
    EXPECT_EQ(Globals::moneyAmount, 0) << "the upgrade screen's note is for show";
}

TEST_F(RewardPickups, NoCountCreatesNothing) {
    // Zero and a negative count go through five ways of creating a reward; counting RewardPickup
    // covers notes, stars and energy together.
    for (int count : {0, -3}) {
        money->MoneyCreateUIPosToWorld(count, 1, true, false);
        money->MoneyCreateWorld(glm::vec3(0.0f), count, 1, true, false);
        money->SpawnMoneyCreate(glm::vec3(0.0f), count, 1, true, false);
        money->EnergyCreateWorld(glm::vec3(0.0f), count, 1, true, true);
        money->StarCreateUIPosToWorld(count, 1, true);
    }
    EXPECT_EQ(LiveCount<RewardPickup>(), 0);
}

TEST_F(RewardPickups, OverAFailPanelMoneyAndEnergyArriveUncreditedWhileStarsStillPay) {
    money->MoneyCreateWorld(glm::vec3(0.0f), 2, 5, true, false);
    money->EnergyCreateWorld(glm::vec3(0.0f), 2, 1, true, true);
    // The panel opens after money and energy have left, so what decides is the state at arrival: 2
    // * 5 money and 2 energy are lost.
    Globals::winFailActive = true;  // the level is lost while they fly
    fail->SetActive(true);
    // Created with the panel already open, and still paid in full.
    money->StarCreateUIPosToWorld(3, 1, true);
    Run(4.0f);
    EXPECT_EQ(LiveCount<RewardPickup>(), 0) << "all of them arrived and went back";
    EXPECT_EQ(Globals::moneyAmount, 0);
    EXPECT_FLOAT_EQ(Globals::currentEnergy, 0.0f);
    EXPECT_EQ(Globals::starAmount, 3) << "the panel's own reward";

    // Won instead: the money of the level's last kills still counts.
    fail->SetActive(false);
    // winFailActive is still true here and only the panel is hidden, so it is the panel that
    // withholds the credit and not the flag. 2 * 5 = 10 money and 1 energy arrive.
    money->MoneyCreateWorld(glm::vec3(0.0f), 2, 5, true, false);
    money->EnergyCreateWorld(glm::vec3(0.0f), 1, 1, true, true);
    Run(4.0f);
    EXPECT_EQ(Globals::moneyAmount, 10);
    EXPECT_FLOAT_EQ(Globals::currentEnergy, 1.0f);
}

TEST_F(RewardPickups, WithoutASpawnServiceARewardIsReportedOnce) {
    ExpectError("no spawn service");
    world->Destroy(&spawner->gameObject());
    Frames(1);
    money->MoneyCreateWorld(glm::vec3(0.0f), 2, 5, true, false);
    // A different kind of reward meets the same missing service, yet the log still holds one
    // error, so the report is shared between kinds.
    money->StarCreateUIPosToWorld(2, 1, true);
    EXPECT_EQ(LoggedErrors().size(), 1u);
}
