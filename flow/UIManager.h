#pragma once
// The HUD of the main scene and the only writer of the money, star and soul wallets: every change
// goes through MoneyUpdate, StarUpdate or SoulUpdate, which change the wallet at once and let the
// counter count up to it (with a bouncing icon for money and stars); money changes also refresh
// every price check. Owns the win and fail panels with their star reward, the Next and Restart
// sequences, the Battle button and a layout fix for tall screens. Dev keys: M +1000 money,
// N +1000 stars.

#include <glm/glm.hpp>

#include "engine/core/Component.h"
#include "engine/core/Handle.h"
#include "engine/core/Routine.h"
#include "engine/core/Tween.h"
#include "flow/Singleton.h"

namespace engine {
class Button;
class GameObject;
class RectTransform;
class Slider;
class Text;
class Transform;
}  // namespace engine

class UIManager : public Singleton<UIManager> {
public:
    /// Count-up speeds, per second.
    static constexpr float kMoneyCountSpeed = 4.0f;
    static constexpr float kStarCountSpeed = 2.0f;
    static constexpr float kSoulCountSpeed = 4.0f;
    /// A count-up bounces its icon every this many frames.
    static constexpr int kBounceEveryFrames = 25;
    /// Aspect ratio (width / height) at which the stats panel keeps its offset.
    static constexpr float kReferenceAspect = 0.46205357f;
    /// Seconds from the Next or Restart press to the reload.
    static constexpr float kReloadDelay = 3.0f;
    /// Stored: stars of an end panel's reward that no star pickup has credited yet. A game closed
    /// on the panel, or before its pickups fly, finds them in the wallet at its next start.
    static constexpr const char* kUnpaidStarsKey = "unpaidstars";

    engine::Handle<engine::Button> completeButton;   ///< Next
    engine::Handle<engine::Button> failButton;       ///< Restart
    engine::Handle<engine::GameObject> completePanelGO, failPanelGO;
    engine::Handle<engine::Transform> moneyImg_TR, starImg_TR;  ///< icons that bounce
    engine::Handle<engine::Text> soulText, moneyText, starText;
    engine::Handle<engine::Text> earnedMoney_inLevelText, earnedMoney_inLevelText_2;  ///< star reward
    engine::Handle<engine::Slider> failWaveProgress;
    engine::Handle<engine::Text> fail_waveText, fail_LevelText;
    engine::Handle<engine::Slider> completeWaveProgress;
    engine::Handle<engine::Text> complete_waveText, complete_LevelText;
    engine::Handle<engine::GameObject> waveCompleteTextGO, waveStartTextGO, bossComingTextGO;
    engine::Handle<engine::RectTransform> statsPanel;      ///< lowered on taller screens
    engine::Handle<engine::GameObject> itemSelectPanelGO;  ///< root of the item shop panel
    glm::vec3 firstSizeMoney{1.0f}, firstSizeStar{1.0f};   ///< the icons' local scales
    int priceAmount = 0;                                    ///< star reward of the ended level

    /// Adds `miktar` (signed) to the money wallet, counts the label up and refreshes the prices.
    void MoneyUpdate(int miktar);
    /// Adds `miktar` (signed) to the star wallet, stores it and counts the label up.
    void StarUpdate(int miktar);
    /// Sets the end panel's reward (`priceAmount`) for the waves reached and stores it as owed;
    /// called when the level ends and again when its panel opens.
    void OweEndReward();
    /// A star pickup of the end panel's reward credited `stars`: they are no longer owed.
    void RewardStarsCredited(int stars);
    /// Adds `amount` souls and counts the label up.
    void SoulUpdate(int amount);
    /// Money icon bounce: scale = tweened value x firstSizeMoney, `duration` seconds.
    engine::TweenHandle MoneyScale(float value, float lastValue, float duration, engine::Ease ease);
    /// Star icon bounce.
    engine::TweenHandle StarScale(float value, float lastValue, float duration, engine::Ease ease);
    void WinPanelOpen();
    void FailPanelOpen();
    /// Next: pays the star reward once, reloads 3 s later.
    void NextLevelButton();
    /// Restart: pays the star reward once, reloads 3 s later.
    void RestartLevelButton();
    /// Battle: starts a wave; ignored after the level ended.
    void BattleButtonClick();
    /// Moves the stats panel for the screen's aspect ratio.
    void CheckResolution();

    void OnCreate() override;
    void Start() override;
    void Update() override;

private:
    enum class Counter { Money, Star, Soul };
    engine::Routine CountUp(Counter counter, int old);
    engine::Routine RewardAndReload(engine::Handle<engine::Button> button, bool next);
    void OpenEndPanel(engine::GameObject* panel);
    engine::TweenHandle Bounce(engine::Transform* icon, glm::vec3 baseScale, float value, float lastValue,
                               float duration, engine::Ease ease);
};
