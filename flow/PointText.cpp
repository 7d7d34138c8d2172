#include "flow/PointText.h"

#include <algorithm>
#include <cmath>

#include "engine/core/Pool.h"
#include "engine/core/Transform.h"
#include "engine/core/World.h"

namespace {
constexpr float kHalfPi = 1.5707964f;
constexpr float kLifeTime = 1.0f;        // seconds after the last initialisation
constexpr float kFadeSpeedFactor = 4.0f; // the fade runs four times the rise's speed
constexpr float kSelfDestroyDelay = 4.0f;
const glm::vec4 kEnemyColor{1.0f, 0.0f, 0.0f, 1.0f};
const glm::vec4 kHealColor{0.0f, 1.0f, 0.0f, 1.0f};

void SetActiveIfAny(const engine::Handle<engine::GameObject>& object, bool active) {
    if (engine::GameObject* target = object.Get()) target->SetActive(active);
}
}  // namespace

void PointText::PointInit(bool criticalActive, bool isEnemy) {
    _counter = 0.0f;
    simulationSpeed = world().random().Range(randomSpeed.x, randomSpeed.y);
    if (isEnemy) {
        if (engine::Text* text = pointText.Get()) {
            text->color = kEnemyColor;
            text->text = std::to_string(pointValue);
        }
        ShowNormalCanvas();
    } else if (criticalActive) {
        if (engine::Text* text = pointCriticalText.Get()) {
            text->color = _criticalColor;
            text->text = std::to_string(pointValue) + "!";
        }
        SetActiveIfAny(criticalCanvas, true);
        SetActiveIfAny(pointCanvas, false);
    } else {
        if (engine::Text* text = pointText.Get()) {
            text->color = _color;
            text->text = std::to_string(pointValue);
        }
        ShowNormalCanvas();
    }
    Begin();
}

void PointText::PointInitString() {
    _counter = 0.0f;
    simulationSpeed = world().random().Range(randomSpeed.x, randomSpeed.y);
    if (engine::Text* text = pointText.Get()) {
        text->color = _color;
        text->text = pointString;
    }
    // The same pooled text serves critical numbers: a label must not land on the hidden canvas.
    ShowNormalCanvas();
    Begin();
}

void PointText::PointInitHealth() {
    _counter = 0.0f;
    // No new draw: the rise runs at the speed the object already has.
    if (engine::Text* text = pointText.Get()) {
        text->color = kHealColor;
        text->text = "+" + std::to_string(pointValue);
    }
    // As for labels: a heal after a critical number must not land on the hidden canvas.
    ShowNormalCanvas();
    Begin();
}

void PointText::SelfDestroy() { world().Destroy(&gameObject(), kSelfDestroyDelay); }

void PointText::Despawn() { world().GetSystem<engine::Pool>().Despawn(&gameObject()); }

void PointText::Update() {
    _counter += world().deltaTime();
    if (_counter > kLifeTime) {
        _counter = 0.0f;
        StopAllRoutines();
        SetImageAlpha(1.0f);  // a fade cut short must not leave the images clear for the next use
        Despawn();
        return;
    }
    if (showingActive_ && !showing_.faded && begunFrame_ != world().time().frameCount) Step(showing_);
}

void PointText::OnDisable() { showingActive_ = false; }  // hiding ends the showing with its routines

void PointText::Begin() {
    // As for a routine: a hidden or destroyed text shows nothing.
    if (IsDestroyed() || !gameObject().activeInHierarchy()) return;
    if (showingActive_) {
        StartRoutine(ExtraShowing());
        return;
    }
    showing_ = Showing{};
    showingActive_ = true;
    begunFrame_ = world().time().frameCount;
    Step(showing_);  // the first step is part of the initialisation
    StartRoutine(ReturnWhenFaded());
}

void PointText::ShowNormalCanvas() {
    SetActiveIfAny(criticalCanvas, false);
    SetActiveIfAny(pointCanvas, true);
}

void PointText::Step(Showing& showing) {
    const float dt = world().deltaTime();
    if (showing.rising) {
        // Rise: fast at first, slowing to a stop as the counter nears a quarter turn. A step never
        // goes past the point one unit above the text. The fade's first step follows at once.
        showing.counter += simulationSpeed * dt;
        const glm::vec3 rise(0.0f, std::min(UpwardSpeed * std::cos(showing.counter) * dt, 1.0f), 0.0f);
        engine::Transform& at = transform();
        if (at.parent())
            at.SetPosition(at.position() + rise);
        else
            at.SetLocalPosition(at.localPosition() + rise);  // the world position of a text on its own
        if (showing.counter < kHalfPi) return;
        showing.rising = false;
        showing.counter = 0.0f;
    }
    // Fade: alpha = |alpha - c / (pi/2)|, colour kept.
    showing.counter += kFadeSpeedFactor * simulationSpeed * dt;
    const float value = std::fabs(float(alpha) - showing.counter / kHalfPi);
    if (engine::Text* text = pointText.Get()) text->color.a = value;
    SetImageAlpha(value);
    if (showing.counter >= kHalfPi) {
        showing.faded = true;
        if (&showing == &showing_) WakeRoutines();  // ReturnWhenFaded waits for this
    }
}

engine::Routine PointText::ReturnWhenFaded() {
    if (!showing_.faded) co_await engine::WaitUntilWoken([this] { return showing_.faded; });
    SetImageAlpha(1.0f);
    Despawn();
}

engine::Routine PointText::ExtraShowing() {
    Showing showing;
    for (;;) {
        Step(showing);
        if (showing.faded) break;
        co_await engine::NextFrame{};
    }
    SetImageAlpha(1.0f);
    Despawn();
}

void PointText::SetImageAlpha(float value) {
    for (const auto& image : imageList)
        if (engine::Image* target = image.Get()) target->color.a = value;
}
