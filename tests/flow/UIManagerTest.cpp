/*
 * Tests the HUD: wallet changes and the price checks they set off, counters that count up over
 * several frames, icon bounces, stored stars, the development keys, the battle button and the
 * offset of the stats panel. The Hud fixture builds an inactive HUD with recording subclasses for
 * slot buying, upgrades and the board, so a test can still prepare settings before Activate shows
 * it and runs a frame. The amounts live in Globals, where both the recorders and the assertions
 * read them.
 */
#include <gtest/gtest.h>

#include <string>
#include <vector>

#include "engine/core/Tween.h"

#include "board/SlotsManagement.h"
#include "engine/core/Transform.h"
#include "engine/input/Input.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/UIManager.h"
#include "handboard/SlotBuyManager.h"
#include "tests/flow/FlowTestWorld.h"
#include "upgrades/UpgradeManager.h"

using flowtest::FlowTestWorld;

namespace {

// Price checks that note when they ran and what the wallet held then.
std::vector<std::string> g_checks;

class RecordingSlotBuy : public SlotBuyManager {
public:
    // Each entry joins the name of the check with the wallet at that moment, as in "slotbuy 150".
    // Comparing one list then proves both the order of the checks and that the wallet had changed
    // before them.
    void CheckEnoughMoney() override { g_checks.push_back("slotbuy " + std::to_string(Globals::moneyAmount)); }
};
class RecordingUpgrades : public UpgradeManager {
public:
    void IsEnoughMoneyCheck() override { g_checks.push_back("upgrades " + std::to_string(Globals::moneyAmount)); }
};
class RecordingBoard : public SlotsManagement {
public:
    int starts = 0;
    void CheckEnoughAllItems() override { g_checks.push_back("board " + std::to_string(Globals::moneyAmount)); }
    // Only counts the calls, so a test can tell how many battles were started.
    void AllItemStarter() override { ++starts; }
};

class Hud : public FlowTestWorld {
protected:
    void SetUp() override {
        FlowTestWorld::SetUp();
        AllowError("UIManager on \"HUD\": missing");  // a HUD with its counters only
        g_checks.clear();
        engine::GameObject* root = world->CreateObject("HUD");
        root->SetActive(false);
        ui = root->AddComponent<UIManager>();
        root->AddComponent<RecordingSlotBuy>();
        root->AddComponent<RecordingUpgrades>();
        board = root->AddComponent<RecordingBoard>();
        moneyIcon = &world->CreateObject("MoneyIcon", &root->transform())->transform();
        // A size other than 1 shows whether a bounce returns to the icon's own scale or to a fixed
        // 1.
        moneyIcon->SetLocalScale(glm::vec3(2.0f));
        starIcon = &world->CreateObject("StarIcon", &root->transform())->transform();
        ui->moneyImg_TR = moneyIcon;
        ui->starImg_TR = starIcon;
        ui->moneyText = world->CreateObject("MoneyText", &root->transform())->AddComponent<engine::Text>();
        ui->starText = world->CreateObject("StarText", &root->transform())->AddComponent<engine::Text>();
        ui->soulText = world->CreateObject("SoulText", &root->transform())->AddComponent<engine::Text>();
        shop = world->CreateObject("Shop", &root->transform());
        ui->itemSelectPanelGO = shop;
        ui->waveStartTextGO = world->CreateObject("WaveStart", &root->transform());
        ui->waveStartTextGO->SetActive(false);
    }
    void Activate() {
        ui->gameObject().SetActive(true);
        Frames(1);
    }

    UIManager* ui = nullptr;
    RecordingBoard* board = nullptr;
    engine::Transform* moneyIcon = nullptr;
    engine::Transform* starIcon = nullptr;
    engine::GameObject* shop = nullptr;
};

}  // namespace

TEST_F(Hud, MoneyUpdateChangesTheWalletFirstThenRunsThePriceChecksInOrder) {
    Activate();
    ui->MoneyUpdate(150);
    EXPECT_EQ(Globals::moneyAmount, 150);
    EXPECT_EQ(g_checks, (std::vector<std::string>{"slotbuy 150", "upgrades 150", "board 150"}));
    // Not clamped: the buyer's own check refuses what cannot be paid.
    ui->MoneyUpdate(-200);
    EXPECT_EQ(Globals::moneyAmount, -50);
}

TEST_F(Hud, TheMoneyCountUpEndsOnTheFrameAfterAQuarterSecondWithTheExactWallet) {
    Activate();
    Globals::moneyAmount = 1000;
    ui->MoneyUpdate(1000);  // runs its first step at once
    // A quarter second is 15 frames, so the first step shows 1066.67, which is cut to 1.06K and
    // not rounded to 1.07K.
    EXPECT_EQ(ui->moneyText->text, "1.06K");  // 1000 + 1/15 of 1000, truncated
    // The labels are compared as text below. That agrees with the order of the numbers because
    // they all have the same width, from 1.06K to 2.00K.
    std::vector<std::string> shown;
    for (int i = 0; i < 16; ++i) {
        Frames(1);
        shown.push_back(ui->moneyText->text);
    }
    // Entry i is the label after i + 1 frames: entry 12 is still counting, and entry 14, after 15
    // frames, must be exact. The entry between them is left open.
    EXPECT_NE(shown[12], "2.00K");
    EXPECT_EQ(shown[14], "2.00K");
    EXPECT_EQ(shown.back(), "2.00K");
    // Monotone on the way up.
    for (size_t i = 1; i < shown.size(); ++i) EXPECT_GE(shown[i], shown[i - 1]);
}

TEST_F(Hud, ACountUpFromAPositiveWalletBouncesTheIconEvery25Frames) {
    Activate();
    Globals::starAmount = 10;
    ui->StarUpdate(5);  // 0.5 s count-up: bounces on its frames 0 and 25
    // The first bounce starts inside the call, before a frame has run.
    EXPECT_EQ(world->tweens().count(), 1u);
    Frames(24);
    EXPECT_EQ(world->tweens().count(), 1u);
    Frames(1);
    // The first bounce is still running when the second one starts, so both are counted.
    EXPECT_EQ(world->tweens().count(), 2u);
    Run(1.0f);
    EXPECT_EQ(ui->starText->text, "15");
    EXPECT_EQ(world->tweens().count(), 0u);
    EXPECT_FLOAT_EQ(starIcon->localScale().x, 1.0f);

    // From an empty wallet: no bounce at all.
    Globals::moneyAmount = 0;
    ui->MoneyUpdate(500);
    Frames(30);
    EXPECT_EQ(world->tweens().count(), 0u);
    // Still the scale of 2 given in SetUp, since no tween has touched it.
    EXPECT_FLOAT_EQ(moneyIcon->localScale().x, 2.0f);
}

TEST_F(Hud, TheMoneyIconBounceScalesFromItsRememberedSize) {
    Activate();
    EXPECT_FLOAT_EQ(ui->firstSizeMoney.x, 2.0f);
    ui->MoneyScale(0.8f, 1.0f, 0.8f, engine::Ease::OutElastic);
    Frames(1);
    EXPECT_LT(moneyIcon->localScale().x, 2.0f);
    // Long enough for the bounce to finish, after which the icon must be back at the 2 kept in
    // firstSizeMoney.
    Run(1.0f);
    EXPECT_FLOAT_EQ(moneyIcon->localScale().x, 2.0f);
}

TEST_F(Hud, AnIconDestroyedMidBounceIsNeverWritten) {
    Activate();
    // A positive wallet is needed here, because a count-up from zero starts no bounce and there
    // would be no tween to outlive the icon.
    Globals::moneyAmount = 100;
    ui->MoneyUpdate(100);
    world->Destroy(&moneyIcon->gameObject());
    Run(1.0f);  // the count-up keeps running and the tween died with the icon
    EXPECT_EQ(ui->moneyText->text, "200");
}

TEST_F(Hud, StarsAreStoredAtEveryChangeAlsoWhenSpent) {
    // Stored before Activate, since the HUD takes its star count from the settings as it starts.
    engine::Settings::SetInt("starAmount", 40);
    Activate();
    EXPECT_EQ(Globals::starAmount, 40);
    EXPECT_EQ(ui->starText->text, "40");
    ui->StarUpdate(-15);
    EXPECT_EQ(engine::Settings::GetInt("starAmount"), 25);
    ui->StarUpdate(1000);
    EXPECT_EQ(engine::Settings::GetInt("starAmount"), 1025);
    Run(0.6f);
    // 0.6 s outlasts the half-second count-up, and 1025 is cut to 1.02K.
    EXPECT_EQ(ui->starText->text, "1.02K");
}

TEST_F(Hud, SoulsCountUpAndAreNeverStored) {
    Activate();
    // The second update arrives before the first has counted up, and the label must still end at
    // 2.
    ui->SoulUpdate(1);
    ui->SoulUpdate(1);
    EXPECT_EQ(Globals::soulCount, 2);
    Run(0.3f);
    EXPECT_EQ(ui->soulText->text, "2");
    EXPECT_FALSE(engine::Settings::HasKey("soulCount"));
}

TEST_F(Hud, DevKeysMAndNAddAThousand) {
    Activate();
    engine::Input::QueueKeyDown("m");
    Frames(1);
    // The release is only queued here and is sampled in the next frame, together with the press of
    // the other key.
    engine::Input::QueueKeyUp("m");
    EXPECT_EQ(Globals::moneyAmount, 1000);
    engine::Input::QueueKeyDown("n");
    Frames(1);
    engine::Input::QueueKeyUp("n");
    EXPECT_EQ(Globals::starAmount, 1000);
    Frames(1);
    EXPECT_EQ(Globals::moneyAmount, 1000);  // a held key adds once
}

TEST_F(Hud, BattleStartsABattleWhateverTheBattleFlagAndNeverAfterTheLevelEnded) {
    Activate();
    Globals::gameActive = true;
    // Must be announced before the press that logs it. The press still carries out the rest of its
    // work, as the checks below show.
    ExpectError("UIManager.BattleButtonClick: missing");  // a HUD with no battle managers
    ui->BattleButtonClick();
    EXPECT_TRUE(Globals::gameActive2);
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_TRUE(ui->waveStartTextGO->activeSelf());
    EXPECT_EQ(board->starts, 1);

    // A tutorial may have set the battle flag outside a battle: the press still starts one.
    shop->SetActive(true);
    // The shop and the wave text are put back to their state before a battle, so the second press
    // has to change them again.
    ui->waveStartTextGO->SetActive(false);
    Globals::gameActive2 = true;
    ui->BattleButtonClick();
    EXPECT_EQ(board->starts, 2);
    EXPECT_FALSE(shop->activeSelf());
    EXPECT_TRUE(ui->waveStartTextGO->activeSelf());

    // Nothing after the level ended.
    Globals::gameActive2 = false;
    Globals::winFailActive = true;
    ui->BattleButtonClick();
    EXPECT_EQ(board->starts, 2);
    EXPECT_FALSE(Globals::gameActive2);

    // A press while the run is held (a card pick or a hint) starts the battle; the gate holds it.
    Globals::winFailActive = false;
    Globals::gameActive = false;
    ui->BattleButtonClick();
    EXPECT_EQ(board->starts, 3);
    EXPECT_TRUE(Globals::gameActive2);
    // The battle flag is set, but the gate stays closed while gameActive is false.
    EXPECT_FALSE(Globals::battleGateOpen());
}

TEST(CheckResolution, TheStatsPanelMovesWithTheAspectRatio) {
    const struct {
        glm::ivec2 screen;
        // The expected offsets are proportional to width / height, cut to three decimals and
        // measured from 0.462. 1080x1920 gives 0.562, which is 0.100 above and moves the panel by
        // -17.3913; 1080x2400 gives 0.450, which is 0.012 below and moves it by 2.0870.
        float offset;
    } cases[] = {{{1242, 2688}, 0.0f}, {{1080, 1920}, -17.3913f}, {{1080, 2400}, 2.0870f}};
    for (const auto& c : cases) {
        engine::Settings::UseMemory();
        engine::Input::SetScreenSize(c.screen);
        engine::World world;
        engine::GameObject* canvas = engine::CreateUIObject(world, "Canvas");
        engine::GameObject* panel = engine::CreateUIObject(world, "Stats", &canvas->transform());
        auto* rect = dynamic_cast<engine::RectTransform*>(&panel->transform());
        rect->SetAnchorMin({0.0f, 0.0f});
        rect->SetAnchorMax({1.0f, 1.0f});
        // The 12 on the x axis must survive, which shows that only the y offset is adjusted.
        rect->SetOffsetMin({12.0f, 0.0f});
        auto* ui = world.CreateObject("HUD")->AddComponent<UIManager>();
        ui->statsPanel = rect;
        ui->CheckResolution();
        EXPECT_NEAR(rect->offsetMin().y, c.offset, 1e-3f) << c.screen.x << "x" << c.screen.y;
        EXPECT_FLOAT_EQ(rect->offsetMin().x, 12.0f);
    }
    // The screen size outlives this test's worlds, so it is set to 1080x1920 again for the tests
    // that follow.
    engine::Input::SetScreenSize({1080, 1920});
}
