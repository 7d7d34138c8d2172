/*
 * Keeps the money, star and soul counts in Globals in step with their labels, and runs the end
 * panels and the start of a battle. An update changes the count at once, then starts CountUp,
 * which only animates the label toward it. The end reward is handled as a debt: opening a panel
 * stores the owed stars, the button press sends them flying, each credit lowers the debt, and
 * OnCreate of the next manager adds whatever is left. OnCreate must run before Start, which prints
 * the loaded stars.
 */
#include "flow/UIManager.h"

#include <algorithm>
#include <limits>
#include <string>

#include "board/ItemsCreatorSubPanels.h"
#include "board/Conveyor.h"
#include "board/SlotsManagement.h"
#include "engine/core/GameObject.h"
#include "engine/core/Transform.h"
#include "engine/core/Wiring.h"
#include "engine/core/World.h"
#include "engine/input/Input.h"
#include "engine/settings/Settings.h"
#include "engine/ui/Button.h"
#include "engine/ui/RectTransform.h"
#include "engine/ui/Text.h"
#include "flow/CoefficientTransformation.h"
#include "flow/GameManager.h"
#include "flow/Globals.h"
#include "flow/MoneyManager.h"
#include "flow/Saturating.h"
#include "handboard/SlotBuyManager.h"
#include "units/EnemySpawners.h"
#include "units/PlayerController.h"
#include "units/PlayerManager.h"
#include "units/PlayersSettings.h"
#include "upgrades/UpgradeManager.h"
#include "uikit/Display.h"

using ui::SetText;
using ui::Show;

void UIManager::OnCreate() {
    if (moneyImg_TR) firstSizeMoney = moneyImg_TR->localScale();
    if (starImg_TR) firstSizeStar = starImg_TR->localScale();
    Globals::starAmount = engine::Settings::GetIntInRange("starAmount", 0, 0, std::numeric_limits<int>::max());
    const int unpaid = engine::Settings::GetIntInRange(kUnpaidStarsKey, 0, 0, std::numeric_limits<int>::max());
    // Stars owed from an end panel but not credited before that scene ended join the wallet here.
    // Clearing the debt afterwards keeps the next creation from adding them again: 50 saved and 12
    // owed become 62 and 0.
    if (unpaid > 0) {
        Globals::starAmount = SaturatingAdd(Globals::starAmount, unpaid);
        engine::Settings::SetInt("starAmount", Globals::starAmount);
        engine::Settings::SetInt(kUnpaidStarsKey, 0);
    }
}

void UIManager::Start() {
    engine::CheckRequired(
        *this, "UIManager",
        {{"completeButton", completeButton}, {"failButton", failButton}, {"completePanelGO", completePanelGO},
         {"failPanelGO", failPanelGO}, {"moneyImg_TR", moneyImg_TR}, {"starImg_TR", starImg_TR},
         {"soulText", soulText}, {"moneyText", moneyText}, {"starText", starText},
         {"earnedMoney_inLevelText", earnedMoney_inLevelText}, {"earnedMoney_inLevelText_2", earnedMoney_inLevelText_2},
         {"failWaveProgress", failWaveProgress}, {"fail_waveText", fail_waveText}, {"fail_LevelText", fail_LevelText},
         {"completeWaveProgress", completeWaveProgress}, {"complete_waveText", complete_waveText},
         {"complete_LevelText", complete_LevelText}, {"waveCompleteTextGO", waveCompleteTextGO},
         {"waveStartTextGO", waveStartTextGO}, {"bossComingTextGO", bossComingTextGO}, {"statsPanel", statsPanel},
         {"itemSelectPanelGO", itemSelectPanelGO}});
    if (moneyImg_TR) firstSizeMoney = moneyImg_TR->localScale();
    SetText(moneyText, CoefficientTransformation::Converter(Globals::moneyAmount));
    SetText(starText, CoefficientTransformation::Converter(Globals::starAmount));
    CheckResolution();
}

void UIManager::Update() {
    if (engine::Input::GetKeyDown("m")) MoneyUpdate(1000);
    if (engine::Input::GetKeyDown("n")) StarUpdate(1000);
}

void UIManager::CheckResolution() {
    engine::RectTransform* panel = statsPanel;
    if (!panel) return;
    const glm::ivec2 screen = engine::Input::screenSize();
    if (screen.y <= 0) return;
    const float aspect = float(screen.x) / float(screen.y);
    glm::vec2 offset = panel->offsetMin();
    // A screen wider than the reference lowers the offset, a narrower one raises it: at 1.25 times
    // kReferenceAspect it is -20, at 0.75 times it is 20, and at the reference 0.
    offset.y = (aspect / kReferenceAspect - 1.0f) * -80.0f;
    panel->SetOffsetMin(offset);
}

void UIManager::MoneyUpdate(int miktar) {
    const int old = Globals::moneyAmount;
    // A negative amount spends. SaturatingAdd holds the int limits, not zero, so a spender has to
    // know the money is there.
    Globals::moneyAmount = SaturatingAdd(old, miktar);
    StartRoutine(CountUp(Counter::Money, old));
    // These checks run after the wallet has changed, so they can see the new amount while the
    // label is still counting.
    if (SlotBuyManager* buy = SlotBuyManager::Need("UIManager.MoneyUpdate")) buy->CheckEnoughMoney();
    if (UpgradeManager* upgrades = UpgradeManager::Need("UIManager.MoneyUpdate")) upgrades->IsEnoughMoneyCheck();
    if (SlotsManagement* board = SlotsManagement::Need("UIManager.MoneyUpdate")) board->CheckEnoughAllItems();
}

void UIManager::StarUpdate(int miktar) {
    const int old = Globals::starAmount;
    Globals::starAmount = SaturatingAdd(old, miktar);
    StartRoutine(CountUp(Counter::Star, old));
    engine::Settings::SetInt("starAmount", Globals::starAmount);
}

void UIManager::RewardStarsCredited(int stars) {
    const int unpaid = engine::Settings::GetIntInRange(kUnpaidStarsKey, 0, 0, std::numeric_limits<int>::max());
    // Credits may arrive in parts: a debt of 30 with 12 credited leaves 18, and 20 more leaves 0
    // rather than a negative debt.
    if (unpaid > 0) engine::Settings::SetInt(kUnpaidStarsKey, std::max(0, unpaid - stars));
}

void UIManager::SoulUpdate(int amount) {
    const int old = Globals::soulCount;
    Globals::soulCount = SaturatingAdd(old, amount);
    StartRoutine(CountUp(Counter::Soul, old));
}

engine::Routine UIManager::CountUp(Counter counter, int old) {
    const float speed = counter == Counter::Money  ? kMoneyCountSpeed
                        : counter == Counter::Star ? kStarCountSpeed
                                                   : kSoulCountSpeed;
    // The wallet is read anew each frame, so counts that overlap on one label all head for the
    // current amount. With old 100, c 0.5 and a wallet of 200 the label shows 150; if the wallet
    // has grown to 300, it shows 200.
    auto wallet = [counter] {
        return counter == Counter::Money ? Globals::moneyAmount
               : counter == Counter::Star ? Globals::starAmount
                                          : Globals::soulCount;
    };
    engine::Text* label = counter == Counter::Money  ? moneyText.Get()
                          : counter == Counter::Star ? starText.Get()
                                                     : soulText.Get();
    const engine::Handle<engine::Text> labelHandle = label;
    float c = 0.0f;
    int frame = 0;
    while (c < 1.0f) {
        c += speed * world().deltaTime();
        // In doubles: a full wallet's difference and sum stay exact and within int.
        const int shown = int(double(old) + double(std::clamp(c, 0.0f, 1.0f)) * (double(wallet()) - double(old)));
        SetText(labelHandle, CoefficientTransformation::Converter(shown));
        // The icon bounces on frame 0 and every kBounceEveryFrames after it, but not when the
        // count began at zero or below. Souls get no bounce.
        if (frame % kBounceEveryFrames == 0 && old > 0) {
            if (counter == Counter::Money) MoneyScale(0.8f, 1.0f, 0.8f, engine::Ease::OutElastic);
            if (counter == Counter::Star) StarScale(0.8f, 1.0f, 0.6f, engine::Ease::OutElastic);
        }
        ++frame;
        co_await engine::NextFrame{};
    }
    // The wallet may change during the last awaited frame, so the exact amount is written once
    // more.
    SetText(labelHandle, CoefficientTransformation::Converter(wallet()));
}

engine::TweenHandle UIManager::Bounce(engine::Transform* icon, glm::vec3 baseScale, float value, float lastValue,
                                      float duration, engine::Ease ease) {
    if (!icon) return {};
    // Bound to the icon: the tween dies with it and never writes to a freed transform.
    const engine::Handle<engine::Transform> target = icon;
    return engine::TweenFloat(&icon->gameObject(), value, lastValue, duration, ease, [target, baseScale](float v) {
        // Scaling the remembered size rather than the current one keeps overlapping bounces from
        // adding up: 0.8 on an icon already at 0.8 would leave 0.64.
        if (engine::Transform* at = target.Get()) at->SetLocalScale(v * baseScale);
    });
}

engine::TweenHandle UIManager::MoneyScale(float value, float lastValue, float duration, engine::Ease ease) {
    return Bounce(moneyImg_TR, firstSizeMoney, value, lastValue, duration, ease);
}

engine::TweenHandle UIManager::StarScale(float value, float lastValue, float duration, engine::Ease ease) {
    return Bounce(starImg_TR, firstSizeStar, value, lastValue, duration, ease);
}

void UIManager::OweEndReward() {
    const PlayerController* base = PlayerController::Need("UIManager.OweEndReward");
    const int perWave = base && base->_playerSettings ? base->_playerSettings->chapterCount_x_StarAmount : 0;
    // With 5 stars per wave and chapterLevel 3 the reward is 5 * 4 = 20; without a base or its
    // settings it is 0.
    priceAmount = SaturatingMultiply(perWave, SaturatingAdd(Globals::chapterLevel, 1));
    // This replaces the stored debt instead of adding to it, so opening a panel twice owes the
    // reward once.
    engine::Settings::SetInt(kUnpaidStarsKey, priceAmount);
}

void UIManager::OpenEndPanel(engine::GameObject* panel) {
    // Must come first: it sets the priceAmount that both labels print.
    OweEndReward();
    Show(panel, true);
    SetText(earnedMoney_inLevelText, std::to_string(priceAmount));
    SetText(earnedMoney_inLevelText_2, std::to_string(priceAmount));
}

void UIManager::WinPanelOpen() { OpenEndPanel(completePanelGO); }

void UIManager::FailPanelOpen() { OpenEndPanel(failPanelGO); }

void UIManager::NextLevelButton() {
    // The button turns non-interactable on its first press, so the reward is paid once.
    if (completeButton && !completeButton->interactable) return;
    StartRoutine(RewardAndReload(completeButton, true));
}

void UIManager::RestartLevelButton() {
    if (failButton && !failButton->interactable) return;
    StartRoutine(RewardAndReload(failButton, false));
}

engine::Routine UIManager::RewardAndReload(engine::Handle<engine::Button> button, bool next) {
    // Done before the wait, so a second press within kReloadDelay is turned away by the check in
    // the button handlers.
    if (engine::Button* pressed = button.Get()) pressed->interactable = false;
    // No stars enter the wallet here; StarPoint credits them as they take off. If MoneyManager is
    // missing the routine still goes on to the level change, and the stored debt is paid at the
    // next creation.
    if (MoneyManager* money = MoneyManager::Need("UIManager.RewardAndReload")) money->StarCreateUIPosToWorld(priceAmount, 1, true);
    co_await engine::WaitForSeconds(kReloadDelay);
    if (GameManager* game = GameManager::Need("UIManager.RewardAndReload")) {
        if (next)
            game->OnNextLevel();
        else
            game->OnLevelRestart();
    }
}

void UIManager::BattleButtonClick() {
    // None once the level is over. A second press during a battle is kept out by the button
    // itself, which hides with the shop and is interactable only as the board allows.
    if (Globals::winFailActive) return;
    Globals::gameActive2 = true;
    Show(itemSelectPanelGO, false);
    // Need is asked separately for each manager, so a missing one is reported and skipped while
    // the other steps still run.
    if (EnemySpawners* spawners = EnemySpawners::Need("UIManager.BattleButtonClick")) spawners->SpawnStart();
    if (ItemsCreatorSubPanels* shop = ItemsCreatorSubPanels::Need("UIManager.BattleButtonClick")) shop->CurrentItemReset();
    PlayerController* base = PlayerController::Need("UIManager.BattleButtonClick");
    if (base) base->BattleStart();
    if (SlotsManagement* board = SlotsManagement::Need("UIManager.BattleButtonClick")) board->AllItemStarter();
    if (PlayerManager* registry = PlayerManager::Need("UIManager.BattleButtonClick")) Show(registry->enemyCountPanelGO, true);
    Show(waveStartTextGO, true);
    // Fetched again instead of reusing base, so the conveyor step does not depend on a pointer
    // held across the calls above.
    if (PlayerController* later = PlayerController::Need("UIManager.BattleButtonClick"))
        if (Conveyor* conveyor = later->_conveyor) conveyor->ConveyorAnim(true);
}
